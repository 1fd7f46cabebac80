/*
 * Records exit requests in an atomic flag that other code can poll from any thread; a forced
 * request also flushes the open streams and ends the process with code 0.
 */
#include "HAL/PlatformMisc.h"

#include "Logging/LogMacros.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY_STATIC(LogPlatformMisc, Log, All);

namespace
{
	std::atomic<bool> bExitRequested{false};
}

void FPlatformMisc::RequestExit(bool bForce, const TCHAR* CallSite)
{
	UE_LOG(LogPlatformMisc, Log, TEXT("Exit requested (forced: %d) by %s"), bForce ? 1 : 0,
		   CallSite ? CallSite : TEXT("an unnamed caller"));
	bExitRequested = true;
	if (bForce)
	{
		std::fflush(nullptr);
		std::exit(0);
	}
}

bool IsEngineExitRequested()
{
	return bExitRequested;
}

void ResetEngineExitRequest()
{
	bExitRequested = false;
}
