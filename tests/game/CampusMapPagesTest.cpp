/*
 * Checks how a page and a key index pick a place: the first page returns the index itself, the
 * second follows its own list, and both together must cover the whole place table.
 */
#include "campus/CampusMapPages.h"

#include "campus/CampusPlaces.h"

#include <gtest/gtest.h>
#include <set>

TEST(CampusMapPages, KeysMapToPlacesOnBothPages)
{
	struct FCase
	{
		bool bPage2;
		int32 KeyIndex;
		int32 Expected;
	};
	// Valid keys run from 0 to 16, so 17 and negative indexes must give -1 on either page.
	const FCase Cases[] = {
		{false, 0, 0}, {false, 16, 16}, {true, 16, 30}, {true, 0, 17},	{true, 2, 6},	 {true, 10, 15},
		{true, 11, 9}, {false, 17, -1}, {true, 17, -1}, {true, -1, -1}, {false, -1, -1}, {false, INT32_MIN, -1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "page 2: " << Case.bPage2 << ", key " << Case.KeyIndex);
		EXPECT_EQ(MapKeyToPlace(Case.bPage2, Case.KeyIndex), Case.Expected);
	}
}

TEST(CampusMapPages, SecondPageListsTheCanteensAndGatesInKeyOrder)
{
	const int32 CanteensAndGates[] = {17, 18, 6, 19, 20, 21, 22, 23, 24, 25, 15, 9, 26, 27, 28, 29, 30};
	// The list above holds 17 entries and must grow with the key count, or this loop reads past
	// its end.
	for (int32 Key = 0; Key < CampusPlaceKeyCount; ++Key)
	{
		EXPECT_EQ(MapKeyToPlace(true, Key), CanteensAndGates[Key]) << "key " << Key;
		EXPECT_EQ(MapKeyToPlace(false, Key), Key) << "key " << Key;
	}
}

TEST(CampusMapPages, EveryPlaceIsOnAPageAndOnlyThreeAreOnBoth)
{
	std::set<int32> Pages[2];
	for (int32 Page = 0; Page < 2; ++Page)
	{
		for (int32 Key = 0; Key < CampusPlaceKeyCount; ++Key)
		{
			Pages[Page].insert(MapKeyToPlace(Page == 1, Key));
		}
		EXPECT_EQ(Pages[Page].size(), 17u) << "a place twice on page " << Page + 1;
	}

	std::set<int32> Both;
	std::set<int32> Either = Pages[0];
	for (int32 Place : Pages[1])
	{
		Either.insert(Place);
		if (Pages[0].count(Place))
		{
			Both.insert(Place);
		}
	}
	EXPECT_EQ(Both, (std::set<int32>{6, 9, 15}));
	// Distinct numbers from 0 to count - 1 leave no gap: 17 + 17 - 3 shared = 31 places, 0 to 30.
	// A stray -1 would become the first element.
	EXPECT_EQ(Either.size(), static_cast<size_t>(GetCampusPlaces().Num()));
	EXPECT_EQ(*Either.begin(), 0);
	EXPECT_EQ(*Either.rbegin(), GetCampusPlaces().Num() - 1);
}

TEST(CampusMapPages, EachKeyHasOneLabelCharacter)
{
	EXPECT_EQ(FString(CampusPlaceKeyLabels).Len(), CampusPlaceKeyCount);
	EXPECT_EQ(CampusPlaceKeyLabels[9], TEXT('0'));
	EXPECT_EQ(CampusPlaceKeyLabels[10], TEXT('Z'));
	EXPECT_EQ(CampusPlaceKeyLabels[16], TEXT('G'));
}
