#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include "RidingTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	const FString BlockedHint(TEXT("前方受阻，可倒车或下车"));

	// Ground and walls at the bare site, its x origin under the rider: the rider's own floor reaches 50 cm ahead,
	// where the ground ahead begins. The floor stands 1 m up, so that ground below it is still ground a probe may
	// find, and only the look ahead's own window can refuse a step down.
	constexpr double SiteFloor = 100.0;

	struct FLookAheadSite
	{
		bool bGroundAhead = true;
		// Above the rider's floor.
		double AheadHeight = 0.0;
		// The near face of a wall across the way, signed along +x; 0 for none.
		double WallFace = 0.0;
		// Where the rider's floor ends and the ground ahead begins, along +x.
		double FloorEnd = 50.0;
		// The underside of a beam across the way over the end of the reach ahead, above the floor; 0 for none.
		double BeamHeight = 0.0;
	};

	void BuildSite(FCampusTestWorld& Test, const FLookAheadSite& Site)
	{
		const double FloorLength = 450.0 + Site.FloorEnd;
		Test.AddBlock(FVector(BareSiteX + Site.FloorEnd - FloorLength / 2.0, 0.0, SiteFloor - 100.0),
					  FVector(FloorLength / 2.0, 300.0, 100.0));
		if (Site.bGroundAhead)
		{
			const double Top = SiteFloor + Site.AheadHeight;
			Test.AddBlock(FVector(BareSiteX + Site.FloorEnd + 200.0, 0.0, Top / 2.0), FVector(200.0, 300.0, Top / 2.0));
		}
		if (Site.WallFace != 0.0)
		{
			const double Centre = Site.WallFace + (Site.WallFace > 0.0 ? 20.0 : -20.0);
			Test.AddBlock(FVector(BareSiteX + Centre, 0.0, SiteFloor + 150.0), FVector(20.0, 300.0, 150.0));
		}
		if (Site.BeamHeight != 0.0)
		{
			Test.AddBlock(FVector(BareSiteX + 90.0, 0.0, SiteFloor + Site.BeamHeight + 20.0),
						  FVector(30.0, 300.0, 20.0));
		}
	}
} // namespace

TEST(RidingBlock, LookAheadChecksTheWayAndTheGroundInTheDirectionOfTravel)
{
	struct FCase
	{
		const char* Name;
		FLookAheadSite Site;
		float Speed;
		bool bClear;
	};
	// A cycle: 103.1 cm of reach ahead, 76.5 cm behind, plus this frame's travel of 6.67 cm. The capsule swept
	// 18 cm short of that reaches 24 cm further, to 115.8 cm ahead or 89.2 cm behind; the ground is looked for
	// 20 cm short of it, 89.8 cm ahead.
	const FCase Cases[] = {
		{"level", {}, 200.0f, true},
		{"a step 20 cm up", {true, 20.0}, 200.0f, true},
		{"a step 22 cm up", {true, 22.0}, 200.0f, true},
		{"a step 25 cm up", {true, 25.0}, 200.0f, false},
		{"a step 20 cm down", {true, -20.0}, 200.0f, true},
		{"a step 22 cm down", {true, -22.0}, 200.0f, true},
		{"a step 25 cm down", {true, -25.0}, 200.0f, false},
		{"a step 30 cm down", {true, -30.0}, 200.0f, false},
		{"a drop the probe cannot reach", {true, -60.0}, 200.0f, false},
		{"no ground ahead", {false}, 200.0f, false},
		{"a wall 95 cm ahead", {true, 0.0, 95.0}, 200.0f, false},
		{"a wall 115 cm ahead", {true, 0.0, 115.0}, 200.0f, false},
		{"a wall 117 cm ahead", {true, 0.0, 117.0}, 200.0f, true},
		{"the floor ends 88 cm ahead", {false, 0.0, 0.0, 88.0}, 200.0f, false},
		{"the floor ends 92 cm ahead", {false, 0.0, 0.0, 92.0}, 200.0f, true},
		{"a beam 155 cm over the floor ahead", {true, 0.0, 0.0, 50.0, 155.0}, 200.0f, true},
		{"a beam 150 cm over the floor ahead", {true, 0.0, 0.0, 50.0, 150.0}, 200.0f, false},
		{"a wall 95 cm ahead at a standstill", {true, 0.0, 95.0}, 0.0f, false},
		{"a wall 95 cm behind, reversing", {true, 0.0, -95.0}, -200.0f, true},
		{"a wall 70 cm behind, reversing", {true, 0.0, -70.0}, -200.0f, false},
		{"a wall 88 cm behind, reversing", {true, 0.0, -88.0}, -200.0f, false},
		{"a wall 90.5 cm behind, reversing", {true, 0.0, -90.5}, -200.0f, true},
		{"a wall 70 cm behind, riding on", {true, 0.0, -70.0}, 200.0f, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRidingTestWorld Test;
		BuildSite(Test, Case.Site);
		FCampusStudentTestAccess::Riding(*Test.Student) = Test.Ride;
		Test.Student->SetActorLocation(FVector(BareSiteX, 0.0, SiteFloor + 90.0));
		Test.Student->RideSpeed = Case.Speed;
		EXPECT_EQ(Test.Student->ProbeRideAhead(1.0f / 30.0f, 0.0f), Case.bClear);
	}
}

TEST(RidingBlock, AnObstacleStopsTheRideAndReversingBacksAway)
{
	struct FCase
	{
		const char* Name;
		FVector Centre;
		FVector Extent;
		bool bBlocks;
	};
	// Across the way 700 cm ahead of the mounted rider.
	const FCase Cases[] = {
		{"a wall", FVector(900.0, 0.0, 150.0), FVector(50.0, 500.0, 150.0), true},
		{"a kerb 25 cm high", FVector(2850.0, 0.0, 12.5), FVector(2000.0, 500.0, 12.5), true},
		{"a kerb 15 cm high", FVector(2850.0, 0.0, 7.5), FVector(2000.0, 500.0, 7.5), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FRidingTestWorld Test;
		Test.AddBlock(Case.Centre, Case.Extent);
		Test.Mount();
		ACampusStudent& Student = *Test.Student;
		Test.Press(EKeys::W);
		int32 Frames = 0;
		while (!Student.bBlocked && Frames < 90)
		{
			Test.Frame();
			++Frames;
		}
		if (!Case.bBlocks)
		{
			EXPECT_FALSE(Student.bBlocked);
			EXPECT_GT(Student.GetActorLocation().X, 1000.0);
			EXPECT_NEAR(Student.GetActorLocation().Z, 15.0 + 90.2, 2.5) << "rode up the kerb";
			continue;
		}
		ASSERT_TRUE(Student.bBlocked);
		EXPECT_EQ(Student.HintText, BlockedHint);
		EXPECT_FLOAT_EQ(Student.HintTime, 1.75f);
		EXPECT_EQ(Student.RideSpeed, 0.0f);

		// Held against it the ride creeps up until even the slowest look ahead meets the obstacle; from then on it
		// gets no speed and no turn, and the hint is not shown again.
		Test.Frames(30);
		ASSERT_TRUE(Student.bBlocked);
		Student.HintText.Empty();
		const FVector Stopped = Student.GetActorLocation();
		Test.Press(EKeys::D);
		Test.Frames(15);
		EXPECT_TRUE(Student.bBlocked);
		EXPECT_EQ(Student.RideSpeed, 0.0f);
		EXPECT_TRUE(Student.HintText.IsEmpty());
		EXPECT_EQ(Student.GetActorRotation().Yaw, 0.0);
		EXPECT_NEAR(Student.GetActorLocation().X, Stopped.X, 0.5);

		Test.Release(EKeys::W);
		Test.Release(EKeys::D);
		Test.Press(EKeys::S);
		Test.Frames(15);
		EXPECT_FALSE(Student.bBlocked);
		EXPECT_LT(Student.RideSpeed, -100.0f);
		EXPECT_LT(Student.GetActorLocation().X, Stopped.X - 30.0);
	}
}
