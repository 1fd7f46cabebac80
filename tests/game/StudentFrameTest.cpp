/*
 * Covers what the student does once per frame around movement and camera: the guard that wants a
 * local player's controller, the clamped frame time, the distance count, the body pose and the
 * hint timer, plus the world bounds and the clean-up in EndPlay. Most tests let the real start-up
 * run in a first frame and then compare against values taken after it, since that frame moves the
 * student to place 0 and shows a hint of its own.
 */
#include "Components/StaticMeshComponent.h"
#include "GameFramework/Controller.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include "CampusStudentTestAccess.h"
#include "CampusTestWorld.h"

#include <gtest/gtest.h>

TEST(StudentFrame, GuardSkipsEverythingWithoutALocalPlayerController)
{
	enum class EPossessor
	{
		None,
		PlainController,
		RemotePlayer,
	};
	for (EPossessor Possessor : {EPossessor::None, EPossessor::PlainController, EPossessor::RemotePlayer})
	{
		FCampusTestWorld Test(FVector(0.0, 0.0, 90.2), Possessor != EPossessor::RemotePlayer);
		// The first two cases take the world's own controller away; the remote case leaves it and
		// differs only in the constructor's second argument.
		if (Possessor != EPossessor::RemotePlayer)
		{
			Test.Controller->UnPossess();
		}
		if (Possessor == EPossessor::PlainController)
		{
			Test.World->SpawnActor<AController>()->Possess(Test.Student);
		}
		Test.Student->ShowHint(TEXT("hint"), 1.0f);
		Test.Frames(3);
		EXPECT_EQ(Test.Student->PlayTime, 0.0f);
		// The hint still has its full second after three frames, which shows that the guard stops
		// the timers too and not just the start-up.
		EXPECT_EQ(Test.Student->HintTime, 1.0f);
		EXPECT_FALSE(Test.Student->bStarted);
	}
}

TEST(StudentFrame, ClampedFrameTime)
{
	struct FCase
	{
		float FrameTime;
		float HintBefore;
		float PlayAdded;
		float HintAfter;
	};
	// Frame time is held between 0.0001 and 0.1 s, so a 2 s stall takes only 0.1 from the hint,
	// and a frame of zero length still moves time on. A hint with 0.05 s left stops at 0 and does
	// not go negative.
	const FCase Cases[] = {
		{2.0f, 1.0f, 0.1f, 0.9f},
		{0.0f, 1.0f, 0.0001f, 1.0f - 0.0001f},
		{0.1f, 0.05f, 0.1f, 0.0f},
		{1.0f / 30.0f, 0.0f, 1.0f / 30.0f, 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		FCampusTestWorld Test;
		// The first frame sets the campus up and shows the arrival hint; measure the next one.
		Test.Frame();
		EXPECT_TRUE(Test.Student->bStarted);
		const float PlayBefore = Test.Student->PlayTime;
		Test.Student->ShowHint(TEXT("hint"), Case.HintBefore);
		Test.Frame(Case.FrameTime);
		EXPECT_NEAR(Test.Student->PlayTime - PlayBefore, Case.PlayAdded, 1e-6);
		EXPECT_FLOAT_EQ(Test.Student->HintTime, Case.HintAfter);
		EXPECT_GE(Test.Student->HintTime, 0.0f);
	}
}

TEST(StudentFrame, OutOfWorldBounds)
{
	struct FCase
	{
		FVector Location;
		bool bOut;
	};
	// The limits themselves still count as inside. There is no upper limit: a height of 1.0e6 is
	// fine while x and y are in range.
	const FCase Cases[] = {
		{FVector(0.0, 0.0, -90.0), false},		{FVector(0.0, 0.0, -90.001), true},
		{FVector(160000.0, 0.0, 0.0), false},	{FVector(160000.001, 0.0, 0.0), true},
		{FVector(-160000.001, 0.0, 0.0), true}, {FVector(0.0, 156000.0, 0.0), false},
		{FVector(0.0, -156000.001, 0.0), true}, {FVector(159999.0, -155999.0, 1.0e6), false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(ACampusStudent::IsOutOfWorld(Case.Location), Case.bOut) << *Case.Location.ToString();
	}
}

TEST(StudentFrame, DistanceCountsHorizontalWalkingOnly)
{
	FCampusTestWorld Test;
	ACampusStudent& Student = *Test.Student;
	Test.Frame();
	// Makes the next frame measure from here, whatever the start-up left as the last location.
	Student.LastLocation = Student.GetActorLocation();
	const double Before = Student.WalkDistance;

	Student.SetActorLocation(Student.GetActorLocation() + FVector(300.0, 400.0, 0.0));
	Test.Frame();
	// Locations are in centimetres and distances in metres: a 300 by 400 step is 500 cm long, so 5
	// is added.
	EXPECT_NEAR(Student.WalkDistance - Before, 5.0, 1e-6);

	// A climb with no horizontal movement counts nothing.
	const double AfterWalk = Student.WalkDistance;
	// Moving the remembered location instead of the student gives a purely vertical difference
	// while the student stays on the ground.
	Student.LastLocation = Student.GetActorLocation() - FVector(0.0, 0.0, 100.0);
	Test.Frame();
	EXPECT_NEAR(Student.WalkDistance, AfterWalk, 1e-9);

	// A jump across the campus counts nothing either.
	Student.SetActorLocation(Student.GetActorLocation() + FVector(40000.0, 0.0, 0.0));
	// The flag excuses a single frame from the count and is cleared by it, so walking counts again
	// from the next one.
	Student.bTeleported = true;
	Test.Frame();
	EXPECT_NEAR(Student.WalkDistance, AfterWalk, 1e-9);
	EXPECT_FALSE(Student.bTeleported);
	EXPECT_EQ(Student.RideDistance, 0.0);
}

TEST(StudentFrame, WalkingFramesPutTheBodyRootBack)
{
	FCampusTestWorld Test;
	Test.Frame();
	USceneComponent* Model = Test.Student->GetModel();
	// An offset and tilt left on the body root must not outlast a frame on foot.
	Model->SetRelativeLocationAndRotation(FVector(5.0, 6.0, 7.0), FRotator(10.0, 20.0, 30.0));
	Test.Frame();
	EXPECT_EQ(Model->GetRelativeLocation(), FVector(0.0, 0.0, -90.1));
	EXPECT_TRUE(Model->GetRelativeRotation().IsZero());
}

TEST(StudentFrame, EveryFramePosesTheBody)
{
	// Standing, the pelvis rests 85.85 cm over the body's root, rising and falling by at most 0.116 cm with the
	// breath; a body left unposed would stand every part at the root.
	FCampusTestWorld Test;
	// Skips the campus start-up, so the student stands still where it was spawned.
	Test.Student->bStarted = true;
	Test.Frame();
	const USceneComponent* Trunk = Test.Student->GetParts()[0];
	EXPECT_NEAR(Trunk->GetRelativeLocation().Z, 85.85, 0.12);
	EXPECT_GT(Test.Student->GetParts()[1]->GetRelativeLocation().Z, 130.0) << "the head on the neck";
}

TEST(StudentFrame, SecondHintReplacesTheFirst)
{
	FCampusTestWorld Test;
	Test.Student->ShowHint(TEXT("first"), 3.0f);
	Test.Student->ShowHint(TEXT("second"), 1.5f);
	EXPECT_EQ(Test.Student->HintText, FString(TEXT("second")));
	// No frame runs in between, so the time is exactly the second hint's; the longer first one
	// leaves nothing behind.
	EXPECT_EQ(Test.Student->HintTime, 1.5f);
}

TEST(StudentFrame, EndPlayDestroysEveryLiveRideAndEmptiesTheFleet)
{
	FCampusTestWorld Test;
	Test.BeginPlay();
	// A reference to the student's own array, so the emptying done by EndPlay shows here.
	TArray<TObjectPtr<ACampusRide>>& Fleet = FCampusStudentTestAccess::Fleet(*Test.Student);
	ACampusRide* First = Test.World->SpawnActor<ACampusRide>(FVector(200.0, 0.0, 0.0), FRotator::ZeroRotator);
	ACampusRide* Gone = Test.World->SpawnActor<ACampusRide>(FVector(400.0, 0.0, 0.0), FRotator::ZeroRotator);
	ACampusRide* Last = Test.World->SpawnActor<ACampusRide>(FVector(600.0, 0.0, 0.0), FRotator::ZeroRotator);
	Fleet.Add(First);
	// The clean-up must step over null entries, which failed spawns leave in the fleet, and over a
	// ride that was destroyed earlier, and still reach the last one.
	Fleet.Add(nullptr);
	Fleet.Add(Gone);
	Fleet.Add(Last);
	Gone->Destroy();

	Test.Student->EndPlay(EEndPlayReason::Destroyed);
	EXPECT_TRUE(Fleet.IsEmpty());
	EXPECT_FALSE(IsValid(First));
	EXPECT_FALSE(IsValid(Last));
}
