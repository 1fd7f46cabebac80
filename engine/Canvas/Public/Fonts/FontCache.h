#pragma once

#include "CanvasDrawList.h"
#include "CoreMinimal.h"

#include <memory>

// A typeface of the interface font and the font collection it is read from.
struct FTypefaceFile
{
	FName Typeface;
	FString Path;
};

// One line of text set at a given size. Lengths are in pixels; glyph quads are relative to the top left of the
// line box, whose height is the font's line height (ascender plus descender), whatever the text's ink.
struct FTextLayout
{
	float Width = 0.0f;
	float Height = 0.0f;
	float Ascent = 0.0f;
	TArray<FCanvasGlyphQuad> Glyphs;
	// Characters the typeface has no glyph for; they are drawn as the font's empty box.
	int32 MissingGlyphs = 0;
};

// Sets text in the interface font with FreeType. Sizes are points at 96 dpi, so a size S font is S x 4/3 pixels
// to the em. Glyphs are rasterised on first use into one coverage atlas that all text shares. A typeface whose
// file cannot be read still lays text out, as empty boxes of about the real font's metrics.
class FFontCache
{
public:
	explicit FFontCache(const TArray<FTypefaceFile>& Typefaces);
	~FFontCache();
	FFontCache(const FFontCache&) = delete;
	FFontCache& operator=(const FFontCache&) = delete;

	// The engine's interface font: Noto Sans CJK SC, typefaces "Regular" and "Bold".
	static FFontCache& Get();

	// An unknown typeface name sets the text in the first typeface.
	FTextLayout LayoutText(const FString& Text, FName Typeface, float SizePoints);
	const FFontAtlas& GetAtlas() const;

	static float PointsToPixels(float SizePoints) { return SizePoints * (96.0f / 72.0f); }

private:
	struct FImpl;
	std::unique_ptr<FImpl> Impl;
};
