#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UClass;
class UObject;
class UPackage;

// What an object is being constructed as. NewObject makes one per object and keeps it current while the
// constructors run, so that constructors taking no arguments and FObjectInitializer::Get() see the same values.
class FObjectInitializer
{
public:
	FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
		: Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags)
	{
	}

	// The initializer of the object under construction. Outside construction it is an empty initializer and
	// an error is logged.
	static FObjectInitializer& Get();

	UClass* GetClass() const { return Class; }
	UObject* GetOuter() const { return Outer; }
	FName GetName() const { return Name; }
	EObjectFlags GetFlags() const { return Flags; }

	template <typename T>
	T* CreateDefaultSubobject(UObject* SubobjectOuter, FName SubobjectName, bool bTransient = false) const;

private:
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
};

// The package that objects without an outer live in.
UPackage* GetTransientPackage();

// Creates an object. A null or absent outer means the transient package; no name means a unique one
// ("CampusRide_0", "CampusRide_1" ...). Returns null, with a message, for a class that is null, abstract or not a
// RequiredBase.
UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags,
							   UClass* RequiredBase = nullptr);

template <typename T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = NAME_None,
			 EObjectFlags Flags = RF_NoFlags);

template <typename T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags);
}

// Finds an object by outer and name, or by full path ("/Script/Tavrine.CampusPlayMode") when Outer is null.
// Garbage objects are not found.
UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name);
template <typename T>
T* FindObject(UObject* Outer, const TCHAR* Name)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name));
}

// Loads an asset by object path ("/Game/Campus/Gate/SM_Gate.SM_Gate"): an object already loaded under that
// path, or the one the class's loader makes (UClass::SetObjectLoader). Null when the class has no loader or the
// loader fails; the loader says why.
UObject* StaticLoadObject(UClass* Class, UObject* Outer, const TCHAR* ObjectPath);
template <typename T>
T* LoadObject(UObject* Outer, const TCHAR* ObjectPath)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, ObjectPath));
}

// Every live object whose outer is Outer (and, nested, whose outer chain reaches it), in creation order.
void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects = true);

// The safe point: clears reflected references to garbage objects, then frees every garbage object. The world
// calls it at the end of a frame and at teardown; tests may call it to reach the safe point.
void CollectGarbage();

template <typename T>
T* NewObject(UObject* Outer, UClass* Class, FName Name, EObjectFlags Flags)
{
	return static_cast<T*>(
		StaticConstructObject(Class ? Class : T::StaticClass(), Outer, Name, Flags, T::StaticClass()));
}
