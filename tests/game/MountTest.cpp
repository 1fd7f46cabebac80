/*
 * Drives getting on and off a ride through the E key and checks the state of the student, the ride
 * and the hint afterwards. Each case builds a fresh FRidingTestWorld, brings it to a starting
 * state with frames, key presses or Mount(), presses E once and compares the result. A successful
 * switch must change several things together: the riding pointer, the step height, the ride's
 * parking collision, the view and the counters. A refused one must leave them alone and, unless a
 * panel is open, show a hint that says why.
 */
#include "Components/BoxComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include "RidingTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	const FString NoRideHint(TEXT("靠近电动车后，按 E 骑行"));
} // namespace

TEST(Mount, GettingOnSeatsTheStudentAndTurnsTheCameraAlongTheRide)
{
	// The cycle and the moped differ only in the hint they show; the two headings, one of them
	// negative, show that the student takes over the ride's yaw.
	struct FCase
	{
		bool bCycle;
		double Yaw;
		const TCHAR* Hint;
	};
	const FCase Cases[] = {{true, 30.0, TEXT("轻便电自 · Shift 加速 · 空格刹车")},
						   {false, -120.0, TEXT("电动踏板 · Shift 加速 · 空格刹车")}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.bCycle ? "cycle" : "moped");
		FRidingTestWorld Test(Case.bCycle, Case.Yaw);
		// Lets the world run until the ride beside the student has been found as the near one,
		// which E needs.
		Test.Frames(3);
		ACampusStudent& Student = *Test.Student;
		// Taken just before E, so that the jump onto the seat would show up as a difference.
		const double Walked = Student.WalkDistance;
		Test.PressE();

		EXPECT_EQ(Student.GetRiding(), Test.Ride);
		// While riding, no ride counts as near, not even the one being ridden.
		EXPECT_EQ(Student.GetNear(), nullptr);
		EXPECT_EQ(Student.MountCount, 1);
		EXPECT_EQ(Student.HintText, Case.Hint);
		EXPECT_FLOAT_EQ(Student.HintTime, 1.8f);
		// The student moves to the ride's place at X = 150, with the centre 90.2 cm above the
		// floor, whose top is at height 0.
		EXPECT_TRUE(Student.GetActorLocation().Equals(FVector(150.0, 0.0, 90.2), 1e-6));
		EXPECT_NEAR(Student.GetActorRotation().Yaw, Case.Yaw, 1e-4);
		EXPECT_NEAR(Student.ViewYaw, Case.Yaw, 1e-4);
		EXPECT_EQ(Student.ViewPitch, -11.0f);
		EXPECT_EQ(Student.RideSpeed, 0.0f);
		const UCharacterMovementComponent* Movement = Student.GetCharacterMovement();
		// Riding lowers the step height from the 32 cm used on foot, so a rider cannot climb what
		// a walker can.
		EXPECT_EQ(Movement->MaxStepHeight, 17.0f);
		// Left on, this would let the movement component turn the student toward the direction of
		// travel, against the heading of the ride.
		EXPECT_FALSE(Movement->bOrientRotationToMovement);
		// The rider sits where the ride's parking collision is, so it has to be off for as long as
		// the ride is in use.
		EXPECT_EQ(Test.Ride->ParkCollision->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
		// The 150 cm jump onto the seat counts as neither walking nor riding.
		EXPECT_EQ(Student.WalkDistance, Walked);
		EXPECT_EQ(Student.RideDistance, 0.0);
		// The distance step has set the ride down under the student in the same frame.
		EXPECT_TRUE(Test.Ride->GetActorLocation().Equals(FVector(150.0, 0.0, 0.25), 1e-6));
	}
}

TEST(Mount, WHeldWhilePressingEStartsTheRideAtOnce)
{
	FRidingTestWorld Test;
	Test.Frames(3);
	// No frame runs between the two key presses, so the student does not walk off before E is
	// handled.
	Test.Press(EKeys::W);
	Test.PressE();
	EXPECT_EQ(Test.Student->GetRiding(), Test.Ride);
	// One frame of 1/30 s at 505 cm/s² gives about 16.8 cm/s, so the riding step must already run
	// in the frame that handles E.
	EXPECT_FLOAT_EQ(Test.Student->RideSpeed, 505.0f / 30.0f);
}

TEST(Mount, RefusalsSayWhyAndLeaveTheRideParked)
{
	struct FCase
	{
		const char* Name;
		// Added to the ride's usual place, 150 cm from the student. 300 more puts it at 450 cm,
		// beyond the 205 cm reach.
		FVector RideOffset;
		// Frames to run after the jump key before E is pressed; 0 means the student stays on the
		// ground.
		int32 JumpFrames;
		// The underside and the top of a slab over the ride's place; 0 for none.
		double SlabBottom;
		double SlabTop;
		const TCHAR* Hint;
	};
	const FCase Cases[] = {
		{"no ride within reach", FVector(300.0, 0.0, 0.0), 0, 0.0, 0.0, TEXT("靠近电动车后，按 E 骑行")},
		{"in the air beside a ride", FVector::ZeroVector, 5, 0.0, 0.0, TEXT("靠近电动车后，按 E 骑行")},
		{"just off the ground beside a ride", FVector::ZeroVector, 2, 0.0, 0.0, TEXT("靠近电动车后，按 E 骑行")},
		{"a ceiling too low over the ride", FVector::ZeroVector, 0, 160.0, 240.0, TEXT("车旁有障碍物")},
		// The ground under the ride is looked for from 32 cm over it: from under a shelf 40 cm up.
		{"a shelf 40 cm over the ride's place", FVector::ZeroVector, 0, 40.0, 45.0, TEXT("车旁有障碍物")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRidingTestWorld Test;
		Test.Ride->SetActorLocation(Test.Ride->GetActorLocation() + Case.RideOffset);
		// A top of 0 stands for no slab, so a real slab cannot have its top at floor height.
		if (Case.SlabTop != 0.0)
		{
			// A standing student would not fit under it or beside it; the rider's sight line still passes.
			const double Half = (Case.SlabTop - Case.SlabBottom) / 2.0;
			// AddBlock takes a centre and half-sizes: a slab from 160 to 240 has a half-height of
			// 40 and its centre at 200.
			Test.AddBlock(FVector(150.0, 0.0, Case.SlabBottom + Half), FVector(60.0, 60.0, Half));
		}
		Test.Frames(3);
		if (Case.JumpFrames > 0)
		{
			Test.Press(EKeys::SpaceBar);
			Test.Frames(Case.JumpFrames);
			// Without this, a jump that failed to start would turn the case into an ordinary mount
			// from the ground.
			ASSERT_TRUE(Test.Student->GetCharacterMovement()->IsFalling());
		}
		Test.PressE();

		ACampusStudent& Student = *Test.Student;
		EXPECT_EQ(Student.GetRiding(), nullptr);
		EXPECT_EQ(Student.MountCount, 0);
		EXPECT_EQ(Student.HintText, Case.Hint);
		EXPECT_FLOAT_EQ(Student.HintTime, 2.5f);
		// Still the parked state: a refusal must not switch the collision off, nor leave the
		// riding step height behind.
		EXPECT_EQ(Test.Ride->ParkCollision->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
		EXPECT_EQ(Student.GetCharacterMovement()->MaxStepHeight, 32.0f);
		if (Case.SlabTop != 0.0)
		{
			// The ride is still the near one, so the refusal comes from the obstacle and not from
			// a failed search.
			EXPECT_EQ(Student.GetNear(), Test.Ride);
		}
	}
}

TEST(Mount, EDoesNothingWhileTheMapOrTheHelpPanelIsOpen)
{
	// Runs all four pairs of riding or not and map or help panel, since E does a different thing
	// in each riding state.
	for (const bool bRiding : {false, true})
	{
		for (const bool bMap : {true, false})
		{
			SCOPED_TRACE(testing::Message() << (bRiding ? "riding at rest" : "beside the ride") << " with the "
											<< (bMap ? "map" : "help panel") << " open");
			FRidingTestWorld Test;
			if (bRiding)
			{
				Test.Mount();
			}
			else
			{
				Test.Frames(3);
			}
			ACampusStudent& Student = *Test.Student;
			// Confirms that E would have something to act on: a ride to get on, or one to get off.
			ASSERT_EQ(Student.GetNear(), bRiding ? nullptr : Test.Ride);
			// Clears hints left by the setup, such as the one shown on mounting, so that an empty
			// text afterwards means E wrote nothing.
			Student.HintText.Empty();
			(bMap ? Student.bMapOpen : Student.bHelpOpen) = true;
			Test.PressE();
			EXPECT_EQ(Student.GetRiding(), bRiding ? Test.Ride : nullptr);
			// The one mount while riding is the setup's own.
			EXPECT_EQ(Student.MountCount, bRiding ? 1 : 0);
			EXPECT_EQ(Student.DismountCount, 0);
			EXPECT_TRUE(Student.HintText.IsEmpty());
		}
	}
}

TEST(Mount, GettingOffOnlyAtWalkingPace)
{
	struct FCase
	{
		float Speed;
		bool bGetsOff;
	};
	// The limit lies between 25 and 26 cm/s and applies to the size of the speed, so rolling
	// backwards counts the same as forwards.
	const FCase Cases[] = {{25.0f, true}, {-25.0f, true}, {26.0f, false}, {-26.0f, false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Speed << " cm/s");
		FRidingTestWorld Test;
		Test.Mount();
		// Set directly, because reaching exactly 25 or 26 with the keys would depend on the
		// acceleration and the frame time.
		Test.Student->RideSpeed = Case.Speed;
		Test.PressE();
		EXPECT_EQ(Test.Student->GetRiding() == nullptr, Case.bGetsOff);
		EXPECT_EQ(Test.Student->DismountCount, Case.bGetsOff ? 1 : 0);
		if (!Case.bGetsOff)
		{
			EXPECT_EQ(Test.Student->HintText, FString(TEXT("先按空格刹停，再按 E 下车")));
			EXPECT_FLOAT_EQ(Test.Student->HintTime, 2.5f);
		}
	}
}

TEST(Mount, GettingOffParksTheRideAndStandsTheStudentBesideIt)
{
	struct FCase
	{
		bool bFirstPerson;
		double Yaw;
	};
	// The view mode matters for who turns the body after getting off, and the two headings show
	// that the left side is taken in the ride's frame.
	const FCase Cases[] = {{false, 30.0}, {true, -150.0}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.bFirstPerson ? "first person" : "third person");
		FRidingTestWorld Test(true, Case.Yaw);
		Test.Mount();
		ACampusStudent& Student = *Test.Student;
		Student.bFirstPerson = Case.bFirstPerson;
		// D is pressed for two frames so that the later checks for zero steering and lean are not
		// meant to rest on starting values alone.
		Test.Press(EKeys::D);
		Test.Frames(2);
		Test.Release(EKeys::D);
		// Brings the ride under the speed limit for getting off.
		Student.RideSpeed = 0.0f;
		// The ride's place, the heading and both distances have to be read before E, which moves
		// the student away.
		const FVector RideAt = Test.Ride->GetActorLocation();
		const double Yaw = Student.GetActorRotation().Yaw;
		const double Ridden = Student.RideDistance;
		const double Walked = Student.WalkDistance;
		Test.PressE();

		EXPECT_EQ(Student.GetRiding(), nullptr);
		EXPECT_EQ(Student.DismountCount, 1);
		EXPECT_EQ(Student.HintText, FString(TEXT("已停车")));
		EXPECT_FLOAT_EQ(Student.HintTime, 1.2f);
		// Left of the ride, looking the way it points.
		const FVector Left = RideAt + FRotator(0.0, Yaw, 0.0).RotateVector(FVector(0.0, -96.0, 0.0));
		// At a yaw of 30, 96 cm to the left is about (48, -83.1) from the ride. The height is
		// measured from the floor, not from the ride's own origin at 0.25.
		EXPECT_TRUE(Student.GetActorLocation().Equals(FVector(Left.X, Left.Y, 90.2), 1e-3));
		EXPECT_NEAR(Student.ViewYaw, Yaw, 1e-4);
		EXPECT_EQ(Student.SteerAngle, 0.0f);
		EXPECT_EQ(Student.Lean, 0.0f);
		EXPECT_FALSE(Student.bBlocked);
		const UCharacterMovementComponent* Movement = Student.GetCharacterMovement();
		EXPECT_EQ(Movement->MaxStepHeight, 32.0f);
		// Third person gets turning toward the movement back; first person keeps it off, so the
		// flag cannot simply be set to true on getting off.
		EXPECT_EQ(Movement->bOrientRotationToMovement, !Case.bFirstPerson);
		EXPECT_TRUE(Movement->Velocity.IsZero());
		// Parked where it stands, and at once the ride to get back on.
		EXPECT_TRUE(Test.Ride->GetActorLocation().Equals(RideAt, 1e-9));
		EXPECT_EQ(Test.Ride->ParkCollision->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
		// The parked ride takes a steering angle of its own, while the student's is reset to zero.
		EXPECT_EQ(Test.Ride->SteerAngle, -5.0f);
		EXPECT_EQ(Student.GetNear(), Test.Ride);
		// The 96 cm sidestep counts as neither riding nor walking.
		EXPECT_EQ(Student.RideDistance, Ridden);
		EXPECT_EQ(Student.WalkDistance, Walked);
	}
}

TEST(Mount, GettingOffTakesTheFirstSpotWithGroundRoomAndAClearWay)
{
	// The order is the order in which the spots are tried, and each value is also an index into
	// Offsets, so the two must change together. None has no offset.
	enum ESpot
	{
		Left,
		Right,
		Behind,
		LeftBehind,
		RightBehind,
		None
	};
	// X is forward and Y is right in the ride's frame. The rides here have a yaw of 0, so the
	// offsets can be added to world positions without a turn.
	const FVector Offsets[] = {FVector(0.0, -96.0, 0.0), FVector(0.0, 96.0, 0.0), FVector(-111.0, 0.0, 0.0),
							   FVector(-46.0, -121.0, 0.0), FVector(-46.0, 121.0, 0.0)};
	struct FCase
	{
		const char* Name;
		// The spots that get a floor block of their own; the others are left without ground near
		// the ride's floor.
		TArray<ESpot> Ground;
		ESpot Expected;
		// The ground at the left spot, above the ride's floor.
		double LeftHeight = 0.0;
		// Something beside the ride, in the ride's frame over its floor: centre and half-size; none when empty.
		FVector Obstacle = FVector::ZeroVector;
		FVector ObstacleExtent = FVector::ZeroVector;
	};
	const TArray<ESpot> All = {Left, Right, Behind, LeftBehind, RightBehind};
	const FCase Cases[] = {
		{"all free", All, Left},
		{"no ground on the left", {Right, Behind, LeftBehind, RightBehind}, Right},
		{"neither side", {Behind, LeftBehind, RightBehind}, Behind},
		{"only the diagonals", {LeftBehind, RightBehind}, LeftBehind},
		{"only the right diagonal", {RightBehind}, RightBehind},
		{"a wall between the rider and the left", All, Right, 0.0, FVector(0.0, -60.0, 100.0),
		 FVector(30.0, 3.0, 100.0)},
		{"nowhere", {}, None},
		// The ground is looked for from 42 cm over a spot down to 58 cm under it.
		{"a ledge 50 cm up on the left", All, Right, 50.0},
		{"a terrace 50 cm down on the left", {Left, Right}, Left, -50.0},
		{"a drop of 70 cm on the left", {Left, Right}, Right, -70.0},
		// The way there is swept with a capsule 29 cm in radius, its end 91 cm over the spot's ground.
		{"a kerb 40 cm high on the way to the left", All, Right, 0.0, FVector(0.0, -60.0, 20.0),
		 FVector(30.0, 3.0, 20.0)},
		{"a post 35 cm beside the way to the left", All, Left, 0.0, FVector(40.0, -50.0, 100.0),
		 FVector(5.0, 5.0, 100.0)},
		// A student must fit standing at the spot.
		{"a ceiling 175 cm over the left spot", All, Right, 0.0, FVector(0.0, -96.0, 180.0), FVector(25.0, 25.0, 5.0)},
	};
	// Raised 1 m, so that ground under a spot is ground the probe may find.
	constexpr double Floor = 100.0;
	// The student starts 92.2 cm above the raised floor, the same height as over the floor at 0 in
	// the other tests.
	const FVector Site(BareSiteX, 0.0, Floor + 92.2);
	const FVector RideSpot = FRidingTestWorld::GetRideSpot(Site);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Floor only where the student waits, under the ride and at the case's spots.
		FRidingTestWorld Test(true, 0.0, Site);
		// Each block is 100 cm high with its centre 50 cm below the wanted top, so here it spans
		// heights 0 to 100.
		Test.AddBlock(FVector(BareSiteX, 0.0, Floor - 50.0), FVector(35.0, 35.0, 50.0));
		// Kept small so that it gives no ground to the spots: it reaches 15 cm to each side and 60
		// cm back, while the spots lie 96 cm to the side and 111 cm behind.
		Test.AddBlock(FVector(RideSpot.X, 0.0, Floor - 50.0), FVector(60.0, 15.0, 50.0));
		for (ESpot Spot : Case.Ground)
		{
			// Only the left spot can differ in height: -70 puts its top at 30 instead of 100.
			const double Top = Floor + (Spot == Left ? Case.LeftHeight : 0.0);
			Test.AddBlock(FVector(RideSpot.X, 0.0, Top - 50.0) + Offsets[Spot], FVector(20.0, 20.0, 50.0));
		}
		if (!Case.ObstacleExtent.IsZero())
		{
			Test.AddBlock(FVector(RideSpot.X, 0.0, Floor) + Case.Obstacle, Case.ObstacleExtent);
		}
		Test.Mount();
		ACampusStudent& Student = *Test.Student;
		// If the obstacle had already prevented getting on, the checks below would not be testing
		// the way off.
		ASSERT_EQ(Student.GetRiding(), Test.Ride);
		const FVector Seat = Student.GetActorLocation();
		Test.PressE();

		if (Case.Expected == None)
		{
			EXPECT_EQ(Student.GetRiding(), Test.Ride);
			EXPECT_EQ(Student.DismountCount, 0);
			EXPECT_EQ(Student.HintText, FString(TEXT("两侧空间不足，往前挪一点再下车")));
			EXPECT_FLOAT_EQ(Student.HintTime, 2.5f);
			// A refusal must leave the rider exactly on the seat, with none of the tried spots
			// applied.
			EXPECT_TRUE(Student.GetActorLocation().Equals(Seat, 1e-6));
			// Also keeps None from being used as an index below, which would read past the five
			// offsets.
			continue;
		}
		EXPECT_EQ(Student.GetRiding(), nullptr);
		// The student stands on the ground of the chosen spot, not at the ride's height: on the
		// terrace 50 cm down, the centre is at 50 + 90.2 = 140.2.
		const double Ground = Floor + (Case.Expected == Left ? Case.LeftHeight : 0.0);
		const FVector Expected = FVector(RideSpot.X, 0.0, Ground + 90.2) + Offsets[Case.Expected];
		EXPECT_TRUE(Student.GetActorLocation().Equals(Expected, 1e-3))
			<< Student.GetActorLocation().ToString().ToUtf8();
	}
}
