#pragma once

#include "CoreTypes.h"

#include <chrono>

// The high-resolution monotonic clock. Its origin is arbitrary; only differences mean anything.
struct FPlatformTime
{
	static double Seconds()
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
	}
	// Ticks of GetSecondsPerCycle64() seconds each.
	static uint64 Cycles64()
	{
		return static_cast<uint64>(
			std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
				.count());
	}
	static double GetSecondsPerCycle64() { return 1e-9; }
	static double ToSeconds64(uint64 Cycles) { return static_cast<double>(Cycles) * GetSecondsPerCycle64(); }
};
