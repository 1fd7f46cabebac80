/*
 * Passes movement input through to the owning pawn, which stores the vectors, so movement
 * components on one pawn share the same input. Without a pawn owner, added input is dropped and
 * reads give zero.
 */
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/Pawn.h"

IMPLEMENT_CLASS(UPawnMovementComponent, TEXT("/Script/Engine"), TEXT("PawnMovementComponent")) {}

UPawnMovementComponent::UPawnMovementComponent(const FObjectInitializer& ObjectInitializer)
	: UMovementComponent(ObjectInitializer)
{
	PawnOwner = GetOwner<APawn>();
}

void UPawnMovementComponent::AddInputVector(FVector WorldVector, bool bForce)
{
	if (PawnOwner != nullptr)
	{
		PawnOwner->AddMovementInput(WorldVector, 1.0f, bForce);
	}
}

FVector UPawnMovementComponent::GetPendingInputVector() const
{
	return PawnOwner != nullptr ? PawnOwner->GetPendingMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::GetLastInputVector() const
{
	return PawnOwner != nullptr ? PawnOwner->GetLastMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::ConsumeInputVector()
{
	// Draining empties the pawn's sum, so a second caller gets zero until more is added.
	return PawnOwner != nullptr ? PawnOwner->ConsumeMovementInputVector() : FVector::ZeroVector;
}

void UPawnMovementComponent::OnRegister()
{
	// Refreshed before the base class registers, so code run from there sees the current pawn.
	PawnOwner = GetOwner<APawn>();
	Super::OnRegister();
}
