#pragma once

#include "CoreMinimal.h"

// A kind of run that the program offers behind a switch of its own, whose result is a report file that the game
// writes into the saved directory, such as a scripted self-check. With that switch the engine removes an earlier
// report before it reads any configuration or content, ends the run after MaxFrames frames unless
// -ExitAfterFrames says otherwise, and exits with 0 exactly when this run left a report beginning with PassPrefix.
struct FRunReport
{
	const TCHAR* Switch;
	const TCHAR* FileName;
	const TCHAR* PassPrefix;
	int32 MaxFrames;
};

// The engine's own switches: -nullrhi (headless), -windowed, -ResX=, -ResY= (1440 x 810 by default),
// -ExitAfterFrames=N, -SavedDir=PATH, -Screenshot=PATH, and the switch of the program's report run. Other
// switches are the game's business and ignored here.
struct FLaunchOptions
{
	bool bNullRHI = false;
	bool bWindowed = false;
	int32 ResX = 1440;
	int32 ResY = 810;
	// 0: run until asked to quit.
	int32 ExitAfterFrames = 0;
	FString SavedDir;
	FString ScreenshotPath;
	// Where Config/ and Content/ are; empty for the executable's directory.
	FString ProjectDir;
	// The report run asked for, or null for a plain run.
	const FRunReport* Report = nullptr;

	// False, with the reason, when one of the switches has a bad value. Report is the program's report run, if it
	// has one. The saved directory is read first: when it is bad, Out has no report run, since there is no
	// knowing where its report would be.
	static bool Parse(const TCHAR* CommandLine, FLaunchOptions& Out, FString& OutError,
					  const FRunReport* Report = nullptr);
};
