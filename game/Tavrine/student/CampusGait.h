#pragma once

#include "CoreMinimal.h"

// What the body step works out once a frame, for the trunk and head and then for the limbs.
struct FCampusGait
{
	bool bRiding = false;
	// Off the ground on foot; a rider is never airborne.
	bool bAirborne = false;
	// 0 up to a stroll, 1 from a brisk walk on.
	double Brisk = 0.0;
	// 0 up to a brisk walk, 1 at a sprint.
	double Run = 0.0;
	// cm travelled per full walk cycle.
	double Stride = 0.0;
	// How much of the walking motion shows, 0 to 1, and where in the cycle it is, 0 to 1.
	double Weight = 0.0;
	double Phase = 0.0;
	// The breathing rise and fall, -1 to 1.
	double Breath = 0.0;
	// The pelvis point and the trunk's rotation in the body's frame.
	FVector Pelvis = FVector(0, 0, 0);
	FRotator Trunk = FRotator(0, 0, 0);
};
