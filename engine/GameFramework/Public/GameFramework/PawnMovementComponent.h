/*
 * Ties movement to a pawn: OnRegister is overridden alongside the PawnOwner pointer, and input
 * vectors are added, read and consumed through this component.
 */
#pragma once

#include "GameFramework/MovementComponent.h"

class APawn;

// Movement driven by the input of a pawn.
class UPawnMovementComponent : public UMovementComponent
{
	DECLARE_CLASS_BODY(UPawnMovementComponent, UMovementComponent)

public:
	explicit UPawnMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	APawn* GetPawnOwner() const { return PawnOwner; }
	void AddInputVector(FVector WorldVector, bool bForce = false);
	FVector GetPendingInputVector() const;
	FVector GetLastInputVector() const;
	FVector ConsumeInputVector();

protected:
	void OnRegister() override;
	// Starts out null, so GetPawnOwner can return null.
	APawn* PawnOwner = nullptr;
};
