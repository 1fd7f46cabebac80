#pragma once

#include "Engine/Texture.h"
#include "ImageRGBA8.h"

// A two-dimensional picture whose texels stay on the CPU, 8-bit RGBA with straight alpha, rows from the top.
// The renderer uploads them and uploads again whenever the revision changes.
class UTexture2D : public UTexture
{
	DECLARE_CLASS_BODY(UTexture2D, UTexture)

public:
	UTexture2D() = default;

	int32 GetSizeX() const { return Image.Width; }
	int32 GetSizeY() const { return Image.Height; }
	const TArray<uint8>& GetPixels() const { return Image.Pixels; }
	uint32 GetRevision() const { return Revision; }

	void SetImage(FImageRGBA8 InImage)
	{
		Image = std::move(InImage);
		++Revision;
	}

private:
	FImageRGBA8 Image;
	uint32 Revision = 0;
};
