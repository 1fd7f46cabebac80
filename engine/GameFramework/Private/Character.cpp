/*
 * Builds a pawn from a capsule as its root and a movement component that moves it; the jump
 * methods only record a request, which the movement component acts on in its next tick.
 */
#include "GameFramework/Character.h"

IMPLEMENT_CLASS(ACharacter, TEXT("/Script/Engine"), TEXT("Character"), CLASS_None, TEXT("Game"))
{
	Class.AddProperty(TEXT("CapsuleComponent"), &ACharacter::CapsuleComponent, CPF_BlueprintVisible);
	Class.AddProperty(TEXT("CharacterMovement"), &ACharacter::CharacterMovement, CPF_BlueprintVisible);
}

const FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));
const FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer)
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
	CapsuleComponent->InitCapsuleSize(34.0f, 88.0f);
	CapsuleComponent->SetCollisionProfileName(TEXT("Pawn"));
	RootComponent = CapsuleComponent;

	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);
	// The movement component's HasValidData accepts only a capsule here; with anything else the
	// character does not move.
	CharacterMovement->UpdatedComponent = CapsuleComponent;
}

UPawnMovementComponent* ACharacter::GetMovementComponent() const
{
	return CharacterMovement;
}

void ACharacter::Jump()
{
	bPressedJump = true;
	// Each press starts its hold time afresh, because the movement tick drops the press once
	// JumpMaxHoldTime is reached.
	JumpKeyHoldTime = 0.0f;
}

void ACharacter::StopJumping()
{
	bPressedJump = false;
	JumpKeyHoldTime = 0.0f;
}

bool ACharacter::CanJump() const
{
	return CharacterMovement != nullptr && CharacterMovement->IsMovingOnGround() && JumpCurrentCount < JumpMaxCount;
}
