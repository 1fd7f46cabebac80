#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class AActor;
class UPrimitiveComponent;

// How a query runs: its tag (for debugging), whether it tests triangles (complex) or simple shapes, and which
// actors and components it passes through.
struct FCollisionQueryParams
{
	FCollisionQueryParams() = default;
	explicit FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false,
								   const AActor* InIgnoreActor = nullptr);

	void AddIgnoredActor(const AActor* InIgnoreActor);
	void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
	void AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent);
	void ClearIgnoredActors() { IgnoredActors.Reset(); }

	// Unique ids (UObject::GetUniqueID) of what the query passes through.
	const TArray<uint32>& GetIgnoredActors() const { return IgnoredActors; }
	const TArray<uint32>& GetIgnoredComponents() const { return IgnoredComponents; }
	// True when the component or its owner is ignored.
	bool IsIgnored(const UPrimitiveComponent* Component) const;

	FName TraceTag;
	FName OwnerTag;
	bool bTraceComplex = false;
	bool bFindInitialOverlaps = true;
	bool bReturnFaceIndex = false;
	bool bReturnPhysicalMaterial = false;
	bool bIgnoreBlocks = false;
	bool bIgnoreTouches = false;

	static const FCollisionQueryParams DefaultQueryParam;

private:
	TArray<uint32> IgnoredActors;
	TArray<uint32> IgnoredComponents;
};

// Per-channel responses of the query itself: a component is hit only when both sides block.
struct FCollisionResponseParams
{
	FCollisionResponseParams(ECollisionResponse DefaultResponse = ECR_Block) : CollisionResponse(DefaultResponse) {}
	FCollisionResponseParams(const FCollisionResponseContainer& ResponseContainer)
		: CollisionResponse(ResponseContainer)
	{
	}

	FCollisionResponseContainer CollisionResponse;

	static const FCollisionResponseParams DefaultResponseParam;
};

// The object types an object query looks for.
struct FCollisionObjectQueryParams
{
	FCollisionObjectQueryParams() = default;
	FCollisionObjectQueryParams(ECollisionChannel QueryChannel) { AddObjectTypesToQuery(QueryChannel); }

	void AddObjectTypesToQuery(ECollisionChannel QueryChannel) { ObjectTypesToQuery |= 1 << QueryChannel; }
	void RemoveObjectTypesToQuery(ECollisionChannel QueryChannel) { ObjectTypesToQuery &= ~(1 << QueryChannel); }
	bool IsValid() const { return ObjectTypesToQuery != 0; }
	bool IsQueried(ECollisionChannel Channel) const { return (ObjectTypesToQuery & (1 << Channel)) != 0; }

	int32 ObjectTypesToQuery = 0;

	static const FCollisionObjectQueryParams DefaultObjectQueryParam;
};
