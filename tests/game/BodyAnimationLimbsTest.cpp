#include "ride/CampusRide.h"

#include "BodyAnimationTestWorld.h"
#include "CampusStudentTestAccess.h"
#include "RideTestFixture.h"

#include <cmath>

namespace
{
	constexpr double ArmReach = 59.385;
	constexpr double LegReach = 76.985;

	// The parts of one side: the left first, the right five places on.
	struct FSide
	{
		double M;
		int32 UpperArm;
		int32 Forearm;
		int32 Shin;
		int32 Shoe;
		const char* Name;
	};
	const FSide Sides[] = {{-1.0, 3, 4, 6, 7, "left"}, {1.0, 8, 9, 11, 12, "right"}};

	FVector Hip(const FBodyTestWorld& Test, double M)
	{
		return Test.Part(0)->GetRelativeLocation() + FVector(0.0, 11.1 * M, 0.0);
	}

	// The ground under the body, as a height above the body's origin.
	double FloorHeight(const FBodyTestWorld& Test, double FloorZ)
	{
		return FloorZ - Test.Student->GetModel()->GetComponentLocation().Z;
	}
} // namespace

TEST(BodyAnimationLimbs, StandingStillArmsHangAndFeetRestOnTheGround)
{
	FBodyTestWorld Test;
	Test.Student->PlayTime = 0.8f;
	Test.Student->AnimateBody(0.1f);
	const double Breath = std::sin(2.7 * 0.8f);
	const double Ground = FloorHeight(Test, 0.0);
	for (const FSide& Side : Sides)
	{
		// The shoulders turn with the trunk.
		const FVector Shoulder = Test.Part(0)->GetRelativeLocation() +
								 Test.Part(0)->GetRelativeRotation().RotateVector(FVector(0.0, 32.05 * Side.M, 38.2));
		ExpectNearVector(Test.Part(Side.UpperArm)->GetRelativeLocation(), Shoulder, 1e-9, Side.Name);
		EXPECT_NEAR(FVector::Dist(Test.Part(Side.Forearm)->GetRelativeLocation(), Shoulder), 28.4, 1e-6)
			<< "the elbow, " << Side.Name;
		ExpectReachedToward(Test.LimbEnd(Side.Forearm, 31.0), Shoulder,
							Shoulder + FVector(0.22 * Breath, 0.48 * Side.M, -59.37806), ArmReach, Side.Name);

		const FVector Ankle(-1.62, 11.41 * Side.M, 9.1 + Ground);
		ExpectReachedToward(Test.Part(Side.Shoe)->GetRelativeLocation(), Hip(Test, Side.M), Ankle, LegReach, Side.Name);
		ExpectNearVector(Test.LimbEnd(Side.Shin, 38.5), Test.Part(Side.Shoe)->GetRelativeLocation(), 1e-6, Side.Name);
		ExpectNearRotator(Test.Part(Side.Shoe)->GetRelativeRotation(), FRotator(0.0, 1.7 * Side.M, 0.0), 1e-9,
						  Side.Name);
	}
}

TEST(BodyAnimationLimbs, WalkCycleStepsLiftsAndTiltsTheFoot)
{
	struct FCase
	{
		const char* Name;
		double Speed;
		double Stride;
		// Where in the left foot's cycle, 0 to 1.
		double Phase;
		// The ankle target off the foot's rest point (-1.62, -11.41, 9.1 over the ground), and the toes' pitch.
		double Ahead;
		double Lift;
		double Pitch;
	};
	const double SlowStance = 73.0 / 137.0;
	const double BriskStance = 73.0 / 224.0;
	const double SprintStance = 73.0 / 358.0;
	auto Swing = [](double Stance, double Progress)
	{
		return Stance + Progress * (1.0 - Stance);
	};
	const FCase Cases[] = {
		{"heel strike, slow", 165.0, 137.0, 0.0, 36.5, 0.0, 6.0},
		{"heel strike, brisk", 420.0, 224.0, 0.0, 36.5, 0.0, 6.0},
		{"toes flat from 1/13 of the cycle", 165.0, 137.0, 1.0 / 13.0, 36.5 * (1.0 - 2.0 / 13.0 / SlowStance), 0.0,
		 0.0},
		{"toe off, slow", 165.0, 137.0, SlowStance, -36.5, 0.0, 0.0},
		{"toe off, sprint", 850.0, 358.0, SprintStance, -36.5, 0.0, 0.0},
		{"mid swing, slow", 165.0, 137.0, Swing(SlowStance, 0.5), 0.0, 10.1, -17.0},
		{"mid swing, brisk", 420.0, 224.0, Swing(BriskStance, 0.5), 0.0, 28.5, -36.0},
		{"mid swing, sprint", 850.0, 358.0, Swing(SprintStance, 0.5), 0.0, 37.1, -36.0},
		// The toes flip from down to up at 58 per cent of the swing.
		{"just before the toes flip", 165.0, 137.0, Swing(SlowStance, 0.5799), -36.5 * std::cos(3.1415927 * 0.5799),
		 10.1 * std::sin(3.1415927 * 0.5799), -0.9686 * 17.0},
		{"just after the toes flip", 420.0, 224.0, Swing(BriskStance, 0.5801), -36.5 * std::cos(3.1415927 * 0.5801),
		 28.5 * std::sin(3.1415927 * 0.5801), 0.9686 * 6.0},
	};
	for (const FCase& Case : Cases)
	{
		FBodyTestWorld Test;
		Test.PoseWalking(FVector(Case.Speed, 0.0, 0.0), Case.Stride, Case.Phase);
		const FVector Ankle(Case.Ahead - 1.62, -11.41, 9.1 + FloorHeight(Test, 0.0) + Case.Lift);
		ExpectReachedToward(Test.Part(7)->GetRelativeLocation(), Hip(Test, -1.0), Ankle, LegReach, Case.Name);
		EXPECT_NEAR(Test.Part(7)->GetRelativeRotation().Pitch, Case.Pitch, 0.01) << Case.Name;
		EXPECT_NEAR(Test.Part(7)->GetRelativeRotation().Yaw, -3.5, 1e-6) << Case.Name;
	}
}

TEST(BodyAnimationLimbs, ArmsSwingAgainstTheLegs)
{
	// As the left foot lands, the left hand is at its rearmost and the right one forward.
	struct FCase
	{
		double Speed;
		double Stride;
		double Brisk;
	};
	const FCase Cases[] = {{165.0, 137.0, 0.0}, {420.0, 224.0, 1.0}};
	for (const FCase& Case : Cases)
	{
		FBodyTestWorld Test;
		Test.Student->PlayTime = 0.3f;
		Test.PoseWalking(FVector(Case.Speed, 0.0, 0.0), Case.Stride, 0.0);
		const double Breath = std::sin(2.7 * 0.3f);
		const FVector LeftShoulder = Test.Part(3)->GetRelativeLocation();
		const double Back = -(21.2 + 2.4 * Case.Brisk);
		const double Out = 0.48 + 1.6 + 3.5;
		const FVector Hand =
			LeftShoulder + FVector(Back + 0.22 * Breath, -Out, -std::sqrt(59.0 * 59.0 - Back * Back - Out * Out));
		ExpectReachedToward(Test.LimbEnd(4, 31.0), LeftShoulder, Hand, ArmReach, std::to_string(Case.Speed));
		const FVector RightHand = Test.LimbEnd(9, 31.0) - Test.Part(8)->GetRelativeLocation();
		EXPECT_GT(RightHand.X, 10.0) << Case.Speed;
	}
}

TEST(BodyAnimationLimbs, FeetStepAlongTheDirectionOfTravel)
{
	struct FCase
	{
		const char* Name;
		double Yaw;
		FVector Velocity;
		// The step's direction in the body's frame.
		FVector Step;
	};
	const FCase Cases[] = {
		{"forward", 0.0, FVector(420.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0)},
		{"sideways to the right", 0.0, FVector(0.0, 420.0, 0.0), FVector(0.0, 1.0, 0.0)},
		{"forward while facing +Y", 90.0, FVector(0.0, 420.0, -300.0), FVector(1.0, 0.0, 0.0)},
		{"backward", 0.0, FVector(-420.0, 0.0, 0.0), FVector(-1.0, 0.0, 0.0)},
		{"diagonal", 30.0, FVector(0.6, 0.8, 0.0) * 420.0,
		 FRotator(0.0, -30.0, 0.0).RotateVector(FVector(0.6, 0.8, 0.0))},
	};
	for (const FCase& Case : Cases)
	{
		FBodyTestWorld Test;
		Test.Student->SetActorRotation(FRotator(0.0, Case.Yaw, 0.0));
		Test.PoseWalking(Case.Velocity, 224.0, 0.0);
		// Right after heel strike the left foot is half a step out along the direction of travel.
		const FVector Ankle = FVector(-1.62, -11.41, 9.1 + FloorHeight(Test, 0.0)) + Case.Step * 36.5;
		ExpectReachedToward(Test.Part(7)->GetRelativeLocation(), Hip(Test, -1.0), Ankle, LegReach, Case.Name);
	}

	// Without horizontal motion the feet keep their rest place but still lift with the phase and the weight.
	FBodyTestWorld Test;
	Test.Student->GaitWeight = 1.0f;
	const double Stance = 73.0 / 137.0;
	Test.Student->GaitPhase = static_cast<float>(Stance + 0.5 * (1.0 - Stance));
	Test.SetVelocity(FVector(0.0, 0.0, 0.0));
	Test.Student->AnimateBody(0.0001f);
	const double Weight = Test.Student->GaitWeight;
	EXPECT_NEAR(Weight, 1.0 - 12.0 * 0.0001, 1e-6);
	const FVector Ankle(-1.62, -11.41, 9.1 + FloorHeight(Test, 0.0) + 10.1 * Weight);
	ExpectReachedToward(Test.Part(7)->GetRelativeLocation(), Hip(Test, -1.0), Ankle, LegReach, "standing still");
	EXPECT_NEAR(Test.Part(7)->GetRelativeRotation().Pitch, -17.0 * Weight, 1e-3);
}

TEST(BodyAnimationLimbs, PlantedFootStaysPutWhileTheBodyWalksOverIt)
{
	FBodyTestWorld Test;
	// At the height a walking student keeps over the floor.
	Test.Student->SetActorLocation(FVector(0.0, 0.0, 90.2));
	const FVector Velocity = FVector(0.8, 0.6, 0.0) * 420.0;
	const float DeltaTime = 1.0f / 60.0f;
	Test.SetVelocity(Velocity);
	Test.Student->SetActorRotation(FRotator(0.0, 20.0, 0.0));
	Test.Student->GaitWeight = 1.0f;
	Test.Student->GaitPhase = 0.0f;
	TArray<FVector> Planted;
	const double Stance = 73.0 / 224.0;
	for (int32 Frame = 0; Frame < 12; ++Frame)
	{
		Test.Student->SetActorLocation(Test.Student->GetActorLocation() + Velocity * DeltaTime);
		Test.Student->AnimateBody(DeltaTime);
		// In the middle third of the stance the foot is within the leg's reach: at its ends it is stretched for.
		const double Phase = Test.Student->GaitPhase;
		if (Phase > Stance / 3.0 && Phase < Stance * 2.0 / 3.0)
		{
			Planted.Add(Test.Part(7)->GetComponentLocation());
		}
	}
	ASSERT_GE(Planted.Num(), 3);
	for (const FVector& Point : Planted)
	{
		ExpectNearVector(Point, Planted[0], 0.01, "planted left foot");
		EXPECT_NEAR(Point.Z, 9.1, 0.01);
	}
}

TEST(BodyAnimationLimbs, FeetFollowTheGroundWithinTheirReach)
{
	struct FCase
	{
		const char* Name;
		// The ground's height over the body's origin, or none under the feet.
		double Ground;
		bool bThere;
		double AnkleHeight;
		// A wall across the way 20 cm ahead of the body: no room there for a standing student.
		bool bWallAhead = false;
	};
	const FCase Cases[] = {
		{"level", 0.0, true, 9.1},
		{"a step up with a wall just ahead", 10.0, true, 19.1, true},
		{"a step up", 10.0, true, 19.1},
		{"a step down", -10.0, true, -0.9},
		{"30 cm up is met only 28 up", 30.0, true, 37.1},
		{"30 cm down is met only 21 down", -30.0, true, -11.9},
		{"above the search", 43.5, true, 9.1},
		{"below the search", -33.5, true, 9.1},
		{"no ground at all", 0.0, false, 9.1},
	};
	for (const FCase& Case : Cases)
	{
		// On bare ground far from the floor, high enough that no height is below the campus's lowest ground.
		FBodyTestWorld Test;
		Test.Student->SetActorLocation(FVector(BareSiteX, 0.0, 500.0));
		const double Origin = Test.Student->GetModel()->GetComponentLocation().Z;
		if (Case.bThere)
		{
			// A thin slab, so that a search starting just under its top does not start inside it.
			Test.AddBlock(FVector(BareSiteX, 0.0, Origin + Case.Ground - 0.1), FVector(80.0, 80.0, 0.1));
		}
		if (Case.bWallAhead)
		{
			Test.AddBlock(FVector(BareSiteX + 30.0, 0.0, Origin + 100.0), FVector(10.0, 80.0, 100.0));
		}
		Test.Student->AnimateBody(0.1f);
		for (const FSide& Side : Sides)
		{
			const FVector Ankle(-1.62, 11.41 * Side.M, Case.AnkleHeight);
			ExpectReachedToward(Test.Part(Side.Shoe)->GetRelativeLocation(), Hip(Test, Side.M), Ankle, LegReach,
								std::string(Case.Name) + ", " + Side.Name);
		}
	}
}

TEST(BodyAnimationLimbs, AirbornePoseIsFixedWhateverThePhase)
{
	for (const float Phase : {0.0f, 0.37f, 0.81f})
	{
		FBodyTestWorld Test;
		Test.Student->GetCharacterMovement()->SetMovementMode(MOVE_Falling);
		Test.SetVelocity(FVector(420.0, 0.0, 200.0));
		Test.Student->GaitWeight = 1.0f;
		Test.Student->GaitPhase = Phase;
		Test.Student->AnimateBody(0.0001f);
		const std::string Name = "phase " + std::to_string(Phase);
		// Both arms spread forward and out, the left hand 35 cm below its shoulder and the right 17.
		for (const FSide& Side : Sides)
		{
			const FVector Shoulder = Test.Part(Side.UpperArm)->GetRelativeLocation();
			ExpectReachedToward(Test.LimbEnd(Side.Forearm, 31.0), Shoulder,
								Shoulder + FVector(20.0, 40.0 * Side.M, 9.0 * Side.M - 26.0), ArmReach,
								Name + ", " + Side.Name + " hand");
		}
		// The right foot forward and low, the left back and high, whatever the ground.
		ExpectReachedToward(Test.Part(12)->GetRelativeLocation(), Hip(Test, 1.0), FVector(23.0, 13.0, 19.0), LegReach,
							Name + ", right foot");
		ExpectReachedToward(Test.Part(7)->GetRelativeLocation(), Hip(Test, -1.0), FVector(-23.0, -13.0, 33.0), LegReach,
							Name + ", left foot");
		ExpectNearRotator(Test.Part(12)->GetRelativeRotation(), FRotator(-5.0, 3.5, 0.0), 1e-4, Name);
		ExpectNearRotator(Test.Part(7)->GetRelativeRotation(), FRotator(-30.0, -3.5, 0.0), 1e-4, Name);
	}
}

TEST(BodyAnimationLimbs, RiderHoldsTheGripsWithFeetOnTheRests)
{
	struct FCase
	{
		bool bCycle;
		float SteerAngle;
		double Yaw;
	};
	const FCase Cases[] = {
		{true, 0.0f, 0.0}, {false, 0.0f, 0.0}, {true, 12.0f, 35.0}, {false, -12.0f, -140.0}, {true, 26.0f, 90.0}};
	for (const FCase& Case : Cases)
	{
		FBodyTestWorld Test;
		Test.Student->SetActorRotation(FRotator(0.0, Case.Yaw, 0.0));
		ACampusRide* Ride = SpawnParkedRide(Test.World, Test.Student->GetActorLocation(), Case.Yaw, Case.bCycle);
		FCampusStudentTestAccess::Riding(*Test.Student) = Ride;
		Test.Student->SteerAngle = Case.SteerAngle;
		Test.Student->Lean = 0.5f * Case.SteerAngle;
		// Carried as every riding frame carries it: the body's root takes the ride's frame.
		Test.Student->PlaceRideOnGround(Ride, 1.0f, 0.0, false);
		Test.Student->AnimateBody(0.02f);

		const std::string Name =
			std::string(Case.bCycle ? "Cycle" : "Moped") + " steering " + std::to_string(Case.SteerAngle);
		const FTransform& Frame = Ride->Frame->GetComponentTransform();
		const FTransform& Body = Test.Student->GetModel()->GetComponentTransform();
		ExpectNearVector(Body.GetLocation(), Frame.GetLocation(), 1e-6, Name + ", body on the frame");
		for (const FSide& Side : Sides)
		{
			// With the handlebar straight both hands are on the grips; turned hard, the far one reaches for it.
			const FVector Grip = Frame.TransformPosition(Ride->GetGripPoint(static_cast<int32>(Side.M)));
			const FVector Shoulder = Body.TransformPosition(Test.Part(Side.UpperArm)->GetRelativeLocation());
			if (FMath::Abs(Case.SteerAngle) < 13.0f)
			{
				EXPECT_LT(FVector::Dist(Shoulder, Grip), ArmReach) << Name << ", " << Side.Name;
			}
			ExpectReachedToward(Body.TransformPosition(Test.LimbEnd(Side.Forearm, 31.0)), Shoulder, Grip, ArmReach,
								Name + ", " + Side.Name + " hand");

			// The ankles sit 5.5 cm behind and 9.19 cm above the foot rests, the shoes turned a little out.
			const FVector Rest(Ride->FootPoint.X, Side.M * Ride->FootPoint.Y, Ride->FootPoint.Z);
			const FVector Ankle = Frame.TransformPosition(Rest + FVector(-5.5, 0.0, 9.19));
			ExpectNearVector(Body.TransformPosition(Test.Part(Side.Shoe)->GetRelativeLocation()), Ankle, 1e-6,
							 Name + ", " + Side.Name + " foot");
			ExpectNearRotator(Test.Part(Side.Shoe)->GetRelativeRotation(), FRotator(0.0, 3.7 * Side.M, 0.0), 1e-9,
							  Name);
		}
	}
}
