// The halls of the four canteens, on the generated campus: room to stand and turn round inside, and a way in from
// the arrival point that the student walks with one step up, a step too high for a ride's look-ahead.
#include "CampusFixture.h"
#include "CampusGeometry.h"

#include <cmath>

using namespace ContentGen;
using namespace CampusGeometry;

namespace
{
	constexpr int Canteens[] = {17, 18, 19, 20};
	// The student's capsule, standing height and walking step; the ride's look-ahead refuses ground further than
	// its step from the rider's feet.
	constexpr double CapsuleRadius = 31.0;
	constexpr double CapsuleHalfHeight = 88.0;
	constexpr double StandingHeight = 90.2;
	constexpr double WalkingStep = 32.0;
	constexpr double RideStep = 23.0;
	// Where the way in turns towards the door: this far out in front of it.
	constexpr double DoorApproach = 250.0;
	// A canteen's own door is in sight of its arrival point.
	constexpr double DoorReach = 4000.0;

	struct FHall
	{
		const FBlock* Floor = nullptr;
		FVec3 Door;	   // the middle of the doorstep, on its top
		FVec3 Outward; // level, out through the door
	};

	const FBlock* FindBlock(const FCampusModel& Model, const std::string& Name)
	{
		for (const FBlock& Block : Model.Blocks)
		{
			if (Block.Name == Name)
			{
				return &Block;
			}
		}
		return nullptr;
	}

	// The hall nearest the place, found by its floor; its doorstep shares the building's name. No hall when the
	// nearest door is out of the place's reach.
	FHall FindHall(const FCampusModel& Model, FVec3 Place)
	{
		const std::string Suffix = "_HallFloor";
		FHall Hall;
		for (const FBlock& Block : Model.Blocks)
		{
			const bool bFloor = Block.Name.size() > Suffix.size() &&
								Block.Name.compare(Block.Name.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
			if (bFloor && (!Hall.Floor || Length(Block.Center - Place) < Length(Hall.Floor->Center - Place)))
			{
				Hall.Floor = &Block;
			}
		}
		if (!Hall.Floor)
		{
			return Hall;
		}
		const std::string Building = Hall.Floor->Name.substr(0, Hall.Floor->Name.size() - Suffix.size());
		const FBlock* Step = FindBlock(Model, Building + "_DoorStep");
		if (!Step || Length(Step->Center - Place) > DoorReach)
		{
			Hall.Floor = nullptr;
			return Hall;
		}
		Hall.Door = {Step->Center.X, Step->Center.Y, Step->Top()};
		const FVec3 Out = Step->Center - Hall.Floor->Center;
		Hall.Outward = Normalise({Out.X, Out.Y, 0.0});
		return Hall;
	}

	struct FWalk
	{
		std::string Fault; // empty when the capsule stands clear on ground all the way
		double HighestRise = 0.0;
		double SteepestStep = 0.0;
		double EndGround = 0.0;
	};

	// Walks the standing capsule along the route, its ground found within a walking step of the last, sampled
	// every 5 cm.
	FWalk WalkRoute(const FCampusModel& Model, const std::vector<FVec3>& Route)
	{
		FWalk Walk;
		std::optional<double> Ground = FindGround(Model, Route[0].X, Route[0].Y, Route[0].Z, WalkingStep, 45.0);
		for (size_t Leg = 0; Leg + 1 < Route.size() && Walk.Fault.empty(); ++Leg)
		{
			const FVec3 From = Route[Leg];
			const FVec3 To = Route[Leg + 1];
			const int Samples = std::max(1, static_cast<int>(std::ceil(Length(To - From) / 5.0)));
			for (int Index = 0; Index <= Samples && Walk.Fault.empty(); ++Index)
			{
				const FVec3 P = From + (To - From) * (Index / double(Samples));
				const std::optional<double> Next =
					Ground ? FindGround(Model, P.X, P.Y, *Ground, WalkingStep, 45.0) : std::nullopt;
				const std::string Where = std::to_string(Length(P - Route[0]) / 100.0) + " m from the arrival point";
				if (!Next)
				{
					Walk.Fault = "no ground within a step, " + Where;
					break;
				}
				Walk.HighestRise = std::max(Walk.HighestRise, *Next - *Ground);
				Walk.SteepestStep = std::max(Walk.SteepestStep, std::abs(*Next - *Ground));
				Ground = Next;
				if (const FBlock* Hit = CapsuleOverlap(Model, {P.X, P.Y, *Ground + StandingHeight}, CapsuleRadius,
													   CapsuleHalfHeight, *Ground + WalkingStep))
				{
					Walk.Fault = Hit->Name + " blocks the way, " + Where;
				}
			}
		}
		Walk.EndGround = Ground.value_or(0.0);
		return Walk;
	}
} // namespace

TEST_F(CampusTest, CanteenHallsHaveRoomToStandAndTurnRound)
{
	for (int Place : Canteens)
	{
		SCOPED_TRACE("place " + std::to_string(Place));
		const FHall Hall = FindHall(Model(), Model().Places[Place].Point);
		ASSERT_NE(Hall.Floor, nullptr) << "no hall near the canteen's arrival point";
		const FBlock& Floor = *Hall.Floor;
		EXPECT_GE(std::min(Floor.Size.X, Floor.Size.Y), 500.0);
		// Anywhere on the floor the student stands clear: the hall is open room, not a passage.
		const double Inset = CapsuleRadius + 4.0;
		for (double X = -Floor.Size.X * 0.5 + Inset; X <= Floor.Size.X * 0.5 - Inset; X += 50.0)
		{
			for (double Y = -Floor.Size.Y * 0.5 + Inset; Y <= Floor.Size.Y * 0.5 - Inset; Y += 50.0)
			{
				const FVec2 At = FVec2{Floor.Center.X, Floor.Center.Y} + RotateYaw({X, Y}, Floor.Yaw);
				const std::optional<double> Ground = FindGround(Model(), At.X, At.Y, Floor.Top(), 85.0, 170.0);
				ASSERT_TRUE(Ground);
				ASSERT_NEAR(*Ground, Floor.Top(), 1e-6) << "the floor is not the ground at " << X << ", " << Y;
				const FBlock* Hit =
					CapsuleOverlap(Model(), {At.X, At.Y, *Ground + StandingHeight}, CapsuleRadius, CapsuleHalfHeight);
				ASSERT_EQ(Hit, nullptr) << NameOf(Hit) << " stands in the hall at " << X << ", " << Y;
			}
		}
	}
}

TEST_F(CampusTest, CanteenHallsAreWalkedIntoFromTheArrivalPointUpOneStepNoRideTakes)
{
	for (int Place : Canteens)
	{
		SCOPED_TRACE("place " + std::to_string(Place));
		const FHall Hall = FindHall(Model(), Model().Places[Place].Point);
		ASSERT_NE(Hall.Floor, nullptr) << "no hall near the canteen's arrival point";
		const FVec3 Centre{Hall.Floor->Center.X, Hall.Floor->Center.Y, Hall.Floor->Top()};
		const std::vector<FVec3> Route = {Model().Places[Place].Point, Hall.Door + Hall.Outward * DoorApproach,
										  Hall.Door, Centre};
		const FWalk In = WalkRoute(Model(), Route);
		ASSERT_EQ(In.Fault, "");
		EXPECT_NEAR(In.EndGround, Hall.Floor->Top(), 1e-6) << "the way in ends on the hall's floor";
		EXPECT_LE(In.SteepestStep, WalkingStep);
		EXPECT_GT(In.HighestRise, RideStep) << "a ride would climb into the hall";
		// The step is at the door: the ground out in front of it is the arrival point's own.
		const FVec3 Front = Hall.Door + Hall.Outward * DoorApproach;
		const std::optional<double> Outside = FindGround(Model(), Front.X, Front.Y, Front.Z, 32.0, 45.0);
		ASSERT_TRUE(Outside);
		EXPECT_NEAR(*Outside, Model().Places[Place].Point.Z, 1e-6);
		EXPECT_GT(Hall.Door.Z - *Outside, RideStep);
		EXPECT_LE(Hall.Door.Z - *Outside, WalkingStep);
	}
}
