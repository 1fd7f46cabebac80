/*
 * Holds the pawn's side of possession and gathers its movement input. AController calls
 * PossessedBy and UnPossessed as it takes or lets go of a pawn, so the pointers on both sides
 * change together. AddMovementInput sums input until ConsumeMovementInputVector drains it.
 */
#include "GameFramework/Pawn.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PawnMovementComponent.h"

IMPLEMENT_CLASS(APawn, TEXT("/Script/Engine"), TEXT("Pawn"))
{
	Class.AddProperty(TEXT("Controller"), &APawn::Controller, CPF_Net);
}

APawn::APawn(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}

bool APawn::IsLocallyControlled() const
{
	return Controller != nullptr && Controller->IsLocalController();
}

FRotator APawn::GetControlRotation() const
{
	return Controller != nullptr ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	Controller = nullptr;
}

void APawn::FaceRotation(FRotator NewControlRotation, float DeltaTime)
{
	if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
	{
		return;
	}
	// Axes that are not taken over keep the actor's value: with yaw alone enabled, an actor at
	// pitch 10, yaw 20 and a control rotation of pitch -30, yaw 90 give pitch 10, yaw 90.
	FRotator Rotation = GetActorRotation();
	if (bUseControllerRotationPitch)
	{
		Rotation.Pitch = NewControlRotation.Pitch;
	}
	if (bUseControllerRotationYaw)
	{
		Rotation.Yaw = NewControlRotation.Yaw;
	}
	if (bUseControllerRotationRoll)
	{
		Rotation.Roll = NewControlRotation.Roll;
	}
	SetActorRotation(Rotation);
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
	if (ScaleValue == 0.0f || (!bForce && IsMoveInputIgnored()))
	{
		return;
	}
	// Calls add up without a clamp: (1,0,0) and (0,1,0) make (1,1,0), about 1.41 long.
	ControlInputVector += WorldDirection * ScaleValue;
}

FVector APawn::ConsumeMovementInputVector()
{
	// Kept for readers that come after the drain. A second drain without new input returns zero
	// and overwrites this too.
	LastControlInputVector = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return LastControlInputVector;
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
	return FindComponentByClass<UPawnMovementComponent>();
}

FVector APawn::GetVelocity() const
{
	const UPawnMovementComponent* Movement = GetMovementComponent();
	return Movement != nullptr ? Movement->Velocity : Super::GetVelocity();
}

void APawn::Destroyed()
{
	if (Controller != nullptr)
	{
		// Goes through the controller so that its Pawn pointer is cleared as well.
		Controller->UnPossess();
	}
	Super::Destroyed();
}
