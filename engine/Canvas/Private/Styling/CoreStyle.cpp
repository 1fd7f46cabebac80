/*
 * Builds font descriptions whose font object is null, which selects the default interface font.
 */
#include "Styling/CoreStyle.h"

const FFontOutlineSettings FFontOutlineSettings::NoOutline;

FSlateFontInfo FCoreStyle::GetDefaultFontStyle(FName InTypefaceFontName, float InSize,
											   const FFontOutlineSettings& InOutlineSettings)
{
	return FSlateFontInfo(nullptr, InSize, InTypefaceFontName, InOutlineSettings);
}
