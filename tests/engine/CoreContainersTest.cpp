/*
 * Fixes the container behaviour that callers can rely on: sets and maps iterate in insertion order
 * even after removals, and arrays differ in what they do with their memory when cleared. The
 * InOrder helper turns a set or map into an array of its keys, so that order can be compared
 * directly.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
	template <typename ContainerType>
	TArray<FString> InOrder(const ContainerType& Container)
	{
		TArray<FString> Out;
		for (const auto& Item : Container)
		{
			// The branch is chosen at compile time because a set yields plain strings, which have
			// no Key member, while a map yields pairs.
			if constexpr (std::is_same_v<std::decay_t<decltype(Item)>, FString>)
			{
				Out.Add(Item);
			}
			else
			{
				Out.Add(Item.Key);
			}
		}
		return Out;
	}
} // namespace

TEST(CoreContainers, SetKeepsInsertionOrderThroughAddAndRemove)
{
	TSet<FString> Keys;
	// Starts as true so that the first Add must write false to pass.
	bool bAlready = true;
	Keys.Add(TEXT("W"), &bAlready);
	EXPECT_FALSE(bAlready);
	Keys.Add(TEXT("LeftShift"));
	Keys.Add(TEXT("E"));
	Keys.Add(TEXT("W"), &bAlready);
	EXPECT_TRUE(bAlready);
	EXPECT_EQ(InOrder(Keys), (TArray<FString>{TEXT("W"), TEXT("LeftShift"), TEXT("E")}));

	EXPECT_EQ(Keys.Remove(TEXT("W")), 1);
	EXPECT_EQ(Keys.Remove(TEXT("W")), 0);
	Keys.Add(TEXT("W"));
	// A key added again after removal goes to the end, not back to its old first place.
	EXPECT_EQ(InOrder(Keys), (TArray<FString>{TEXT("LeftShift"), TEXT("E"), TEXT("W")}));
	// The index must follow the moved elements.
	EXPECT_TRUE(Keys.Contains(TEXT("E")));
	EXPECT_EQ(*Keys.Find(TEXT("E")), TEXT("E"));

	TSet<FString> Replaced{TEXT("Seven")};
	Keys = Replaced;
	EXPECT_EQ(InOrder(Keys), (TArray<FString>{TEXT("Seven")}));
}

TEST(CoreContainers, MapReplacesInPlaceAndFindsAfterRemoval)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("a"), 1);
	Map.Add(TEXT("b"), 2);
	Map.Add(TEXT("c"), 3);
	Map.Add(TEXT("a"), 10);
	// Replacing the value of a keeps its place at the front.
	EXPECT_EQ(InOrder(Map), (TArray<FString>{TEXT("a"), TEXT("b"), TEXT("c")}));
	EXPECT_EQ(Map.FindRef(TEXT("a")), 10);

	EXPECT_EQ(Map.Remove(TEXT("a")), 1);
	EXPECT_EQ(Map.Num(), 2);
	ASSERT_NE(Map.Find(TEXT("c")), nullptr);
	EXPECT_EQ(*Map.Find(TEXT("c")), 3);
	EXPECT_EQ(Map.Find(TEXT("a")), nullptr);
	EXPECT_EQ(Map.FindRef(TEXT("missing")), 0);
	// FindOrAdd inserts a zero value for a missing key, while FindRef just above returns zero
	// without inserting, so only d appears below.
	EXPECT_EQ(Map.FindOrAdd(TEXT("d")), 0);
	EXPECT_EQ(InOrder(Map), (TArray<FString>{TEXT("b"), TEXT("c"), TEXT("d")}));
}

TEST(CoreContainers, ArrayRemoveResetAndEmpty)
{
	TArray<int32> Items{1, 2, 1, 3, 1};
	EXPECT_EQ(Items.Remove(1), 3);
	EXPECT_EQ(Items, (TArray<int32>{2, 3}));
	EXPECT_EQ(Items.Remove(7), 0);
	EXPECT_EQ(Items.RemoveSingle(3), 1);
	EXPECT_EQ(Items, (TArray<int32>{2}));

	TArray<int32> Leaves;
	for (int32 Index = 0; Index < 82; ++Index)
	{
		Leaves.Add(Index);
	}
	const int32 Capacity = Leaves.Max();
	Leaves.Reset();
	EXPECT_EQ(Leaves.Num(), 0);
	// Reset keeps the allocation for refilling; Empty below gives it back.
	EXPECT_EQ(Leaves.Max(), Capacity);
	Leaves.Add(5);
	Leaves.Empty();
	EXPECT_EQ(Leaves.Num(), 0);
	EXPECT_EQ(Leaves.Max(), 0);

	TArray<int32> Row{0, 1, 2, 3, 4};
	// Removes two elements starting at index 1, so 1 and 2 go.
	Row.RemoveAt(1, 2);
	EXPECT_EQ(Row, (TArray<int32>{0, 3, 4}));
	EXPECT_FALSE(Row.IsValidIndex(3));
	EXPECT_FALSE(Row.IsValidIndex(-1));
}
