#pragma once

#include "Collision/CollisionWorld.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/CollisionScene.h"
#include "Engine/HitResult.h"
#include <unordered_map>

class UPrimitiveComponent;
class UWorld;

// The world's collision scene: one body per registered primitive component. Moves and shape changes only mark
// the body; it is rebuilt before the next query. Collision settings (enabled, responses, owner) are read from
// the component at query time, so a change counts at once.
class FPrimitiveCollisionScene : public ICollisionScene
{
public:
	// The world's scene, built from its registered components on first use; null when the world was given
	// another kind of scene (a test's recorder), so that queries then find nothing rather than misread it.
	static FPrimitiveCollisionScene* Get(const UWorld& World);

	void AddPrimitive(UPrimitiveComponent* Component) override;
	void RemovePrimitive(UPrimitiveComponent* Component) override;
	void UpdatePrimitiveTransform(UPrimitiveComponent* Component) override;
	void UpdatePrimitiveCollision(UPrimitiveComponent* Component) override;

	// Each returns whether a blocking hit was found; OutHit may be null for a yes-or-no test.
	bool LineTrace(FHitResult* OutHit, const FVector& Start, const FVector& End, ECollisionChannel Channel,
				   const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParams);
	bool Sweep(FHitResult* OutHit, const FVector& Start, const FVector& End, const FQuat& Rotation,
			   ECollisionChannel Channel, const FCollisionShape& Shape, const FCollisionQueryParams& Params,
			   const FCollisionResponseParams& ResponseParams);
	bool OverlapBlocking(const FVector& Position, const FQuat& Rotation, ECollisionChannel Channel,
						 const FCollisionShape& Shape, const FCollisionQueryParams& Params,
						 const FCollisionResponseParams& ResponseParams);

private:
	struct FEntry
	{
		FCollisionWorld::FBody* Body = nullptr;
		bool bDirty = true;
	};

	void MarkDirty(UPrimitiveComponent* Component);
	void Flush();
	void RebuildBody(UPrimitiveComponent* Component, FEntry& Entry);
	FCollisionBodyFilter MakeFilter(ECollisionChannel Channel, const FCollisionQueryParams& Params,
									const FCollisionResponseParams& ResponseParams) const;

	FCollisionWorld Collision;
	std::unordered_map<UPrimitiveComponent*, FEntry> Entries;
	TArray<UPrimitiveComponent*> DirtyComponents;
};
