#include "PngDecoder.h"

#include <cstring>
#include <png.h>

namespace
{
	// png_image keeps libpng's state; make sure it is released on every path.
	struct FPngImageScope
	{
		png_image Image;
		FPngImageScope()
		{
			std::memset(&Image, 0, sizeof(Image));
			Image.version = PNG_IMAGE_VERSION;
		}
		~FPngImageScope() { png_image_free(&Image); }
	};

	// libpng stops reading once it has the pixels, so a file cut off after its image data would pass. Walk the
	// chunks to the end marker to tell a whole file from a truncated one.
	bool ReachesEndChunk(const uint8* Bytes, int64 NumBytes)
	{
		int64 At = 8;
		while (At + 12 <= NumBytes)
		{
			const int64 Length = (int64(Bytes[At]) << 24) | (int64(Bytes[At + 1]) << 16) | (int64(Bytes[At + 2]) << 8) |
								 int64(Bytes[At + 3]);
			if (std::memcmp(Bytes + At + 4, "IEND", 4) == 0)
			{
				return true;
			}
			At += 12 + Length;
		}
		return false;
	}

	// A palette file read as its indices and the colour map, then looked up here: several times faster than
	// libpng's expansion of every pixel. The indices go into the last quarter of the RGBA buffer, so that pixel N
	// is written only after the indices up to N have been read.
	bool ReadColourMapped(png_image& Image, uint8* OutRgba)
	{
		const size_t NumPixels = size_t(Image.width) * Image.height;
		uint8* Indices = OutRgba + NumPixels * 3;
		// An index past the file's palette shows transparent black.
		uint8 ColourMap[PNG_MAX_PALETTE_LENGTH * 4] = {};
		Image.format = PNG_FORMAT_RGBA_COLORMAP;
		if (!png_image_finish_read(&Image, nullptr, Indices, 0, ColourMap))
		{
			return false;
		}
		for (size_t Pixel = 0; Pixel < NumPixels; ++Pixel)
		{
			std::memcpy(OutRgba + Pixel * 4, ColourMap + size_t(Indices[Pixel]) * 4, 4);
		}
		return true;
	}
} // namespace

// libpng's simplified reader does its own setjmp/longjmp error recovery inside each call and reports failures in
// the image record, so no C++ frame is ever jumped over.
bool FPngDecoder::Decode(const uint8* Bytes, int64 NumBytes, FImageRGBA8& OutImage, FString& OutError)
{
	OutImage = FImageRGBA8();
	if (!Bytes || NumBytes < 8 || png_sig_cmp(Bytes, 0, 8) != 0)
	{
		OutError = TEXT("not a PNG file");
		return false;
	}
	if (!ReachesEndChunk(Bytes, NumBytes))
	{
		OutError = TEXT("the file is truncated");
		return false;
	}
	FPngImageScope Scope;
	png_image& Image = Scope.Image;
	if (!png_image_begin_read_from_memory(&Image, Bytes, static_cast<size_t>(NumBytes)))
	{
		OutError = FString(TEXT("damaged PNG data (")) + FString(Image.message) + TEXT(")");
		return false;
	}
	if (Image.width == 0 || Image.height == 0 || Image.width > MaxDimension || Image.height > MaxDimension ||
		int64(Image.width) * Image.height > MaxPixels)
	{
		OutError = FString::Printf(TEXT("image of %u x %u pixels is larger than allowed"), Image.width, Image.height);
		return false;
	}
	const bool bColourMapped = (Image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
	Image.format = PNG_FORMAT_RGBA;
	TArray<uint8> Pixels;
	Pixels.SetNum(static_cast<int32>(PNG_IMAGE_SIZE(Image)));
	const bool bRead = bColourMapped ? ReadColourMapped(Image, Pixels.GetData())
									 : png_image_finish_read(&Image, nullptr, Pixels.GetData(), 0, nullptr) != 0;
	if (!bRead)
	{
		OutError = FString(TEXT("damaged PNG data (")) + FString(Image.message) + TEXT(")");
		return false;
	}
	OutImage.Width = static_cast<int32>(Image.width);
	OutImage.Height = static_cast<int32>(Image.height);
	OutImage.Pixels = std::move(Pixels);
	return true;
}
