#pragma once

#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Pawn.h"

// A walking pawn: an upright capsule as the root ("CollisionCylinder", radius 34, half height 88) moved by a
// character movement component ("CharMoveComp").
class ACharacter : public APawn
{
	DECLARE_CLASS_BODY(ACharacter, APawn)

public:
	explicit ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static const FName CapsuleComponentName;
	static const FName CharacterMovementComponentName;

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
	UPawnMovementComponent* GetMovementComponent() const override;

	// Asks the movement to jump while walking (it checks bPressedJump on its tick); StopJumping withdraws the
	// request.
	virtual void Jump();
	virtual void StopJumping();
	virtual bool CanJump() const;
	bool bPressedJump = false;
	float JumpKeyHoldTime = 0.0f;
	float JumpMaxHoldTime = 0.0f;
	int32 JumpMaxCount = 1;
	int32 JumpCurrentCount = 0;

private:
	TObjectPtr<UCapsuleComponent> CapsuleComponent;
	TObjectPtr<UCharacterMovementComponent> CharacterMovement;
};
