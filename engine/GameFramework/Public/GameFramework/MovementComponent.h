#pragma once

#include "Components/ActorComponent.h"

class USceneComponent;

// Moves one scene component of its owner (by default the owner's root) with a velocity. Ticks before its owner.
class UMovementComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(UMovementComponent, UActorComponent)

public:
	explicit UMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);
	USceneComponent* UpdatedComponent = nullptr;

	// cm/s. The game may write it; the movement uses it from its next tick on.
	FVector Velocity = FVector::ZeroVector;
	virtual void StopMovementImmediately() { Velocity = FVector::ZeroVector; }
	virtual float GetMaxSpeed() const { return 0.0f; }

protected:
	void OnRegister() override;
};
