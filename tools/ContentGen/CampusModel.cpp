/*
 * Builds the whole campus model from a layout in one pass. BuildCampus copies the layout in first,
 * because AddGate looks its place up there, then derives the place points and appends blocks from
 * the ground up to the gates. Paths and bridges are broken into beams here, while trees, buildings
 * and gates go to the shared builders. All of them append to the same model, and the order of the
 * steps fixes both the block order and the tree numbers. The player start comes last, from the
 * first place.
 */
#include "CampusModel.h"

#include "CampusBuilders.h"

#include <cstdio>

namespace ContentGen
{
	namespace
	{
		std::string Numbered(const char* Prefix, int Index)
		{
			// Indices are padded to two digits, so 7 becomes "07" while 123 keeps all three. A
			// result longer than 63 characters would be cut off.
			char Buffer[64];
			std::snprintf(Buffer, sizeof(Buffer), "%s%02d", Prefix, Index);
			return Buffer;
		}

		// Paths are laid as one box per segment, each reaching half a width past its ends so corners close.
		void AddPath(FCampusModel& Model, const FLayoutPath& Path, EBlockKind Kind, const std::string& Prefix,
					 double Thickness, bool bSolid)
		{
			// Adding one to the index, rather than subtracting one from the unsigned size, keeps a
			// path with no points from wrapping round; a single point also yields no segment.
			for (size_t Index = 0; Index + 1 < Path.Points.size(); ++Index)
			{
				const FVec2 From = Path.Points[Index];
				const FVec2 To = Path.Points[Index + 1];
				const double Span = Length(To - From);
				// Repeated points have no direction and would divide by zero below. The skipped
				// segment's number stays unused, so later names keep their point index.
				if (Span <= 0.0)
				{
					continue;
				}
				const FVec2 Along = (To - From) * (1.0 / Span);
				const FVec2 Reach = Along * (Path.Width * 0.5);
				Model.Blocks.push_back(MakeBeam(Prefix + "_" + std::to_string(Index), Kind, Path.Material, From - Reach,
												To + Reach, Path.Width, Path.Top - Thickness, Path.Top, bSolid));
				if (Path.TreeSpacing <= 0.0)
				{
					continue;
				}
				// This is the unit vector at yaw + 90 from the direction of travel, so TreeOffset
				// is measured from the path's centre line to either side.
				const FVec2 Side{-Along.Y, Along.X};
				// Spacing starts afresh on each segment, half a step in. A 25 m segment with 10 m
				// spacing gets pairs at 5 and 15; 25 is excluded because it is not below the span.
				for (double At = Path.TreeSpacing * 0.5; At < Span; At += Path.TreeSpacing)
				{
					AddTree(Model, From + Along * At + Side * Path.TreeOffset, Path.Top);
					AddTree(Model, From + Along * At - Side * Path.TreeOffset, Path.Top);
				}
			}
		}

		void AddBridge(FCampusModel& Model, const FLayoutBridge& Bridge, int Index)
		{
			const std::string Name = Numbered("Bridge", Index);
			Model.Blocks.push_back(MakeBeam(Name + "_Deck", EBlockKind::Bridge, "BridgeDeck", Bridge.From, Bridge.To,
											Bridge.Width, Bridge.Top - 0.5, Bridge.Top, true));
			const double Span = Length(Bridge.To - Bridge.From);
			const FVec2 Along = (Bridge.To - Bridge.From) * (1.0 / Span);
			// Pulling the rail's centre in by half its 0.2 m thickness sets its outer face flush
			// with the deck edge: on a 3 m deck it sits 1.4 m out and covers 1.3 to 1.5.
			const FVec2 Side = FVec2{-Along.Y, Along.X} * (Bridge.Width * 0.5 - 0.1);
			Model.Blocks.push_back(MakeBeam(Name + "_RailL", EBlockKind::Bridge, "Rail", Bridge.From - Side,
											Bridge.To - Side, 0.2, Bridge.Top, Bridge.Top + 1.05, true));
			Model.Blocks.push_back(MakeBeam(Name + "_RailR", EBlockKind::Bridge, "Rail", Bridge.From + Side,
											Bridge.To + Side, 0.2, Bridge.Top, Bridge.Top + 1.05, true));
		}

		// A place-local offset in cm, turned by the place's yaw, from the place point.
		FVec3 PlaceOffset(const FLayoutPlace& Place, FVec2 LocalOffset)
		{
			// The offset is already in centimetres, so only the place's coordinates are scaled. At
			// yaw 90 an offset of (57, -115) becomes (115, 57).
			const FVec2 World = RotateYaw(LocalOffset, Place.Yaw);
			return {Place.X * 100.0 + World.X, Place.Y * 100.0 + World.Y, Place.Z * 100.0};
		}
	} // namespace

	std::string FBlock::MeshPath() const
	{
		// The mesh name appears twice because an Unreal object path is the package followed by the
		// object inside it, as in /Game/Campus/Blocks/SM_Paving.SM_Paving.
		return "/Game/Campus/" + Folder + "/SM_" + Material + ".SM_" + Material;
	}

	FVec3 FDoorLeaf::Edge() const
	{
		// Heading is a unit vector and Length is in centimetres, so a leaf at unit scale and yaw
		// 90 has its edge 60 cm south of the hinge.
		const FVec2 Reach = Heading(Yaw) * Length();
		return {Hinge.X + Reach.X, Hinge.Y + Reach.Y, Hinge.Z};
	}

	FCampusModel BuildCampus(const FLayout& Layout)
	{
		FCampusModel Model;
		Model.Layout = Layout;
		for (const FLayoutPlace& Place : Layout.Places)
		{
			FPlacePoint Point;
			Point.Point = {Place.X * 100.0, Place.Y * 100.0, Place.Z * 100.0};
			Point.Parking = PlaceOffset(Place, Place.ParkingOffset);
			Point.Fallback = PlaceOffset(Place, {57.0, -115.0});
			Point.RideYaw = Place.Yaw + Place.RideYaw;
			// Points are added in layout order, so an index means the same place in both lists.
			Model.Places.push_back(Point);
		}

		const FLayoutSurface& Ground = Layout.Ground;
		Model.Blocks.push_back(MakeBlock("Ground", EBlockKind::Ground, Ground.Material, Ground.Rect,
										 Ground.Top - Layout.GroundDepth, Ground.Top, true));
		for (size_t Index = 0; Index < Layout.Surfaces.size(); ++Index)
		{
			const FLayoutSurface& Surface = Layout.Surfaces[Index];
			Model.Blocks.push_back(MakeBlock(Numbered("Surface", static_cast<int>(Index)), EBlockKind::Surface,
											 Surface.Material, Surface.Rect, Surface.Top - 0.25, Surface.Top, true));
		}
		for (size_t Index = 0; Index < Layout.Water.size(); ++Index)
		{
			AddPath(Model, Layout.Water[Index], EBlockKind::Water, Numbered("Water", static_cast<int>(Index)), 0.04,
					false);
		}
		for (size_t Index = 0; Index < Layout.Roads.size(); ++Index)
		{
			AddPath(Model, Layout.Roads[Index], EBlockKind::Road, Numbered("Road", static_cast<int>(Index)), 0.25,
					true);
		}
		// Every place stands on a paved pad at its own height, turned to the place's facing.
		for (size_t Index = 0; Index < Layout.Places.size(); ++Index)
		{
			const FLayoutPlace& Place = Layout.Places[Index];
			const double Half = Layout.PlacePadSize * 0.5;
			const FFrameRect Pad{{Place.X, Place.Y}, Place.Yaw, {-Half, -Half}, {Half, Half}};
			Model.Blocks.push_back(MakeBlock(Numbered("PlacePad", static_cast<int>(Index)), EBlockKind::Surface,
											 "Paving", Pad, Place.Z - 0.25, Place.Z, true));
		}
		for (size_t Index = 0; Index < Layout.Bridges.size(); ++Index)
		{
			AddBridge(Model, Layout.Bridges[Index], static_cast<int>(Index));
		}
		for (size_t Index = 0; Index < Layout.Buildings.size(); ++Index)
		{
			AddBuilding(Model, Layout.Buildings[Index], static_cast<int>(Index));
		}
		// Trees along waterways and roads were added earlier and took the lower numbers; these
		// continue from there.
		for (const FLayoutTree& Tree : Layout.Trees)
		{
			AddTree(Model, Tree.At, Ground.Top);
		}
		for (size_t Index = 0; Index < Layout.Gates.size(); ++Index)
		{
			AddGate(Model, Layout.Gates[Index], static_cast<int>(Index));
		}

		// The layout must hold at least one place, since front() on an empty list is undefined.
		const FPlacePoint& Start = Model.Places.front();
		Model.PlayerStart = {Start.Point.X, Start.Point.Y, Start.Point.Z + 90.2};
		Model.PlayerYaw = Layout.Places.front().Yaw;
		return Model;
	}
} // namespace ContentGen
