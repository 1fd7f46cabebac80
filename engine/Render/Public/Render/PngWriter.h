#pragma once

#include "CoreMinimal.h"

// Writes 8-bit RGB rows (top row first) as a PNG file. False, with the reason in OutError, when the file cannot
// be written; a half-written file is removed.
bool WritePngRGB8(const FString& Path, int32 Width, int32 Height, const TArray<uint8>& Pixels, FString& OutError);
