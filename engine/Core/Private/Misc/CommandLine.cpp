#include "Misc/CommandLine.h"

#include <cwctype>

namespace
{
	// Never destroyed, so the command line can be read from static initialisers and destructors alike.
	FString& CommandLineStorage()
	{
		static FString* Storage = new FString();
		return *Storage;
	}

	// Blanks split words and quotes group them (FParse), so text with either is quoted.
	bool NeedsQuotes(const FString& Text)
	{
		for (const TCHAR Char : Text)
		{
			if (Char == L'"' || std::iswspace(static_cast<wint_t>(Char)))
			{
				return true;
			}
		}
		return false;
	}

	// Text in double quotes: a quote inside becomes \" and the backslashes before a quote, or before the closing
	// one, are doubled; other backslashes stay as they are.
	FString Quote(const FString& Text)
	{
		FString Out = TEXT("\"");
		int32 Backslashes = 0;
		for (const TCHAR Char : Text)
		{
			if (Char == L'\\')
			{
				++Backslashes;
				continue;
			}
			Out += FString(std::wstring(static_cast<size_t>(Char == L'"' ? 2 * Backslashes + 1 : Backslashes), L'\\'));
			Backslashes = 0;
			Out += Char;
		}
		Out += FString(std::wstring(static_cast<size_t>(2 * Backslashes), L'\\'));
		return Out + TEXT("\"");
	}

	FString QuoteArgument(const FString& Argument)
	{
		if (!NeedsQuotes(Argument))
		{
			return Argument;
		}
		int32 Equals = INDEX_NONE;
		if (Argument.StartsWith(TEXT("-")) && Argument.FindChar(L'=', Equals) && !NeedsQuotes(Argument.Left(Equals)))
		{
			return Argument.Left(Equals + 1) + Quote(Argument.Mid(Equals + 1));
		}
		return Quote(Argument);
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
