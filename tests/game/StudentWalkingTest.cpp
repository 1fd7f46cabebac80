/*
 * Checks walking, jumping, looking and idling, mainly by the velocity and pose the movement
 * component ends up with. Tests about movement hold keys over many frames, so that the speed and
 * the turn have time to settle. Tests about looking and idling call UpdateMovement once with a
 * prepared record and a fixed step of 0.1 s, which makes the result exact enough to work out by
 * hand.
 */
#include "GameFramework/CharacterMovementComponent.h"
#include "student/CampusStudent.h"

#include "StudentTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	// Leaves out the vertical part, so a jump does not change the measured walking speed.
	double HorizontalSpeed(const ACampusStudent& Student)
	{
		return Student.GetVelocity().Size2D();
	}
} // namespace

TEST(StudentWalking, SpeedsReachedByTheMovement)
{
	struct FCase
	{
		TArray<FKey> Keys;
		double Speed;
		bool bBoosting;
	};
	// Plain walking gives 420, Shift 850 and Control 165, and Control wins when both are held. A
	// diagonal is no faster than a straight line: W with D stays at 420 instead of about 594.
	// Boosting is narrower than sprinting: it needs forward and Shift without Space, so running
	// backwards at 850 does not count.
	const FCase Cases[] = {
		{{EKeys::W}, 420.0, false},
		{{EKeys::W, EKeys::LeftShift}, 850.0, true},
		{{EKeys::Up, EKeys::RightControl}, 165.0, false},
		{{EKeys::W, EKeys::RightShift, EKeys::LeftControl}, 165.0, false},
		{{EKeys::W, EKeys::LeftShift, EKeys::SpaceBar}, 850.0, false},
		{{EKeys::S, EKeys::LeftShift}, 850.0, false},
		{{EKeys::W, EKeys::D}, 420.0, false},
		{{EKeys::Down, EKeys::Left, EKeys::LeftShift}, 850.0, false},
	};
	for (const FCase& Case : Cases)
	{
		FStudentTestWorld Test;
		Test.Frame();
		for (const FKey& Key : Case.Keys)
		{
			Test.Press(Key);
		}
		Test.Frames(45);
		EXPECT_NEAR(HorizontalSpeed(*Test.Student), Case.Speed, 0.5) << Case.Keys[0].ToString().ToUtf8();
		EXPECT_EQ(Test.Student->bBoosting, Case.bBoosting);
	}
}

TEST(StudentWalking, DirectionFollowsTheCameraYaw)
{
	struct FCase
	{
		float ViewYaw;
		TArray<FKey> Keys;
		FVector Direction;
	};
	const double Half = FMath::Sqrt(0.5);
	// Yaw 0 looks along +X with right along +Y. At yaw 180 right has become -Y, so A walks along
	// +Y. W with D at yaw 0 gives the unit diagonal, 0.707 on both axes.
	const FCase Cases[] = {
		{-90.0f, {EKeys::W}, FVector(0.0, -1.0, 0.0)}, {0.0f, {EKeys::W}, FVector(1.0, 0.0, 0.0)},
		{0.0f, {EKeys::D}, FVector(0.0, 1.0, 0.0)},	   {0.0f, {EKeys::W, EKeys::D}, FVector(Half, Half, 0.0)},
		{90.0f, {EKeys::S}, FVector(0.0, -1.0, 0.0)},  {180.0f, {EKeys::A}, FVector(0.0, 1.0, 0.0)},
	};
	for (const FCase& Case : Cases)
	{
		FStudentTestWorld Test;
		Test.Frame();
		Test.Student->ViewYaw = Case.ViewYaw;
		for (const FKey& Key : Case.Keys)
		{
			Test.Press(Key);
		}
		Test.Frames(20);
		const FVector Direction = Test.Student->GetVelocity().GetSafeNormal2D();
		EXPECT_TRUE(Direction.Equals(Case.Direction, 1e-3)) << Direction.ToString().ToUtf8();
		// In third person the student turns to where it walks.
		EXPECT_TRUE(Test.Student->GetActorForwardVector().Equals(Case.Direction, 1e-2));
	}
}

TEST(StudentWalking, FirstPersonFacesTheViewWhileWalkingSideways)
{
	FStudentTestWorld Test;
	Test.Frame();
	Test.Student->bFirstPerson = true;
	Test.Student->ViewYaw = 30.0f;
	Test.Press(EKeys::D);
	Test.Frames(20);
	// Walking right at a view yaw of 30 moves the student along 120. The body must still face 30,
	// where third person would turn it to 120.
	EXPECT_NEAR(Test.Student->GetActorRotation().Yaw, 30.0, 1e-3);
	EXPECT_NEAR(HorizontalSpeed(*Test.Student), 420.0, 0.5);
}

TEST(StudentWalking, JumpOnPressOnly)
{
	FStudentTestWorld Test;
	Test.Frame();
	UCharacterMovementComponent* Movement = Test.Student->GetCharacterMovement();
	Test.Press(EKeys::SpaceBar);
	Test.Frames(2);
	EXPECT_TRUE(Movement->IsFalling());
	// Held, it does not jump again after landing.
	Test.Frames(60);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	Test.Frames(10);
	EXPECT_TRUE(Movement->IsMovingOnGround());
}

TEST(StudentWalking, OpenPanelStopsLookZoomWalkAndJump)
{
	for (const bool bMap : {true, false})
	{
		FStudentTestWorld Test;
		Test.Frame();
		ACampusStudent& Student = *Test.Student;
		// One panel at a time, so that the map and the help are each shown to block input on their
		// own.
		Student.bMapOpen = bMap;
		Student.bHelpOpen = !bMap;
		Student.IdleTime = 3.0f;

		Test.Press(EKeys::W);
		Test.Press(EKeys::SpaceBar);
		Test.Press(EKeys::MouseScrollDown);
		Test.Controller->InputAxis(EKeys::MouseX, 50.0f, 1.0f / 30.0f, 1, false);
		Test.Controller->InputAxis(EKeys::MouseY, 50.0f, 1.0f / 30.0f, 1, false);
		Test.Frames(10);

		EXPECT_EQ(Student.ViewYaw, -90.0f);
		EXPECT_EQ(Student.ViewPitch, -12.0f);
		EXPECT_EQ(Student.ArmLength, 403.0f);
		// Counting on from 3.0 would end well above this. A value below ten frames' worth shows
		// that the idle time was reset even though the panel kept the view from turning.
		EXPECT_LT(Student.IdleTime, 10.0f / 30.0f);
		EXPECT_EQ(HorizontalSpeed(Student), 0.0);
		EXPECT_TRUE(Student.GetCharacterMovement()->IsMovingOnGround());
		EXPECT_FALSE(Student.bBoosting);
	}
}

TEST(StudentWalking, IdleTimeCountsUntilTheMouseMoves)
{
	struct FCase
	{
		float MouseX;
		float MouseY;
		float IdleAfter;
	};
	// Tiny jitter does not count as movement: 0.005 on both axes lets the time run on, 1.0 + 0.1 =
	// 1.1. A move of -0.011 sets it to 0, so the direction does not matter.
	const FCase Cases[] = {{0.0f, 0.0f, 1.1f}, {0.005f, 0.005f, 1.1f}, {0.0f, -0.011f, 0.0f}, {2.0f, 0.0f, 0.0f}};
	for (const FCase& Case : Cases)
	{
		FStudentTestWorld Test;
		Test.Frame();
		Test.Student->IdleTime = 1.0f;
		FCampusInput Input;
		Input.MouseX = Case.MouseX;
		Input.MouseY = Case.MouseY;
		Test.Student->UpdateMovement(Input, 0.1f);
		EXPECT_FLOAT_EQ(Test.Student->IdleTime, Case.IdleAfter);
	}
}

TEST(StudentWalking, LookAndZoomStopAtTheirLimits)
{
	struct FCase
	{
		float YawBefore;
		float PitchBefore;
		float ArmBefore;
		float MouseX;
		float MouseY;
		float Zoom;
		float Yaw;
		float Pitch;
		float Arm;
	};
	// A mouse move of 100 turns the yaw by 13.5 and the pitch by 12, and a zoom step changes the
	// arm by 39. Pitch stops at -68 and 51, the arm at 157 and 750: 740 + 39 would be 779 and
	// becomes 750. Yaw wraps instead of stopping: 179 + 2.7 = 181.7 becomes -178.3, and 170 + 270
	// = 440 becomes 80.
	const FCase Cases[] = {
		{-90.0f, -12.0f, 403.0f, 100.0f, 100.0f, 1.0f, -76.5f, 0.0f, 442.0f},
		{179.0f, 50.0f, 740.0f, 20.0f, 10.0f, 1.0f, -178.3f, 51.0f, 750.0f},
		{-179.0f, -60.0f, 170.0f, -20.0f, -100.0f, -1.0f, 178.3f, -68.0f, 157.0f},
		{180.0f, 0.0f, 403.0f, 0.0f, 0.0f, 0.0f, 180.0f, 0.0f, 403.0f},
		{170.0f, 0.0f, 403.0f, 2000.0f, 0.0f, 0.0f, 80.0f, 0.0f, 403.0f},
	};
	for (const FCase& Case : Cases)
	{
		FStudentTestWorld Test;
		Test.Frame();
		ACampusStudent& Student = *Test.Student;
		Student.ViewYaw = Case.YawBefore;
		Student.ViewPitch = Case.PitchBefore;
		Student.ArmLength = Case.ArmBefore;
		FCampusInput Input;
		Input.MouseX = Case.MouseX;
		Input.MouseY = Case.MouseY;
		Input.Zoom = Case.Zoom;
		Student.UpdateMovement(Input, 0.1f);
		EXPECT_NEAR(Student.ViewYaw, Case.Yaw, 1e-3);
		// The range leaves out -180 and includes 180, so each heading has a single value. The row
		// that starts at exactly 180 must keep it.
		EXPECT_GT(Student.ViewYaw, -180.0f);
		EXPECT_LE(Student.ViewYaw, 180.0f);
		EXPECT_FLOAT_EQ(Student.ViewPitch, Case.Pitch);
		EXPECT_FLOAT_EQ(Student.ArmLength, Case.Arm);
	}
}
