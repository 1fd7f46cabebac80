#pragma once

#include "CoreMinimal.h"

// An 8-bit sRGB image with straight alpha, four bytes a pixel, rows from the top.
struct FImageRGBA8
{
	int32 Width = 0;
	int32 Height = 0;
	TArray<uint8> Pixels;
};
