/*
 * Probes for ground under one fixed point and checks both the answer and what happens to the
 * point. A case builds its obstacles in a new world, then ProbeGround is called on a copy of
 * ProbePoint with a distance to search up and down and a flag for the extra capsule test. On
 * success the copy's height drops or rises to the ground; on failure the copy must stay as it was.
 * The first test covers slope, height limit and room to stand, the second the ends of the search
 * window.
 */
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include "CampusStudentTestAccess.h"
#include "CampusTestWorld.h"
#include "RideTestFixture.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace
{
	// The spot every case probes, off round numbers so that a changed point shows in its last bits.
	const FVector ProbePoint(BareSiteX + 0.1234567891, -0.3333333333333, 50.000000123);

	// A slab whose top face is tilted so that its upward normal has the given z.
	void AddSlope(FCampusTestWorld& Test, double NormalZ)
	{
		// The normal of a face pitched by an angle has the cosine of that angle as its z, so acos
		// recovers it: 0.71 gives about 44.8 degrees. FRotator takes degrees, hence the
		// conversion.
		const double Pitch = FMath::RadiansToDegrees(std::acos(NormalZ));
		Test.AddBlock(FVector(ProbePoint.X, ProbePoint.Y, -100.0), FVector(400.0, 400.0, 100.0),
					  FRotator(Pitch, 0.0, 0.0));
	}

	void AddFloor(FCampusTestWorld& Test, double Top)
	{
		// The block is 50 in half height, so its centre goes 50 below the wanted top.
		Test.AddBlock(FVector(ProbePoint.X, ProbePoint.Y, Top - 50.0), FVector(400.0, 400.0, 50.0));
	}

	struct FProbeCase
	{
		const char* Name;
		// Runs once on a new world, before both probes of the case.
		std::function<void(FCampusTestWorld&)> Build;
		bool bFoundWithoutCapsule;
		bool bFoundWithCapsule;
	};
} // namespace

TEST(GroundProbe, AcceptsOnlyWalkableGroundWithRoomToStandWhenAsked)
{
	// With 80 up and 180 down from height 50 the window reaches from 130 to -130. The floors at
	// -25 and -20.0001 are inside it and still refused, so the limit near -20 is a rule of its
	// own.
	const FProbeCase Cases[] = {
		{"flat floor", [](FCampusTestWorld& Test) { AddFloor(Test, 0.0); }, true, true},
		{"no ground in the window", [](FCampusTestWorld& Test) { AddFloor(Test, -200.0); }, false, false},
		{"slope with normal z 0.70", [](FCampusTestWorld& Test) { AddSlope(Test, 0.70); }, false, false},
		// The engine's traces carry rounding noise far below these margins.
		{"slope just steeper than normal z 0.71", [](FCampusTestWorld& Test) { AddSlope(Test, 0.7099999); }, false,
		 false},
		// A standing student's feet dig into a slope this steep, so the capsule test refuses it.
		{"slope just gentler than normal z 0.71", [](FCampusTestWorld& Test) { AddSlope(Test, 0.7100001); }, true,
		 false},
		{"floor at -25", [](FCampusTestWorld& Test) { AddFloor(Test, -25.0); }, false, false},
		{"floor just below -20", [](FCampusTestWorld& Test) { AddFloor(Test, -20.0001); }, false, false},
		{"floor just above -20", [](FCampusTestWorld& Test) { AddFloor(Test, -19.9999); }, true, true},
		{"ceiling at 178.4",
		 [](FCampusTestWorld& Test)
		 {
			 AddFloor(Test, 0.0);
			 // The underside is at 178.4, above the top of the window at 130, so the plain probe
			 // does not meet the ceiling and only the capsule test can refuse the spot.
			 Test.AddBlock(FVector(ProbePoint.X, ProbePoint.Y, 178.4 + 50.0), FVector(400.0, 400.0, 50.0));
		 },
		 true, false},
		{"ceiling at 178.6",
		 [](FCampusTestWorld& Test)
		 {
			 AddFloor(Test, 0.0);
			 Test.AddBlock(FVector(ProbePoint.X, ProbePoint.Y, 178.6 + 50.0), FVector(400.0, 400.0, 50.0));
		 },
		 true, true},
		{"wall 30 cm away",
		 [](FCampusTestWorld& Test)
		 {
			 AddFloor(Test, 0.0);
			 // The block is 10 in half width, so adding 10 to the centre puts its near face
			 // exactly 30 cm from the point.
			 Test.AddBlock(FVector(ProbePoint.X + 30.0 + 10.0, ProbePoint.Y, 150.0), FVector(10.0, 400.0, 150.0));
		 },
		 true, false},
		{"wall 32 cm away",
		 [](FCampusTestWorld& Test)
		 {
			 AddFloor(Test, 0.0);
			 Test.AddBlock(FVector(ProbePoint.X + 32.0 + 10.0, ProbePoint.Y, 150.0), FVector(10.0, 400.0, 150.0));
		 },
		 true, true},
		{"parked ride on the spot",
		 [](FCampusTestWorld& Test)
		 {
			 AddFloor(Test, 0.0);
			 // Without the capsule test a parked ride does not spoil the spot.
			 SpawnParkedRide(Test.World, FVector(ProbePoint.X, ProbePoint.Y, 0.25));
		 },
		 true, false},
		{"parked ride with its box switched off",
		 [](FCampusTestWorld& Test)
		 {
			 AddFloor(Test, 0.0);
			 SpawnParkedRide(Test.World, FVector(ProbePoint.X, ProbePoint.Y, 0.25))->SetParked(false);
		 },
		 true, true},
		{"the student standing on the spot",
		 [](FCampusTestWorld& Test)
		 {
			 AddFloor(Test, 0.0);
			 // The student's own body must not count as an obstacle, or no spot it occupies could
			 // pass.
			 Test.Student->SetActorLocation(FVector(ProbePoint.X, ProbePoint.Y, 90.2));
		 },
		 true, true},
		{"the ridden ride on the spot",
		 [](FCampusTestWorld& Test)
		 {
			 AddFloor(Test, 0.0);
			 // The ride's box is still switched on here. The spot passes because the ride is the
			 // one being ridden, not because its collision is off.
			 FCampusStudentTestAccess::Riding(*Test.Student) =
				 SpawnParkedRide(Test.World, FVector(ProbePoint.X, ProbePoint.Y, 0.25));
		 },
		 true, true},
	};
	for (const FProbeCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FCampusTestWorld Test;
		Case.Build(Test);
		for (bool bCapsuleTest : {false, true})
		{
			SCOPED_TRACE(bCapsuleTest ? "with the capsule test" : "without the capsule test");
			const bool bExpected = bCapsuleTest ? Case.bFoundWithCapsule : Case.bFoundWithoutCapsule;
			// Copied anew for each pass, because a successful probe overwrites the height.
			FVector Point = ProbePoint;
			EXPECT_EQ(Test.Student->ProbeGround(Point, 80.0, 180.0, bCapsuleTest), bExpected);
			if (bExpected)
			{
				// The trace is vertical: only the height moves, onto the ground.
				EXPECT_NEAR(Point.X, ProbePoint.X, 1e-6);
				EXPECT_NEAR(Point.Y, ProbePoint.Y, 1e-6);
				EXPECT_LT(Point.Z, ProbePoint.Z);
			}
			else
			{
				// Compared bit by bit, so even a failed probe that wrote back a recomputed, nearly
				// equal point is caught.
				EXPECT_TRUE(SameBits(Point, ProbePoint));
			}
		}
	}
}

TEST(GroundProbe, ReturnsTheGroundPointWithinItsWindow)
{
	struct FCase
	{
		double FloorTop;
		double Above;
		double Below;
		bool bFound;
	};
	// The point is at height 50: the window runs from 50 + Above down to 50 - Below.
	const FCase Cases[] = {
		{0.0, 80.0, 180.0, true}, {-19.9999, 80.0, 180.0, true}, {30.0, 32.0, 45.0, true}, {95.0, 32.0, 45.0, false},
		{10.0, 32.0, 45.0, true}, {0.0, 32.0, 45.0, false},		 {75.0, 26.0, 39.0, true}, {78.0, 26.0, 39.0, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "floor " << Case.FloorTop << ", up " << Case.Above << ", down "
										<< Case.Below);
		FCampusTestWorld Test;
		AddFloor(Test, Case.FloorTop);
		FVector Point = ProbePoint;
		ASSERT_EQ(Test.Student->ProbeGround(Point, Case.Above, Case.Below, false), Case.bFound);
		// One check serves both outcomes: the height becomes the floor's top, or stays where it
		// was.
		EXPECT_NEAR(Point.Z, Case.bFound ? Case.FloorTop : ProbePoint.Z, 1e-6);
	}
}
