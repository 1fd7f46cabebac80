/*
 * Checks where a spring arm puts the camera on its end socket, and with which rotation, once the
 * world has ticked. Each test builds a level with a floor, hangs an arm and a camera on a
 * character through AddFollowCamera, changes some settings and ticks. It then compares the
 * camera's world transform with a place worked out by hand or by ExpectedEnd. Settings are made
 * before the tick, because the results are read from what that tick computed.
 */
#include "Camera/CameraComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/SpringArmComponent.h"
#include "MovementTestWorld.h"

#include <gtest/gtest.h>

// The follow arm and the camera at its end, as the student carries them.

namespace
{
	// Plain pointers to what AddFollowCamera made. The arm and the camera have the character as
	// their outer, and this struct frees nothing.
	struct FFollowCamera
	{
		ACharacter* Character = nullptr;
		USpringArmComponent* Arm = nullptr;
		UCameraComponent* Eye = nullptr;
	};

	FFollowCamera AddFollowCamera(FMovementTestWorld& Level, const FVector& Location, bool bAbsoluteRotation = true)
	{
		FFollowCamera Follow;
		Follow.Character = Level.AddCharacter(Location);
		Follow.Arm = NewObject<USpringArmComponent>(Follow.Character, TEXT("FollowArm"));
		Follow.Arm->bAbsoluteRotation = bAbsoluteRotation;
		// The tests below count on these figures: 43 is the height of the arm's origin above the
		// character, 403 the length passed to ExpectedEnd, and 12 the distance the probe keeps
		// from the wall.
		Follow.Arm->TargetOffset = FVector(0.0, 0.0, 43.0);
		Follow.Arm->TargetArmLength = 403.0f;
		Follow.Arm->bDoCollisionTest = true;
		Follow.Arm->ProbeSize = 12.0f;
		Follow.Arm->AttachToComponent(Follow.Character->GetCapsuleComponent(),
									  FAttachmentTransformRules::KeepRelativeTransform);
		Follow.Arm->RegisterComponent();
		Follow.Eye = NewObject<UCameraComponent>(Follow.Character, TEXT("Camera"));
		// Attached to the arm's socket by name, because the arm moves its socket and not itself.
		// Without the name the camera would stay at the arm's near end.
		Follow.Eye->AttachToComponent(Follow.Arm, FAttachmentTransformRules::KeepRelativeTransform,
									  USpringArmComponent::SocketName);
		Follow.Eye->RegisterComponent();
		return Follow;
	}

	// Starts at the owner's location, adds the world-space target offset and goes back along the
	// arm's look direction. With yaw 0 and length 403 the end is 403 behind the character on X and
	// 43 above it. It reads the present location and rotation, so call it after the tick. Lag,
	// collision and the socket offset are not part of it.
	FVector ExpectedEnd(const FFollowCamera& Follow, double Length)
	{
		const FVector Origin = Follow.Character->GetActorLocation() + Follow.Arm->TargetOffset;
		return Origin - Follow.Arm->GetComponentRotation().Vector() * Length;
	}
} // namespace

TEST(SpringArm, PlacesTheCameraAtTheArmsEndWithTheArmsRotation)
{
	struct FCase
	{
		FRotator ArmRotation;
		float Length;
		FVector SocketOffset;
	};
	const TArray<FCase> Cases = {
		{FRotator(-12.0, -90.0, 0.0), 403.0f, FVector::ZeroVector},
		{FRotator(-40.0, 135.0, 0.0), 750.0f, FVector::ZeroVector},
		// The socket offset is in the arm's frame: here to its right and up.
		{FRotator(0.0, 90.0, 0.0), 403.0f, FVector(0.0, 30.0, 10.0)},
		// First person: no arm at all.
		{FRotator(-4.0, 30.0, 0.0), 0.0f, FVector::ZeroVector},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Length);
		FMovementTestWorld Level;
		Level.AddFloor();
		FFollowCamera Follow = AddFollowCamera(Level, FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
		Follow.Arm->TargetArmLength = Case.Length;
		Follow.Arm->SocketOffset = Case.SocketOffset;
		Follow.Arm->SetWorldRotation(Case.ArmRotation);
		Level.Tick();
		// The socket offset turns with the arm: at yaw 90 the offset (0, 30, 10) becomes (-30, 0,
		// 10) in the world.
		const FVector Expected = ExpectedEnd(Follow, Case.Length) + Case.ArmRotation.RotateVector(Case.SocketOffset);
		EXPECT_TRUE(Follow.Eye->GetComponentLocation().Equals(Expected, 1.e-6));
		EXPECT_TRUE(Follow.Eye->GetComponentRotation().Equals(Case.ArmRotation, 1.e-6));
		// The arms look level or downward, so the camera ends level with the arm's origin or above
		// it, and the probe does not meet the floor.
		EXPECT_FALSE(Follow.Arm->IsCollisionFixApplied());
	}
}

TEST(SpringArm, AbsoluteRotationIsNotTurnedByTheOwner)
{
	struct FCase
	{
		bool bAbsoluteRotation;
		double ExpectedArmYaw;
	};
	// The relative arm stores yaw -90 against an owner at yaw 0, and the owner's later turn to 90
	// brings it to 0. The absolute arm stays at -90.
	const TArray<FCase> Cases = {{true, -90.0}, {false, 0.0}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.bAbsoluteRotation);
		FMovementTestWorld Level;
		Level.AddFloor();
		FFollowCamera Follow =
			AddFollowCamera(Level, FVector(0.0, 0.0, FMovementTestWorld::StandingHeight), Case.bAbsoluteRotation);
		Follow.Arm->SetWorldRotation(FRotator(0.0, -90.0, 0.0));
		// The owner has to turn after the arm is set. In the other order both cases would end at
		// yaw -90 and the test could not tell them apart.
		Follow.Character->SetActorRotation(FRotator(0.0, 90.0, 0.0));
		Level.Tick();
		EXPECT_NEAR(Follow.Arm->GetComponentRotation().Yaw, Case.ExpectedArmYaw, 1.e-6);
		EXPECT_TRUE(Follow.Eye->GetComponentLocation().Equals(ExpectedEnd(Follow, 403.0), 1.e-6));
	}
}

TEST(SpringArm, TargetOffsetIsInWorldSpace)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	FFollowCamera Follow = AddFollowCamera(Level, FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
	Follow.Character->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	Follow.Arm->TargetArmLength = 0.0f;
	Follow.Arm->TargetOffset = FVector(18.0, 0.0, 61.0);
	Level.Tick();
	// With no arm length the camera sits at the offset itself. An offset that turned with the
	// owner's yaw of 90 would give (0, 18, 61) instead.
	EXPECT_TRUE(Follow.Eye->GetComponentLocation().Equals(
		Follow.Character->GetActorLocation() + FVector(18.0, 0.0, 61.0), 1.e-6));
}

TEST(SpringArm, TheProbePullsTheCameraInFrontOfAWall)
{
	struct FCase
	{
		bool bDoCollisionTest;
		ECollisionResponse WallCameraResponse;
		bool bPulledIn;
	};
	const TArray<FCase> Cases = {
		{true, ECR_Block, true},
		{false, ECR_Block, false},
		// A box that only blocks pawns, like a parked ride, lets the camera through.
		{true, ECR_Ignore, false},
	};
	for (const FCase& Case : Cases)
	{
		// Packs both inputs into one number, so that a failure names its case.
		SCOPED_TRACE(static_cast<int32>(Case.WallCameraResponse) * 2 + (Case.bDoCollisionTest ? 1 : 0));
		FMovementTestWorld Level;
		Level.AddFloor();
		// The arm looks along +X, so it reaches back along -X; a wall's face at x = -200.
		UBoxComponent* Wall = Level.AddBox(FVector(-220.0, 0.0, 200.0), FVector(20.0, 500.0, 200.0));
		// Just the response to the camera channel is changed, which is what decides whether the
		// wall stops the arm.
		Wall->SetCollisionResponseToChannel(ECC_Camera, Case.WallCameraResponse);
		FFollowCamera Follow = AddFollowCamera(Level, FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
		Follow.Arm->bDoCollisionTest = Case.bDoCollisionTest;
		Follow.Arm->SetWorldRotation(FRotator(0.0, 0.0, 0.0));
		Level.Tick();

		const FVector Camera = Follow.Eye->GetComponentLocation();
		EXPECT_EQ(Follow.Arm->IsCollisionFixApplied(), Case.bPulledIn);
		// The unfixed position stays at the full length of 403 even when the camera itself has
		// been pulled in.
		EXPECT_TRUE(Follow.Arm->GetUnfixedCameraPosition().Equals(ExpectedEnd(Follow, 403.0), 1.e-6));
		if (Case.bPulledIn)
		{
			// The probe's centre stops one radius in front of the wall's face, at x = -200 + 12 =
			// -188. It may stop up to 0.5 short of that, but the next check lets it come at most
			// 0.01 closer to the wall.
			EXPECT_NEAR(Camera.X, -200.0 + 12.0, 0.5);
			EXPECT_GE(Camera.X, -200.0 + 12.0 - 0.01);
			EXPECT_NEAR(Camera.Z, FMovementTestWorld::StandingHeight + 43.0, 1.e-6);
		}
		else
		{
			EXPECT_TRUE(Camera.Equals(ExpectedEnd(Follow, 403.0), 1.e-6));
		}
	}
}

TEST(SpringArm, TheCameraFollowsTheOwnersMoveInTheSameFrame)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	FFollowCamera Follow = AddFollowCamera(Level, FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
	Follow.Arm->SetWorldRotation(FRotator(-12.0, 0.0, 0.0));
	Follow.Character->GetCharacterMovement()->MaxWalkSpeed = 600.0f;
	// Starting at full speed with input in the same direction leaves no acceleration phase, so one
	// tick of 1/30 second moves the character 600 / 30 = 20.
	Follow.Character->GetCharacterMovement()->Velocity = FVector(0.0, 600.0, 0.0);
	Follow.Character->AddMovementInput(FVector(0.0, 1.0, 0.0));
	Level.Tick();
	EXPECT_NEAR(Follow.Character->GetActorLocation().Y, 20.0, 1.e-3);
	// The arm has to update after the character's movement within the tick. If it ran first, the
	// camera would be 20 behind on Y.
	EXPECT_TRUE(Follow.Eye->GetComponentLocation().Equals(ExpectedEnd(Follow, 403.0), 1.e-6));
}

TEST(SpringArm, CameraLagTrailsTheOwner)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	FFollowCamera Follow = AddFollowCamera(Level, FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
	Follow.Arm->TargetArmLength = 0.0f;
	Follow.Arm->bEnableCameraLag = true;
	Follow.Arm->CameraLagSpeed = 10.0f;
	// This tick settles the lagged position at the owner before the jump, so that Before is a
	// steady starting point.
	Level.Tick();
	const FVector Before = Follow.Eye->GetComponentLocation();

	Follow.Character->SetActorLocation(Follow.Character->GetActorLocation() + FVector(100.0, 0.0, 0.0));
	Level.Tick();
	// A third of the way (10 × 1/30) in one frame.
	EXPECT_NEAR(Follow.Eye->GetComponentLocation().X - Before.X, 100.0 / 3.0, 1.e-3);
}

TEST(SpringArm, TheCameraTakesTheControlRotationOnlyWhenAsked)
{
	for (bool bUsePawnControlRotation : {true, false})
	{
		SCOPED_TRACE(bUsePawnControlRotation);
		FMovementTestWorld Level;
		Level.AddFloor();
		FFollowCamera Follow = AddFollowCamera(Level, FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
		Follow.Arm->SetWorldRotation(FRotator(-12.0, -90.0, 0.0));
		Follow.Eye->bUsePawnControlRotation = bUsePawnControlRotation;
		AController* Controller = Level.World->SpawnActor<AController>();
		// The control rotation belongs to the controller, so the character must be possessed for
		// its camera to find one.
		Controller->Possess(Follow.Character);
		Controller->SetControlRotation(FRotator(-30.0, 60.0, 0.0));
		Level.Tick();
		const FRotator Expected = bUsePawnControlRotation ? FRotator(-30.0, 60.0, 0.0) : FRotator(-12.0, -90.0, 0.0);
		EXPECT_TRUE(Follow.Eye->GetComponentRotation().Equals(Expected, 1.e-6));
	}
}
