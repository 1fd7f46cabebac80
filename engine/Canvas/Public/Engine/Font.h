#pragma once

#include "Fonts/SlateFontInfo.h"
#include "UObject/Object.h"

// A font asset. The engine's fonts (GEngine->GetMediumFont() and the like) are typefaces of the interface font
// at a fixed size.
class UFont : public UObject
{
	DECLARE_CLASS_BODY(UFont, UObject)

public:
	UFont() = default;

	FSlateFontInfo GetLegacySlateFontInfo() const { return FSlateFontInfo(this, LegacyFontSize, LegacyFontName); }

	// Points at 96 dpi, and the typeface.
	int32 LegacyFontSize = 12;
	FName LegacyFontName = FName(TEXT("Regular"));
};
