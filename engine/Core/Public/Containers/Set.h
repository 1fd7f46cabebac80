/*
 * Keeps unique elements in an array in insertion order, with a hash index from element to array
 * position. Each element is stored twice, once in each container, and every change must keep the
 * two in step.
 */
#pragma once

#include "Containers/Array.h"
#include "Templates/TypeHash.h"
#include <unordered_map>

// A hashed set that iterates in insertion order; removal keeps the order of the rest.
template <typename T>
class TSet
{
public:
	TSet() = default;
	TSet(std::initializer_list<T> Items)
	{
		for (const T& Item : Items)
		{
			Add(Item);
		}
	}

	int32 Num() const { return Items.Num(); }
	bool IsEmpty() const { return Items.IsEmpty(); }
	bool Contains(const T& Item) const { return Index.find(Item) != Index.end(); }

	// Adding an element already present keeps the first one in its place.
	void Add(const T& Item, bool* bIsAlreadyInSet = nullptr)
	{
		const bool bPresent = Contains(Item);
		if (bIsAlreadyInSet)
		{
			*bIsAlreadyInSet = bPresent;
		}
		if (!bPresent)
		{
			Index.emplace(Item, Items.Add(Item));
		}
	}
	int32 Remove(const T& Item)
	{
		const auto Found = Index.find(Item);
		if (Found == Index.end())
		{
			return 0;
		}
		Items.RemoveAt(Found->second);
		// Elements after the removed one have moved down by one, so their stored positions are
		// stale until this runs.
		Reindex();
		return 1;
	}
	const T* Find(const T& Item) const
	{
		const auto Found = Index.find(Item);
		return Found == Index.end() ? nullptr : &Items[Found->second];
	}
	void Empty()
	{
		Items.Empty();
		Index.clear();
	}
	void Reset()
	{
		Items.Reset();
		Index.clear();
	}
	// Returns a copy, so changing it does not affect the set.
	TArray<T> Array() const { return Items; }

	// Read-only, because an element changed in place would no longer match its index entry.
	auto begin() const { return Items.begin(); }
	auto end() const { return Items.end(); }

private:
	void Reindex()
	{
		Index.clear();
		for (int32 I = 0; I < Items.Num(); ++I)
		{
			Index.emplace(Items[I], I);
		}
	}

	TArray<T> Items;
	std::unordered_map<T, int32, FTypeHasher> Index;
};
