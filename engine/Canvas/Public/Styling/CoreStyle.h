#pragma once

#include "Fonts/SlateFontInfo.h"

// The engine's shared interface style.
class FCoreStyle
{
public:
	// The default interface font (Noto Sans CJK SC here) in the typeface "Regular" or "Bold" at Size points.
	static FSlateFontInfo GetDefaultFontStyle(FName InTypefaceFontName, float InSize,
											  const FFontOutlineSettings& InOutlineSettings = FFontOutlineSettings());
};
