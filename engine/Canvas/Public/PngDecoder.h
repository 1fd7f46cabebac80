#pragma once

#include "ImageRGBA8.h"

// Decodes PNG files of any colour type and bit depth with libpng. Images are read from untrusted files, so
// every byte string is safe to hand in: anything that is not a complete PNG within the size limits fails with
// a reason.
struct FPngDecoder
{
	// Larger images would cost gigabytes; no picture the game shows comes near.
	static constexpr int32 MaxDimension = 16384;
	static constexpr int64 MaxPixels = int64(8192) * 8192;

	static bool Decode(const uint8* Bytes, int64 NumBytes, FImageRGBA8& OutImage, FString& OutError);
};
