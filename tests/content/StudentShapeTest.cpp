// The student's head and shoulders as they are seen: the eyes show on the face and stay inside the head's outline
// from the front, the side and above; the shoulders run into the arms without standing proud of the torso.
#include "PartMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

using namespace ContentGen;

namespace
{
	// The shoulder joint the upper arm hangs from, in the body's frame (the pelvis).
	const FVec3 ShoulderJoint{0, 32.05, 38.2};

	const FMesh& Part(const std::vector<FMesh>& Meshes, const std::string& Name)
	{
		return *std::find_if(Meshes.begin(), Meshes.end(), [&](const FMesh& Mesh) { return Mesh.Name == Name; });
	}

	double Axis(FVec3 P, int Index)
	{
		return Index == 0 ? P.X : (Index == 1 ? P.Y : P.Z);
	}

	template <typename FEach>
	void ForEachTriangle(const FMesh& Mesh, FEach&& Each)
	{
		for (const FMeshPrimitive& Prim : Mesh.Primitives)
		{
			for (size_t I = 0; I + 2 < Prim.Indices.size(); I += 3)
			{
				Each(std::array<FVec3, 3>{Prim.Positions[Prim.Indices[I]], Prim.Positions[Prim.Indices[I + 1]],
										  Prim.Positions[Prim.Indices[I + 2]]});
			}
		}
	}

	// Whether the point lies inside the mesh's outline seen along the axis Along.
	bool InsideOutline(const FMesh& Mesh, FVec3 Point, int Along)
	{
		const int U = (Along + 1) % 3;
		const int V = (Along + 2) % 3;
		bool bInside = false;
		ForEachTriangle(Mesh,
						[&](const std::array<FVec3, 3>& T)
						{
							double Sign[3];
							for (int E = 0; E < 3; ++E)
							{
								const FVec3 A = T[E];
								const FVec3 B = T[(E + 1) % 3];
								Sign[E] = (Axis(B, U) - Axis(A, U)) * (Axis(Point, V) - Axis(A, V)) -
										  (Axis(B, V) - Axis(A, V)) * (Axis(Point, U) - Axis(A, U));
							}
							bInside |= (Sign[0] >= 0 && Sign[1] >= 0 && Sign[2] >= 0) ||
									   (Sign[0] <= 0 && Sign[1] <= 0 && Sign[2] <= 0);
						});
		return bInside;
	}

	// The frontmost point of the mesh on the line through (Y, Z) along X.
	double FrontAt(const FMesh& Mesh, double Y, double Z)
	{
		double Front = -std::numeric_limits<double>::infinity();
		ForEachTriangle(Mesh,
						[&](const std::array<FVec3, 3>& T)
						{
							const FVec3 E1 = T[1] - T[0];
							const FVec3 E2 = T[2] - T[0];
							const double Det = E1.Y * E2.Z - E1.Z * E2.Y;
							if (std::abs(Det) < 1e-12)
							{
								return;
							}
							const double B1 = ((Y - T[0].Y) * E2.Z - (Z - T[0].Z) * E2.Y) / Det;
							const double B2 = (E1.Y * (Z - T[0].Z) - E1.Z * (Y - T[0].Y)) / Det;
							if (B1 >= 0 && B2 >= 0 && B1 + B2 <= 1)
							{
								Front = std::max(Front, T[0].X + E1.X * B1 + E2.X * B2);
							}
						});
		return Front;
	}

	// How far the mesh reaches along the axis Up where it crosses the plane on which axis Across has Value.
	double ReachAt(const FMesh& Mesh, int Across, double Value, int Up)
	{
		double Reach = -std::numeric_limits<double>::infinity();
		ForEachTriangle(Mesh,
						[&](const std::array<FVec3, 3>& T)
						{
							for (int E = 0; E < 3; ++E)
							{
								const FVec3 A = T[E];
								const FVec3 B = T[(E + 1) % 3];
								const double DA = Axis(A, Across) - Value;
								const double DB = Axis(B, Across) - Value;
								if (DA * DB > 0.0 || DA == DB)
								{
									continue;
								}
								Reach = std::max(Reach, Axis(A + (B - A) * (DA / (DA - DB)), Up));
							}
						});
		return Reach;
	}
} // namespace

TEST(StudentShape, EyesShowOnTheFaceInsideTheHeadsOutlineFromEverySide)
{
	const std::vector<FMesh> People = BuildStudentMeshes();
	const FMesh& Head = Part(People, "StudentHead");
	const FMesh& Eyes = Part(People, "StudentEyes");
	for (const FMeshPrimitive& Prim : Eyes.Primitives)
	{
		for (const FVec3& Point : Prim.Positions)
		{
			// Seen from the front or back, from either side, and from above or below.
			for (int Along : {0, 1, 2})
			{
				ASSERT_TRUE(InsideOutline(Head, Point, Along))
					<< "an eye stands out of the head at " << Point.X << ", " << Point.Y << ", " << Point.Z
					<< " seen along axis " << Along;
			}
		}
	}
	// Each eye's middle stands in front of the face, so it shows.
	for (double Side : {-1.0, 1.0})
	{
		FVec3 Front{-1e9, 0, 0};
		for (const FMeshPrimitive& Prim : Eyes.Primitives)
		{
			for (const FVec3& Point : Prim.Positions)
			{
				Front = Point.Y * Side > 0 && Point.X > Front.X ? Point : Front;
			}
		}
		EXPECT_GT(Front.X, FrontAt(Head, Front.Y, Front.Z) + 0.1) << "the eye is sunk into the face";
	}
}

TEST(StudentShape, ShouldersRunLevelIntoTheArmsWithoutABulge)
{
	const std::vector<FMesh> People = BuildStudentMeshes();
	const FMesh& Body = Part(People, "StudentBody");
	FVec3 ArmMin, ArmMax;
	MeshBounds(Part(People, "StudentArmR"), ArmMin, ArmMax);
	const double ArmTop = ShoulderJoint.Z + ArmMax.Z;
	// Seen from the front, the shoulder line never rises on its way out from the neck to the joint, where it
	// meets the upper arm's round top.
	double Previous = ReachAt(Body, 1, 6.0, 2);
	for (double Y = 6.0; Y <= ShoulderJoint.Y; Y += 0.25)
	{
		const double Top = ReachAt(Body, 1, Y, 2);
		ASSERT_LE(Top, Previous + 1e-6) << "the shoulder rises " << Y << " cm out";
		Previous = Top;
	}
	EXPECT_NEAR(ReachAt(Body, 1, ShoulderJoint.Y, 2), ArmTop, 0.5);
	// Seen from above, the shoulder narrows to the arm's width at the joint.
	EXPECT_LE(ReachAt(Body, 1, ShoulderJoint.Y, 0), ArmMax.X + 0.5);
	EXPECT_LE(ReachAt(Body, 1, 24.0, 0), ReachAt(Body, 1, 0.0, 0)) << "the shoulders stand out of the torso";
}
