#include "MovementTestWorld.h"

#include <gtest/gtest.h>

// The floor gap a walking capsule keeps, and what a capsule put down at some height above a floor does.

TEST(MovementFloor, ACapsulePutDownAboveTheFloorSettlesIntoTheFloatBand)
{
	struct FCase
	{
		double Gap;
		bool bFalls;
	};
	const TArray<FCase> Cases = {
		// A teleport's 2.2 cm is standing; inside the band nothing moves at all.
		{2.2, false},
		{2.0, false},
		{2.3, false},
		// Too close or a little too high: pushed back into the band, still standing.
		{0.3, false},
		{10.0, false},
		// Sunk into the floor: pushed out of it.
		{-5.0, false},
		// Higher than a step: a fall, then a landing.
		{40.0, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Gap);
		FMovementTestWorld Level;
		Level.AddFloor();
		const double StartZ = FMovementTestWorld::CapsuleHalfHeight + Case.Gap;
		ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, StartZ));
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();

		bool bFell = false;
		for (int32 Frame = 0; Frame < 60; ++Frame)
		{
			Level.Tick();
			bFell |= Movement->IsFalling();
		}
		EXPECT_EQ(bFell, Case.bFalls);
		EXPECT_TRUE(Movement->IsMovingOnGround());
		const double Gap = Character->GetActorLocation().Z - FMovementTestWorld::CapsuleHalfHeight;
		EXPECT_GE(Gap, UCharacterMovementComponent::MinFloorDist - 1.e-3);
		EXPECT_LE(Gap, UCharacterMovementComponent::MaxFloorDist + 1.e-3);
		if (Case.Gap >= UCharacterMovementComponent::MinFloorDist &&
			Case.Gap <= UCharacterMovementComponent::MaxFloorDist)
		{
			EXPECT_EQ(Character->GetActorLocation().Z, StartZ);
		}
		EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
	}
}

TEST(MovementFloor, ATeleportIntoTheAirAndBackToWalkingStandsAtOnce)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	Level.AddFloor(300.0, 1000.0, 2000.0);
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Movement->Velocity = FVector(300.0, 0.0, 0.0);
	Level.Tick();

	// As the game teleports: moved without a sweep, stopped, walking.
	Character->SetActorLocationAndRotation(FVector(1500.0, 0.0, 300.0 + FMovementTestWorld::StandingHeight),
										   FRotator(0.0, 90.0, 0.0), false, nullptr, ETeleportType::TeleportPhysics);
	Movement->StopMovementImmediately();
	Movement->SetMovementMode(MOVE_Walking);
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		Level.Tick();
		EXPECT_FALSE(Movement->IsFalling());
	}
	EXPECT_EQ(Character->GetActorLocation(), FVector(1500.0, 0.0, 300.0 + FMovementTestWorld::StandingHeight));
	EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
}

TEST(MovementFloor, WalkingWithNoFloorFalls)
{
	FMovementTestWorld Level;
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, 500.0));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Level.Tick();
	EXPECT_TRUE(Movement->IsFalling());
	EXPECT_LT(Character->GetActorLocation().Z, 500.0);
}
