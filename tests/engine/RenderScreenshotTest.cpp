/*
 * Writes a 3 by 2 RGB picture to a temporary PNG, reads it back through libpng and compares size
 * and bytes, then makes two calls that have to fail with a reason.
 */
#include "Render/PngWriter.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

// The picture written is the picture read back, row for row, and a failed write says why and leaves nothing.
TEST(RenderScreenshot, WritesRowsTopFirstAndReportsFailures)
{
	TArray<uint8> Pixels;
	// Six pixels of three bytes. The first byte steps 0, 40 up to 200, so swapped rows or columns
	// show in the comparison.
	for (int32 Index = 0; Index < 3 * 2; ++Index)
	{
		Pixels.Append({static_cast<uint8>(Index * 40), static_cast<uint8>(255 - Index), 7});
	}
	const FString Path = FString::Printf(TEXT("/tmp/tavrine-shot-%d.png"), static_cast<int32>(getpid()));
	FString Error;
	ASSERT_TRUE(WritePngRGB8(Path, 3, 2, Pixels, Error)) << Error.ToUtf8();

	png_image Image{};
	Image.version = PNG_IMAGE_VERSION;
	ASSERT_TRUE(png_image_begin_read_from_file(&Image, Path.ToUtf8().c_str()));
	Image.format = PNG_FORMAT_RGB;
	TArray<uint8> Read;
	Read.SetNum(static_cast<int32>(PNG_IMAGE_SIZE(Image)));
	ASSERT_TRUE(png_image_finish_read(&Image, nullptr, Read.GetData(), 0, nullptr));
	EXPECT_EQ(Image.width, 3u);
	EXPECT_EQ(Image.height, 2u);
	EXPECT_EQ(Read, Pixels);
	// Removed before the last check, which takes the missing file as proof that the refused write
	// made none.
	std::remove(Path.ToUtf8().c_str());

	const FString Unwritable = TEXT("/nonexistent-dir/shot.png");
	EXPECT_FALSE(WritePngRGB8(Unwritable, 3, 2, Pixels, Error));
	EXPECT_FALSE(Error.IsEmpty());
	EXPECT_FALSE(WritePngRGB8(Path, 4, 2, Pixels, Error)) << "pixel count does not match the size";
	EXPECT_NE(access(Path.ToUtf8().c_str(), F_OK), 0) << "nothing is left behind";
}
