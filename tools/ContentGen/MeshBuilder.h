// Triangle meshes built in engine space (cm; X forward, Y right, Z up), one primitive per colour.
// Every triangle is kept facing outward; the glTF writer converts axes and winding.
#pragma once

#include "ContentMath.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace ContentGen
{
	struct FMeshPrimitive
	{
		std::array<double, 4> Colour{1, 1, 1, 1}; // linear RGBA
		std::vector<FVec3> Positions;
		std::vector<FVec3> Normals;
		std::vector<uint32_t> Indices;
	};

	struct FMesh
	{
		FMesh(std::string InName, std::string InFolder, bool bInSimpleBox = false)
			: Name(std::move(InName)), Folder(std::move(InFolder)), bSimpleBox(bInSimpleBox)
		{
		}

		std::string Name; // without the SM_ prefix
		std::string Folder;
		bool bSimpleBox = false;			   // collides as its bounding box
		std::deque<FMeshPrimitive> Primitives; // a deque, so a painted primitive stays put while others are added

		// The primitive of that sRGB colour, made on first use.
		FMeshPrimitive& Paint(const std::array<double, 3>& Srgb);

		void AddBox(FMeshPrimitive& Prim, FVec3 Centre, FVec3 Half, FVec3 AxisX = {1, 0, 0}, FVec3 AxisY = {0, 1, 0},
					FVec3 AxisZ = {0, 0, 1});
		// A square bar from one point to another; Up picks its turn about its own length.
		void AddBar(FMeshPrimitive& Prim, FVec3 From, FVec3 To, double Thickness, FVec3 Up = {0, 0, 1});
		void AddCylinder(FMeshPrimitive& Prim, FVec3 Centre, FVec3 Axis, double Radius, double HalfLength,
						 int Segments = 24);
		// An ellipsoid with Radii along the three axes (unit and square to each other), its poles on AxisZ.
		void AddSphere(FMeshPrimitive& Prim, FVec3 Centre, FVec3 Radii, int Rings = 10, int Segments = 16,
					   FVec3 AxisX = {1, 0, 0}, FVec3 AxisY = {0, 1, 0}, FVec3 AxisZ = {0, 0, 1});
	};

	double SrgbToLinear(double Value);

	// Bounds over every primitive, in engine cm.
	void MeshBounds(const FMesh& Mesh, FVec3& Min, FVec3& Max);
} // namespace ContentGen
