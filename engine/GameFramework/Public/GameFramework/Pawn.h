#pragma once

#include "GameFramework/Actor.h"

class AController;
class UPawnMovementComponent;

// An actor a controller can possess. Movement input gathers on the pawn until its movement component consumes
// it in its next tick.
class APawn : public AActor
{
	DECLARE_CLASS_BODY(APawn, AActor)

public:
	explicit APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	AController* GetController() const { return Controller; }
	template <typename T>
	T* GetController() const
	{
		return Cast<T>(Controller.Get());
	}
	bool IsLocallyControlled() const;
	FRotator GetControlRotation() const;

	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();

	// The pawn turns with the controller's rotation on each axis whose flag is set.
	bool bUseControllerRotationPitch = false;
	bool bUseControllerRotationYaw = true;
	bool bUseControllerRotationRoll = false;
	virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.0f);

	// Adds WorldDirection × ScaleValue to the pending input; bForce adds it even while move input is ignored.
	virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	FVector GetLastMovementInputVector() const { return LastControlInputVector; }
	// Returns the pending input and starts gathering anew (the movement component, once per tick).
	FVector ConsumeMovementInputVector();
	virtual bool IsMoveInputIgnored() const { return false; }

	// The first pawn movement component, or null.
	virtual UPawnMovementComponent* GetMovementComponent() const;
	// The movement component's velocity, when there is one.
	FVector GetVelocity() const override;

	TObjectPtr<AController> Controller;

protected:
	void Destroyed() override;

private:
	FVector ControlInputVector = FVector::ZeroVector;
	FVector LastControlInputVector = FVector::ZeroVector;
};
