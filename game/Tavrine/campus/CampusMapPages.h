#pragma once

#include "CoreMinimal.h"

// The 17 place keys, in key-index order, and the character the map shows for each.
inline constexpr int32 CampusPlaceKeyCount = 17;
inline constexpr TCHAR CampusPlaceKeyLabels[] = TEXT("1234567890ZXCVBNG");

// The place a key leads to: page 1 lists the landmarks (places 0 to 16), page 2 the canteens and gates.
// Returns INDEX_NONE for a key index outside 0 to 16.
int32 MapKeyToPlace(bool bPage2, int32 KeyIndex);
