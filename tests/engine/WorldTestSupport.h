#pragma once

#include "Engine/World.h"

// A world for one test, made without a level file and torn down (end play, then freed) when the test ends.
class FTestWorld
{
public:
	explicit FTestWorld(bool bBeginPlay = true) : World(UWorld::CreateWorld())
	{
		if (bBeginPlay)
		{
			World->BeginPlay();
		}
	}
	~FTestWorld() { World->DestroyWorld(); }
	FTestWorld(const FTestWorld&) = delete;
	FTestWorld& operator=(const FTestWorld&) = delete;

	UWorld* operator->() const { return World; }
	UWorld* Get() const { return World; }

private:
	UWorld* World;
};
