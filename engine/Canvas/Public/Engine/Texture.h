#pragma once

#include "UObject/Object.h"

// The base of every texture asset.
class UTexture : public UObject
{
	DECLARE_CLASS_BODY(UTexture, UObject)

public:
	UTexture() = default;

	// The texels are sRGB-encoded colours (as pictures are), decoded to linear when sampled.
	bool SRGB = true;
};
