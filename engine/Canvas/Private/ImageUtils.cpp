/*
 * Loads a picture in two steps, file to bytes and bytes to RGBA pixels, and creates the texture
 * only after both succeed.
 */
#include "ImageUtils.h"

#include "Engine/Texture2D.h"
#include "Misc/FileHelper.h"
#include "PngDecoder.h"

DEFINE_LOG_CATEGORY_STATIC(LogImageUtils, Log, All);

UTexture2D* FImageUtils::ImportFileAsTexture2D(const FString& Filename)
{
	TArray<uint8> Bytes;
	if (!FFileHelper::LoadFileToArray(Bytes, *Filename))
	{
		UE_LOG(LogImageUtils, Error, TEXT("Cannot import %s as a texture: the file cannot be read"), *Filename);
		return nullptr;
	}
	FImageRGBA8 Image;
	FString Error;
	if (!FPngDecoder::Decode(Bytes.GetData(), Bytes.Num(), Image, Error))
	{
		UE_LOG(LogImageUtils, Error, TEXT("Cannot import %s as a texture: %s"), *Filename, *Error);
		return nullptr;
	}
	UTexture2D* Texture = NewObject<UTexture2D>();
	if (Texture)
	{
		// Moving hands over the pixel buffer, which can reach 256 MiB at the decoder's limits,
		// without copying it.
		Texture->SetImage(std::move(Image));
	}
	return Texture;
}
