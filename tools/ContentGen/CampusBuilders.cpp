#include "CampusBuilders.h"

#include <algorithm>
#include <cmath>

namespace ContentGen
{
	FBlock MakeBlock(const std::string& Name, EBlockKind Kind, const std::string& Material, const FFrameRect& Rect,
					 double Bottom, double Top, bool bSolid)
	{
		// The rectangle need not be centred on its origin, so its midpoint is rotated about that
		// origin to find the box centre.
		const FVec2 LocalCentre = (Rect.Min + Rect.Max) * 0.5;
		const FVec2 Centre = Rect.Origin + RotateYaw(LocalCentre, Rect.Yaw);
		FBlock Block;
		Block.Name = Name;
		Block.Kind = Kind;
		Block.Folder = Kind == EBlockKind::Housing ? "Gates" : "Blocks";
		Block.Material = Material;
		// Multiplying the sum by 50 averages the two heights and converts to centimetres together:
		// 0 m and 2.6 m give a centre at 130 and a size of 260.
		Block.Center = {Centre.X * 100.0, Centre.Y * 100.0, (Bottom + Top) * 50.0};
		Block.Size = {(Rect.Max.X - Rect.Min.X) * 100.0, (Rect.Max.Y - Rect.Min.Y) * 100.0, (Top - Bottom) * 100.0};
		Block.Yaw = Rect.Yaw;
		Block.bSolid = bSolid;
		return Block;
	}

	FBlock MakeBeam(const std::string& Name, EBlockKind Kind, const std::string& Material, FVec2 From, FVec2 To,
					double Width, double Bottom, double Top, bool bSolid)
	{
		const FVec2 Span = To - From;
		// The beam's local X runs from From to To, so the rectangle is the span long in X and
		// Width across in Y, centred on the midpoint.
		const double Yaw = std::atan2(Span.Y, Span.X) * 180.0 / Pi;
		const double Half = Length(Span) * 0.5;
		const FFrameRect Rect{(From + To) * 0.5, Yaw, {-Half, -Width * 0.5}, {Half, Width * 0.5}};
		return MakeBlock(Name, Kind, Material, Rect, Bottom, Top, bSolid);
	}

	void AddTree(FCampusModel& Model, FVec2 At, double Ground)
	{
		// Each tree adds two blocks of kind Tree, so half the count is the next free number: with
		// four such blocks present, the new one is Tree2. The count must be taken before the trunk
		// is added.
		const long Count = std::count_if(Model.Blocks.begin(), Model.Blocks.end(),
										 [](const FBlock& Block) { return Block.Kind == EBlockKind::Tree; });
		const std::string Name = "Tree" + std::to_string(Count / 2);
		Model.Blocks.push_back(MakeBlock(Name + "_Trunk", EBlockKind::Tree, "Trunk",
										 {At, 0.0, {-0.18, -0.18}, {0.18, 0.18}}, Ground, Ground + 2.6, true));
		// Foliage is drawn, not collided with: it hangs above head height.
		Model.Blocks.push_back(MakeBlock(Name + "_Crown", EBlockKind::Tree, "Crown",
										 {At, 45.0 * static_cast<double>(Count % 4), {-1.6, -1.6}, {1.6, 1.6}},
										 Ground + 2.3, Ground + 6.0, false));
	}

	namespace
	{
		// A face of a building rectangle, in the building's frame.
		struct FFace
		{
			FVec2 Start;   // the face's western or northern end
			FVec2 Along;   // unit direction along the face
			FVec2 Outward; // unit normal out of the building
			double Span = 0.0;
		};

		FFace Face(const FFrameRect& Rect, char Side)
		{
			const double Span = SideLength(Rect, Side);
			switch (Side)
			{
				case 'N':
					return {{Rect.Min.X, Rect.Min.Y}, {1, 0}, {0, -1}, Span};
				case 'S':
					return {{Rect.Min.X, Rect.Max.Y}, {1, 0}, {0, 1}, Span};
				case 'W':
					return {{Rect.Min.X, Rect.Min.Y}, {0, 1}, {-1, 0}, Span};
				default:
					return {{Rect.Max.X, Rect.Min.Y}, {0, 1}, {1, 0}, Span};
			}
		}

		// A rectangle laid on a face: from U0 to U1 along it, from V0 to V1 into the building (negative V stands
		// out in front of it).
		FFrameRect FaceRect(const FFrameRect& Building, const FFace& Side, double U0, double U1, double V0, double V1)
		{
			const FVec2 A = Side.Start + Side.Along * U0 - Side.Outward * V0;
			const FVec2 B = Side.Start + Side.Along * U1 - Side.Outward * V1;
			return {Building.Origin,
					Building.Yaw,
					{std::min(A.X, B.X), std::min(A.Y, B.Y)},
					{std::max(A.X, B.X), std::max(A.Y, B.Y)}};
		}

		// A decoration box standing proud of a face: from At − Half to At + Half along it, Out deep.
		FBlock FacePiece(const std::string& Name, const std::string& Material, const FFrameRect& Building,
						 const FFace& Side, double At, double Half, double Out, double Bottom, double Top)
		{
			return MakeBlock(Name, EBlockKind::Facade, Material,
							 FaceRect(Building, Side, At - Half, At + Half, -Out, 0.0), Bottom, Top, false);
		}

		// The building's solid with a hall cut out of its ground storey behind the entrance: the building on both
		// sides of the hall and behind it at full height, the storeys over the hall, the walls round its doorway,
		// and the floor a step up from outside. The pieces stack only over the hall, so that the building's roof
		// and walls are drawn about once, as when it was one box.
		void AddHallStorey(FCampusModel& Model, const FLayoutBuilding& Building, const FLayoutEntrance& Entrance,
						   const std::string& Name)
		{
			const FLayoutHall& Hall = *Entrance.Hall;
			const FFace Wall = Face(Building.Rect, Entrance.Side);
			const double Depth = DepthBehind(Building.Rect, Entrance.Side);
			const double HallStart = Entrance.At - Hall.Width * 0.5;
			const double HallEnd = Entrance.At + Hall.Width * 0.5;
			const double DoorStart = Entrance.At - Entrance.Width * 0.5;
			const double DoorEnd = Entrance.At + Entrance.Width * 0.5;
			const double Back = HallWallThickness + Hall.Depth;
			const double Ceiling = Hall.Floor + HallClearHeight;
			const auto Add = [&](const std::string& Part, EBlockKind Kind, const std::string& Material, double U0,
								 double U1, double V0, double V1, double Bottom, double Top)
			{
				if (U1 > U0 && V1 > V0)
				{
					Model.Blocks.push_back(MakeBlock(Name + Part, Kind, Material,
													 FaceRect(Building.Rect, Wall, U0, U1, V0, V1), Bottom, Top, true));
				}
			};
			const EBlockKind Solid = EBlockKind::Building;
			const std::string& Walls = Building.Material;
			Add("", Solid, Walls, HallStart, HallEnd, 0.0, Back, Ceiling, Building.Height);
			Add("_Side0", Solid, Walls, 0.0, HallStart, 0.0, Depth, Building.Bottom, Building.Height);
			Add("_Side1", Solid, Walls, HallEnd, Wall.Span, 0.0, Depth, Building.Bottom, Building.Height);
			Add("_HallBack", Solid, Walls, HallStart, HallEnd, Back, Depth, Building.Bottom, Building.Height);
			// The wall that shows through the door, lined in a colour of its own.
			if (!Hall.Material.empty())
			{
				Model.Blocks.push_back(MakeBlock(Name + "_HallLining", EBlockKind::Facade, Hall.Material,
												 FaceRect(Building.Rect, Wall, HallStart, HallEnd, Back - 0.05, Back),
												 Hall.Floor, Ceiling, false));
			}
			Add("_HallFront0", Solid, Walls, HallStart, DoorStart, 0.0, HallWallThickness, Building.Bottom, Ceiling);
			Add("_HallFront1", Solid, Walls, DoorEnd, HallEnd, 0.0, HallWallThickness, Building.Bottom, Ceiling);
			Add("_DoorLintel", Solid, Walls, DoorStart, DoorEnd, 0.0, HallWallThickness, Building.Bottom + DoorwayTop,
				Ceiling);
			// Two slabs, so that no floor face lies in the plane of the front wall's face. The hall's is as thin as
			// any paved surface, hidden all round by the walls and the doorstep, which stands on the ground.
			Add("_HallFloor", EBlockKind::Surface, "Paving", HallStart, HallEnd, HallWallThickness, Back,
				Hall.Floor - 0.25, Hall.Floor);
			Add("_DoorStep", EBlockKind::Surface, "Paving", DoorStart, DoorEnd, 0.0, HallWallThickness, Building.Bottom,
				Hall.Floor);
		}

		const FLayoutEntrance* FindHall(const FLayoutBuilding& Building)
		{
			for (const FLayoutEntrance& Entrance : Building.Entrances)
			{
				if (Entrance.Hall)
				{
					return &Entrance;
				}
			}
			return nullptr;
		}
	} // namespace

	void AddBuilding(FCampusModel& Model, const FLayoutBuilding& Building, int Index)
	{
		const std::string Name = "Building" + std::to_string(Index);
		const FFrameRect& Rect = Building.Rect;
		const FLayoutEntrance* HallEntrance = FindHall(Building);
		if (HallEntrance)
		{
			AddHallStorey(Model, Building, *HallEntrance, Name);
		}
		else
		{
			Model.Blocks.push_back(
				MakeBlock(Name, EBlockKind::Building, Building.Material, Rect, Building.Bottom, Building.Height, true));
		}
		FFrameRect Roof = Rect;
		Roof.Min = Roof.Min + FVec2{0.3, 0.3};
		Roof.Max = Roof.Max - FVec2{0.3, 0.3};
		Model.Blocks.push_back(
			MakeBlock(Name + "_Roof", EBlockKind::Facade, "Roof", Roof, Building.Height, Building.Height + 0.4, false));

		// Window bands, one per storey, on every face long enough to carry one; a band across an open doorway
		// leaves a gap for it.
		int Band = 0;
		for (char Side : {'N', 'S', 'W', 'E'})
		{
			const FFace Wall = Face(Rect, Side);
			if (Wall.Span < 3.0)
			{
				continue;
			}
			const bool bHallSide = HallEntrance && HallEntrance->Side == Side;
			const double GapStart = bHallSide ? HallEntrance->At - HallEntrance->Width * 0.5 - 0.3 : 0.0;
			const double GapEnd = bHallSide ? HallEntrance->At + HallEntrance->Width * 0.5 + 0.3 : 0.0;
			for (double Sill = Building.Bottom + 1.1; Sill + 1.5 <= Building.Height - 0.5; Sill += 3.6)
			{
				const auto AddBand = [&](double From, double To)
				{
					if (To > From)
					{
						Model.Blocks.push_back(FacePiece(Name + "_Windows" + std::to_string(Band++), "Glass", Rect,
														 Wall, (From + To) * 0.5, (To - From) * 0.5, 0.08, Sill,
														 Sill + 1.5));
					}
				};
				if (bHallSide && Sill < Building.Bottom + DoorwayTop)
				{
					AddBand(1.0, GapStart);
					AddBand(GapEnd, Wall.Span - 1.0);
				}
				else
				{
					AddBand(1.0, Wall.Span - 1.0);
				}
			}
		}
		for (size_t Door = 0; Door < Building.Entrances.size(); ++Door)
		{
			const FLayoutEntrance& Entrance = Building.Entrances[Door];
			const FFace Wall = Face(Rect, Entrance.Side);
			const std::string DoorName = Name + "_Entrance" + std::to_string(Door);
			const double Half = Entrance.Width * 0.5;
			// A hall's doorway stands open; other entrances are a closed door on the wall.
			if (!Entrance.Hall)
			{
				Model.Blocks.push_back(FacePiece(DoorName, "Door", Rect, Wall, Entrance.At, Half, 0.12, Building.Bottom,
												 Building.Bottom + 2.6));
			}
			Model.Blocks.push_back(FacePiece(DoorName + "_Canopy", "Canopy", Rect, Wall, Entrance.At, Half + 0.6, 1.6,
											 Building.Bottom + DoorwayTop, Building.Bottom + DoorwayTop + 0.3));
		}
	}
} // namespace ContentGen
