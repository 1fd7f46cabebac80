#pragma once

#include "CoreMinimal.h"

// A picture's smaller levels for mipmapped sampling, made on the CPU: a software rasteriser takes far longer to
// make them itself, which stalls the frame that first shows the picture.
namespace TextureMips
{
	struct FLevel
	{
		int32 Width = 0;
		int32 Height = 0;
		TArray<uint8> Pixels;
	};

	// The levels below an RGBA8 picture of Width x Height, each half the size of the one above (rounded down,
	// at least 1), down to 1 x 1. Each texel averages the 2 x 2 texels above it, in linear light when the picture
	// is sRGB-coded; alpha is averaged as it is.
	TArray<FLevel> MakeLevels(const uint8* Pixels, int32 Width, int32 Height, bool bSRGB);
} // namespace TextureMips
