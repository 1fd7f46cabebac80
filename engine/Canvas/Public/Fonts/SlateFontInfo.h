#pragma once

#include "CoreMinimal.h"

class UObject;

// An outline drawn around each glyph. The default has none.
struct FFontOutlineSettings
{
	int32 OutlineSize = 0;
	bool bSeparateFillAlpha = false;
	bool bApplyOutlineToDropShadows = false;
	FLinearColor OutlineColor = FLinearColor::Black;

	static const FFontOutlineSettings NoOutline;
};

// Which font, typeface and size a text is set in. Size is in points at 96 dpi.
struct FSlateFontInfo
{
	FSlateFontInfo() = default;
	FSlateFontInfo(const UObject* InFontObject, float InSize, FName InTypefaceFontName = NAME_None,
				   const FFontOutlineSettings& InOutlineSettings = FFontOutlineSettings())
		: FontObject(InFontObject), OutlineSettings(InOutlineSettings), TypefaceFontName(InTypefaceFontName),
		  Size(InSize)
	{
	}

	// Null means the engine's default interface font.
	const UObject* FontObject = nullptr;
	FFontOutlineSettings OutlineSettings;
	FName TypefaceFontName;
	float Size = 24.0f;
	int32 LetterSpacing = 0;
};
