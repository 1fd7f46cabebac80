/*
 * Pins down how the camera follows the student: arm length, view angle, height offset and the
 * hiding of body parts when the camera comes too close. Some tests set the student's state by hand
 * and call UpdateCamera directly, which isolates one easing step; others press keys or place
 * blocks and run whole frames, so that input, movement and the arm's collision test take part. The
 * bare world without start-up keeps rides and the jump to place 0 out of the measurements.
 */
#include "Camera/CameraComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include "CampusStudentTestAccess.h"
#include "StudentTestWorld.h"

#include <gtest/gtest.h>

TEST(StudentCamera, FullStepLandsOnEachModesTargets)
{
	enum class EMode
	{
		Walking,
		PlaceView,
		Riding,
	};
	struct FCase
	{
		const char* Name;
		EMode Mode;
		int32 Place;
		float Speed;
		float ArmLength;
		float Fov;
		double Height;
	};
	// Walking widens the view from 70 at a speed of 420 to 74 at 850, so 635 gives 70 + 4 * 215 /
	// 430 = 72. Riding adds up to 59 cm of arm and 8 degrees as the speed, in either direction,
	// grows to 1600: at 800 that is 564 + 29.5 = 593.5 and 75 + 4 = 79.
	const FCase Cases[] = {
		{"standing", EMode::Walking, 0, 0.0f, 500.0f, 70.0f, 39.0},
		{"walking at 420", EMode::Walking, 0, 420.0f, 500.0f, 70.0f, 39.0},
		{"halfway to a sprint", EMode::Walking, 0, 635.0f, 500.0f, 72.0f, 39.0},
		{"sprinting", EMode::Walking, 0, 850.0f, 500.0f, 74.0f, 39.0},
		{"faster than a sprint", EMode::Walking, 0, 2000.0f, 500.0f, 74.0f, 39.0},
		{"place 15", EMode::PlaceView, 15, 0.0f, 1060.0f, 81.0f, 140.0},
		{"place 22", EMode::PlaceView, 22, 0.0f, 435.0f, 81.0f, 132.0},
		{"place out of the table", EMode::PlaceView, 40, 0.0f, 828.0f, 81.0f, 143.0},
		{"standing ride", EMode::Riding, 0, 0.0f, 564.0f, 75.0f, 48.0},
		{"ride at 800", EMode::Riding, 0, 800.0f, 593.5f, 79.0f, 48.0},
		{"ride reversing at 1600", EMode::Riding, 0, -1600.0f, 623.0f, 83.0f, 48.0},
		{"ride past 1600", EMode::Riding, 0, 2400.0f, 623.0f, 83.0f, 48.0},
	};
	for (const FCase& Case : Cases)
	{
		FStudentTestWorld Test;
		Test.Frame();
		ACampusStudent& Student = *Test.Student;
		Student.ArmLength = 500.0f;
		Student.ViewPitch = -20.0f;
		Student.ViewYaw = 35.0f;
		Student.CurrentPlace = Case.Place;
		Student.bPlaceView = Case.Mode == EMode::PlaceView;
		if (Case.Mode == EMode::Riding)
		{
			FCampusStudentTestAccess::Riding(Student) = Test.World->SpawnActor<ACampusRide>();
			Student.RideSpeed = Case.Speed;
		}
		else
		{
			// The upward 300 is there to be ignored: only horizontal speed may widen the view, so
			// the standing case must still give 70.
			Student.GetCharacterMovement()->Velocity = FVector(0.0, -Case.Speed, 300.0);
		}

		// With a step of a whole second the eased share reaches its limit of 1, so one call lands
		// on the targets.
		Student.UpdateCamera(1.0f);
		EXPECT_FLOAT_EQ(Student.GetArm()->TargetArmLength, Case.ArmLength) << Case.Name;
		EXPECT_FLOAT_EQ(Student.GetEye()->FieldOfView, Case.Fov) << Case.Name;
		EXPECT_EQ(Student.GetArm()->TargetOffset, FVector(0.0, 0.0, Case.Height)) << Case.Name;
		EXPECT_TRUE(Student.GetArm()->GetComponentRotation().Equals(FRotator(-20.0, 35.0, 0.0), 1e-4)) << Case.Name;
	}
}

TEST(StudentCamera, ArmEasesSlowerWhenLong)
{
	struct FCase
	{
		float Current;
		float DeltaTime;
		float Expected;
	};
	// The share covered is rate times time: 5 * 0.1 = 0.5 takes 1060 to 731.5. For 860 and 0.1 s
	// it would be 1.2; it is held at 1, so the arm stops at 403 and does not overshoot.
	const FCase Cases[] = {
		// Rate 5 above 860 cm, 12 from there down; the test is on the length before the step.
		{1060.0f, 0.1f, 1060.0f + 0.5f * (403.0f - 1060.0f)},
		{860.5f, 0.05f, 860.5f + 0.25f * (403.0f - 860.5f)},
		{860.0f, 0.05f, 860.0f + 0.6f * (403.0f - 860.0f)},
		{300.0f, 0.05f, 300.0f + 0.6f * (403.0f - 300.0f)},
		{860.0f, 0.1f, 403.0f},
		// Within the dead band it lands exactly.
		{403.00005f, 0.0001f, 403.0f},
	};
	for (const FCase& Case : Cases)
	{
		FStudentTestWorld Test;
		Test.Frame();
		Test.Student->GetArm()->TargetArmLength = Case.Current;
		Test.Student->UpdateCamera(Case.DeltaTime);
		EXPECT_FLOAT_EQ(Test.Student->GetArm()->TargetArmLength, Case.Expected) << Case.Current;
	}
}

TEST(StudentCamera, PlaceViewShortensAfterThePlayerMoves)
{
	FStudentTestWorld Test;
	Test.Frame();
	ACampusStudent& Student = *Test.Student;
	Student.CurrentPlace = 15;
	Student.bPlaceView = true;
	Student.UpdateCamera(1.0f);
	ASSERT_EQ(Student.GetArm()->TargetArmLength, 1060.0f);

	Test.Press(EKeys::W);
	Test.Frame(0.1f);
	EXPECT_FALSE(Student.bPlaceView);
	// The frame that ends the place view already eases towards 403, at the slow rate because the
	// arm starts it at 1060.
	EXPECT_FLOAT_EQ(Student.GetArm()->TargetArmLength, 731.5f);
	Test.Frame(0.05f);
	// Now the step starts at 731.5, below 860, so the fast rate applies and the arm comes to about
	// 534.4.
	EXPECT_FLOAT_EQ(Student.GetArm()->TargetArmLength, 731.5f + 0.6f * (403.0f - 731.5f));
}

TEST(StudentCamera, FirstPersonJumpsToTheHeadAndEasesTheView)
{
	FStudentTestWorld Test;
	Test.Frames(3);
	ACampusStudent& Student = *Test.Student;
	Student.GetEye()->SetFieldOfView(70.0f);
	Test.Press(EKeys::F);
	Test.Frame(0.1f);
	ASSERT_TRUE(Student.bFirstPerson);

	const FVector Forward = Student.GetActorForwardVector();
	EXPECT_EQ(Student.GetArm()->TargetArmLength, 0.0f);
	EXPECT_TRUE(Student.GetArm()->TargetOffset.Equals(Forward * 18.0 + FVector(0.0, 0.0, 61.0), 1e-9));
	// Unlike the arm, the view angle does not jump: it covers 0.8 of the way from 70 to 80 in 0.1
	// s, which gives 78.
	EXPECT_FLOAT_EQ(Student.GetEye()->FieldOfView, 70.0f + 0.8f * 10.0f);
	EXPECT_FALSE(Student.GetParts()[1]->GetVisibleFlag());
	EXPECT_FALSE(Student.GetParts()[2]->GetVisibleFlag());
	EXPECT_TRUE(Student.GetParts()[0]->GetVisibleFlag());

	// Riding puts the eye further ahead and a little lower.
	FCampusStudentTestAccess::Riding(Student) = Test.World->SpawnActor<ACampusRide>();
	Student.UpdateCamera(0.1f);
	EXPECT_TRUE(Student.GetArm()->TargetOffset.Equals(Forward * 30.0 + FVector(0.0, 0.0, 59.0), 1e-9));
	FCampusStudentTestAccess::Riding(Student) = nullptr;

	// The view switches on a fresh press, so the key has to be up for a frame before the second
	// one.
	Test.Release(EKeys::F);
	Test.Frame(0.1f);
	Test.Press(EKeys::F);
	Test.Frame(0.1f);
	EXPECT_FALSE(Student.bFirstPerson);
	// The camera is still at the eye until the arm has drawn it back.
	Test.Frame(0.1f);
	EXPECT_TRUE(Student.GetParts()[1]->GetVisibleFlag());
	EXPECT_TRUE(Student.GetParts()[2]->GetVisibleFlag());
}

TEST(StudentCamera, CameraPushedDownOntoTheHeadHidesIt)
{
	// Looking steeply down under a ceiling just over the head: the arm, pointing up behind the student, is cut
	// short against it, and the camera comes within 59 cm of the point 47 cm over the capsule's centre.
	FStudentTestWorld Test;
	Test.Frames(3);
	ACampusStudent& Student = *Test.Student;
	Student.ViewPitch = -68.0f;
	// The slab is 10 cm to either side of its centre, so its underside lies 62 cm over the
	// capsule's centre, 15 cm above the head point.
	Test.AddBlock(Student.GetActorLocation() + FVector(0.0, 0.0, 72.0), FVector(300.0, 300.0, 10.0));
	Test.Frames(2);
	const FVector HeadPoint = Student.GetActorLocation() + FVector(0.0, 0.0, 47.0);
	ASSERT_LT(FVector::Dist(Student.GetEye()->GetComponentLocation(), HeadPoint), 59.0);
	EXPECT_FALSE(Student.GetParts()[1]->GetVisibleFlag());
	EXPECT_FALSE(Student.GetParts()[0]->GetVisibleFlag());
}

TEST(StudentCamera, CameraPushedCloseHidesHeadAndBody)
{
	FStudentTestWorld Test;
	Test.Frames(3);
	ACampusStudent& Student = *Test.Student;
	// The view looks along -y, so the camera hangs toward +y; a wall there pushes it in.
	AActor* Wall = Test.AddBlock(FVector(0.0, 60.0, 150.0), FVector(300.0, 10.0, 300.0));
	// The wall's near face is at y = 50, and the arm's probe of 12 cm keeps the camera centre
	// about that much short of it.
	Test.Frames(2);
	const FVector HeadPoint = Student.GetActorLocation() + FVector(0.0, 0.0, 47.0);
	ASSERT_LT(FVector::Dist(Student.GetEye()->GetComponentLocation(), HeadPoint), 59.0);
	EXPECT_FALSE(Student.GetParts()[0]->GetVisibleFlag());
	EXPECT_FALSE(Student.GetParts()[1]->GetVisibleFlag());
	EXPECT_FALSE(Student.GetParts()[2]->GetVisibleFlag());

	// Hiding must not stick: once the arm can swing out again, the same three parts have to come
	// back.
	Wall->Destroy();
	Test.Frames(2);
	EXPECT_GT(FVector::Dist(Student.GetEye()->GetComponentLocation(), HeadPoint), 59.0);
	EXPECT_TRUE(Student.GetParts()[0]->GetVisibleFlag());
	EXPECT_TRUE(Student.GetParts()[1]->GetVisibleFlag());
	EXPECT_TRUE(Student.GetParts()[2]->GetVisibleFlag());
}
