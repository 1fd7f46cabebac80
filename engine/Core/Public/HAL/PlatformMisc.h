#pragma once

#include "CoreTypes.h"

struct FPlatformMisc
{
	// Without bForce the engine finishes the current frame and shuts down in order (end play runs); with it the
	// process ends at once. CallSite names the caller in the log.
	static void RequestExit(bool bForce, const TCHAR* CallSite = nullptr);
};

// Read by the engine loop after each frame.
bool IsEngineExitRequested();
// Lets a test run the loop again after an earlier run asked to exit.
void ResetEngineExitRequest();
