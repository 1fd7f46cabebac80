#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include "CampusStudentTestAccess.h"
#include "CampusTestWorld.h"
#include "RideTestFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
	// Where FCampusTestWorld stands the student: on the floor slab, whose top is at height 0.
	const FVector StudentSpot(0.0, 0.0, 92.2);

	// Parks one ride at each spot, in Fleet order.
	std::vector<ACampusRide*> ParkFleet(FCampusTestWorld& Test, std::initializer_list<FVector> Spots)
	{
		std::vector<ACampusRide*> Rides;
		for (const FVector& Spot : Spots)
		{
			Rides.push_back(SpawnParkedRide(Test.World, Spot));
			// Vector and fleet grow together, so on an empty fleet an index means the same ride in
			// both.
			FCampusStudentTestAccess::Fleet(*Test.Student).Add(Rides.back());
		}
		return Rides;
	}
} // namespace

TEST(NearRide, ChoosesTheNearestRideWithinReach)
{
	struct FCase
	{
		const char* Name;
		std::initializer_list<FVector> Spots;
		int32 Expected;
		double StudentHeight = StudentSpot.Z;
	};
	const FCase Cases[] = {
		{"at 205 cm", {FVector(205.0, 0.0, 0.25)}, 0},
		{"the nearer of two, the first in the fleet", {FVector(0.0, -120.0, 0.25), FVector(180.0, 0.0, 0.25)}, 0},
		// The height window: the ride's ground 40 cm below or above the floor 90 cm under the student.
		{"40 cm below the student's floor", {FVector(60.0, 0.0, -37.5)}, 0, 92.5},
		{"40 cm above the student's floor", {FVector(60.0, 0.0, 42.5)}, 0, 92.5},
		{"at 205.01 cm", {FVector(205.01, 0.0, 0.25)}, -1},
		{"reach is horizontal", {FVector(123.0, 164.0, 35.0)}, 0},
		{"the nearer of two", {FVector(180.0, 0.0, 0.25), FVector(0.0, -120.0, 0.25)}, 1},
		{"a tie goes to the later ride", {FVector(150.0, 0.0, 0.25), FVector(0.0, 150.0, 0.25)}, 1},
		{"a tie goes to the later ride, reversed", {FVector(0.0, 150.0, 0.25), FVector(150.0, 0.0, 0.25)}, 1},
		{"nearer but too far below", {FVector(60.0, 0.0, -40.0), FVector(190.0, 0.0, 0.25)}, 1},
		{"nearer but too far above", {FVector(60.0, 0.0, 42.3), FVector(190.0, 0.0, 0.25)}, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCampusTestWorld Test(FVector(0.0, 0.0, Case.StudentHeight));
		const std::vector<ACampusRide*> Rides = ParkFleet(Test, Case.Spots);
		Test.Student->FindNearRide();
		EXPECT_EQ(Test.Student->GetNear(), Case.Expected < 0 ? nullptr : Rides[Case.Expected]);
	}
}

TEST(NearRide, RideOnALowerTerraceIsNeverChosen)
{
	// The student stands on a platform 1 m above the campus floor, with a clear view of a ride below it.
	FCampusTestWorld Test(StudentSpot + FVector(0.0, 0.0, 100.0));
	// The second vector is a half size, so the platform fills heights 0 to 100 and ends at x = 40,
	// short of the ride at 70.
	Test.AddBlock(FVector(0.0, 0.0, 50.0), FVector(40.0, 40.0, 50.0));
	const std::vector<ACampusRide*> Rides = ParkFleet(Test, {FVector(70.0, 0.0, 0.25)});
	Test.Student->FindNearRide();
	EXPECT_EQ(Test.Student->GetNear(), nullptr);

	// On the student's own floor the same ride would be chosen.
	Rides[0]->SetActorLocation(FVector(70.0, 0.0, 100.25));
	Test.Student->FindNearRide();
	EXPECT_EQ(Test.Student->GetNear(), Rides[0]);
}

TEST(NearRide, AWallHidesARideWithoutNarrowingTheSearch)
{
	struct FCase
	{
		const char* Name;
		std::initializer_list<FVector> Spots;
		int32 Expected;
		double WallHeight = 300.0;
	};
	// The wall stands between the student and every ride east of it. The line of sight runs from the student's
	// centre, 92 cm up, to 85 cm over the ride: about 88 cm up where it meets the wall.
	const FCase Cases[] = {
		{"the hidden ride alone", {FVector(100.0, 0.0, 0.25)}, -1},
		{"a wall 100 cm high", {FVector(100.0, 0.0, 0.25)}, -1, 100.0},
		{"a wall 80 cm high", {FVector(100.0, 0.0, 0.25)}, 0, 80.0},
		{"a farther visible ride", {FVector(100.0, 0.0, 0.25), FVector(-190.0, 0.0, 0.25)}, 1},
		{"a farther visible ride earlier in the fleet", {FVector(-190.0, 0.0, 0.25), FVector(100.0, 0.0, 0.25)}, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCampusTestWorld Test(StudentSpot);
		Test.AddBlock(FVector(60.0, 0.0, Case.WallHeight / 2.0), FVector(5.0, 300.0, Case.WallHeight / 2.0));
		const std::vector<ACampusRide*> Rides = ParkFleet(Test, Case.Spots);
		Test.Student->FindNearRide();
		EXPECT_EQ(Test.Student->GetNear(), Case.Expected < 0 ? nullptr : Rides[Case.Expected]);
	}
}

TEST(NearRide, SkipsMissingAndDestroyedRides)
{
	FCampusTestWorld Test(StudentSpot);
	FCampusStudentTestAccess::Fleet(*Test.Student).Add(nullptr);
	const std::vector<ACampusRide*> Rides = ParkFleet(Test, {FVector(50.0, 0.0, 0.25), FVector(150.0, 0.0, 0.25)});
	// This ride was the nearer one, 50 cm against 150, so a search that still counted it would
	// fail here.
	Rides[0]->Destroy();
	Test.Student->FindNearRide();
	EXPECT_EQ(Test.Student->GetNear(), Rides[1]);
}

TEST(NearRide, NoRideIsNearWhileRiding)
{
	FCampusTestWorld Test(StudentSpot);
	const std::vector<ACampusRide*> Rides = ParkFleet(Test, {FVector(100.0, 0.0, 0.25), FVector(0.0, 0.0, 0.25)});
	Test.Student->FindNearRide();
	ASSERT_EQ(Test.Student->GetNear(), Rides[1]);

	// Set directly, without mounting. Rides[0] is still parked within reach, yet the result must
	// be null.
	FCampusStudentTestAccess::Riding(*Test.Student) = Rides[1];
	Test.Student->FindNearRide();
	EXPECT_EQ(Test.Student->GetNear(), nullptr);
}
