/*
 * Checks how held input changes a ride's speed and how that speed becomes motion. The first test
 * writes a speed straight into the student and runs a single movement step of 0.1 s, so each rate
 * and limit shows on its own. The other two hold keys through whole frames until the speed has
 * settled, then compare the student's motion, the distance counters and the carried ride with it.
 */
#include "GameFramework/CharacterMovementComponent.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include "RidingTestWorld.h"

#include <gtest/gtest.h>

// When several inputs are held, one rule decides the step. A step that would pass its target lands
// on it: Ctrl with W from 400 would reach 400 - 82 = 318, so it stops at 360. Braking with S does
// not stop at 0: from 10 it takes its whole 116 and ends at -106.
TEST(RidingSpeed, OneStepFollowsTheFirstRateRuleThatApplies)
{
	struct FCase
	{
		const char* Name;
		bool bCycle;
		// In cm/s, negative when backing away: 42 km/h is 42 x 100000 / 3600 = 1166.6667.
		float Speed;
		FCampusInput Input;
		bool bMapOpen;
		float Expected;
	};
	// dt 0.1 s: each step changes the speed by a tenth of its rate, or lands on the target.
	const FCase Cases[] = {
		{"cycle pulls away", true, 0.0f, MakeRideInput(1.0f), false, 50.5f},
		{"moped pulls away", false, 0.0f, MakeRideInput(1.0f), false, 60.5f},
		{"cycle boosts", true, 0.0f, MakeRideInput(1.0f, 0.0f, true), false, 71.0f},
		{"moped boosts", false, 0.0f, MakeRideInput(1.0f, 0.0f, true), false, 82.5f},
		{"cycle stops at 42 km/h", true, 1160.0f, MakeRideInput(1.0f), false, 1166.6667f},
		{"cycle boost stops at 58 km/h", true, 1600.0f, MakeRideInput(1.0f, 0.0f, true), false, 1611.1112f},
		{"moped stops at 52 km/h", false, 1440.0f, MakeRideInput(1.0f), false, 1444.4445f},
		{"moped boost stops at 70 km/h", false, 1940.0f, MakeRideInput(1.0f, 0.0f, true), false, 1944.4445f},
		{"Shift let go above the limit", true, 1611.1112f, MakeRideInput(1.0f), false, 1564.6112f},
		{"moped above its normal limit", false, 1944.4445f, MakeRideInput(1.0f), false, 1897.9445f},
		{"coasting", true, 1000.0f, MakeRideInput(0.0f), false, 971.2f},
		{"coasting backwards", true, -200.0f, MakeRideInput(0.0f), false, -171.2f},
		{"Space brakes, whatever else is held", true, 1000.0f, MakeRideInput(1.0f, 0.0f, true, false, true), false,
		 842.0f},
		{"an open map brakes", true, 1000.0f, MakeRideInput(1.0f), true, 842.0f},
		{"Ctrl slows towards 360", true, 1000.0f, MakeRideInput(1.0f, 0.0f, true, true), false, 918.0f},
		{"Ctrl with W lands on 360", true, 400.0f, MakeRideInput(1.0f, 0.0f, false, true), false, 360.0f},
		{"Ctrl alone slows towards 0", true, 50.0f, MakeRideInput(0.0f, 0.0f, false, true), false, 0.0f},
		{"S against the motion brakes", true, 500.0f, MakeRideInput(-1.0f), false, 384.0f},
		{"S brakes through 0", true, 10.0f, MakeRideInput(-1.0f), false, -106.0f},
		{"reversing", true, -100.0f, MakeRideInput(-1.0f), false, -138.0f},
		{"reversing stops at 235", true, -230.0f, MakeRideInput(-1.0f), false, -235.0f},
		{"Shift gives no boost backwards", true, 0.0f, MakeRideInput(-1.0f, 0.0f, true), false, -38.0f},
		{"Ctrl reverses to 125 only", true, -100.0f, MakeRideInput(-1.0f, 0.0f, false, true), false, -125.0f},
		{"Ctrl slows a fast reverse", true, -235.0f, MakeRideInput(-1.0f, 0.0f, false, true), false, -153.0f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRidingTestWorld Test(Case.bCycle);
		Test.Mount();
		ASSERT_EQ(Test.Student->GetRiding(), Test.Ride);
		// Written after getting on and just before the step, so the case starts at exactly this
		// speed without a run-up.
		Test.Student->RideSpeed = Case.Speed;
		Test.Student->bMapOpen = Case.bMapOpen;
		Test.Step(Case.Input, 0.1f);
		EXPECT_NEAR(Test.Student->RideSpeed, Case.Expected, 1e-3);
	}
}

TEST(RidingSpeed, HeldKeysReachTheLimitAndTheRiderMovesAtIt)
{
	struct FCase
	{
		bool bCycle;
		bool bShift;
		float Limit;
	};
	const FCase Cases[] = {
		{true, false, 1166.6667f}, {true, true, 1611.1112f}, {false, false, 1444.4445f}, {false, true, 1944.4445f}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << (Case.bCycle ? "cycle" : "moped") << (Case.bShift ? " boosted" : ""));
		FRidingTestWorld Test(Case.bCycle);
		Test.Mount();
		Test.Press(EKeys::W);
		if (Case.bShift)
		{
			Test.Press(EKeys::LeftShift);
		}
		// 90 frames are 3 s, enough for the slowest case: the moped without boost gains 605 cm/s
		// per second and needs 1444.4445 / 605 = 2.39 s. A lower rate or a higher limit may need
		// more frames.
		Test.Frames(90);
		ACampusStudent& Student = *Test.Student;
		EXPECT_FLOAT_EQ(Student.RideSpeed, Case.Limit);
		EXPECT_EQ(Student.bBoosting, Case.bShift);

		const FVector Before = Student.GetActorLocation();
		const double RiddenBefore = Student.RideDistance;
		Test.Frame();
		const FVector Moved = Student.GetActorLocation() - Before;
		// The ride is parked at yaw 0, so all motion is along x: at 1166.6667 cm/s one frame
		// covers 38.89 cm.
		EXPECT_NEAR(Moved.X, Case.Limit * FRidingTestWorld::FrameTime, 0.05);
		EXPECT_NEAR(Moved.Y, 0.0, 1e-6);
		EXPECT_NEAR(Moved.Z, 0.0, 1e-6);
		// RideDistance counts metres while locations are in centimetres, so 38.89 cm adds 0.3889.
		EXPECT_NEAR(Student.RideDistance - RiddenBefore, Moved.X * 0.01, 1e-9);
		EXPECT_EQ(Student.WalkDistance, 0.0);
		EXPECT_FALSE(Student.bBlocked);
	}
}

TEST(RidingSpeed, SBacksAwayUnderTheRideAndTheBodySitsOnItsFrame)
{
	FRidingTestWorld Test;
	Test.Mount();
	Test.Press(EKeys::S);
	// One second is enough: backing away gains 380 cm/s per second and meets the 235 limit after
	// 0.62 s.
	Test.Frames(30);
	ACampusStudent& Student = *Test.Student;
	EXPECT_FLOAT_EQ(Student.RideSpeed, -235.0f);
	EXPECT_NEAR(Student.GetVelocity().X, -235.0, 0.01);

	// The ride is carried under the student, and the body root has the frame's world transform.
	const FVector Rider = Student.GetActorLocation();
	const FVector RideAt = Test.Ride->GetActorLocation();
	EXPECT_DOUBLE_EQ(RideAt.X, Rider.X);
	EXPECT_DOUBLE_EQ(RideAt.Y, Rider.Y);
	EXPECT_NEAR(RideAt.Z, 0.25, 1e-6);
	EXPECT_NEAR(Test.Ride->GetActorRotation().Yaw, Student.GetActorRotation().Yaw, 1e-9);
	EXPECT_TRUE(Student.GetModel()->GetComponentTransform().Equals(Test.Ride->Frame->GetComponentTransform(), 1e-9));
	// Backwards the wheels turn up.
	EXPECT_GT(Test.Ride->WheelSpin, 0.0);
}
