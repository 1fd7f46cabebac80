#include "CampusBuilders.h"

#include <cmath>

namespace ContentGen
{
	// A swing gate across the walk ahead of its place: a row of lanes, each closed by two leaves hinged on the
	// housings beside it, and an open passage for rides on the side where the place's ride parks. The place's
	// own lane lies on its walking line, next to the passage, so walking straight on goes through that lane.
	void AddGate(FCampusModel& Model, const FLayoutGate& Gate, int Index)
	{
		const FLayoutPlace& Place = Model.Layout.Places[Gate.Place];
		const std::string Name = "Gate" + std::to_string(Gate.Place);
		const FVec2 Forward = Heading(Place.Yaw);
		const FVec2 Right = RightOf(Place.Yaw);
		const double RideSide = Place.ParkingOffset.Y < 0.0 ? -1.0 : 1.0;
		const double Pitch = Gate.LaneWidth + Gate.HousingWidth;
		const FVec2 Line = FVec2{Place.X, Place.Y} + Forward * Gate.Ahead;
		const double Floor = Place.Z;

		auto Across = [&](double Lateral)
		{
			return Line + Right * Lateral;
		};
		auto Pillar = [&](const std::string& PieceName, double Lateral, double Width, double Height)
		{
			const FFrameRect Rect{Across(Lateral),
								  Place.Yaw,
								  {-Gate.HousingDepth * 0.5, -Width * 0.5},
								  {Gate.HousingDepth * 0.5, Width * 0.5}};
			Model.Blocks.push_back(
				MakeBlock(PieceName, EBlockKind::Housing, "GateHousing", Rect, Floor, Floor + Height, true));
		};

		for (int Housing = 0; Housing <= Gate.Lanes; ++Housing)
		{
			const double Lateral = -RideSide * (Housing - 0.5) * Pitch;
			Pillar(Name + "_Housing" + std::to_string(Housing), Lateral, Gate.HousingWidth, 1.0);
		}
		// The far post of the ride passage.
		const double PassageEnd = RideSide * (0.5 * Pitch + Gate.HousingWidth * 0.5 + Gate.RidePassage + 0.2);
		Pillar(Name + "_PassagePost", PassageEnd, 0.4, 1.2);

		const double LeafLength = Gate.LaneWidth * 0.5 - 0.02;
		for (int Lane = 0; Lane < Gate.Lanes; ++Lane)
		{
			const double Centre = -RideSide * Lane * Pitch;
			for (int Side = 0; Side < 2; ++Side)
			{
				// Each leaf reaches from its housing's face toward the lane's centre.
				const double Sign = Side == 0 ? -1.0 : 1.0;
				const FVec2 Hinge = Across(Centre + Sign * Gate.LaneWidth * 0.5);
				FDoorLeaf Leaf;
				Leaf.Name = Name + "_Lane" + std::to_string(Lane) + "_Leaf" + std::to_string(Side);
				Leaf.Gate = Index;
				Leaf.Lane = Lane;
				Leaf.Hinge = {Hinge.X * 100.0, Hinge.Y * 100.0, Floor * 100.0};
				Leaf.Yaw = std::remainder(Place.Yaw + (Side == 0 ? 90.0 : -90.0), 360.0);
				Leaf.ScaleX = LeafLength * 100.0 / 60.0;
				Model.Leaves.push_back(Leaf);
			}
		}
	}
} // namespace ContentGen
