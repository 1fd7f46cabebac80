#pragma once

#include "CoreTypes.h"

// Process-wide facts about the running program: its project name and how far each frame advances time.
class FApp
{
public:
	// The engine's internal project name. The game sets it from a static initialiser, before main runs.
	static const TCHAR* GetProjectName();
	static void SetProjectName(const TCHAR* Name);
	static bool IsGame() { return true; }

	// With the fixed time step on, every frame advances by exactly the fixed delta time, whatever the clock.
	static bool UseFixedTimeStep();
	static void SetUseFixedTimeStep(bool bVal);
	static double GetFixedDeltaTime();
	// Only positive, finite times are taken; anything else is refused with a message.
	static void SetFixedDeltaTime(double Seconds);

	// The length of the current frame in seconds, set by the engine loop.
	static double GetDeltaTime();
	static void SetDeltaTime(double Seconds);
};
