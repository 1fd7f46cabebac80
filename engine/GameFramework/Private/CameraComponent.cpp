/*
 * Turns the camera, while bUsePawnControlRotation is set, to the control rotation of the pawn that
 * owns it, once per tick.
 */
#include "Camera/CameraComponent.h"

#include "GameFramework/Pawn.h"

IMPLEMENT_CLASS(UCameraComponent, TEXT("/Script/Engine"), TEXT("CameraComponent")) {}

UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.TickGroup = TG_PostPhysics;
}

void UCameraComponent::TickComponent(float DeltaTime, ELevelTick TickType,
									 FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bUsePawnControlRotation)
	{
		return;
	}
	const APawn* Pawn = Cast<APawn>(GetOwner());
	// An owner that is not a pawn, or a pawn without a controller, leaves the camera's rotation as
	// it is.
	if (Pawn != nullptr && Pawn->GetController() != nullptr)
	{
		SetWorldRotation(Pawn->GetControlRotation());
	}
}
