// Geometric queries on the generator's campus model, standing in for the engine's traces and overlap tests:
// every solid block is an upright box turned by its yaw. World centimetres.
#pragma once

#include "CampusModel.h"

#include <optional>
#include <string>

namespace CampusGeometry
{
	using ContentGen::FBlock;
	using ContentGen::FCampusModel;
	using ContentGen::FVec3;

	// For messages: the block's name, or "nothing".
	std::string NameOf(const FBlock* Block);

	// The highest solid top under (X, Y) between Z + Above and Z − Below: what a downward trace would hit first.
	std::optional<double> FindGround(const FCampusModel& Model, double X, double Y, double Z, double Above,
									 double Below);

	// The first solid block an upright capsule overlaps; null when it fits. Blocks whose top lies no higher than
	// StepTop are steps the capsule walks up onto, not obstacles.
	const FBlock* CapsuleOverlap(const FCampusModel& Model, FVec3 Centre, double Radius, double HalfHeight,
								 double StepTop = -1e30);

	// The first solid block the segment passes through; null when the line is clear.
	const FBlock* SegmentBlock(const FCampusModel& Model, FVec3 From, FVec3 To);

	// Whether a capsule swept from From to To (sampled every Step cm) touches a solid block; names it when it does.
	const FBlock* SweepBlock(const FCampusModel& Model, FVec3 From, FVec3 To, double Radius, double HalfHeight,
							 double Step = 5.0);

	// The door code's doorway test for a student at Location moving with Velocity.
	bool InDoorway(const ContentGen::FDoorLeaf& Leaf, FVec3 Location, FVec3 Velocity);
} // namespace CampusGeometry
