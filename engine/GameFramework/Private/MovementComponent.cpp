/*
 * Gives a movement component the owner's root as its updated component, unless one was set before
 * registration.
 */
#include "GameFramework/MovementComponent.h"
#include "GameFramework/Actor.h"

IMPLEMENT_CLASS(UMovementComponent, TEXT("/Script/Engine"), TEXT("MovementComponent")) {}

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// The owner's own tick then sees the movement already made for this frame.
	PrimaryComponentTick.bTickBeforeOwner = true;
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = NewUpdatedComponent;
}

void UMovementComponent::OnRegister()
{
	Super::OnRegister();
	if (UpdatedComponent == nullptr && GetOwner() != nullptr)
	{
		SetUpdatedComponent(GetOwner()->GetRootComponent());
	}
}
