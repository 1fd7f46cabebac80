#pragma once

#include "CoreTypes.h"

class UObject;

// A reference that does not keep its object: it reads null once the object is garbage or freed, and never
// points at a later object that reuses the memory.
struct FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object);

	UObject* Get() const;
	bool IsValid() const { return Get() != nullptr; }
	// Set once, but the object is gone.
	bool IsStale() const { return ObjectIndex != -1 && Get() == nullptr; }
	void Reset()
	{
		ObjectIndex = -1;
		ObjectSerialNumber = 0;
	}

	bool operator==(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}

private:
	int32 ObjectIndex = -1;
	uint32 ObjectSerialNumber = 0;
};
