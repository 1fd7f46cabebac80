#include "MovementTestWorld.h"

#include <gtest/gtest.h>

// Walking on a flat floor, steps, ledges, slopes, walls and long frames.

namespace
{
	// The gap between a capsule's bottom and a floor whose top is at FloorZ.
	double FloorGap(const ACharacter* Character, double FloorZ = 0.0)
	{
		return Character->GetActorLocation().Z - FMovementTestWorld::CapsuleHalfHeight - FloorZ;
	}

	// Where a standing capsule walking along +X stops against a box whose near face is at FaceX and whose top
	// is at TopZ: against the face, or, for a box lower than the capsule's lower hemisphere, against its top edge.
	double StopX(double FaceX, double TopZ)
	{
		const double SphereCenterZ = FMovementTestWorld::StandingHeight - FMovementTestWorld::CapsuleHalfHeight +
									 FMovementTestWorld::CapsuleRadius;
		const double Below = FMath::Max(0.0, SphereCenterZ - TopZ);
		return FaceX - std::sqrt(FMath::Square(FMovementTestWorld::CapsuleRadius) - FMath::Square(Below));
	}

	void ExpectStanding(const ACharacter* Character, double FloorZ)
	{
		EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
		EXPECT_GE(FloorGap(Character, FloorZ), UCharacterMovementComponent::MinFloorDist - 1.e-3);
		EXPECT_LE(FloorGap(Character, FloorZ), UCharacterMovementComponent::MaxFloorDist + 1.e-3);
	}

	// Walks along +X with full input for a number of frames; returns whether any frame was spent falling.
	bool WalkForward(FMovementTestWorld& Level, ACharacter* Character, int32 Frames)
	{
		bool bFell = false;
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			Character->AddMovementInput(FVector(1.0, 0.0, 0.0));
			Level.Tick();
			bFell |= Character->GetCharacterMovement()->IsFalling();
		}
		return bFell;
	}
} // namespace

TEST(MovementWalking, AcceleratesToTheWalkSpeedAndBrakesToAStop)
{
	struct FCase
	{
		float MaxWalkSpeed;
		TArray<double> SpeedPerFrame;
	};
	// 3500 cm/s² gives 116.67 cm/s per frame of 1/30 s until the limit.
	const TArray<FCase> Cases = {
		{420.0f, {116.6667, 233.3333, 350.0, 420.0, 420.0}},
		{850.0f, {116.6667, 233.3333, 350.0, 466.6667, 583.3333, 700.0, 816.6667, 850.0}},
		{165.0f, {116.6667, 165.0, 165.0}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.MaxWalkSpeed);
		FMovementTestWorld Level;
		Level.AddFloor();
		ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Movement->MaxWalkSpeed = Case.MaxWalkSpeed;
		for (double Expected : Case.SpeedPerFrame)
		{
			Character->AddMovementInput(FVector(1.0, 0.0, 0.0));
			Level.Tick();
			EXPECT_NEAR(Movement->Velocity.X, Expected, 1.e-3);
			EXPECT_NEAR(Movement->Velocity.Y, 0.0, 1.e-9);
			EXPECT_NEAR(Movement->Velocity.Z, 0.0, 1.e-9);
		}

		// Without input friction and braking stop it within a few frames, never turning it round.
		double LastX = Character->GetActorLocation().X;
		double LastSpeed = Movement->Velocity.X;
		for (int32 Frame = 0; Frame < 10; ++Frame)
		{
			Level.Tick();
			EXPECT_GE(Character->GetActorLocation().X, LastX);
			EXPECT_LE(Movement->Velocity.X, LastSpeed);
			EXPECT_GE(Movement->Velocity.X, 0.0);
			LastX = Character->GetActorLocation().X;
			LastSpeed = Movement->Velocity.X;
		}
		EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
		ExpectStanding(Character, 0.0);
	}
}

TEST(MovementWalking, ClimbsStepsUpToTheStepHeightOnly)
{
	struct FCase
	{
		double StepHeight;
		float MaxStepHeight;
		bool bClimbs;
	};
	const TArray<FCase> Cases = {
		{30.0, 32.0f, true},
		{35.0, 32.0f, false},
		// A ride's limit.
		{15.0, 17.0f, true},
		{20.0, 17.0f, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.StepHeight);
		FMovementTestWorld Level;
		Level.AddFloor();
		// The step's face is at x = 100; it runs on for 10 m.
		Level.AddBox(FVector(600.0, 0.0, Case.StepHeight - 50.0), FVector(500.0, 500.0, 50.0));
		ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
		Character->GetCharacterMovement()->MaxStepHeight = Case.MaxStepHeight;

		EXPECT_FALSE(WalkForward(Level, Character, 60));
		if (Case.bClimbs)
		{
			EXPECT_GT(Character->GetActorLocation().X, 300.0);
			ExpectStanding(Character, Case.StepHeight);
		}
		else
		{
			EXPECT_NEAR(Character->GetActorLocation().X, StopX(100.0, Case.StepHeight), 0.5);
			ExpectStanding(Character, 0.0);
		}
	}
}

TEST(MovementWalking, FollowsSmallDropsAndFallsOffDeepOnes)
{
	struct FCase
	{
		double Drop;
		bool bFalls;
	};
	const TArray<FCase> Cases = {{20.0, false}, {60.0, true}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Drop);
		FMovementTestWorld Level;
		// An upper floor ending at x = 100 above a lower one.
		Level.AddFloor(0.0, -1000.0, 100.0);
		Level.AddFloor(-Case.Drop, 100.0, 3000.0);
		ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));

		EXPECT_EQ(WalkForward(Level, Character, 60), Case.bFalls);
		EXPECT_GT(Character->GetActorLocation().X, 300.0);
		ExpectStanding(Character, -Case.Drop);
	}
}

TEST(MovementWalking, WalksUpSlopesUpToTheWalkableAngle)
{
	struct FCase
	{
		double Degrees;
		bool bWalkable;
	};
	const TArray<FCase> Cases = {{44.0, true}, {46.0, false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Degrees);
		FMovementTestWorld Level;
		Level.AddFloor();
		// A ramp rising along +X from its foot at x = 200.
		const double Radians = FMath::DegreesToRadians(Case.Degrees);
		const FVector Along(std::cos(Radians), 0.0, std::sin(Radians));
		const FVector Up(-std::sin(Radians), 0.0, std::cos(Radians));
		const FVector Foot(200.0, 0.0, 0.0);
		Level.AddBox(Foot + Along * 500.0 - Up * 20.0, FVector(600.0, 500.0, 20.0), FRotator(Case.Degrees, 0.0, 0.0));
		ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();

		EXPECT_FALSE(WalkForward(Level, Character, 45));
		if (Case.bWalkable)
		{
			EXPECT_GT(Character->GetActorLocation().Z, FMovementTestWorld::StandingHeight + 200.0);
			// The horizontal speed is kept on the ramp.
			EXPECT_NEAR(Movement->Velocity.Size2D(), 420.0, 1.0);
		}
		else
		{
			EXPECT_NEAR(Character->GetActorLocation().Z, FMovementTestWorld::StandingHeight, 1.0);
			EXPECT_LT(Character->GetActorLocation().X, 200.0);
		}
		EXPECT_TRUE(Movement->IsMovingOnGround());
	}
}

TEST(MovementWalking, SlidesAlongAWallMetAtAnAngle)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	// A wall through (200, 0) running along (1, 1) / sqrt 2; the capsule walks into it along +X.
	const FVector WallDir = FVector(1.0, 1.0, 0.0).GetSafeNormal();
	const FVector WallNormal = FVector(-1.0, 1.0, 0.0).GetSafeNormal();
	Level.AddBox(FVector(200.0, 0.0, 100.0) - WallNormal * 10.0, FVector(2000.0, 10.0, 100.0),
				 FRotator(0.0, 45.0, 0.0));
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));

	double MinWallDistance = 1.e9;
	for (int32 Frame = 0; Frame < 90; ++Frame)
	{
		Character->AddMovementInput(FVector(1.0, 0.0, 0.0));
		Level.Tick();
		MinWallDistance =
			FMath::Min(MinWallDistance, (Character->GetActorLocation() - FVector(200.0, 0.0, 0.0)) | WallNormal);
	}
	const FVector Location = Character->GetActorLocation();
	EXPECT_GT(Location | WallDir, 400.0);
	EXPECT_GT(Location.Y, 250.0);
	EXPECT_GE(MinWallDistance, FMovementTestWorld::CapsuleRadius - 0.01);
	EXPECT_LT(MinWallDistance, FMovementTestWorld::CapsuleRadius + 1.0);
	EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
}

TEST(MovementWalking, ACapsulePutPartlyInsideAWallIsPushedOutAndWalksOn)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	// A wall whose face is at x = 100; the capsule's centre is 20 cm from it, 11 cm inside.
	Level.AddBox(FVector(150.0, 0.0, 100.0), FVector(50.0, 1000.0, 100.0));
	ACharacter* Character = Level.AddCharacter(FVector(80.0, 0.0, FMovementTestWorld::StandingHeight));

	for (int32 Frame = 0; Frame < 30; ++Frame)
	{
		Character->AddMovementInput(FVector(0.0, 1.0, 0.0));
		Level.Tick();
	}
	const FVector Location = Character->GetActorLocation();
	EXPECT_LE(Location.X, 100.0 - FMovementTestWorld::CapsuleRadius + 0.01);
	EXPECT_GT(Location.X, 100.0 - FMovementTestWorld::CapsuleRadius - 1.0);
	EXPECT_GT(Location.Y, 250.0);
	ExpectStanding(Character, 0.0);
}

TEST(MovementWalking, StopsInACornerWithoutEnteringEitherWall)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	// Walls at x = 200 and y = 200; the capsule walks diagonally into the corner.
	Level.AddBox(FVector(210.0, 0.0, 100.0), FVector(10.0, 1000.0, 100.0));
	Level.AddBox(FVector(0.0, 210.0, 100.0), FVector(1000.0, 10.0, 100.0));
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));

	for (int32 Frame = 0; Frame < 90; ++Frame)
	{
		Character->AddMovementInput(FVector(1.0, 1.0, 0.0));
		Level.Tick();
		const FVector Location = Character->GetActorLocation();
		EXPECT_LE(Location.X, 200.0 - FMovementTestWorld::CapsuleRadius + 0.01);
		EXPECT_LE(Location.Y, 200.0 - FMovementTestWorld::CapsuleRadius + 0.01);
	}
	const FVector Location = Character->GetActorLocation();
	EXPECT_NEAR(Location.X, 200.0 - FMovementTestWorld::CapsuleRadius, 1.0);
	EXPECT_NEAR(Location.Y, 200.0 - FMovementTestWorld::CapsuleRadius, 1.0);
	EXPECT_LT(Character->GetCharacterMovement()->Velocity.Size(), 1.0);
}

TEST(MovementWalking, ALongFrameDoesNotPassThroughAThinWall)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	// A 20 cm wall whose near face is at x = 300.
	Level.AddBox(FVector(310.0, 0.0, 100.0), FVector(10.0, 1000.0, 100.0));
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
	Character->GetCharacterMovement()->Velocity = FVector(420.0, 0.0, 0.0);

	Character->AddMovementInput(FVector(1.0, 0.0, 0.0));
	Level.Tick(2.0f);
	EXPECT_LE(Character->GetActorLocation().X, 300.0 - FMovementTestWorld::CapsuleRadius + 0.01);
	EXPECT_GT(Character->GetActorLocation().X, 300.0 - FMovementTestWorld::CapsuleRadius - 1.0);
	ExpectStanding(Character, 0.0);
}

TEST(MovementWalking, AParkedRideBoxIsNeverSteppedOnto)
{
	struct FCase
	{
		double HalfHeight;
		ECanBeCharacterBase StepUpOn;
		bool bClimbs;
	};
	const TArray<FCase> Cases = {
		{46.0, ECB_No, false},
		// Even low enough to be a step, a box that refuses it is not climbed...
		{10.0, ECB_No, false},
		// ...while the same box that allows it is.
		{10.0, ECB_Yes, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.HalfHeight);
		FMovementTestWorld Level;
		Level.AddFloor();
		// A parking box: blocks pawns only, queries only, its near side at x = 100.
		UBoxComponent* Box =
			Level.AddBox(FVector(180.0, 0.0, Case.HalfHeight + 7.0), FVector(80.0, 23.0, Case.HalfHeight));
		Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		Box->SetCollisionResponseToAllChannels(ECR_Ignore);
		Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
		Box->CanCharacterStepUpOn = Case.StepUpOn;
		ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));

		double HighestZ = Character->GetActorLocation().Z;
		for (int32 Frame = 0; Frame < 30; ++Frame)
		{
			Character->AddMovementInput(FVector(1.0, 0.0, 0.0));
			Level.Tick();
			HighestZ = FMath::Max(HighestZ, Character->GetActorLocation().Z);
		}
		if (Case.bClimbs)
		{
			EXPECT_GT(HighestZ, FMovementTestWorld::StandingHeight + 2.0 * Case.HalfHeight);
		}
		else
		{
			EXPECT_NEAR(HighestZ, FMovementTestWorld::StandingHeight, 0.5);
			EXPECT_NEAR(Character->GetActorLocation().X, StopX(100.0, 7.0 + 2.0 * Case.HalfHeight), 0.5);
		}
	}
}
