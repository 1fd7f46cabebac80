/*
 * Stores a slot index and serial number instead of a pointer, so Get can return null once the
 * object is garbage or freed.
 */
#include "UObject/WeakObjectPtr.h"
#include "UObjectArray.h"

FWeakObjectPtr::FWeakObjectPtr(const UObject* Object)
{
	if (Object != nullptr && !Object->IsGarbage())
	{
		ObjectIndex = Object->InternalIndex;
		ObjectSerialNumber = Object->GetUniqueID();
	}
}

UObject* FWeakObjectPtr::Get() const
{
	UObject* Object = FUObjectArray::Get().Find(ObjectIndex, ObjectSerialNumber);
	return Object != nullptr && !Object->IsGarbage() ? Object : nullptr;
}
