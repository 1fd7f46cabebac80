/*
 * Fills a shelf from left to right and opens the next below it when a bitmap does not fit. The
 * width is fixed and only the height grows, so texels already stored keep their offsets in the
 * row-major array.
 */
#include "FontAtlasBuilder.h"

#include <cstring>

FFontAtlasBuilder::FFontAtlasBuilder(int32 Width, int32 InitialHeight, int32 InMaxHeight) : MaxHeight(InMaxHeight)
{
	Atlas.Width = Width;
	Atlas.Height = InitialHeight;
	Atlas.Coverage.SetNum(Width * InitialHeight);
}

bool FFontAtlasBuilder::Add(int32 Width, int32 Height, const uint8* Pixels, int32 Pitch, int32& OutX, int32& OutY)
{
	if (Width + 2 * Padding > Atlas.Width)
	{
		return false;
	}
	if (ShelfX + Width + Padding > Atlas.Width)
	{
		ShelfY += ShelfHeight + Padding;
		ShelfX = Padding;
		ShelfHeight = 0;
	}
	const int32 Bottom = ShelfY + Height + Padding;
	if (Bottom > Atlas.Height)
	{
		int32 NewHeight = Atlas.Height;
		while (NewHeight < Bottom && NewHeight < MaxHeight)
		{
			// Doubles until the bitmap fits: from 512, a bottom of 1100 gives 2048.
			NewHeight *= 2;
		}
		NewHeight = FMath::Min(NewHeight, MaxHeight);
		if (Bottom > NewHeight)
		{
			return false;
		}
		Atlas.Coverage.SetNum(Atlas.Width * NewHeight);
		Atlas.Height = NewHeight;
	}
	for (int32 Row = 0; Row < Height; ++Row)
	{
		std::memcpy(&Atlas.Coverage[(ShelfY + Row) * Atlas.Width + ShelfX], Pixels + Row * Pitch,
					static_cast<size_t>(Width));
	}
	OutX = ShelfX;
	OutY = ShelfY;
	ShelfX += Width + Padding;
	ShelfHeight = FMath::Max(ShelfHeight, Height);
	// Changes with each placed bitmap, so a reader can tell that its copy is out of date.
	++Atlas.Revision;
	return true;
}
