/*
 * Keeps the entries in an array in insertion order, with a hash index from each key to its array
 * position. Lookups go through the index and iteration through the array, so every change must
 * update both. References and pointers to values may dangle after an addition or a removal.
 */
#pragma once

#include "Containers/Array.h"
#include "Templates/TypeHash.h"
#include <unordered_map>

template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;
};

template <typename KeyType, typename ValueType>
using TTuple = TPair<KeyType, ValueType>;

// A hashed map that iterates in insertion order.
template <typename KeyType, typename ValueType>
class TMap
{
public:
	using ElementType = TPair<KeyType, ValueType>;

	int32 Num() const { return Pairs.Num(); }
	bool IsEmpty() const { return Pairs.IsEmpty(); }
	bool Contains(const KeyType& Key) const { return Index.find(Key) != Index.end(); }

	// An existing key gets the new value but keeps its place in the order.
	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		if (ValueType* Existing = Find(Key))
		{
			*Existing = Value;
			return *Existing;
		}
		// Pairs.Add returns the new position, which is what the index stores.
		Index.emplace(Key, Pairs.Add(ElementType{Key, Value}));
		return Pairs.Last().Value;
	}
	ValueType& Add(const KeyType& Key) { return Add(Key, ValueType()); }
	ValueType& Emplace(const KeyType& Key, ValueType Value) { return Add(Key, Value); }
	ValueType& FindOrAdd(const KeyType& Key)
	{
		ValueType* Existing = Find(Key);
		return Existing ? *Existing : Add(Key, ValueType());
	}

	ValueType* Find(const KeyType& Key)
	{
		const auto Found = Index.find(Key);
		return Found == Index.end() ? nullptr : &Pairs[Found->second].Value;
	}
	const ValueType* Find(const KeyType& Key) const
	{
		const auto Found = Index.find(Key);
		return Found == Index.end() ? nullptr : &Pairs[Found->second].Value;
	}
	// Returns a copy, or a default value for an absent key, and does not insert anything.
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		return Found ? *Found : ValueType();
	}
	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Found = Find(Key);
		check(Found);
		return *Found;
	}
	const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		check(Found);
		return *Found;
	}
	// Unlike std::map, this does not create a missing entry: the key must be present.
	ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
	const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }

	int32 Remove(const KeyType& Key)
	{
		const auto Found = Index.find(Key);
		if (Found == Index.end())
		{
			return 0;
		}
		Pairs.RemoveAt(Found->second);
		// Removal shifts later entries: with A, B, C at 0, 1, 2, dropping B moves C to 1. The
		// index is rebuilt to match, so each removal costs time in proportion to the map's size.
		Index.clear();
		for (int32 I = 0; I < Pairs.Num(); ++I)
		{
			Index.emplace(Pairs[I].Key, I);
		}
		return 1;
	}
	void Empty()
	{
		Pairs.Empty();
		Index.clear();
	}
	void Reset()
	{
		Pairs.Reset();
		Index.clear();
	}
	void GenerateKeyArray(TArray<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
	}

	// Values may be changed while iterating, but changing a Key would leave the index pointing
	// from the old one.
	auto begin() { return Pairs.begin(); }
	auto end() { return Pairs.end(); }
	auto begin() const { return Pairs.begin(); }
	auto end() const { return Pairs.end(); }

private:
	TArray<ElementType> Pairs;
	std::unordered_map<KeyType, int32, FTypeHasher> Index;
};
