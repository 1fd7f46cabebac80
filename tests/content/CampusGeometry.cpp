/*
 * Answers ground, overlap, line and sweep queries by walking the model's block list and turning
 * each query point into a block's own frame, where the turned box becomes axis-aligned. The ground
 * query compares the whole list, while the overlap and line queries stop at the first match in
 * list order, which need not be the nearest block. Sweeps are repeated overlap tests, and the
 * doorway test uses only the leaf. Returned block pointers point into the model's own list, so
 * they last only as long as that list is unchanged.
 */
#include "CampusGeometry.h"

#include <algorithm>
#include <cmath>

namespace CampusGeometry
{
	namespace
	{
		// A point in the block's own frame, relative to its centre.
		FVec3 Local(const FBlock& Block, FVec3 Point)
		{
			const FVec3 D = Point - Block.Center;
			const double C = std::cos(ContentGen::Radians(Block.Yaw));
			const double S = std::sin(ContentGen::Radians(Block.Yaw));
			// Turns by minus the yaw; at yaw 90 an offset of (0, 5) becomes (5, 0). Height is
			// unaffected.
			return {D.X * C + D.Y * S, -D.X * S + D.Y * C, D.Z};
		}

		// Points on an edge that two blocks share belong to both, whatever the rounding of their centres.
		bool Contains2D(const FBlock& Block, double X, double Y)
		{
			const FVec3 P = Local(Block, {X, Y, Block.Center.Z});
			return std::abs(P.X) <= Block.Size.X * 0.5 + 1e-6 && std::abs(P.Y) <= Block.Size.Y * 0.5 + 1e-6;
		}

		// Distance from a point in block-local space to the box.
		double BoxDistance(const FBlock& Block, FVec3 P)
		{
			const double DX = std::max(std::abs(P.X) - Block.Size.X * 0.5, 0.0);
			const double DY = std::max(std::abs(P.Y) - Block.Size.Y * 0.5, 0.0);
			const double DZ = std::max(std::abs(P.Z) - Block.Size.Z * 0.5, 0.0);
			return std::sqrt(DX * DX + DY * DY + DZ * DZ);
		}
	} // namespace

	std::string NameOf(const FBlock* Block)
	{
		return Block ? Block->Name : std::string("nothing");
	}

	std::optional<double> FindGround(const FCampusModel& Model, double X, double Y, double Z, double Above,
									 double Below)
	{
		std::optional<double> Best;
		for (const FBlock& Block : Model.Blocks)
		{
			const double Top = Block.Top();
			// A top above the window is skipped without hiding lower ones: at Z 20 with Above 85,
			// a top at 200 is ignored and a floor at 10 still counts.
			if (!Block.bSolid || Top > Z + Above || Top < Z - Below || !Contains2D(Block, X, Y))
			{
				continue;
			}
			if (!Best || Top > *Best)
			{
				Best = Top;
			}
		}
		return Best;
	}

	const FBlock* CapsuleOverlap(const FCampusModel& Model, FVec3 Centre, double Radius, double HalfHeight,
								 double StepTop)
	{
		// Half the length of the capsule's inner axis. HalfHeight must not be less than Radius, or
		// the clamp below gets reversed bounds.
		const double Reach = HalfHeight - Radius;
		for (const FBlock& Block : Model.Blocks)
		{
			if (!Block.bSolid || Block.Top() <= StepTop)
			{
				continue;
			}
			const FVec3 P = Local(Block, Centre);
			// The box is centred on its own z = 0, so the axis point nearest 0 is the one nearest the box.
			const double AxisZ = std::clamp(0.0, P.Z - Reach, P.Z + Reach);
			if (BoxDistance(Block, {P.X, P.Y, AxisZ}) < Radius - 1e-6)
			{
				return &Block;
			}
		}
		return nullptr;
	}

	const FBlock* SegmentBlock(const FCampusModel& Model, FVec3 From, FVec3 To)
	{
		for (const FBlock& Block : Model.Blocks)
		{
			if (!Block.bSolid)
			{
				continue;
			}
			const FVec3 A = Local(Block, From);
			const FVec3 B = Local(Block, To);
			const double Start[3] = {A.X, A.Y, A.Z};
			const double End[3] = {B.X, B.Y, B.Z};
			const double Half[3] = {Block.Size.X * 0.5, Block.Size.Y * 0.5, Block.Size.Z * 0.5};
			// The fractions of the segment still inside every slab tested so far.
			double Enter = 0.0;
			double Leave = 1.0;
			bool bMiss = false;
			for (int Axis = 0; Axis < 3 && !bMiss; ++Axis)
			{
				const double D = End[Axis] - Start[Axis];
				// Parallel to this slab, the segment is wholly inside or outside it, and dividing
				// by D would be meaningless.
				if (std::abs(D) < 1e-12)
				{
					bMiss = std::abs(Start[Axis]) > Half[Axis];
					continue;
				}
				double T0 = (-Half[Axis] - Start[Axis]) / D;
				double T1 = (Half[Axis] - Start[Axis]) / D;
				if (T0 > T1)
				{
					std::swap(T0, T1);
				}
				Enter = std::max(Enter, T0);
				Leave = std::min(Leave, T1);
				bMiss = Enter > Leave;
			}
			if (!bMiss)
			{
				return &Block;
			}
		}
		return nullptr;
	}

	const FBlock* SweepBlock(const FCampusModel& Model, FVec3 From, FVec3 To, double Radius, double HalfHeight,
							 double Step)
	{
		const double Span = ContentGen::Length(To - From);
		// At least one interval, so both ends are tested even when From equals To. A span of 12
		// with Step 5 gives 3 intervals and 4 samples.
		const int Count = std::max(1, static_cast<int>(std::ceil(Span / Step)));
		for (int Index = 0; Index <= Count; ++Index)
		{
			if (const FBlock* Hit =
					CapsuleOverlap(Model, From + (To - From) * (Index / double(Count)), Radius, HalfHeight))
			{
				return Hit;
			}
		}
		return nullptr;
	}

	bool InDoorway(const ContentGen::FDoorLeaf& Leaf, FVec3 Location, FVec3 Velocity)
	{
		const FVec3 Edge = Leaf.Edge();
		const ContentGen::FVec2 AxisX2 = ContentGen::Heading(Leaf.Yaw);
		const ContentGen::FVec2 AxisY2 = ContentGen::RightOf(Leaf.Yaw);
		const FVec3 AxisX{AxisX2.X, AxisX2.Y, 0};
		const FVec3 AxisY{AxisY2.X, AxisY2.Y, 0};
		const FVec3 D = Location - Edge;
		const double A = ContentGen::Dot(D, AxisX);
		const double B = ContentGen::Dot(D, AxisY);
		// The sign makes motion toward the door plane positive on either side. With B = 300 and
		// -420 along AxisY, Approach is 180.6 and the limit 457.6; moving away clamps to 0,
		// leaving 277.
		const double K = B > 0.0 ? -0.43 : 0.43;
		const double Approach = std::max(std::min(ContentGen::Dot(Velocity, AxisY) * K, 870.0), 0.0);
		return std::abs(A) < Leaf.Length() + 12.0 && std::abs(B) < 277.0 + Approach && D.Z > -25.0 && D.Z < 264.0;
	}
} // namespace CampusGeometry
