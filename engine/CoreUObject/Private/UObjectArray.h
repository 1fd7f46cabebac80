#pragma once

#include "UObject/Object.h"
#include <map>
#include <utility>

// Every live object, by slot. A slot's serial number changes whenever the slot is reused, which is what lets a
// weak pointer tell its object from a later one in the same slot. Never destroyed, so objects may be freed
// during static destruction.
class FUObjectArray
{
public:
	static FUObjectArray& Get();

	void Add(UObject* Object);
	void Remove(UObject* Object);
	UObject* Find(int32 Index, uint32 SerialNumber) const;
	// Only objects that are not garbage are found by name.
	UObject* FindByName(const UObject* Outer, FName Name) const;
	void ForgetName(UObject* Object);

	// Live objects in creation order.
	TArray<UObject*> GetObjects() const;

	// Objects marked as garbage since the last safe point; with none, the safe point has nothing to do.
	void NoteGarbage() { ++NumNewGarbage; }
	int32 TakeNewGarbageCount() { return std::exchange(NumNewGarbage, 0); }

private:
	struct FSlot
	{
		UObject* Object = nullptr;
		uint32 SerialNumber = 0;
	};
	using FNameKey = std::pair<const UObject*, int32>;

	static FNameKey MakeKey(const UObject* Outer, FName Name) { return {Outer, Name.GetComparisonIndex()}; }

	TArray<FSlot> Slots;
	TArray<int32> FreeSlots;
	std::map<FNameKey, UObject*> ObjectsByName;
	uint32 NextSerialNumber = 1;
	int32 NumNewGarbage = 0;
};
