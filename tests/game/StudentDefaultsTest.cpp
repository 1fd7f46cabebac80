/*
 * Records the values a student has straight from construction, before a frame or BeginPlay has
 * run, and checks that such a student can be destroyed. The other tests build on these numbers,
 * such as the arm of 403 and the body root at -90.1, so a changed default here usually means
 * changed expectations there.
 */
#include "Camera/CameraComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "student/CampusStudent.h"

#include "CampusTestWorld.h"

#include <gtest/gtest.h>

TEST(StudentDefaults, FreshStudentStateAndComponents)
{
	FCampusTestWorld Test;
	ACampusStudent& Student = *Test.Student;

	EXPECT_EQ(Student.ViewYaw, -90.0f);
	EXPECT_EQ(Student.ViewPitch, -12.0f);
	EXPECT_EQ(Student.ArmLength, 403.0f);
	EXPECT_EQ(Student.CurrentPlace, 0);
	EXPECT_FALSE(Student.bStarted);
	EXPECT_FALSE(Student.bTeleported);
	for (const float Value : {Student.PlayTime, Student.IdleTime, Student.RideSpeed, Student.SteerAngle, Student.Lean,
							  Student.GaitPhase, Student.GaitWeight, Student.HintTime})
	{
		EXPECT_EQ(Value, 0.0f);
	}
	// One expectation covers the whole group, so a failure says that some flag is set but not
	// which one.
	EXPECT_FALSE(Student.bPlaceView || Student.bBoosting || Student.bSlow || Student.bUiHidden || Student.bMapOpen ||
				 Student.bHelpOpen || Student.bFirstPerson || Student.bBlocked || Student.bMapPage2);
	EXPECT_TRUE(Student.HintText.IsEmpty());
	// What a self-check run counts starts from nothing: the report adds to these.
	EXPECT_EQ(Student.QualityBits, 0);
	EXPECT_EQ(Student.DoorsOpened, 0);
	EXPECT_EQ(Student.MountCount + Student.DismountCount, 0);
	EXPECT_EQ(Student.CheckStep + Student.CheckStepFrame + Student.CheckFrames, 0);
	EXPECT_EQ(Student.WalkDistance + Student.RideDistance, 0.0);
	EXPECT_FALSE(Student.bCheckMode || Student.bCheckRunning || Student.bCheckBlocked || Student.bMapTextureLoaded);
	EXPECT_TRUE(Student.PrimaryActorTick.bCanEverTick);
	// Walking turns the body towards its movement instead, at the rotation rate checked below;
	// following the controller's yaw as well would work against that.
	EXPECT_FALSE(Student.bUseControllerRotationYaw);

	const UCapsuleComponent* Capsule = Student.GetCapsuleComponent();
	EXPECT_EQ(Student.GetRootComponent(), Capsule);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), 31.0f);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 88.0f);

	const UCharacterMovementComponent* Movement = Student.GetCharacterMovement();
	EXPECT_TRUE(Movement->bOrientRotationToMovement);
	EXPECT_EQ(Movement->MaxStepHeight, 32.0f);
	EXPECT_EQ(Movement->JumpZVelocity, 394.0f);
	EXPECT_EQ(Movement->MaxWalkSpeed, 420.0f);
	EXPECT_EQ(Movement->MaxAcceleration, 3500.0f);
	EXPECT_EQ(Movement->BrakingDecelerationWalking, 3350.0f);
	EXPECT_EQ(Movement->AirControl, 0.45f);
	EXPECT_EQ(Movement->RotationRate, FRotator(0.0, 630.0, 0.0));

	USceneComponent* Model = Student.GetModel();
	EXPECT_EQ(Model->GetFName(), FName(TEXT("Feet")));
	EXPECT_EQ(Model->GetAttachParent(), Capsule);
	// The capsule ends 88 cm below its centre, so the body root sits 2.1 cm lower than the
	// capsule's bottom.
	EXPECT_EQ(Model->GetRelativeLocation(), FVector(0.0, 0.0, -90.1));

	const USpringArmComponent* Arm = Student.GetArm();
	EXPECT_EQ(Arm->GetFName(), FName(TEXT("FollowArm")));
	EXPECT_EQ(Arm->GetAttachParent(), Capsule);
	// Absolute rotation keeps the arm from turning with the body; its direction comes from ViewYaw
	// and ViewPitch.
	EXPECT_TRUE(Arm->IsUsingAbsoluteRotation());
	// This offset and the view angle of 72 are only starting values: on foot, UpdateCamera moves
	// them to 39 and 70.
	EXPECT_EQ(Arm->TargetOffset, FVector(0.0, 0.0, 43.0));
	EXPECT_EQ(Arm->TargetArmLength, 403.0f);
	EXPECT_TRUE(Arm->bDoCollisionTest);
	EXPECT_EQ(Arm->ProbeSize, 12.0f);
	EXPECT_FALSE(Arm->bEnableCameraLag);

	const UCameraComponent* Eye = Student.GetEye();
	EXPECT_EQ(Eye->GetFName(), FName(TEXT("Camera")));
	EXPECT_EQ(Eye->GetAttachParent(), Arm);
	EXPECT_EQ(Eye->GetAttachSocketName(), USpringArmComponent::SocketName);
	EXPECT_EQ(Eye->FieldOfView, 72.0f);
	EXPECT_FALSE(Eye->bUsePawnControlRotation);
	EXPECT_FALSE(Eye->bConstrainAspectRatio);

	EXPECT_TRUE(Student.GetFleet().IsEmpty());
	EXPECT_EQ(Student.GetRiding(), nullptr);
	EXPECT_EQ(Student.GetNear(), nullptr);
}

TEST(StudentDefaults, StudentThatNeverPlayedIsDestroyedCleanly)
{
	FCampusTestWorld Test;
	// Destruction has to cope with a student whose BeginPlay never ran, so with no body parts and
	// an empty fleet.
	EXPECT_TRUE(Test.Student->Destroy());
	EXPECT_FALSE(IsValid(Test.Student));
	// The collection comes last because the student's memory may be gone after it; nothing may
	// touch the pointer from here on.
	CollectGarbage();
}
