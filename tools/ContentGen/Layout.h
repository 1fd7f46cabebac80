// The editable campus layout (content/Layout/Campus.json), read into plain records. Metres and degrees, world axes:
// +X east, +Y south, yaw turning +X toward +Y. content/README.md documents the file.
#pragma once

#include "ContentMath.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ContentGen
{
	struct FLayoutPlace
	{
		std::string Name;
		double X = 0.0;
		double Y = 0.0;
		double Z = 0.0;
		double Yaw = 0.0;
		bool bCycle = false;
		double RideYaw = 0.0;
		FVec2 ParkingOffset{74.0, 115.0}; // cm, place-local: x along the facing, y to its right
	};

	// A rectangle in a frame turned by Yaw about Origin; Min and Max are frame-local.
	struct FFrameRect
	{
		FVec2 Origin;
		double Yaw = 0.0;
		FVec2 Min;
		FVec2 Max;
	};

	// The length of one side of a rectangle (N and S run along its X) and its depth behind that side.
	inline double SideLength(const FFrameRect& Rect, char Side)
	{
		return Side == 'N' || Side == 'S' ? Rect.Max.X - Rect.Min.X : Rect.Max.Y - Rect.Min.Y;
	}
	inline double DepthBehind(const FFrameRect& Rect, char Side)
	{
		return Side == 'N' || Side == 'S' ? Rect.Max.Y - Rect.Min.Y : Rect.Max.X - Rect.Min.X;
	}

	struct FLayoutSurface
	{
		std::string Name;
		FFrameRect Rect;
		double Top = 0.0;
		std::string Material;
	};

	// A ground-floor hall behind an entrance, open to walk into. Its floor is a step up from the ground outside:
	// higher than a ride's look-ahead lets it climb (23 cm), no higher than the student's walking step (32 cm).
	struct FLayoutHall
	{
		double Width = 0.0;	  // along the side, centred on the entrance
		double Depth = 0.0;	  // into the building, behind the front wall
		double Floor = 0.0;	  // top of the hall's floor
		std::string Material; // of its back wall, seen through the door; the building's own when empty
	};

	// Walls around a hall, the clear height over its floor and the top of its doorway above the building's bottom
	// (the entrance canopy sits on it).
	inline constexpr double HallWallThickness = 0.4;
	inline constexpr double HallClearHeight = 4.1;
	inline constexpr double DoorwayTop = 2.9;

	struct FLayoutEntrance
	{
		char Side = 'N'; // N, S, E or W of the building's own frame (N is local -Y)
		double At = 0.0; // centre along that side, from the side's western or northern end
		double Width = 2.0;
		std::optional<FLayoutHall> Hall;
	};

	struct FLayoutBuilding
	{
		std::string Name;
		FFrameRect Rect;
		double Bottom = 0.0; // above 0 for an upper storey over a passage
		double Height = 10.0;
		std::string Material;
		std::vector<FLayoutEntrance> Entrances;
	};

	struct FLayoutPath
	{
		std::string Name;
		std::vector<FVec2> Points;
		double Width = 6.0;
		double Top = 0.0;
		std::string Material;
		double TreeSpacing = 0.0; // 0: no trees
		double TreeOffset = 0.0;  // from the centre line, on both sides
	};

	struct FLayoutBridge
	{
		std::string Name;
		FVec2 From;
		FVec2 To;
		double Width = 5.0;
		double Top = 0.0;
	};

	struct FLayoutGate
	{
		int Place = 0;
		double Ahead = 4.5; // gate line distance ahead of the place point, along its facing
		int Lanes = 3;		// walking lanes, two leaves each; the place's own lane is the first beside the ride passage
		double LaneWidth = 1.1;	   // clear width between two housings
		double HousingWidth = 0.3; // across the walk
		double HousingDepth = 1.2; // along the walk
		double RidePassage = 2.6;  // open passage for rides on the side where the place's ride parks
	};

	struct FLayoutTree
	{
		FVec2 At;
	};

	struct FLayout
	{
		std::vector<FLayoutPlace> Places;
		std::map<std::string, std::array<double, 3>> Materials; // sRGB 0..1
		FLayoutSurface Ground;
		double GroundDepth = 0.5;
		std::vector<FLayoutSurface> Surfaces;
		std::vector<FLayoutBuilding> Buildings;
		std::vector<FLayoutPath> Roads;
		std::vector<FLayoutPath> Water;
		std::vector<FLayoutBridge> Bridges;
		std::vector<FLayoutGate> Gates;
		std::vector<FLayoutTree> Trees;
		double PlacePadSize = 12.0;
		std::string MapCredit;
	};

	// Materials the generated pieces use by name (place pads, facades, trees, bridges, gates): every layout has them.
	inline constexpr const char* BuiltInMaterials[] = {"Paving", "Roof",  "Glass",		"Door", "Canopy",
													   "Trunk",	 "Crown", "BridgeDeck", "Rail", "GateHousing"};

	// Reads and checks the layout; on failure returns nothing and says why in Error.
	std::optional<FLayout> LoadLayout(const std::string& Path, std::string& Error);
	std::optional<FLayout> ParseLayout(const std::string& Text, std::string& Error);
} // namespace ContentGen
