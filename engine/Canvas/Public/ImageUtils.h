#pragma once

#include "CoreMinimal.h"

class UTexture2D;

class FImageUtils
{
public:
	// Reads a PNG file into a new texture. Null, with one message on standard error, when the file is missing,
	// truncated or not a PNG image within the decoder's size limits.
	static UTexture2D* ImportFileAsTexture2D(const FString& Filename);
};
