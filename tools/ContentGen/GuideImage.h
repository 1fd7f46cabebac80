// The guide-map picture: the campus model drawn from above onto the guide map's square, a 2440 m square
// centred on (−210 m, −250 m), world X to the right and world Y downward (north up).
#pragma once

#include "CampusModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ContentGen
{
	struct FGuideImage
	{
		int Size = 0;
		std::vector<uint8_t> Rgb; // row-major, top row first
	};

	inline constexpr double GuideCentreX = -210.0;
	inline constexpr double GuideCentreY = -250.0;
	inline constexpr double GuideSpan = 2440.0;

	// The pixel (column, row) that shows the campus point (X, Y) in metres.
	void GuidePixel(double X, double Y, int Size, int& Column, int& Row);

	FGuideImage DrawGuideImage(const FCampusModel& Model, int Size);

	// PNG bytes of the image, with a note of where the picture comes from: 8-bit palette indices while it has
	// at most 256 colours, else 8-bit RGB.
	bool EncodePng(const FGuideImage& Image, const std::string& Source, std::string& Bytes, std::string& Error);
} // namespace ContentGen
