#include "PngDecoder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

namespace
{
	// Encodes Pixels (in Format's channel layout) as a PNG file in memory; a colour-mapped format takes the
	// colour map in its own layout (RGBA entries for PNG_FORMAT_RGBA_COLORMAP).
	TArray<uint8> EncodePng(int32 Width, int32 Height, uint32 Format, const TArray<uint8>& Pixels,
							const TArray<uint8>& ColourMap = {})
	{
		png_image Image;
		memset(&Image, 0, sizeof(Image));
		Image.version = PNG_IMAGE_VERSION;
		Image.width = Width;
		Image.height = Height;
		Image.format = Format;
		Image.colormap_entries = static_cast<png_uint_32>(ColourMap.Num() / 4);
		const void* Map = ColourMap.IsEmpty() ? nullptr : ColourMap.GetData();
		png_alloc_size_t Size = 0;
		EXPECT_TRUE(png_image_write_to_memory(&Image, nullptr, &Size, 0, Pixels.GetData(), 0, Map));
		TArray<uint8> Bytes;
		Bytes.SetNum(static_cast<int32>(Size));
		EXPECT_TRUE(png_image_write_to_memory(&Image, Bytes.GetData(), &Size, 0, Pixels.GetData(), 0, Map));
		return Bytes;
	}

	// Four colours, one of them half transparent, and a 3 x 2 picture of indices into them.
	TArray<uint8> SmallColourMap()
	{
		return {255, 0, 0, 255, 0, 255, 0, 128, 8, 31, 38, 255, 255, 253, 241, 255};
	}
	TArray<uint8> SmallIndices()
	{
		return {3, 0, 1, 1, 2, 3};
	}

	// A 3 x 2 picture with distinct, partly transparent pixels.
	TArray<uint8> SmallRgba()
	{
		// Six pixels of four bytes. The third is blue with alpha 0, so a decoder that clears or
		// premultiplies transparent pixels would fail the comparison.
		return {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 8, 31, 38, 255, 214, 97, 46, 255, 255, 253, 241, 10};
	}

	// Rewrites the size in the header chunk, keeping its checksum right, so that only the size is wrong.
	void SetHeaderSize(TArray<uint8>& Bytes, uint32 Width, uint32 Height)
	{
		const auto Put = [&Bytes](int32 At, uint32 Value)
		{
			// PNG stores numbers with the highest byte first: 9000 is written as 00 00 23 28 in
			// hexadecimal.
			for (int32 Byte = 0; Byte < 4; ++Byte)
			{
				Bytes[At + Byte] = static_cast<uint8>(Value >> (24 - 8 * Byte));
			}
		};
		// After the 8-byte signature and the chunk's 4-byte length, its type starts at 12, the
		// width at 16 and the height at 20.
		Put(16, Width);
		Put(20, Height);
		// The checksum covers the 4 type bytes and 13 data bytes from offset 12 and is stored
		// right after them, at 29. It includes the size, so it must be computed after both writes.
		Put(29, static_cast<uint32>(crc32(0, Bytes.GetData() + 12, 17)));
	}

	bool Decode(const TArray<uint8>& Bytes, FImageRGBA8& Image, FString& Error)
	{
		return FPngDecoder::Decode(Bytes.GetData(), Bytes.Num(), Image, Error);
	}
} // namespace

TEST(TexturePng, DecodesEveryColourTypeToRgba)
{
	struct FCase
	{
		const char* Name;
		uint32 Format;
		TArray<uint8> Pixels;
		TArray<uint8> Expected;
		TArray<uint8> ColourMap = {};
	};
	const FCase Cases[] = {
		{"palette",
		 PNG_FORMAT_RGBA_COLORMAP,
		 SmallIndices(),
		 {255, 253, 241, 255, 255, 0, 0, 255, 0, 255, 0, 128, 0, 255, 0, 128, 8, 31, 38, 255, 255, 253, 241, 255},
		 SmallColourMap()},
		{"rgba", PNG_FORMAT_RGBA, SmallRgba(), SmallRgba()},
		{"rgb",
		 PNG_FORMAT_RGB,
		 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
		 {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255, 13, 14, 15, 255, 16, 17, 18, 255}},
		{"grey", PNG_FORMAT_GRAY, {0, 40, 80, 120, 200, 255}, {0,	0,	 0,	  255, 40,	40,	 40,  255,
															   80,	80,	 80,  255, 120, 120, 120, 255,
															   200, 200, 200, 255, 255, 255, 255, 255}},
	};
	for (const FCase& Case : Cases)
	{
		FImageRGBA8 Image;
		FString Error;
		ASSERT_TRUE(Decode(EncodePng(3, 2, Case.Format, Case.Pixels, Case.ColourMap), Image, Error))
			<< Case.Name << ": " << Error.ToUtf8();
		EXPECT_EQ(Image.Width, 3) << Case.Name;
		EXPECT_EQ(Image.Height, 2) << Case.Name;
		EXPECT_EQ(Image.Pixels, Case.Expected) << Case.Name;
	}
}

TEST(TexturePng, RejectsWhatIsNotAPng)
{
	// Nothing at all, a PNG signature cut after four of its eight bytes, and the starts of a GIF
	// and a JPEG file.
	const TArray<uint8> Inputs[] = {
		{},
		{0x89, 'P', 'N', 'G'},
		{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0},
		{0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F', 0, 1},
	};
	for (const TArray<uint8>& Bytes : Inputs)
	{
		FImageRGBA8 Image;
		FString Error;
		EXPECT_FALSE(Decode(Bytes, Image, Error));
		EXPECT_FALSE(Error.IsEmpty());
		EXPECT_EQ(Image.Width, 0);
		EXPECT_TRUE(Image.Pixels.IsEmpty());
	}
	FImageRGBA8 Image;
	FString Error;
	EXPECT_FALSE(FPngDecoder::Decode(nullptr, 100, Image, Error));
}

TEST(TexturePng, RejectsImagesBeyondTheSizeLimit)
{
	TArray<uint8> Row;
	// One pixel over the limit in a single row keeps the file small and valid, so that its width
	// is the one reason to refuse it.
	Row.SetNum(FPngDecoder::MaxDimension + 1);
	const TArray<uint8> Wide = EncodePng(FPngDecoder::MaxDimension + 1, 1, PNG_FORMAT_GRAY, Row);
	FImageRGBA8 Image;
	FString Error;
	EXPECT_FALSE(Decode(Wide, Image, Error));
	EXPECT_NE(Error.ToUtf8().find("larger than allowed"), std::string::npos) << Error.ToUtf8();

	// A header that claims a picture too large to hold, followed by far too little data.
	TArray<uint8> Claims =
		EncodePng(4, 4, PNG_FORMAT_GRAY, TArray<uint8>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
	// As RGBA this size would need 9000 × 9000 × 4 = 324,000,000 bytes. The error must name the
	// size, so the check has to come before the missing data is noticed.
	SetHeaderSize(Claims, 9000, 9000);
	EXPECT_FALSE(Decode(Claims, Image, Error));
	EXPECT_NE(Error.ToUtf8().find("larger than allowed"), std::string::npos) << Error.ToUtf8();
	EXPECT_TRUE(Image.Pixels.IsEmpty());
}

// Every truncation and many byte changes of a good file, in colour and with a palette: each either decodes or
// fails with a reason.
TEST(TexturePng, DamagedFilesFailCleanly)
{
	TArray<uint8> Pixels;
	TArray<uint8> Indices;
	for (int32 Index = 0; Index < 16 * 16 * 4; ++Index)
	{
		Pixels.Add(static_cast<uint8>(Index * 37));
		Indices.Add(static_cast<uint8>(Index % 4));
	}
	const TArray<uint8> Goods[] = {EncodePng(16, 16, PNG_FORMAT_RGBA, Pixels),
								   EncodePng(16, 16, PNG_FORMAT_RGBA_COLORMAP, Indices, SmallColourMap())};
	for (const TArray<uint8>& Good : Goods)
	{
		FImageRGBA8 Image;
		FString Error;
		ASSERT_TRUE(Decode(Good, Image, Error));
		for (int32 Length = 0; Length < Good.Num(); ++Length)
		{
			EXPECT_FALSE(FPngDecoder::Decode(Good.GetData(), Length, Image, Error)) << "cut at " << Length;
			EXPECT_FALSE(Error.IsEmpty());
		}
		for (int32 At = 0; At < Good.Num(); ++At)
		{
			for (const uint8 Flip : {0x01, 0x80, 0xff})
			{
				TArray<uint8> Damaged = Good;
				Damaged[At] ^= Flip;
				if (!Decode(Damaged, Image, Error))
				{
					EXPECT_FALSE(Error.IsEmpty());
					continue;
				}
				EXPECT_EQ(Image.Pixels.Num(), Image.Width * Image.Height * 4);
			}
		}
	}
}
