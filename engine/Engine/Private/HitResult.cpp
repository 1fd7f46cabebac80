/*
 * Reads the hit component and its owning actor from a result; both are null without a component.
 */
#include "Engine/HitResult.h"
#include "Components/PrimitiveComponent.h"

AActor* FHitResult::GetActor() const
{
	const UPrimitiveComponent* HitComponent = Component.Get();
	return HitComponent != nullptr ? HitComponent->GetOwner() : nullptr;
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
	return Component.Get();
}
