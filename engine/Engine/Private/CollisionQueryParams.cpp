/*
 * Collects the actors and components a query should skip and tells per component whether it is
 * skipped. The lists hold unique IDs, so checking them never touches the ignored objects
 * themselves.
 */
#include "CollisionQueryParams.h"
#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;
const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;
const FCollisionObjectQueryParams FCollisionObjectQueryParams::DefaultObjectQueryParam;

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
	: TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
{
	AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
	// Null is accepted, so the constructor can pass its actor on unchecked.
	if (InIgnoreActor != nullptr)
	{
		IgnoredActors.AddUnique(InIgnoreActor->GetUniqueID());
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}

void FCollisionQueryParams::AddIgnoredComponent(const UPrimitiveComponent* InIgnoreComponent)
{
	if (InIgnoreComponent != nullptr)
	{
		IgnoredComponents.AddUnique(InIgnoreComponent->GetUniqueID());
	}
}

// A null component counts as ignored. Otherwise its own ID is checked first, then its owner's; a
// component without an owner can only be ignored by its own ID.
bool FCollisionQueryParams::IsIgnored(const UPrimitiveComponent* Component) const
{
	if (Component == nullptr)
	{
		return true;
	}
	if (IgnoredComponents.Contains(Component->GetUniqueID()))
	{
		return true;
	}
	const AActor* Owner = Component->GetOwner();
	return Owner != nullptr && IgnoredActors.Contains(Owner->GetUniqueID());
}
