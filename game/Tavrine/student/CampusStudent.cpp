/*
 * Builds the student's component tree and its movement values for walking. The capsule carries
 * both the body's root and the camera arm, and the camera sits at the arm's end. Riding later
 * overwrites the step height, the turning mode, the top speed and the acceleration.
 */
#include "student/CampusStudent.h"

#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "ride/CampusRide.h"

ACampusStudent::ACampusStudent() : Super(FObjectInitializer::Get())
{
	PrimaryActorTick.bCanEverTick = true;
	// The student's yaw follows its movement or the game's own code, never the controller.
	bUseControllerRotationYaw = false;

	// The half height includes the round caps, so the student is 176 cm tall.
	GetCapsuleComponent()->InitCapsuleSize(31.0f, 88.0f);

	UCharacterMovementComponent* Movement = GetCharacterMovement();
	Movement->bOrientRotationToMovement = true;
	// ToggleRide restores the same 32 after a ride, so change both together.
	Movement->MaxStepHeight = 32.0f;
	Movement->JumpZVelocity = 394.0f;
	Movement->MaxWalkSpeed = 420.0f;
	Movement->MaxAcceleration = 3500.0f;
	Movement->BrakingDecelerationWalking = 3350.0f;
	Movement->AirControl = 0.45f;
	Movement->RotationRate = FRotator(0.0, 630.0, 0.0);

	Model = CreateDefaultSubobject<USceneComponent>(TEXT("Feet"));
	Model->SetupAttachment(GetCapsuleComponent());
	// The capsule ends at -88; the other 2.1 cm bridge the small gap that character movement keeps
	// above the floor.
	Model->SetRelativeLocationAndRotation(FVector(0.0, 0.0, -90.1), FRotator::ZeroRotator);

	Arm = CreateDefaultSubobject<USpringArmComponent>(TEXT("FollowArm"));
	Arm->SetupAttachment(GetCapsuleComponent());
	// The camera step sets the arm's world rotation every frame.
	Arm->bAbsoluteRotation = true;
	// This offset is in world space, so the pivot stays 43 cm above the capsule's centre however
	// the arm turns.
	Arm->TargetOffset = FVector(0.0, 0.0, 43.0);
	Arm->TargetArmLength = 403.0f;
	Arm->bDoCollisionTest = true;
	Arm->ProbeSize = 12.0f;
	Arm->bEnableCameraLag = false;

	Eye = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	Eye->SetupAttachment(Arm, USpringArmComponent::SocketName);
	Eye->FieldOfView = 72.0f;
	Eye->bUsePawnControlRotation = false;
	Eye->bConstrainAspectRatio = false;
}

ACampusStudent::~ACampusStudent() = default;
