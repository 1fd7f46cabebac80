/*
 * Writes tightly packed 8-bit RGB rows to a PNG file through libpng. WritePngRGB8 checks the pixel
 * count, opens the file and hands it to EncodeRows, which runs the libpng calls in order. A libpng
 * error fills the caller's error string and jumps back into EncodeRows, and the caller then
 * removes the partial file.
 */
#include "Render/PngWriter.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <png.h>

namespace
{
	void OnPngError(png_structp Png, png_const_charp Message)
	{
		*static_cast<FString*>(png_get_error_ptr(Png)) = FString(Message);
		// libpng requires that an error handler does not return. The jump lands at the setjmp in
		// EncodeRows, which frees the structs and returns false.
		png_longjmp(Png, 1);
	}

	void OnPngWarning(png_structp, png_const_charp) {}

	// Kept apart from the caller so that no object with a destructor lives across the longjmp.
	bool EncodeRows(FILE* File, int32 Width, int32 Height, const uint8* Pixels, FString& OutError)
	{
		png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &OutError, OnPngError, OnPngWarning);
		png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
		if (!Info)
		{
			png_destroy_write_struct(&Png, nullptr);
			OutError = TEXT("out of memory");
			return false;
		}
		if (setjmp(png_jmpbuf(Png)))
		{
			png_destroy_write_struct(&Png, &Info);
			return false;
		}
		png_init_io(Png, File);
		png_set_IHDR(Png, Info, static_cast<png_uint_32>(Width), static_cast<png_uint_32>(Height), 8,
					 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
		png_set_sRGB(Png, Info, PNG_sRGB_INTENT_PERCEPTUAL);
		png_write_info(Png, Info);
		for (int32 Row = 0; Row < Height; ++Row)
		{
			png_write_row(Png, Pixels + static_cast<size_t>(Row) * static_cast<size_t>(Width) * 3);
		}
		png_write_end(Png, Info);
		png_destroy_write_struct(&Png, &Info);
		return true;
	}
} // namespace

bool WritePngRGB8(const FString& Path, int32 Width, int32 Height, const TArray<uint8>& Pixels, FString& OutError)
{
	if (Width <= 0 || Height <= 0 || Pixels.Num() != Width * Height * 3)
	{
		OutError = TEXT("no picture to write");
		return false;
	}
	const std::string NativePath = Path.ToUtf8();
	FILE* File = std::fopen(NativePath.c_str(), "wb");
	if (!File)
	{
		OutError = FString(std::strerror(errno));
		return false;
	}
	bool bWritten = EncodeRows(File, Width, Height, Pixels.GetData(), OutError);
	// fclose flushes what is still buffered, so a full disk may show up only here. It runs whether
	// or not encoding worked, but an earlier libpng message is kept.
	if (std::fclose(File) != 0 && bWritten)
	{
		OutError = FString(std::strerror(errno));
		bWritten = false;
	}
	if (!bWritten)
	{
		std::remove(NativePath.c_str());
	}
	return bWritten;
}
