// The campus as the generator builds it from the layout: box actors, door leaves and the derived place points.
// World centimetres and degrees, engine axes (X east, Y south, Z up). The level file, the guide image and the
// content tests all read this one model.
#pragma once

#include "Layout.h"

#include <string>
#include <vector>

namespace ContentGen
{
	enum class EBlockKind
	{
		Ground,
		Surface,
		Road,
		Water,
		Bridge,
		Building,
		Facade, // windows, doors and roofs: drawn, never collide
		Tree,
		Housing,
	};

	// One box actor: a unit-cube mesh (100 cm, pivot at its centre) scaled to Size and turned by Yaw.
	struct FBlock
	{
		std::string Name;
		EBlockKind Kind = EBlockKind::Surface;
		std::string Folder; // content folder under /Game/Campus
		std::string Material;
		FVec3 Center;
		FVec3 Size;
		double Yaw = 0.0;
		bool bSolid = true;

		double Top() const { return Center.Z + Size.Z * 0.5; }
		double Bottom() const { return Center.Z - Size.Z * 0.5; }
		std::string MeshPath() const;
	};

	// One swing-gate leaf: a static mesh whose pivot is the hinge; at unit scale it reaches 60 cm along local +X.
	struct FDoorLeaf
	{
		std::string Name;
		int Gate = 0;
		int Lane = 0;
		FVec3 Hinge;
		double Yaw = 0.0;
		double ScaleX = 1.0;

		double Length() const { return 60.0 * ScaleX; }
		FVec3 Edge() const; // the free edge at floor level: what the door code measures the doorway from
	};

	struct FPlacePoint
	{
		FVec3 Point;	// place point, cm
		FVec3 Parking;	// parking spot at the place's height, cm
		FVec3 Fallback; // fallback parking spot, cm
		double RideYaw = 0.0;
	};

	struct FCampusModel
	{
		FLayout Layout;
		std::vector<FPlacePoint> Places;
		std::vector<FBlock> Blocks;
		std::vector<FDoorLeaf> Leaves;
		FVec3 PlayerStart;
		double PlayerYaw = 0.0;
	};

	inline constexpr const char* DoorLeafMesh = "SM_SwingWing27";
	inline constexpr const char* DoorLeafPath = "/Game/Campus/Gates/SM_SwingWing27.SM_SwingWing27";

	FCampusModel BuildCampus(const FLayout& Layout);
} // namespace ContentGen
