#pragma once

#include "CoreMinimal.h"

class UStaticMeshComponent;

// Places the two segments of a limb (upper arm and forearm, or thigh and shin) from Root toward Target, the middle
// joint bending toward the direction Pole. Both parts must share one parent; every point is in that parent's frame.
// Each part hangs down its local -Z from its pivot at its upper joint. Returns the end point actually reached: Target
// pulled along the root-to-target line into the limb's reach.
FVector SolveTwoBone(UStaticMeshComponent* Upper, UStaticMeshComponent* Lower, const FVector& Root, FVector Target,
					 const FVector& Pole, double UpperLength, double LowerLength);
