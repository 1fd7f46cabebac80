#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class UPrimitiveComponent;

// The result of a trace or sweep. Time is the fraction of the way from TraceStart to TraceEnd at which the hit
// happened; Location is where the query shape was then (for a line, the impact point).
struct FHitResult
{
	FHitResult() = default;
	explicit FHitResult(float InTime) : Time(InTime) {}

	void Reset(float InTime = 1.0f, bool bPreserveTraceData = true)
	{
		const FVector SavedStart = TraceStart;
		const FVector SavedEnd = TraceEnd;
		*this = FHitResult(InTime);
		if (bPreserveTraceData)
		{
			TraceStart = SavedStart;
			TraceEnd = SavedEnd;
		}
	}
	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;

	int32 FaceIndex = INDEX_NONE;
	float Time = 1.0f;
	float Distance = 0.0f;
	FVector Location = FVector::ZeroVector;
	FVector ImpactPoint = FVector::ZeroVector;
	FVector Normal = FVector::ZeroVector;
	FVector ImpactNormal = FVector::ZeroVector;
	FVector TraceStart = FVector::ZeroVector;
	FVector TraceEnd = FVector::ZeroVector;
	float PenetrationDepth = 0.0f;
	bool bBlockingHit = false;
	bool bStartPenetrating = false;
	TWeakObjectPtr<UPrimitiveComponent> Component;
	FName BoneName;
};
