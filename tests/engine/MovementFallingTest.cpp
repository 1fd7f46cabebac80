#include "MovementTestWorld.h"

#include <gtest/gtest.h>

// Jumping, air control and landing.

TEST(MovementFalling, AJumpRisesToItsApexAndLandsOncePerPress)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	const double StartZ = Character->GetActorLocation().Z;

	// The key stays held for the whole jump: one press is one jump.
	Character->Jump();
	double ApexZ = StartZ;
	int32 FallingFrames = 0;
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		Level.Tick();
		ApexZ = FMath::Max(ApexZ, Character->GetActorLocation().Z);
		FallingFrames += Movement->IsFalling() ? 1 : 0;
	}
	// 394² / (2 × 980) = 79.2 cm; frames sample the arc, so the highest frame is at most a little lower.
	EXPECT_NEAR(ApexZ - StartZ, 79.2, 1.0);
	// About 2 × 394 / 980 = 0.8 s in the air.
	EXPECT_NEAR(FallingFrames, 24, 1);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_NEAR(Character->GetActorLocation().Z, StartZ, 0.5);
	EXPECT_EQ(Movement->Velocity.Z, 0.0);
	EXPECT_EQ(Character->JumpCurrentCount, 0);

	// A new press after landing jumps again.
	Character->StopJumping();
	Character->Jump();
	Level.Tick();
	EXPECT_TRUE(Movement->IsFalling());
}

TEST(MovementFalling, APressInTheAirDoesNotJumpAgain)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Character->Jump();
	Level.Tick();
	Level.Tick();
	const double RisingSpeed = Movement->Velocity.Z;
	Character->StopJumping();
	Character->Jump();
	Level.Tick();
	EXPECT_LT(Movement->Velocity.Z, RisingSpeed);
}

TEST(MovementFalling, AirControlSteersWithTheBoostBelowItsThreshold)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Character->Jump();
	Level.Tick();
	ASSERT_TRUE(Movement->IsFalling());

	// Below 25 cm/s sideways the share of 0.45 is doubled: 3500 × 0.9 / 30 = 105 cm/s in the first frame,
	// then 3500 × 0.45 / 30 = 52.5 cm/s more per frame.
	const TArray<double> Expected = {105.0, 157.5, 210.0};
	for (double Speed : Expected)
	{
		Character->AddMovementInput(FVector(1.0, 0.0, 0.0));
		Level.Tick();
		EXPECT_NEAR(Movement->Velocity.X, Speed, 1.e-3);
	}
}

TEST(MovementFalling, ALongFallInOneFrameLandsOnAThinSlab)
{
	FMovementTestWorld Level;
	// A 20 cm slab with its top at z = 0, nothing below it.
	Level.AddBox(FVector(0.0, 0.0, -10.0), FVector(500.0, 500.0, 10.0));
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, 1000.0));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Movement->SetMovementMode(MOVE_Falling);
	Movement->Velocity = FVector(0.0, 0.0, -3000.0);

	Level.Tick(2.0f);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	const double Gap = Character->GetActorLocation().Z - FMovementTestWorld::CapsuleHalfHeight;
	EXPECT_GE(Gap, UCharacterMovementComponent::MinFloorDist - 1.e-3);
	EXPECT_LE(Gap, UCharacterMovementComponent::MaxFloorDist + 1.e-3);
}
