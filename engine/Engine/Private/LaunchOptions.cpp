#include "LaunchOptions.h"
#include "Misc/Parse.h"

namespace
{
	// A present switch must hold a whole number in [Min, Max].
	bool ParseNumber(const TCHAR* CommandLine, const TCHAR* Match, int32 Min, int32 Max, int32& InOut,
					 FString& OutError)
	{
		FString Text;
		// An absent switch is no error: InOut keeps the value the caller put there.
		if (!FParse::Value(CommandLine, Match, Text))
		{
			return true;
		}
		int32 Number = 0;
		if (!FParse::Value(CommandLine, Match, Number) || Number < Min || Number > Max)
		{
			// Match already ends in "=", so -ResX=0 is reported as "-ResX=0: expected a whole
			// number from 1 to 16384".
			OutError = FString::Printf(TEXT("-%s%s: expected a whole number from %d to %d"), Match, *Text, Min, Max);
			return false;
		}
		InOut = Number;
		return true;
	}

	bool ParsePath(const TCHAR* CommandLine, const TCHAR* Match, FString& Out, FString& OutError)
	{
		// Only a switch that is present but empty fails.
		if (FParse::Value(CommandLine, Match, Out) && Out.IsEmpty())
		{
			OutError = FString::Printf(TEXT("-%s: expected a path"), Match);
			return false;
		}
		return true;
	}
} // namespace

bool FLaunchOptions::Parse(const TCHAR* CommandLine, FLaunchOptions& Out, FString& OutError, const FRunReport* Report)
{
	if (!ParsePath(CommandLine, TEXT("SavedDir="), Out.SavedDir, OutError))
	{
		return false;
	}
	if (Report != nullptr && FParse::Param(CommandLine, Report->Switch))
	{
		Out.Report = Report;
		Out.ExitAfterFrames = Report->MaxFrames;
	}
	Out.bNullRHI = FParse::Param(CommandLine, TEXT("nullrhi"));
	Out.bWindowed = FParse::Param(CommandLine, TEXT("windowed"));
	return ParseNumber(CommandLine, TEXT("ResX="), 1, 16384, Out.ResX, OutError) &&
		   ParseNumber(CommandLine, TEXT("ResY="), 1, 16384, Out.ResY, OutError) &&
		   ParseNumber(CommandLine, TEXT("ExitAfterFrames="), 1, 0x7fffffff, Out.ExitAfterFrames, OutError) &&
		   ParsePath(CommandLine, TEXT("Screenshot="), Out.ScreenshotPath, OutError);
}
