/*
 * Builds triangle meshes from boxes, bars, cylinders and ellipsoids, with one primitive for each
 * colour. Paint finds or creates the primitive for a colour, and the shape methods append
 * positions, normals and indices to the primitive they are given. They share two helpers:
 * AddVertex hands out the indices and AddTriangle settles the winding.
 */
#include "MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace ContentGen
{
	namespace
	{
		// Orders the corners so that (B - A) x (C - A) points to Outward's side, so callers may
		// pass them either way round. With A at the origin, B on +X and C on +Y the product is +Z;
		// an Outward of -Z stores A, C, B.
		void AddTriangle(FMeshPrimitive& Prim, uint32_t A, uint32_t B, uint32_t C, FVec3 Outward)
		{
			const FVec3 N = Cross(Prim.Positions[B] - Prim.Positions[A], Prim.Positions[C] - Prim.Positions[A]);
			if (Dot(N, Outward) < 0.0)
			{
				std::swap(B, C);
			}
			Prim.Indices.insert(Prim.Indices.end(), {A, B, C});
		}

		uint32_t AddVertex(FMeshPrimitive& Prim, FVec3 Position, FVec3 Normal)
		{
			Prim.Positions.push_back(Position);
			Prim.Normals.push_back(Normal);
			return static_cast<uint32_t>(Prim.Positions.size() - 1);
		}

		// Any unit vector square to Axis.
		FVec3 Perpendicular(FVec3 Axis)
		{
			// A helper nearly parallel to Axis would give a cross product near zero, so a steep
			// axis takes X instead of Z. The 0.9 limit assumes Axis has unit length.
			const FVec3 Helper = std::abs(Axis.Z) < 0.9 ? FVec3{0, 0, 1} : FVec3{1, 0, 0};
			return Normalise(Cross(Axis, Helper));
		}
	} // namespace

	// The standard sRGB curve, with a straight piece near black; 0.5 becomes about 0.214.
	double SrgbToLinear(double Value)
	{
		return Value <= 0.04045 ? Value / 12.92 : std::pow((Value + 0.055) / 1.055, 2.4);
	}

	FMeshPrimitive& FMesh::Paint(const std::array<double, 3>& Srgb)
	{
		const std::array<double, 4> Linear{SrgbToLinear(Srgb[0]), SrgbToLinear(Srgb[1]), SrgbToLinear(Srgb[2]), 1.0};
		for (FMeshPrimitive& Prim : Primitives)
		{
			// Exact comparison works because equal sRGB input passes through the same arithmetic.
			if (Prim.Colour == Linear)
			{
				return Prim;
			}
		}
		Primitives.push_back({});
		Primitives.back().Colour = Linear;
		return Primitives.back();
	}

	void FMesh::AddBox(FMeshPrimitive& Prim, FVec3 Centre, FVec3 Half, FVec3 AxisX, FVec3 AxisY, FVec3 AxisZ)
	{
		// The axes should be square to each other and the half sizes nonzero, as each face normal
		// is a normalised scaled axis. Faces share no vertices, which keeps edges sharp: 24
		// vertices and 12 triangles a box.
		const FVec3 Axes[3] = {AxisX * Half.X, AxisY * Half.Y, AxisZ * Half.Z};
		for (int Axis = 0; Axis < 3; ++Axis)
		{
			const FVec3 U = Axes[(Axis + 1) % 3];
			const FVec3 V = Axes[(Axis + 2) % 3];
			for (double Sign : {-1.0, 1.0})
			{
				const FVec3 Normal = Normalise(Axes[Axis] * Sign);
				const FVec3 FaceCentre = Centre + Axes[Axis] * Sign;
				const uint32_t A = AddVertex(Prim, FaceCentre - U - V, Normal);
				const uint32_t B = AddVertex(Prim, FaceCentre + U - V, Normal);
				const uint32_t C = AddVertex(Prim, FaceCentre + U + V, Normal);
				const uint32_t D = AddVertex(Prim, FaceCentre - U + V, Normal);
				AddTriangle(Prim, A, B, C, Normal);
				AddTriangle(Prim, A, C, D, Normal);
			}
		}
	}

	void FMesh::AddBar(FMeshPrimitive& Prim, FVec3 From, FVec3 To, double Thickness, FVec3 Up)
	{
		const FVec3 Along = Normalise(To - From);
		FVec3 Side = Cross(Up, Along);
		// A vertical bar with a vertical Up has no cross product to use, so any perpendicular
		// serves. From and To must differ for Along to exist.
		Side = Length(Side) < 1e-6 ? Perpendicular(Along) : Normalise(Side);
		const FVec3 Top = Cross(Along, Side);
		AddBox(Prim, (From + To) * 0.5, {Length(To - From) * 0.5, Thickness * 0.5, Thickness * 0.5}, Along, Side, Top);
	}

	void FMesh::AddCylinder(FMeshPrimitive& Prim, FVec3 Centre, FVec3 Axis, double Radius, double HalfLength,
							int Segments)
	{
		Axis = Normalise(Axis);
		const FVec3 U = Perpendicular(Axis);
		const FVec3 V = Cross(Axis, U);
		for (double Sign : {-1.0, 1.0})
		{
			const FVec3 CapNormal = Axis * Sign;
			const FVec3 CapCentre = Centre + Axis * (HalfLength * Sign);
			const uint32_t Middle = AddVertex(Prim, CapCentre, CapNormal);
			// Taken after the centre vertex is added, so it is the first rim vertex.
			const uint32_t First = static_cast<uint32_t>(Prim.Positions.size());
			for (int Step = 0; Step < Segments; ++Step)
			{
				const double Angle = 2.0 * Pi * Step / Segments;
				AddVertex(Prim, CapCentre + U * (Radius * std::cos(Angle)) + V * (Radius * std::sin(Angle)), CapNormal);
			}
			for (int Step = 0; Step < Segments; ++Step)
			{
				// The remainder closes the ring: with 12 segments, step 11 joins vertex 11 to
				// vertex 0.
				AddTriangle(Prim, Middle, First + Step, First + (Step + 1) % Segments, CapNormal);
			}
		}
		// The wall repeats the rim positions because its normals point outward, not along the
		// axis. Each step adds a lower and then an upper vertex, hence the factor 2 below.
		const uint32_t First = static_cast<uint32_t>(Prim.Positions.size());
		for (int Step = 0; Step < Segments; ++Step)
		{
			const double Angle = 2.0 * Pi * Step / Segments;
			const FVec3 Radial = U * std::cos(Angle) + V * std::sin(Angle);
			AddVertex(Prim, Centre + Radial * Radius - Axis * HalfLength, Radial);
			AddVertex(Prim, Centre + Radial * Radius + Axis * HalfLength, Radial);
		}
		for (int Step = 0; Step < Segments; ++Step)
		{
			const uint32_t A = First + 2 * Step;
			const uint32_t B = First + 2 * ((Step + 1) % Segments);
			const double Angle = 2.0 * Pi * (Step + 0.5) / Segments;
			const FVec3 Out = U * std::cos(Angle) + V * std::sin(Angle);
			AddTriangle(Prim, A, B, B + 1, Out);
			AddTriangle(Prim, A, B + 1, A + 1, Out);
		}
	}

	void FMesh::AddSphere(FMeshPrimitive& Prim, FVec3 Centre, FVec3 Radii, int Rings, int Segments, FVec3 AxisX,
						  FVec3 AxisY, FVec3 AxisZ)
	{
		const auto Turn = [&](FVec3 Local)
		{
			return AxisX * Local.X + AxisY * Local.Y + AxisZ * Local.Z;
		};
		const uint32_t First = static_cast<uint32_t>(Prim.Positions.size());
		for (int Ring = 0; Ring <= Rings; ++Ring)
		{
			const double Polar = Pi * Ring / Rings;
			// Runs one step past the circle, so the seam column is stored twice and rows need no
			// wrap-around: 8 rings and 12 segments give 9 x 13 = 117 vertices.
			for (int Step = 0; Step <= Segments; ++Step)
			{
				const double Angle = 2.0 * Pi * Step / Segments;
				const FVec3 Unit{std::sin(Polar) * std::cos(Angle), std::sin(Polar) * std::sin(Angle), std::cos(Polar)};
				const FVec3 Point = Turn({Unit.X * Radii.X, Unit.Y * Radii.Y, Unit.Z * Radii.Z});
				// Dividing by the radii, not multiplying, keeps normals square to a stretched
				// surface; no radius may be zero.
				const FVec3 Normal = Normalise(Turn({Unit.X / Radii.X, Unit.Y / Radii.Y, Unit.Z / Radii.Z}));
				AddVertex(Prim, Centre + Point, Normal);
			}
		}
		const uint32_t Row = static_cast<uint32_t>(Segments + 1);
		for (int Ring = 0; Ring < Rings; ++Ring)
		{
			for (int Step = 0; Step < Segments; ++Step)
			{
				const uint32_t A = First + Ring * Row + Step;
				const uint32_t B = A + Row;
				const FVec3 Out = Normalise((Prim.Positions[A] + Prim.Positions[B + 1]) * 0.5 - Centre);
				// At either pole a whole row falls on one point, so one triangle of each quad
				// there would have no area and is left out.
				if (Ring > 0)
				{
					AddTriangle(Prim, A, A + 1, B + 1, Out);
				}
				if (Ring + 1 < Rings)
				{
					AddTriangle(Prim, A, B + 1, B, Out);
				}
			}
		}
	}

	void MeshBounds(const FMesh& Mesh, FVec3& Min, FVec3& Max)
	{
		// A mesh without vertices keeps these values, leaving Min above Max.
		Min = {1e30, 1e30, 1e30};
		Max = {-1e30, -1e30, -1e30};
		for (const FMeshPrimitive& Prim : Mesh.Primitives)
		{
			for (const FVec3& P : Prim.Positions)
			{
				Min = {std::min(Min.X, P.X), std::min(Min.Y, P.Y), std::min(Min.Z, P.Z)};
				Max = {std::max(Max.X, P.X), std::max(Max.Y, P.Y), std::max(Max.Z, P.Z)};
			}
		}
	}
} // namespace ContentGen
