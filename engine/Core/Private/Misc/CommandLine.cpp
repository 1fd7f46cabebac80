/*
 * Holds the process's command line as one string and builds such a string from an argument array,
 * quoting arguments with blanks so that they stay whole.
 */
#include "Misc/CommandLine.h"

namespace
{
	// Never destroyed, so the command line can be read from static initialisers and destructors alike.
	FString& CommandLineStorage()
	{
		static FString* Storage = new FString();
		return *Storage;
	}

	FString QuoteArgument(const FString& Argument)
	{
		if (!Argument.Contains(TEXT(" ")) && !Argument.Contains(TEXT("\t")))
		{
			return Argument;
		}
		int32 Equals = INDEX_NONE;
		if (Argument.StartsWith(TEXT("-")) && Argument.FindChar(L'=', Equals))
		{
			// For a switch with a value only the value is quoted, so -map=My Level becomes
			// -map="My Level" and the switch name stays readable.
			return Argument.Left(Equals + 1) + TEXT("\"") + Argument.Mid(Equals + 1) + TEXT("\"");
		}
		return TEXT("\"") + Argument + TEXT("\"");
	}
} // namespace

const TCHAR* FCommandLine::Get()
{
	return *CommandLineStorage();
}

bool FCommandLine::Set(const TCHAR* NewCommandLine)
{
	CommandLineStorage() = FString(NewCommandLine);
	return true;
}

void FCommandLine::Append(const TCHAR* AppendString)
{
	// Adds no separator; the caller has to supply a leading space.
	CommandLineStorage() += FString(AppendString);
}

FString FCommandLine::BuildFromArgV(const TCHAR* Prefix, int32 ArgC, ANSICHAR** ArgV, const TCHAR* Suffix)
{
	FString Result(Prefix);
	// Starts at 1 because ArgV[0] is the program's name.
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		if (!Result.IsEmpty())
		{
			Result += TEXT(" ");
		}
		Result += QuoteArgument(FString(ArgV[Index]));
	}
	if (Suffix && *Suffix)
	{
		if (!Result.IsEmpty())
		{
			Result += TEXT(" ");
		}
		Result += Suffix;
	}
	return Result;
}
