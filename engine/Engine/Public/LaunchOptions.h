#pragma once

#include "CoreMinimal.h"

// The engine's own switches: -nullrhi (headless), -windowed, -ResX=, -ResY= (1440 x 810 by default),
// -ExitAfterFrames=N, -SavedDir=PATH, -Screenshot=PATH. Other switches are the game's business and ignored here.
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

	// False, with the reason, when one of the switches has a bad value.
	static bool Parse(const TCHAR* CommandLine, FLaunchOptions& Out, FString& OutError);
};
