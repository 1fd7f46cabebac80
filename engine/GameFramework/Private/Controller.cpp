/*
 * Keeps a controller and its pawn pointing at each other: Possess breaks both old pairings before
 * it makes the new one, and UnPossess and Destroyed clear the link from both ends.
 */
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

IMPLEMENT_CLASS(AController, TEXT("/Script/Engine"), TEXT("Controller"), CLASS_NotPlaceable)
{
	Class.AddProperty(TEXT("Pawn"), &AController::Pawn, CPF_Net);
}

AController::AController(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}

void AController::Possess(APawn* InPawn)
{
	if (!IsValid(InPawn) || InPawn == Pawn)
	{
		return;
	}
	UnPossess();
	if (AController* Previous = InPawn->GetController())
	{
		Previous->UnPossess();
	}
	Pawn = InPawn;
	InPawn->PossessedBy(this);
	OnPossess(InPawn);
}

void AController::UnPossess()
{
	APawn* Previous = Pawn;
	if (Previous == nullptr)
	{
		return;
	}
	// Cleared before the callbacks run, so a call to UnPossess from within them finds null and
	// returns.
	Pawn = nullptr;
	Previous->UnPossessed();
	OnUnPossess();
}

bool AController::IsLocalPlayerController() const
{
	return IsPlayerController() && IsLocalController();
}

void AController::Destroyed()
{
	UnPossess();
	Super::Destroyed();
}
