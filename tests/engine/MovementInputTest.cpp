/*
 * Drives one character per level over flat floors and checks how a frame turns queued input and a
 * written velocity into acceleration, movement and facing. Each test builds its own
 * FMovementTestWorld, queues input with AddMovementInput, ticks, and then reads the results. A
 * tick uses up the queued input, so a test that wants steady movement has to add it again before
 * every tick. Expected numbers come from the settings in AddCharacter, chiefly 420 cm/s walk speed
 * and 3500 cm/s² acceleration, at 1/30 s per frame.
 */
#include "MovementTestWorld.h"

#include <gtest/gtest.h>

// Movement input, a velocity written by the game, turning towards the movement, and values that make no sense.

TEST(MovementInput, InputAddsUpOverAFrameIsClampedAndUsedOnce)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();

	// The three calls sum to (2, 2, 0), which is longer than 1 and so is cut back to unit length:
	// about 0.707 on each axis, or 2475 cm/s² of the 3500.
	Character->AddMovementInput(FVector(1.0, 0.0, 0.0));
	Character->AddMovementInput(FVector(1.0, 0.0, 0.0));
	Character->AddMovementInput(FVector(0.0, 1.0, 0.0), 2.0f);
	Level.Tick();
	EXPECT_TRUE(Movement->GetCurrentAcceleration().Equals(FVector(1.0, 1.0, 0.0).GetSafeNormal() * 3500.0, 1.e-6));
	EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector::ZeroVector);

	// Nothing added: the next frame has no input.
	Level.Tick();
	// The character is still moving here, so the exact zero also shows that braking is not
	// reported as acceleration.
	EXPECT_EQ(Movement->GetCurrentAcceleration(), FVector::ZeroVector);
}

TEST(MovementInput, PartialInputWalksAtThatShareOfTheSpeed)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
	// Thirty frames are one second, long enough to settle, so the check sees the steady speed: 0.5
	// * 420 = 210, negative because the input points along -Y.
	for (int32 Frame = 0; Frame < 30; ++Frame)
	{
		Character->AddMovementInput(FVector(0.0, -1.0, 0.0), 0.5f);
		Level.Tick();
	}
	EXPECT_NEAR(Character->GetCharacterMovement()->Velocity.Y, -210.0, 1.e-3);
}

TEST(MovementInput, AVelocityWrittenWithAForcedInputAlongItIsKeptExactly)
{
	struct FCase
	{
		// Signed, in cm/s: a negative speed drives the character backwards, against its facing.
		float Speed;
		double Yaw;
		bool bTiledFloor;
	};
	const TArray<FCase> Cases = {
		{1944.4445f, 174.4307, false},
		{1166.6667f, 0.0, false},
		{-235.0f, 30.0, false},
		// Seams between floor tiles of one height are no steps.
		{1944.4445f, 174.4307, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Speed);
		FMovementTestWorld Level;
		if (Case.bTiledFloor)
		{
			// The tiles cover x from -14000 to 1000. The tiled case travels 1944.4445 * 200 / 30,
			// about 12963 cm, at a yaw of 174.43 degrees, so it ends near x = -12902 and stays on
			// them.
			for (int32 Tile = -140; Tile < 10; ++Tile)
			{
				Level.AddFloor(0.0, Tile * 100.0, (Tile + 1) * 100.0);
			}
		}
		else
		{
			// The default floor ends 5000 cm from the origin, but the case at 1166.6667 cm/s
			// already covers about 7778 cm.
			Level.AddFloor(0.0, -50000.0, 50000.0);
		}
		ACharacter* Character =
			Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight), FRotator(0.0, Case.Yaw, 0.0));
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		const FVector Start = Character->GetActorLocation();
		const FVector Forward = Character->GetRootComponent()->GetForwardVector();

		constexpr int32 Frames = 200;
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			// As a ride does in its tick: the speed is the limit, the velocity is set, the input forced along it.
			Movement->MaxWalkSpeed = FMath::Abs(Case.Speed);
			Movement->MaxAcceleration = 3000.0f;
			// Rewritten each frame at exactly the limit set above, so neither acceleration nor
			// clamping has anything to change. The limit is a magnitude, which is why -235 needs
			// the Abs.
			Movement->Velocity = Forward * Case.Speed;
			Character->AddMovementInput(Forward, Case.Speed < 0.0f ? -1.0f : 1.0f, true);
			Level.Tick();
			// An assertion rather than an expectation: one falling frame ends the whole test,
			// including the cases still to come.
			ASSERT_FALSE(Movement->IsFalling());
		}
		const FVector Travelled = Character->GetActorLocation() - Start;
		const double Expected = static_cast<double>(Case.Speed) * Frames * FMovementTestWorld::FrameTime;
		EXPECT_NEAR(Travelled | Forward, Expected, 1.e-3);
		// Removing the part along Forward leaves the drift, sideways and vertical alike. The
		// height counts too, so walking has to hold the capsule at StandingHeight.
		EXPECT_NEAR((Travelled - Forward * (Travelled | Forward)).Size(), 0.0, 1.e-3);
		EXPECT_NEAR(Character->GetVelocity() | Forward, Case.Speed, 1.e-3);
	}
}

TEST(MovementInput, OrientsTowardsTheInputAtTheRotationRate)
{
	struct FCase
	{
		double StartYaw;
		// Only the direction matters for the yaw: (-1, -0.36397) points to -160 degrees. From 170,
		// one step of 21 gives 191, which reads as -169, and the remaining 9 degrees finish the
		// turn. A zero vector means no input is added at all.
		FVector Input;
		// Its length also sets how many frames the case runs. Repeated last values check that the
		// turn stops at its target without overshooting.
		TArray<double> YawPerFrame;
	};
	// 630 degrees/s is 21 degrees per frame of 1/30 s, always the shorter way.
	const TArray<FCase> Cases = {
		{0.0, FVector(0.0, -1.0, 0.0), {-21.0, -42.0, -63.0, -84.0, -90.0, -90.0}},
		{170.0, FVector(-1.0, -0.36397, 0.0), {-169.0, -160.0, -160.0}},
		{90.0, FVector::ZeroVector, {90.0, 90.0}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.StartYaw);
		FMovementTestWorld Level;
		Level.AddFloor();
		ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight),
												   FRotator(0.0, Case.StartYaw, 0.0));
		// AddCharacter switches this off, so the test has to ask for it.
		Character->GetCharacterMovement()->bOrientRotationToMovement = true;
		for (double Expected : Case.YawPerFrame)
		{
			if (!Case.Input.IsZero())
			{
				Character->AddMovementInput(Case.Input);
			}
			Level.Tick();
			const FRotator Rotation = Character->K2_GetActorRotation();
			EXPECT_NEAR(Rotation.Yaw, Expected, 1.e-3);
			EXPECT_NEAR(Rotation.Pitch, 0.0, 1.e-9);
			EXPECT_NEAR(Rotation.Roll, 0.0, 1.e-9);
		}
	}
}

TEST(MovementInput, WithoutOrientingTheFacingNeverChanges)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	ACharacter* Character =
		Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight), FRotator(0.0, 45.0, 0.0));
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		Character->AddMovementInput(FVector(0.0, 1.0, 0.0));
		Level.Tick();
	}
	EXPECT_NEAR(Character->K2_GetActorRotation().Yaw, 45.0, 1.e-9);
	// Guards against a facing that is unchanged only because nothing moved. Speeds of 116.67,
	// 233.33, 350 and then 420 cover about 121 cm in ten frames.
	EXPECT_GT(Character->GetActorLocation().Y, 100.0);
}

TEST(MovementInput, StoppingKeepsTheInputOfTheFrame)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Movement->Velocity = FVector(400.0, 0.0, 0.0);
	Character->AddMovementInput(FVector(0.0, 1.0, 0.0));
	// Called after the input is queued and before the tick: it clears the velocity but must leave
	// the pending input alone.
	Movement->StopMovementImmediately();
	EXPECT_EQ(Character->GetVelocity(), FVector::ZeroVector);
	Level.Tick();
	EXPECT_NEAR(Movement->Velocity.X, 0.0, 1.e-9);
	// One frame from rest, 3500 / 30 = 116.67 cm/s; the old 400 along X must leave no trace.
	EXPECT_NEAR(Movement->Velocity.Y, 3500.0 * FMovementTestWorld::FrameTime, 1.e-3);
}

TEST(MovementInput, NonsenseValuesStopTheCapsuleInsteadOfLosingIt)
{
	FMovementTestWorld Level;
	Level.AddFloor();
	ACharacter* Character = Level.AddCharacter(FVector(0.0, 0.0, FMovementTestWorld::StandingHeight));
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	const FVector Start = Character->GetActorLocation();

	Movement->Velocity = FVector(std::nan(""), 0.0, 0.0);
	Character->AddMovementInput(FVector(0.0, std::numeric_limits<double>::infinity(), 0.0));
	Level.Tick();
	// NaN equals nothing, itself included, so this passes only if the velocity was really replaced
	// by zero.
	EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
	EXPECT_EQ(Character->GetActorLocation(), Start);

	// No time, or time running backwards, moves nothing but still uses up the input.
	Movement->Velocity = FVector(100.0, 0.0, 0.0);
	Character->AddMovementInput(FVector(1.0, 0.0, 0.0));
	Level.Tick(0.0f);
	// Taken literally, -1 s at 100 cm/s would carry the capsule a metre back.
	Level.Tick(-1.0f);
	EXPECT_EQ(Character->GetActorLocation(), Start);
	EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector::ZeroVector);
}
