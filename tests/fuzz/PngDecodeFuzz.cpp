#include "PngDecoder.h"

#include <cstdlib>

// Any byte string must decode or fail with a reason, never crash, hang or leak.
extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	FImageRGBA8 Image;
	FString Error;
	const bool bDecoded = FPngDecoder::Decode(Data, static_cast<int64>(Size), Image, Error);
	if (bDecoded ? Image.Pixels.Num() != Image.Width * Image.Height * 4 : Error.IsEmpty())
	{
		std::abort();
	}
	return 0;
}
