/*
 * Tracks objects in reusable slots and, separately, in a map keyed by outer and name. Add stamps
 * the object with its slot index and serial number, which Find and Remove later check against the
 * slot.
 */
#include "UObjectArray.h"

FUObjectArray& FUObjectArray::Get()
{
	static FUObjectArray* const Array = new FUObjectArray;
	return *Array;
}

void FUObjectArray::Add(UObject* Object)
{
	int32 Index;
	if (!FreeSlots.IsEmpty())
	{
		Index = FreeSlots.Last();
		FreeSlots.Pop();
	}
	else
	{
		Index = Slots.Add(FSlot());
	}
	Slots[Index].Object = Object;
	// One counter serves all slots: if the object with serial 1 leaves slot 0 and the next gets
	// serial 2 there, Find(0, 1) returns null.
	Slots[Index].SerialNumber = NextSerialNumber++;
	Object->InternalIndex = Index;
	Object->SerialNumber = Slots[Index].SerialNumber;
	ObjectsByName[MakeKey(Object->GetOuter(), Object->GetFName())] = Object;
}

void FUObjectArray::Remove(UObject* Object)
{
	// An object that was never added, or was already removed, has no matching slot and is ignored.
	if (!Slots.IsValidIndex(Object->InternalIndex) || Slots[Object->InternalIndex].Object != Object)
	{
		return;
	}
	ForgetName(Object);
	Slots[Object->InternalIndex] = FSlot();
	FreeSlots.Add(Object->InternalIndex);
	Object->InternalIndex = INDEX_NONE;
}

UObject* FUObjectArray::Find(int32 Index, uint32 SerialNumber) const
{
	if (!Slots.IsValidIndex(Index) || Slots[Index].SerialNumber != SerialNumber)
	{
		return nullptr;
	}
	return Slots[Index].Object;
}

UObject* FUObjectArray::FindByName(const UObject* Outer, FName Name) const
{
	const auto Found = ObjectsByName.find(MakeKey(Outer, Name));
	return Found != ObjectsByName.end() ? Found->second : nullptr;
}

void FUObjectArray::ForgetName(UObject* Object)
{
	const auto Found = ObjectsByName.find(MakeKey(Object->GetOuter(), Object->GetFName()));
	// A later object may have taken over this outer and name, and its entry must stay.
	if (Found != ObjectsByName.end() && Found->second == Object)
	{
		ObjectsByName.erase(Found);
	}
}

TArray<UObject*> FUObjectArray::GetObjects() const
{
	TArray<UObject*> Objects;
	for (const FSlot& Slot : Slots)
	{
		if (Slot.Object != nullptr)
		{
			Objects.Add(Slot.Object);
		}
	}
	// Slot order is not creation order once slots are reused, but serial numbers only grow.
	Objects.Sort([](const UObject* A, const UObject* B) { return A->GetUniqueID() < B->GetUniqueID(); });
	return Objects;
}
