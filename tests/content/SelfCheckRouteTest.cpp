// The routes of the game's self-check run, checked on the generated campus: the ride from the west canteen
// through its passage and along the tree-lined road into the west sports ground, and the two walks through the
// gates at the old south gate and the bridge head.
#include "CampusFixture.h"
#include "CampusGeometry.h"

using namespace ContentGen;
using namespace CampusGeometry;

namespace
{
	constexpr int CanteenPlace = 6;
	constexpr int OldGatePlace = 21;
	constexpr int BridgePlace = 22;
	constexpr double RideLength = 13500.0; // the run rides about 127 m; the rest is margin
	constexpr double RideStep = 17.0;
	constexpr double LookAhead = 146.0; // the look-ahead sweep's reach at top speed

	struct FWalk
	{
		int Place;
		double Length; // cm; the run walks about 17.3 m and 20.7 m
	};
	const FWalk Walks[] = {{OldGatePlace, 1900.0}, {BridgePlace, 2300.0}};

	FVec3 Along(FVec3 Start, double Yaw, double Distance)
	{
		const FVec2 F = Heading(Yaw);
		return {Start.X + F.X * Distance, Start.Y + F.Y * Distance, Start.Z};
	}

	// The campus with every parked ride's pawn-blocking box in place, except the one being ridden.
	FCampusModel WithParkedRides(const FCampusModel& Campus, int Ridden)
	{
		FCampusModel Result = Campus;
		for (size_t Index = 0; Index < Campus.Places.size(); ++Index)
		{
			if (static_cast<int>(Index) == Ridden)
			{
				continue;
			}
			const FPlacePoint& Place = Campus.Places[Index];
			const std::optional<double> Ground =
				FindGround(Campus, Place.Parking.X, Place.Parking.Y, Place.Parking.Z, 80.0, 180.0);
			const FVec2 Offset = RotateYaw({9.0, 0.0}, Place.RideYaw);
			FBlock Box;
			Box.Name = "ParkedRide" + std::to_string(Index);
			Box.Center = {Place.Parking.X + Offset.X, Place.Parking.Y + Offset.Y, Ground.value_or(0.0) + 0.25 + 53.0};
			Box.Size = {160.0, 46.0, 92.0};
			Box.Yaw = Place.RideYaw;
			Result.Blocks.push_back(Box);
		}
		return Result;
	}

	// Walks a straight line from Start, checking ground continuity and clearance at every sample.
	void ExpectClearLine(const FCampusModel& Model, FVec3 Start, double Yaw, double Distance, double Step,
						 double MaxStep, double Radius, double HalfHeight)
	{
		std::optional<double> Previous = FindGround(Model, Start.X, Start.Y, Start.Z, 32.0, 45.0);
		ASSERT_TRUE(Previous);
		for (double At = 0.0; At <= Distance; At += Step)
		{
			const FVec3 P = Along(Start, Yaw, At);
			const std::optional<double> Ground = FindGround(Model, P.X, P.Y, *Previous, 32.0, 45.0);
			ASSERT_TRUE(Ground) << "no ground " << At / 100.0 << " m along";
			ASSERT_GE(*Ground, -20.0);
			ASSERT_LE(std::abs(*Ground - *Previous), MaxStep) << "a step " << At / 100.0 << " m along";
			const FBlock* Hit = CapsuleOverlap(Model, {P.X, P.Y, *Ground + 90.2}, Radius, HalfHeight);
			ASSERT_EQ(Hit, nullptr) << NameOf(Hit) << " blocks the way " << At / 100.0 << " m along";
			Previous = Ground;
		}
	}
} // namespace

TEST_F(CampusTest, RideCorridorFromTheCanteenIsFlatAndClear)
{
	const FCampusModel Campus = WithParkedRides(Model(), CanteenPlace);
	const FVec3 Start = Model().Places[CanteenPlace].Parking;
	const double Yaw = Model().Layout.Places[CanteenPlace].Yaw;
	// The rider's own capsule, and the look-ahead's narrower sweep reaching beyond it.
	ExpectClearLine(Campus, Start, Yaw, RideLength, RideStep, 17.0, 31.0, 88.0);
	ExpectClearLine(Campus, Start, Yaw, RideLength + LookAhead, RideStep, 17.0, 24.0, 64.0);
}

TEST_F(CampusTest, RideCorridorRunsThroughThePassageAndAlongTheTreeLinedRoad)
{
	const FVec3 Start = Model().Places[CanteenPlace].Parking;
	const double Yaw = Model().Layout.Places[CanteenPlace].Yaw;
	bool bUnderPassage = false;
	bool bOnTreeRoad = false;
	for (double At = 0.0; At <= RideLength; At += 100.0)
	{
		const FVec3 P = Along(Start, Yaw, At);
		const double X = P.X / 100.0;
		const double Y = P.Y / 100.0;
		// The canteen's frame, in which the ground-floor passage is a band across the building.
		const double Xr = X + 916.30069908;
		const double Yr = Y + 354.6574341;
		const double W = 0.995279523 * Xr - 0.097049837 * Yr;
		const double V = 0.995279523 * Yr + 0.097049837 * Xr;
		if (W > -23.7 && W < 23.1 && V > 3.14 && V <= 16.32)
		{
			const FBlock* Above = SegmentBlock(Model(), {P.X, P.Y, 300.0}, {P.X, P.Y, 1500.0});
			bUnderPassage |= Above != nullptr;
		}
		if (X >= -987 && X <= -941 && std::abs(0.09705 * X + 432.23291980000005 + 0.99528 * Y) < 1.85)
		{
			bOnTreeRoad = true;
		}
	}
	EXPECT_TRUE(bUnderPassage) << "the ride should pass under the canteen's upper storey";
	EXPECT_TRUE(bOnTreeRoad) << "the ride should follow the tree-lined road";
	const FVec3 End = Along(Start, Yaw, 12710.0);
	EXPECT_GT(End.X / 100.0, -1125.0);
	EXPECT_LT(End.X / 100.0, -974.0) << "the ride should end inside the west sports ground";
}

TEST_F(CampusTest, RideCanBeLeftWhereverItStops)
{
	// The first dismount spot, 96 cm to the rider's left, must take a standing student wherever the ride stops.
	const FVec3 Start = Model().Places[CanteenPlace].Parking;
	const double Yaw = Model().Layout.Places[CanteenPlace].Yaw;
	for (double Stop = 11500.0; Stop <= RideLength; Stop += 250.0)
	{
		SCOPED_TRACE("stopped " + std::to_string(Stop / 100.0) + " m along");
		const FVec3 Ride = Along(Start, Yaw, Stop);
		const FVec2 Left = RotateYaw({0.0, -96.0}, Yaw);
		const FVec3 Spot{Ride.X + Left.X, Ride.Y + Left.Y, Ride.Z};
		const std::optional<double> Ground = FindGround(Model(), Spot.X, Spot.Y, Spot.Z, 42.0, 58.0);
		ASSERT_TRUE(Ground);
		EXPECT_EQ(CapsuleOverlap(Model(), {Spot.X, Spot.Y, *Ground + 91.0}, 31.0, 87.5), nullptr);
		EXPECT_EQ(SweepBlock(Model(), {Ride.X, Ride.Y, *Ground + 90.2}, {Spot.X, Spot.Y, *Ground + 91.0}, 29.0, 68.0),
				  nullptr);
	}
}

TEST_F(CampusTest, WalksFromTheGatePlacesAreFlatAndClear)
{
	const FCampusModel Campus = WithParkedRides(Model(), -1);
	for (const FWalk& Walk : Walks)
	{
		SCOPED_TRACE("walk from place " + std::to_string(Walk.Place));
		// Flat: the student's walk must lose no speed to steps or slopes.
		ExpectClearLine(Campus, Model().Places[Walk.Place].Point, Model().Layout.Places[Walk.Place].Yaw, Walk.Length,
						5.0, 0.5, 31.0, 88.0);
	}
}

TEST_F(CampusTest, ExactlyTheFourLeavesOfTheWalkedLanesOpen)
{
	// Where the run stands still: its four arrivals, and the dismount at the end of the ride.
	std::vector<std::pair<FVec3, FVec3>> Visits; // location, velocity
	const FVec3 Still{0, 0, 0};
	for (int Place : {0, CanteenPlace, OldGatePlace, BridgePlace})
	{
		const FVec3 P = Model().Places[Place].Point;
		Visits.push_back({{P.X, P.Y, P.Z + 90.2}, Still});
	}
	// The ride at top speed, where the doorways reach furthest ahead, and standing anywhere near its end.
	const FVec3 RideStart = Model().Places[CanteenPlace].Parking;
	const double RideYaw = Model().Layout.Places[CanteenPlace].Yaw;
	const FVec2 RideDir = Heading(RideYaw);
	for (double At = 0.0; At <= RideLength; At += 25.0)
	{
		const FVec3 P = Along(RideStart, RideYaw, At);
		Visits.push_back({{P.X, P.Y, P.Z + 90.2}, {RideDir.X * 1944.4445, RideDir.Y * 1944.4445, 0}});
		if (At >= 11500.0)
		{
			const FVec2 Left = RotateYaw({0.0, -96.0}, RideYaw);
			Visits.push_back({{P.X + Left.X, P.Y + Left.Y, P.Z + 90.2}, Still});
		}
	}

	std::vector<int> Opened;
	for (size_t Index = 0; Index < Model().Leaves.size(); ++Index)
	{
		const FDoorLeaf& Leaf = Model().Leaves[Index];
		bool bEntered = false;
		for (const auto& [Location, Velocity] : Visits)
		{
			bEntered |= InDoorway(Leaf, Location, Velocity);
		}
		// Along each walk the doorway must be one stretch, long enough to open fully, and left again.
		for (const FWalk& Walk : Walks)
		{
			const FVec3 Start = Model().Places[Walk.Place].Point + FVec3{0, 0, 90.2};
			const double Yaw = Model().Layout.Places[Walk.Place].Yaw;
			const FVec2 Dir = Heading(Yaw);
			int Stretches = 0;
			double Inside = 0.0;
			bool bWasIn = false;
			for (double At = 0.0; At <= Walk.Length; At += 5.0)
			{
				const bool bIn = InDoorway(Leaf, Along(Start, Yaw, At), {Dir.X * 420.0, Dir.Y * 420.0, 0});
				Stretches += bIn && !bWasIn;
				Inside += bIn ? 5.0 : 0.0;
				bWasIn = bIn;
			}
			EXPECT_FALSE(bWasIn) << Leaf.Name << " is still open where the walk ends";
			EXPECT_LE(Stretches, 1) << Leaf.Name << " would open twice";
			if (Stretches == 1)
			{
				EXPECT_GE(Inside, 0.4 * 420.0) << Leaf.Name << " is passed too quickly to open fully";
				bEntered = true;
			}
		}
		if (bEntered)
		{
			Opened.push_back(static_cast<int>(Index));
		}
	}

	ASSERT_EQ(Opened.size(), 4u);
	for (int Index : Opened)
	{
		const FDoorLeaf& Leaf = Model().Leaves[Index];
		const int Place = Model().Layout.Gates[Leaf.Gate].Place;
		EXPECT_TRUE(Place == OldGatePlace || Place == BridgePlace) << Leaf.Name;
		EXPECT_EQ(Leaf.Lane, 0) << Leaf.Name;
	}
}

TEST_F(CampusTest, CanteenPassageIsOpenOnTheGroundFloorAndCoveredAbove)
{
	// The passage's label area in the canteen's own frame, turned about 5.57 degrees from the world's.
	const double C = 0.995279523;
	const double S = 0.097049837;
	for (double W = -23.0; W <= 22.5; W += 1.5)
	{
		for (double V = 3.6; V <= 15.9; V += 1.0)
		{
			const double X = (-916.30069908 + C * W + S * V) * 100.0;
			const double Y = (-354.6574341 - S * W + C * V) * 100.0;
			SCOPED_TRACE("W " + std::to_string(W) + ", V " + std::to_string(V));
			const std::optional<double> Floor = FindGround(Model(), X, Y, 11.1, 32.0, 45.0);
			ASSERT_TRUE(Floor);
			EXPECT_EQ(SegmentBlock(Model(), {X, Y, *Floor + 1.0}, {X, Y, 455.0}), nullptr);
			EXPECT_NE(SegmentBlock(Model(), {X, Y, 470.0}, {X, Y, 1000.0}), nullptr);
		}
	}
}
