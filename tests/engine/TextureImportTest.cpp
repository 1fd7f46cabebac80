/*
 * Imports picture files from disk as textures and checks both the result and what is printed on
 * standard error. GoodPng makes a valid file in memory, WriteFile puts bytes on disk, and Import
 * runs the importer while capturing its output. A good file must give its exact pixels in silence,
 * a bad one null and a message.
 */
#include "Engine/Texture2D.h"
#include "ImageUtils.h"

#include <fstream>
#include <gtest/gtest.h>
#include <png.h>

namespace
{
	FString WriteFile(const char* Name, const std::string& Bytes)
	{
		const std::string Path = testing::TempDir() + Name;
		std::ofstream(Path, std::ios::binary) << Bytes;
		return FString(Path.c_str());
	}

	// A 2 x 2 guide picture: red, green, blue and half-transparent white.
	std::string GoodPng()
	{
		const uint8 Pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
		png_image Image;
		memset(&Image, 0, sizeof(Image));
		Image.version = PNG_IMAGE_VERSION;
		Image.width = 2;
		Image.height = 2;
		Image.format = PNG_FORMAT_RGBA;
		png_alloc_size_t Size = 64 * 1024;
		std::string Bytes(Size, '\0');
		EXPECT_TRUE(png_image_write_to_memory(&Image, Bytes.data(), &Size, 0, Pixels, 0, nullptr));
		// Size went in as the buffer's capacity and came out as the bytes written. Without this
		// cut the zero padding would stay, and half of the string would still hold the whole
		// picture in the truncation case.
		Bytes.resize(Size);
		return Bytes;
	}

	// The import's result and what it said on standard error.
	UTexture2D* Import(const FString& Path, std::string& OutLog)
	{
		testing::internal::CaptureStderr();
		UTexture2D* Texture = FImageUtils::ImportFileAsTexture2D(Path);
		OutLog = testing::internal::GetCapturedStderr();
		return Texture;
	}
} // namespace

TEST(TextureImport, GoodFileBecomesATexture)
{
	std::string Log;
	UTexture2D* Texture = Import(WriteFile("Qinglan.png", GoodPng()), Log);
	ASSERT_NE(Texture, nullptr) << Log;
	EXPECT_TRUE(Log.empty()) << Log;
	EXPECT_EQ(Texture->GetSizeX(), 2);
	EXPECT_EQ(Texture->GetSizeY(), 2);
	EXPECT_TRUE(Texture->SRGB);
	EXPECT_GT(Texture->GetRevision(), 0u);
	const TArray<uint8> Expected = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
	EXPECT_EQ(Texture->GetPixels(), Expected);
}

// Each failure gives null and one line naming the file.
TEST(TextureImport, MissingOrBrokenFilesGiveNull)
{
	const std::string Good = GoodPng();
	// The last path is a directory: it exists, but there is no picture to read from it.
	const FString Paths[] = {
		FString(TEXT("/nonexistent/Guide/Qinglan.png")),
		WriteFile("Empty.png", ""),
		WriteFile("Truncated.png", Good.substr(0, Good.size() / 2)),
		WriteFile("Text.png", "this is not a picture"),
		FString(testing::TempDir().c_str()),
	};
	for (const FString& Path : Paths)
	{
		std::string Log;
		EXPECT_EQ(Import(Path, Log), nullptr) << Path.ToUtf8();
		EXPECT_NE(Log.find(Path.ToUtf8()), std::string::npos) << Log;
		// The first newline has to be the last character, which means exactly one finished line.
		EXPECT_EQ(Log.find('\n'), Log.size() - 1) << "one line: " << Log;
	}
}
