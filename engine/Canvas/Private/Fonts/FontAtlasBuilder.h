#pragma once

#include "CanvasDrawList.h"

// Packs glyph bitmaps into the coverage atlas in shelves, growing the atlas downwards when a shelf does not fit,
// so texels already placed never move.
class FFontAtlasBuilder
{
public:
	FFontAtlasBuilder(int32 Width, int32 InitialHeight, int32 MaxHeight);

	// Copies a Width x Height coverage bitmap (Pitch bytes per row) into free space. False when the atlas is full.
	bool Add(int32 Width, int32 Height, const uint8* Pixels, int32 Pitch, int32& OutX, int32& OutY);
	const FFontAtlas& GetAtlas() const { return Atlas; }

private:
	// A texel of space between glyphs, so that filtering never picks up a neighbour.
	static constexpr int32 Padding = 1;

	FFontAtlas Atlas;
	int32 MaxHeight = 0;
	int32 ShelfX = Padding;
	int32 ShelfY = Padding;
	int32 ShelfHeight = 0;
};
