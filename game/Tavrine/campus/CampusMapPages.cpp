#include "campus/CampusMapPages.h"

namespace
{
	// The canteens and gates: places 17 to 30, and again the west canteen (6), the west north gate (15) and the
	// riverside south gate (9), which page 1 lists among the landmarks.
	constexpr int32 CanteensAndGatesPage[CampusPlaceKeyCount] = {17, 18, 6, 19, 20, 21, 22, 23, 24,
																 25, 15, 9, 26, 27, 28, 29, 30};
} // namespace

int32 MapKeyToPlace(bool bPage2, int32 KeyIndex)
{
	// One unsigned comparison also turns away negative indexes.
	if (static_cast<uint32>(KeyIndex) >= static_cast<uint32>(CampusPlaceKeyCount))
	{
		return INDEX_NONE;
	}
	return bPage2 ? CanteensAndGatesPage[KeyIndex] : KeyIndex;
}
