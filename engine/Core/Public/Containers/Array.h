/*
 * Wraps std::vector in an array with signed 32-bit indices. Adding methods mostly return the index
 * of the new element, and searches return INDEX_NONE or a null pointer when nothing matches.
 * Element access goes through a range check, which Last, Top and Pop inherit by using operator[].
 * As with the vector beneath, growth may move the storage and leave earlier pointers, references
 * and iterators dangling.
 */
#pragma once

#include "CoreTypes.h"
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// Lies outside the valid index range, so it can stand for "not found"; IsValidIndex rejects it.
constexpr int32 INDEX_NONE = -1;

// The engine's dynamic array: indices are int32 and an out-of-range index is a programming error.
template <typename T>
class TArray
{
public:
	using ElementType = T;

	TArray() = default;
	TArray(std::initializer_list<T> Items) : Data(Items) {}
	// Copies Count elements; the array keeps no link to Items.
	TArray(const T* Items, int32 Count) : Data(Items, Items + Count) {}

	int32 Num() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	int32 Max() const { return static_cast<int32>(Data.capacity()); }

	T& operator[](int32 Index)
	{
		check(IsValidIndex(Index));
		return Data[static_cast<size_t>(Index)];
	}
	const T& operator[](int32 Index) const
	{
		check(IsValidIndex(Index));
		return Data[static_cast<size_t>(Index)];
	}

	// Valid only until the storage is reallocated, and not to be dereferenced when the array is
	// empty.
	T* GetData() { return Data.data(); }
	const T* GetData() const { return Data.data(); }

	// Counts back from the end: with 5 elements, Last(1) reads index 3. On an empty array the
	// index becomes -1 and fails the check.
	T& Last(int32 IndexFromEnd = 0) { return (*this)[Num() - 1 - IndexFromEnd]; }
	const T& Last(int32 IndexFromEnd = 0) const { return (*this)[Num() - 1 - IndexFromEnd]; }
	T& Top() { return Last(); }

	int32 Add(const T& Item)
	{
		Data.push_back(Item);
		return Num() - 1;
	}
	int32 Add(T&& Item)
	{
		Data.push_back(std::move(Item));
		return Num() - 1;
	}
	template <typename... ArgsType>
	int32 Emplace(ArgsType&&... Args)
	{
		Data.emplace_back(std::forward<ArgsType>(Args)...);
		return Num() - 1;
	}
	// Returns the element itself rather than its index. Do not hold the reference across a later
	// addition.
	template <typename... ArgsType>
	T& Emplace_GetRef(ArgsType&&... Args)
	{
		return Data.emplace_back(std::forward<ArgsType>(Args)...);
	}
	// Compares with every element in turn, so the cost grows with the array. Returns the existing
	// index if Item is found.
	int32 AddUnique(const T& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}
	// Returns the index of the first new element. resize value-initializes, so plain numbers and
	// pointers start at zero.
	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 First = Num();
		Data.resize(Data.size() + static_cast<size_t>(Count));
		return First;
	}
	// Relies on that value-initialization: a type with its own default constructor gets whatever
	// that constructor sets, not zeroed bytes.
	int32 AddZeroed(int32 Count = 1) { return AddDefaulted(Count); }
	void Append(const TArray& Other) { Data.insert(Data.end(), Other.Data.begin(), Other.Data.end()); }
	void Append(std::initializer_list<T> Items) { Data.insert(Data.end(), Items.begin(), Items.end()); }
	// Index may run from 0 to Num(), where Num() appends. Later elements shift up by one.
	void Insert(const T& Item, int32 Index) { Data.insert(Data.begin() + Index, Item); }

	T Pop()
	{
		// The element is moved out before pop_back destroys its slot.
		T Item = std::move(Last());
		Data.pop_back();
		return Item;
	}
	// Closes the gap and keeps the order of the rest, so later indices drop by Count.
	void RemoveAt(int32 Index, int32 Count = 1)
	{
		check(Index >= 0 && Count >= 0 && Index + Count <= Num());
		Data.erase(Data.begin() + Index, Data.begin() + Index + Count);
	}
	int32 Remove(const T& Item)
	{
		const size_t Before = Data.size();
		// std::remove only shifts the kept elements forward; erase then cuts off the leftover
		// tail. Removing 1 from {1, 2, 1} leaves {2} and returns 2.
		Data.erase(std::remove(Data.begin(), Data.end(), Item), Data.end());
		return static_cast<int32>(Before - Data.size());
	}
	// Removes just the first match, and returns how many were removed: 0 or 1.
	int32 RemoveSingle(const T& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}
	template <typename PredicateType>
	int32 RemoveAll(PredicateType Predicate)
	{
		const size_t Before = Data.size();
		Data.erase(std::remove_if(Data.begin(), Data.end(), Predicate), Data.end());
		return static_cast<int32>(Before - Data.size());
	}

	// Empty frees the storage unless slack is asked for; Reset keeps it.
	void Empty(int32 Slack = 0)
	{
		Data.clear();
		if (Slack == 0)
		{
			Data.shrink_to_fit();
		}
		else
		{
			// clear keeps the capacity, so Slack is a minimum here and does not shrink a larger
			// buffer.
			Data.reserve(static_cast<size_t>(Slack));
		}
	}
	void Reset() { Data.clear(); }
	void Reserve(int32 Count) { Data.reserve(static_cast<size_t>(Count)); }
	// Shrinking destroys the elements at the end; growing adds value-initialized ones.
	void SetNum(int32 Count) { Data.resize(static_cast<size_t>(Count)); }
	void Init(const T& Item, int32 Count) { Data.assign(static_cast<size_t>(Count), Item); }

	int32 Find(const T& Item) const
	{
		const auto It = std::find(Data.begin(), Data.end(), Item);
		return It == Data.end() ? INDEX_NONE : static_cast<int32>(It - Data.begin());
	}
	bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }
	template <typename PredicateType>
	bool ContainsByPredicate(PredicateType Predicate) const
	{
		return std::any_of(Data.begin(), Data.end(), Predicate);
	}
	// Points into the array at the first match, so it is lost once the storage moves.
	template <typename PredicateType>
	T* FindByPredicate(PredicateType Predicate)
	{
		const auto It = std::find_if(Data.begin(), Data.end(), Predicate);
		return It == Data.end() ? nullptr : &*It;
	}
	template <typename PredicateType>
	const T* FindByPredicate(PredicateType Predicate) const
	{
		const auto It = std::find_if(Data.begin(), Data.end(), Predicate);
		return It == Data.end() ? nullptr : &*It;
	}
	template <typename PredicateType>
	int32 IndexOfByPredicate(PredicateType Predicate) const
	{
		const auto It = std::find_if(Data.begin(), Data.end(), Predicate);
		return It == Data.end() ? INDEX_NONE : static_cast<int32>(It - Data.begin());
	}

	// May reorder elements that compare equal; use StableSort where their order matters.
	void Sort() { std::sort(Data.begin(), Data.end()); }
	template <typename PredicateType>
	void Sort(PredicateType Predicate)
	{
		std::sort(Data.begin(), Data.end(), Predicate);
	}
	template <typename PredicateType>
	void StableSort(PredicateType Predicate)
	{
		std::stable_sort(Data.begin(), Data.end(), Predicate);
	}

	bool operator==(const TArray& Other) const { return Data == Other.Data; }
	bool operator!=(const TArray& Other) const { return Data != Other.Data; }

	auto begin() { return Data.begin(); }
	auto end() { return Data.end(); }
	auto begin() const { return Data.begin(); }
	auto end() const { return Data.end(); }

private:
	std::vector<T> Data;
};
