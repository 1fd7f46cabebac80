// Every place the game teleports to and every ride it parks must find ground and room there.
#include "CampusFixture.h"
#include "CampusGeometry.h"

using namespace ContentGen;
using namespace CampusGeometry;

namespace
{
	constexpr double CapsuleRadius = 31.0;
	constexpr double CapsuleHalfHeight = 87.5;
	// Greatest horizontal distance allowed between the arriving student and the parked ride, in
	// centimetres.
	constexpr double RideReach = 205.0;

} // namespace

TEST_F(CampusTest, EveryPlaceStandsOnGroundAtItsOwnHeight)
{
	for (size_t Index = 0; Index < Model().Places.size(); ++Index)
	{
		SCOPED_TRACE("place " + std::to_string(Index));
		const FVec3 P = Model().Places[Index].Point;
		const std::optional<double> Ground = FindGround(Model(), P.X, P.Y, P.Z, 85.0, 170.0);
		// Stops here when no ground is found, since the lines below dereference the result.
		ASSERT_TRUE(Ground);
		EXPECT_NEAR(*Ground, P.Z, 1e-6) << "the place's own pad must be the top surface there";
		EXPECT_GE(*Ground, -20.0);
		// The centre is 90.2 above the ground and the half-height 88, so the capsule's lower end
		// stays 2.2 clear of the floor and the floor itself does not count as a hit.
		const FBlock* Hit = CapsuleOverlap(Model(), {P.X, P.Y, *Ground + 90.2}, 31.0, 88.0);
		EXPECT_EQ(Hit, nullptr) << "the arriving student overlaps " << NameOf(Hit);
	}
}

TEST_F(CampusTest, EveryParkingSpotHasGroundStandingRoomAndSightOfItsPlace)
{
	for (size_t Index = 0; Index < Model().Places.size(); ++Index)
	{
		SCOPED_TRACE("place " + std::to_string(Index));
		const FPlacePoint& Place = Model().Places[Index];
		const FVec3 Spot = Place.Parking;
		const std::optional<double> Ground = FindGround(Model(), Spot.X, Spot.Y, Spot.Z, 80.0, 180.0);
		ASSERT_TRUE(Ground);
		EXPECT_GE(*Ground, -20.0);
		// Here the gap below the capsule is 91 - 87.5 = 3.5.
		const FBlock* Hit = CapsuleOverlap(Model(), {Spot.X, Spot.Y, *Ground + 91.0}, CapsuleRadius, CapsuleHalfHeight);
		EXPECT_EQ(Hit, nullptr) << "the parking spot's capsule test hits " << NameOf(Hit);

		const std::optional<double> Floor = FindGround(Model(), Place.Point.X, Place.Point.Y, Place.Point.Z, 85, 170);
		ASSERT_TRUE(Floor);
		const FVec3 Student{Place.Point.X, Place.Point.Y, *Floor + 90.2};
		const FVec3 Ride{Spot.X, Spot.Y, *Ground + 0.25};
		EXPECT_LE(std::hypot(Ride.X - Student.X, Ride.Y - Student.Y), RideReach);
		// The student's 90.2 and the ride's 0.25 nearly cancel the 90, leaving the parking
		// ground's height minus the place's, plus 0.05. Parking 10 higher gives 10.05, and the
		// limit allows about 40 either way.
		EXPECT_LE(std::abs(Ride.Z - Student.Z + 90.0), 40.0);
		// The line runs from the student's centre to a point 85 above the ride's origin, so low
		// obstacles between the two need not block it.
		const FBlock* Wall = SegmentBlock(Model(), Student, Ride + FVec3{0, 0, 85.0});
		EXPECT_EQ(Wall, nullptr) << "the line of sight to the ride is blocked by " << NameOf(Wall);
	}
}

TEST_F(CampusTest, NoSolidStandsOnAnyPlacePad)
{
	// A pad is the place's plaza: only other ground may share it, and nothing may cover the place point.
	for (size_t Index = 0; Index < Model().Places.size(); ++Index)
	{
		SCOPED_TRACE("place " + std::to_string(Index));
		const FVec3 P = Model().Places[Index].Point;
		// Starting 1 above the point keeps the pad's own surface out of the test.
		const FBlock* Hit = SegmentBlock(Model(), {P.X, P.Y, P.Z + 1.0}, {P.X, P.Y, P.Z + 2000.0});
		EXPECT_EQ(Hit, nullptr) << "something solid stands over the place: " << NameOf(Hit);
	}
}
