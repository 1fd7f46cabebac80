/*
 * Poses a student's body one step at a time and checks the pelvis, trunk, head and eyes, along
 * with the gait weight and phase behind the walk. The table cases each build a new world, write
 * the state that a step reads (velocity, view, play time, steering), call AnimateBody and compare
 * the parts' relative transforms with the expected figures. The state has to be written before the
 * step, which itself moves the gait on. Part 0 is the pelvis with the trunk, part 1 the head and
 * part 2 the eyes.
 */
#include "ride/CampusRide.h"

#include "BodyAnimationTestWorld.h"
#include "CampusStudentTestAccess.h"
#include "RideTestFixture.h"

#include <cmath>

// With 12 or 14 parts the step must leave the gait alone as well as the transforms.
TEST(BodyAnimation, PosesNothingUnlessAllThirteenPartsAreThere)
{
	struct FCase
	{
		const char* Name;
		int32 PartChange;
	};
	const FCase Cases[] = {{"one part missing", -1}, {"one part too many", 1}};
	for (const FCase& Case : Cases)
	{
		FBodyTestWorld Test;
		TArray<TObjectPtr<UStaticMeshComponent>>& Parts = FCampusStudentTestAccess::Parts(*Test.Student);
		if (Case.PartChange < 0)
		{
			Parts.Pop();
		}
		else
		{
			Parts.Add(NewObject<UStaticMeshComponent>(Test.Student));
		}
		Test.SetVelocity(FVector(300.0, 0.0, 0.0));
		// With all 13 parts, 0.1 s at 300 cm/s would take this weight to 1 and move the phase on,
		// so an unchanged pair shows that the gait was not stepped.
		Test.Student->GaitWeight = 0.25f;
		Test.Student->GaitPhase = 0.75f;
		Test.Student->AnimateBody(0.1f);
		EXPECT_EQ(Test.Student->GaitWeight, 0.25f) << Case.Name;
		EXPECT_EQ(Test.Student->GaitPhase, 0.75f) << Case.Name;
		for (UStaticMeshComponent* Part : Parts)
		{
			EXPECT_EQ(Part->GetRelativeLocation(), FVector::ZeroVector) << Case.Name;
			EXPECT_EQ(Part->GetRelativeRotation(), FRotator::ZeroRotator) << Case.Name;
		}
	}

	// Before play begins there are no parts at all.
	FStudentTestWorld Unbuilt;
	Unbuilt.Student->GetCharacterMovement()->Velocity = FVector(300.0, 0.0, 0.0);
	Unbuilt.Student->AnimateBody(0.1f);
	EXPECT_EQ(Unbuilt.Student->GaitWeight, 0.0f);
	EXPECT_EQ(Unbuilt.Student->GaitPhase, 0.0f);
}

TEST(BodyAnimation, GaitWeightAndPhaseFollowTheSpeed)
{
	struct FCase
	{
		double Speed;
		float DeltaTime;
		// The weight after one step from nothing, and the stride that sets how far the phase moves.
		float Weight;
		double Stride;
	};
	const FCase Cases[] = {
		{0.0, 0.1f, 0.0f, 137.0},
		{74.0, 0.1f, 0.5f, 137.0},
		{165.0, 0.1f, 1.0f, 137.0},
		{297.5, 0.1f, 1.0f, 180.5},
		{420.0, 0.1f, 1.0f, 224.0},
		{635.0, 0.1f, 1.0f, 291.0},
		{850.0, 0.1f, 1.0f, 358.0},
		{1200.0, 0.1f, 1.0f, 358.0},
		// From 1/12 s the weight lands on its target in one step; below it eases 12 x dt of the way.
		{420.0, 1.0f / 12.0f, 1.0f, 224.0},
		{420.0, 0.05f, 0.6f, 224.0},
	};
	for (const FCase& Case : Cases)
	{
		FBodyTestWorld Test;
		// (0.6, -0.8) has length 1, so the horizontal speed is exactly Case.Speed. The fall of 250
		// cm/s must count for neither weight nor phase.
		Test.SetVelocity(FVector(0.6, -0.8, 0.0) * Case.Speed + FVector(0.0, 0.0, -250.0));
		Test.Student->GaitPhase = 0.9f;
		Test.Student->AnimateBody(Case.DeltaTime);
		EXPECT_NEAR(Test.Student->GaitWeight, Case.Weight, 1e-6) << Case.Speed;
		const double Phase = std::fmod(0.9 + Case.DeltaTime * Case.Speed / Case.Stride, 1.0);
		EXPECT_NEAR(Test.Student->GaitPhase, Phase, 1e-6) << Case.Speed;
		EXPECT_GE(Test.Student->GaitPhase, 0.0f);
		EXPECT_LT(Test.Student->GaitPhase, 1.0f);
	}
}

TEST(BodyAnimation, StandingTrunkBreathesAndTheHeadTurnsTowardTheView)
{
	struct FCase
	{
		// Degrees from the body's facing, not a world yaw. A turn of 200 is -160 the short way,
		// and 41 per cent of that, -65.6, is cut to -24.6; the limit is reached at 60 degrees.
		double ViewTurn;
		double HeadYaw;
	};
	// Standing, the head follows 41 per cent of the view's turn, at most 24.6 degrees, the short way round.
	const FCase Cases[] = {{0.0, 0.0}, {45.0, 18.45}, {90.0, 24.6}, {200.0, -24.6}, {-200.0, 24.6}, {-75.0, -24.6}};
	for (const FCase& Case : Cases)
	{
		FBodyTestWorld Test;
		Test.Student->SetActorRotation(FRotator(0.0, 30.0, 0.0));
		Test.Student->ViewYaw = 30.0f + Case.ViewTurn;
		Test.Student->ViewPitch = 9.0f;
		Test.Student->PlayTime = 1.3f;
		Test.Student->AnimateBody(0.1f);

		// The play time stays a float literal here as in the student: 1.3 as a double would shift
		// the pelvis by about 1e-8, more than the 1e-9 allowed below.
		const double Breath = std::sin(2.7 * 1.3f);
		const double IdleSway = 1.4 * std::sin(1.41 * 1.3f);
		const FVector Pelvis(0.0, 0.0, 85.85 + 0.116 * Breath);
		const FRotator Trunk(-0.35, 0.0, 0.0);
		ExpectNearVector(Test.Part(0)->GetRelativeLocation(), Pelvis, 1e-9, "pelvis");
		ExpectNearRotator(Test.Part(0)->GetRelativeRotation(), Trunk, 1e-9, "trunk");
		// The neck's offset turns with the trunk, so the head stays on the shoulders when the
		// trunk leans.
		ExpectNearVector(Test.Part(1)->GetRelativeLocation(), Pelvis + Trunk.RotateVector(FVector(0.8, 0.0, 46.5)),
						 1e-9, "neck");
		ExpectNearRotator(Test.Part(1)->GetRelativeRotation(),
						  FRotator(0.24 * 20.0 + 1.25 * Breath, IdleSway + Case.HeadYaw, 0.0), 1e-4,
						  "head turned " + std::to_string(Case.ViewTurn));
	}
}

// The sway follows the cosine of the phase: 0.96 cm at 0, 0.6788 at 1/8, none at 1/4, -0.6788 at
// 3/8. The dip runs at twice that rate: at 850 cm/s the pelvis is lowest, 77.55, at phase 0 and
// highest, 85.75, at 1/4. At 1/8 and 3/8 it is midway, hence 81.65 at 420 cm/s.
TEST(BodyAnimation, WalkingTrunkDipsTwiceAndSwaysOnceACycle)
{
	struct FCase
	{
		double Speed;
		double Stride;
		double Phase;
		FVector Pelvis;
		FRotator Trunk;
	};
	// At full weight, at the start of a breath. The dip and the forward lean grow with the brisk and run factors.
	const FCase Cases[] = {
		{300.0, 181.4255, 0.125, FVector(0.0, 0.6788, 82.5309), FRotator(-5.0436, 2.4042, -0.7212)},
		{420.0, 224.0, 0.375, FVector(0.0, -0.6788, 81.65), FRotator(-7.05, -2.4042, 0.7212)},
		{850.0, 358.0, 0.0, FVector(0.0, 0.96, 77.55), FRotator(-10.75, 3.4, -1.02)},
		{850.0, 358.0, 0.25, FVector(0.0, 0.0, 85.75), FRotator(-10.75, 0.0, 0.0)},
	};
	for (const FCase& Case : Cases)
	{
		const std::string Name = std::to_string(Case.Speed) + " cm/s at phase " + std::to_string(Case.Phase);
		FBodyTestWorld Test;
		Test.PoseWalking(FVector(Case.Speed, 0.0, 0.0), Case.Stride, Case.Phase);
		ExpectNearVector(Test.Part(0)->GetRelativeLocation(), Case.Pelvis, 2e-3, Name);
		ExpectNearRotator(Test.Part(0)->GetRelativeRotation(), Case.Trunk, 2e-3, Name);
	}
}

TEST(BodyAnimation, EyesBlinkOnceEveryFewSeconds)
{
	struct FCase
	{
		float PlayTime;
		// 0.0435 s before the deepest point is half of the pulse's half-width, and the eyes are
		// half-way shut: (1 + 0.068) / 2 = 0.534. At 4.237 s, 0.087 s after it, they are fully
		// open again.
		double ScaleZ;
	};
	// A blink is a pulse 0.174 s wide, at its deepest at 4.15 s and every 4.83 s after.
	const FCase Cases[] = {{0.0f, 1.0f},  {4.15f, 0.068},	  {8.98f, 0.068}, {4.15f - 0.0435f, 0.534},
						   {4.237f, 1.0}, {4.15f + 2.0f, 1.0}};
	for (const FCase& Case : Cases)
	{
		FBodyTestWorld Test;
		Test.Student->PlayTime = Case.PlayTime;
		Test.Student->AnimateBody(0.1f);
		const UStaticMeshComponent* Eyes = Test.Part(2);
		// Scale and lift are relative to the head. Scaling pulls a middle 18.1 cm up towards the
		// origin: at 0.068 it falls to 1.23, and the lift of 16.87 brings it back to 18.1.
		EXPECT_EQ(Eyes->GetAttachParent(), Test.Part(1));
		ExpectNearVector(Eyes->GetRelativeScale3D(), FVector(1.0, 1.0, Case.ScaleZ), 1e-4,
						 "eye scale at " + std::to_string(Case.PlayTime));
		// Lifted as they flatten, so that their middle stays where it was.
		ExpectNearVector(Eyes->GetRelativeLocation(), FVector(0.0, 0.0, 18.1 * (1.0 - Case.ScaleZ)), 1e-3,
						 "eye lift at " + std::to_string(Case.PlayTime));
	}
}

TEST(BodyAnimation, PelvisDropsInTheAirAndReturnsOnLanding)
{
	FBodyTestWorld Test;
	UCharacterMovementComponent* Movement = Test.Student->GetCharacterMovement();
	Test.SetVelocity(FVector(300.0, 120.0, -200.0));
	auto PoseFrom = [&Test](EMovementMode Mode)
	{
		Test.Student->GetCharacterMovement()->SetMovementMode(Mode);
		// Reset before each pose, because a walking step of 0.02 s eases the weight from 0.7 to
		// 0.772 and advances the phase; without this the poses would differ by more than the drop.
		Test.Student->GaitWeight = 0.7f;
		Test.Student->GaitPhase = 0.3f;
		Test.Student->AnimateBody(0.02f);
		return Test.Part(0)->GetRelativeTransform();
	};
	const FTransform Walking = PoseFrom(MOVE_Walking);
	const FTransform Falling = PoseFrom(MOVE_Falling);
	ASSERT_TRUE(Movement->IsFalling());
	ExpectNearVector(Falling.GetLocation(), Walking.GetLocation() - FVector(0.0, 0.0, 3.6), 1e-9, "in the air");
	ExpectNearRotator(Falling.Rotator(), Walking.Rotator(), 1e-9, "trunk in the air");
	ExpectNearVector(PoseFrom(MOVE_Walking).GetLocation(), Walking.GetLocation(), 1e-9, "landed");
}

// The forward lean eases in with the steering angle over 26 degrees: at 15.6 the trunk pitches -9
// - 6 x 0.68 = -13.08, and the head a third of that. The yaws are plain multiples, 0.38 for the
// trunk and 0.51 for the head, and go on growing past 26. The trunk rolls with the lean by 0.17 of
// it, the head against it by 0.35.
TEST(BodyAnimation, RiderSitsOnTheSeatAndFollowsTheSteering)
{
	struct FCase
	{
		float SteerAngle;
		float Lean;
		FRotator Trunk;
		// The head's yaw without its idle sway.
		FRotator Head;
	};
	const FCase Cases[] = {
		{0.0f, 0.0f, FRotator(-9.0, 0.0, 0.0), FRotator(-3.0, 0.0, 0.0)},
		{13.0f, 0.0f, FRotator(-12.0, 4.94, 0.0), FRotator(-4.0, 6.63, 0.0)},
		{26.0f, 0.0f, FRotator(-15.0, 9.88, 0.0), FRotator(-5.0, 13.26, 0.0)},
		// Past half-way the ease flattens out: 0.68 of its way at 0.6.
		{15.6f, 0.0f, FRotator(-13.08, 5.928, 0.0), FRotator(-4.36, 7.956, 0.0)},
		{-6.5f, -14.0f, FRotator(-9.75, -2.47, -2.38), FRotator(-3.25, -3.315, 4.9)},
		{-26.0f, 10.0f, FRotator(-15.0, -9.88, 1.7), FRotator(-5.0, -13.26, -3.5)},
		// Past the handlebar's limit the lean forward stays at its fullest.
		{40.0f, 0.0f, FRotator(-15.0, 15.2, 0.0), FRotator(-5.0, 20.4, 0.0)},
	};
	for (const bool bCycle : {true, false})
	{
		for (const FCase& Case : Cases)
		{
			FBodyTestWorld Test;
			ACampusRide* Ride = SpawnParkedRide(Test.World, FVector(400.0, 0.0, 0.25), 0.0, bCycle);
			// The ride is set directly, without mounting, so the student is not moved to it; the
			// seat is therefore compared in the body's frame, wherever the ride stands.
			FCampusStudentTestAccess::Riding(*Test.Student) = Ride;
			Test.Student->SteerAngle = Case.SteerAngle;
			Test.Student->Lean = Case.Lean;
			Test.Student->PlayTime = 2.0f;
			// A rider shows no walking motion, whatever the movement reports.
			Test.SetVelocity(FVector(500.0, 0.0, 0.0));
			// Riding clears the weight at once: easing over 0.02 s would leave 0.608. The phase is
			// held where it was.
			Test.Student->GaitWeight = 0.8f;
			Test.Student->GaitPhase = 0.4f;
			Test.Student->AnimateBody(0.02f);

			const std::string Name =
				std::string(bCycle ? "Cycle" : "Moped") + " steering " + std::to_string(Case.SteerAngle);
			EXPECT_EQ(Test.Student->GaitWeight, 0.0f) << Name;
			EXPECT_EQ(Test.Student->GaitPhase, 0.4f) << Name;
			const double Breath = std::sin(2.7 * 2.0);
			const FVector Pelvis = Ride->SeatPoint + FVector(0.0, 0.0, 10.9 + 0.14 * Breath);
			ExpectNearVector(Test.Part(0)->GetRelativeLocation(), Pelvis, 1e-9, Name);
			ExpectNearRotator(Test.Part(0)->GetRelativeRotation(), Case.Trunk, 1e-4, "trunk, " + Name);
			const FRotator Head(Case.Head.Pitch, Case.Head.Yaw + 1.4 * std::sin(1.41 * 2.0), Case.Head.Roll);
			ExpectNearRotator(Test.Part(1)->GetRelativeRotation(), Head, 1e-4, "head, " + Name);
		}
	}
}
