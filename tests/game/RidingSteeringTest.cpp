#include "GameFramework/CharacterMovementComponent.h"
#include "student/CampusEasing.h"
#include "student/CampusStudent.h"

#include "RidingTestWorld.h"

#include <gtest/gtest.h>

TEST(RidingSteering, InterpToClosesAFractionAndSnapsWhenClose)
{
	struct FCase
	{
		float Current, Target, DeltaTime, Speed, Expected;
	};
	const FCase Cases[] = {
		{0.0f, 10.0f, 0.05f, 9.6f, 4.8f},
		{0.0f, 10.0f, 0.2f, 9.6f, 10.0f},
		{5.0f, 5.00005f, 0.016f, 9.6f, 5.00005f},
		{3.0f, -1.0f, 0.1f, 0.0f, -1.0f},
		// Any positive speed eases, however slow.
		{0.0f, 10.0f, 0.1f, 0.5f, 0.5f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_FLOAT_EQ(InterpTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed), Case.Expected)
			<< Case.Current << " towards " << Case.Target;
	}
}

TEST(RidingSteering, SteadyTurnFollowsTheBicycleRule)
{
	struct FCase
	{
		const char* Name;
		bool bCycle;
		float Speed;
		FCampusInput Input;
		float Steer;
		float YawRate;
		float Lean;
	};
	// Held long enough for the steering and the lean to settle: the steering limit is the angle at which the
	// ride turns at its highest yaw rate for the speed.
	const FCase Cases[] = {
		{"cycle at 42 km/h", true, 1166.6667f, MakeRideInput(1.0f, 1.0f), 7.6834f, 75.6549f, 13.0631f},
		{"cycle at 58 km/h", true, 1611.1112f, MakeRideInput(1.0f, 1.0f, true), 4.2832f, 58.0f, 13.8298f},
		{"moped at 52 km/h, to the left", false, 1444.4445f, MakeRideInput(1.0f, -1.0f), -5.5234f, -64.5929f,
		 -13.8085f},
		{"slow: the steering stops at 26", true, 360.0f, MakeRideInput(1.0f, 1.0f, false, true), 26.0f, 84.3977f,
		 4.4967f},
		{"reversing turns the other way", true, -235.0f, MakeRideInput(-1.0f, 1.0f), 26.0f, -55.0929f, 1.9161f},
		{"standing still steers but does not turn", true, 0.0f, MakeRideInput(0.0f, 1.0f), 26.0f, 0.0f, 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRidingTestWorld Test(Case.bCycle);
		Test.Mount();
		ACampusStudent& Student = *Test.Student;
		// Starting at the speed that the input holds keeps it constant, so the steering limit does
		// not shift while the angles settle.
		Student.RideSpeed = Case.Speed;
		for (int32 I = 0; I < 40; ++I)
		{
			Test.Step(Case.Input, 0.1f);
		}
		const double YawBefore = Student.GetActorRotation().Yaw;
		Test.Step(Case.Input, 0.1f);
		// Over four seconds the heading can pass the half turn, so the difference has to be
		// normalized before it is compared.
		const double Turned = FRotator::NormalizeAxis(Student.GetActorRotation().Yaw - YawBefore);
		EXPECT_FLOAT_EQ(Student.RideSpeed, Case.Speed);
		EXPECT_NEAR(Student.SteerAngle, Case.Steer, 1e-3);
		EXPECT_NEAR(Turned, Case.YawRate * 0.1, 1e-3);
		EXPECT_NEAR(Student.Lean, Case.Lean, 1e-3);
	}
}

TEST(RidingSteering, SteeringAndLeanEaseInFromStraight)
{
	// One frame of D at 42 km/h on a cycle: the steering closes 9.6 x dt of its way to the 7.68-degree limit, the
	// lean 6 x dt of its way to what the turn that steering makes asks for.
	FRidingTestWorld Test;
	Test.Mount();
	ACampusStudent& Student = *Test.Student;
	Student.RideSpeed = 1166.6667f;
	Test.Step(MakeRideInput(1.0f, 1.0f));
	EXPECT_NEAR(Student.SteerAngle, 2.4587f, 1e-3f);
	EXPECT_NEAR(Student.Lean, 0.8315f, 1e-3f);
	EXPECT_EQ(Student.GetCharacterMovement()->MaxAcceleration, 3000.0f);
}

TEST(RidingSteering, CameraKeepsItsYawForTheFirstSecondAfterGettingOn)
{
	// Getting on counts as moving the mouse: the camera only starts to follow the turning ride 0.92 s later.
	FRidingTestWorld Test;
	Test.Mount();
	ACampusStudent& Student = *Test.Student;
	const float MountYaw = Student.ViewYaw;
	Test.Press(EKeys::W);
	Test.Press(EKeys::D);
	Test.Frames(20);
	ASSERT_GT(Student.RideSpeed, 45.0f);
	EXPECT_GT(Student.GetActorRotation().Yaw, MountYaw + 5.0);
	EXPECT_EQ(Student.ViewYaw, MountYaw);
	Test.Frames(15);
	EXPECT_GT(Student.ViewYaw, MountYaw);
}

TEST(RidingSteering, AnOpenPanelBrakesToAStopAndStraightens)
{
	FRidingTestWorld Test;
	Test.Mount();
	ACampusStudent& Student = *Test.Student;
	Student.RideSpeed = 1000.0f;
	Student.SteerAngle = 20.0f;
	Student.bHelpOpen = true;
	for (int32 I = 0; I < 10; ++I)
	{
		// Throttle, steering and boost are held throughout, which shows that an open panel
		// overrides the input. From 1000 at 1580 per second the ride stops within seven of the ten
		// steps.
		Test.Step(MakeRideInput(1.0f, 1.0f, true), 0.1f);
	}
	EXPECT_EQ(Student.RideSpeed, 0.0f);
	// An exact zero requires the easing to land on its target instead of approaching it without
	// end.
	EXPECT_EQ(Student.SteerAngle, 0.0f);
	EXPECT_FALSE(Student.bBoosting);
}

TEST(RidingSteering, CameraSwingsBackBehindTheRideAfterTheMouseRests)
{
	struct FCase
	{
		const char* Name;
		float IdleTime;
		float Speed;
		FCampusInput Input;
		double Yaw;
		float ViewYaw;
		float Expected;
	};
	// dt 0.1: the camera closes 0.8 of the remaining angle, the shorter way round.
	const FCase Cases[] = {
		{"across the half turn", 1.0f, 100.0f, MakeRideInput(0.0f), -170.0, 170.0f, -174.0f},
		{"the other way", 1.0f, 100.0f, MakeRideInput(0.0f), 30.0, -30.0f, 18.0f},
		{"this frame's rest counts", 0.85f, 100.0f, MakeRideInput(0.0f), 30.0, -30.0f, 18.0f},
		{"reversing", 1.0f, -100.0f, MakeRideInput(-1.0f), 30.0, -30.0f, 18.0f},
		{"mouse moved lately", 0.8f, 100.0f, MakeRideInput(0.0f), 30.0, -30.0f, -30.0f},
		{"too slow", 1.0f, 60.0f, MakeRideInput(0.0f), 30.0, -30.0f, -30.0f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRidingTestWorld Test;
		Test.Mount();
		ACampusStudent& Student = *Test.Student;
		Student.SetActorRotation(FRotator(0.0, Case.Yaw, 0.0));
		Student.RideSpeed = Case.Speed;
		Student.IdleTime = Case.IdleTime;
		Student.ViewYaw = Case.ViewYaw;
		Test.Step(Case.Input, 0.1f);
		EXPECT_NEAR(Student.ViewYaw, Case.Expected, 1e-4);
	}
}

TEST(RidingSteering, ARideWithoutAKindRollsStraight)
{
	// No geometry, so no wheelbase for the bicycle rule: it must not turn at a made-up rate or lose its heading.
	FRidingTestWorld Test;
	ACampusRide* Kindless = Test.World->SpawnActor<ACampusRide>(FVector(400.0, 0.0, 0.25), FRotator::ZeroRotator);
	// Placed under the student directly, since this test is about riding it and not about mounting
	// it.
	FCampusStudentTestAccess::Riding(*Test.Student) = Kindless;
	for (int32 I = 0; I < 10; ++I)
	{
		Test.Step(MakeRideInput(1.0f, 1.0f), 0.1f);
	}
	// Ten steps of 60.5: a ride without a kind accelerates at the moped's rate.
	EXPECT_FLOAT_EQ(Test.Student->RideSpeed, 605.0f);
	EXPECT_EQ(Test.Student->GetActorRotation().Yaw, 0.0);
	EXPECT_EQ(Test.Student->SteerAngle, 0.0f);
	EXPECT_EQ(Test.Student->Lean, 0.0f);
}
