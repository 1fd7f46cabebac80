// Writes the generated content tree: Maps/Campus.json, Campus/<Folder>/SM_<Name>.glb and Guide/Qinglan.png.
#pragma once

#include "CampusModel.h"

#include <nlohmann/json.hpp>

#include <string>

namespace ContentGen
{
	// The guide map's picture square is 896 pixels wide at 1920 x 1080 and 1195 at 2560 x 1440: 1536 pixels are
	// sharper than either, and the picture decodes within the frame that first opens the map.
	inline constexpr int GuideImageSize = 1536;

	// The level file: every block, then every door leaf, in that order.
	nlohmann::json LevelJson(const FCampusModel& Model);

	// Writes Bytes to Path through a temporary file, so a failed run never leaves half a file behind.
	bool WriteFileAtomically(const std::string& Path, const std::string& Bytes, std::string& Error);

	// Everything under OutputDir; on failure says why in Error.
	bool WriteContent(const FCampusModel& Model, const std::string& OutputDir, std::string& Error);
} // namespace ContentGen
