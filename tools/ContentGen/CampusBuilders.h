// Builders of the campus blocks, trees, buildings and gates, shared by the campus model's source files.
#pragma once

#include "CampusModel.h"

namespace ContentGen
{
	// A box in metres on a frame rectangle, from Bottom to Top; the result is in world centimetres.
	FBlock MakeBlock(const std::string& Name, EBlockKind Kind, const std::string& Material, const FFrameRect& Rect,
					 double Bottom, double Top, bool bSolid);

	// A box in metres between two ground points, Width across, from Bottom to Top.
	FBlock MakeBeam(const std::string& Name, EBlockKind Kind, const std::string& Material, FVec2 From, FVec2 To,
					double Width, double Bottom, double Top, bool bSolid);

	void AddTree(FCampusModel& Model, FVec2 At, double Ground);
	void AddBuilding(FCampusModel& Model, const FLayoutBuilding& Building, int Index);
	void AddGate(FCampusModel& Model, const FLayoutGate& Gate, int Index);
} // namespace ContentGen
