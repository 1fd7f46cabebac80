#pragma once

#include "Components/StaticMeshComponent.h"
#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

// One swinging door leaf of the level. Position, axes and closed yaw are taken once at start-up.
struct FCampusDoorLeaf
{
	TWeakObjectPtr<UStaticMeshComponent> Leaf;
	// World position of the leaf's free edge, the local point (60, 0, 0).
	FVector Edge = FVector(0, 0, 0);
	// Along the closed leaf, and across the doorway.
	FVector AxisX = FVector(1, 0, 0);
	FVector AxisY = FVector(0, 1, 0);
	double BaseYaw = 0.0;
	double Length = 60.0;
	float OpenDir = 1.0f;
	float OpenAmount = 0.0f;
	float HoldTime = 0.0f;
};
