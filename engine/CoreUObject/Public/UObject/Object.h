#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectGlobals.h"

class UClass;
class UPackage;
class UWorld;

// The base of every engine object: a class, a name unique within its outer, and a lifetime owned by the
// object system. Objects are made with NewObject or CreateDefaultSubobject, never deleted by hand: marking an
// object as garbage makes IsValid false and weak pointers null at once, and the memory is freed at the next
// safe point (CollectGarbage), so a garbage object stays addressable until then.
class UObject
{
public:
	using ThisClass = UObject;
	static UClass* StaticClass();

	// Takes class, outer, name and flags from the initializer of the object under construction.
	UObject();
	explicit UObject(const FObjectInitializer& ObjectInitializer);
	virtual ~UObject();

	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;

	UClass* GetClass() const { return ClassPrivate; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	UObject* GetOuter() const { return OuterPrivate; }
	// "/Script/Tavrine.CampusRide", "/Game/Campus/Gate/SM_Gate.SM_Gate": package, then the names below it.
	FString GetPathName() const;
	// The first outer of the given class, or null.
	UObject* GetTypedOuter(const UClass* Target) const;
	template <typename T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}

	EObjectFlags GetFlags() const { return FlagsPrivate; }
	bool HasAnyFlags(EObjectFlags Flags) const { return (FlagsPrivate & Flags) != 0; }
	// Stays the same for the object's life and is never reused.
	uint32 GetUniqueID() const { return SerialNumber; }

	bool IsA(const UClass* SomeBase) const;
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	// Garbage objects are unusable: IsValid is false, weak pointers and reflected references read null.
	bool IsGarbage() const { return bGarbage; }
	void MarkAsGarbage();

	// The world the object lives in, or null.
	virtual UWorld* GetWorld() const;

	// Only in constructors: a subobject of this object, created with the object.
	template <typename T>
	T* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<T*>(CreateDefaultSubobject(SubobjectName, T::StaticClass(), bTransient));
	}
	UObject* CreateDefaultSubobject(FName SubobjectName, UClass* Class, bool bTransient = false);

protected:
	// For the object system's own bootstrap objects (the first classes and packages).
	struct FBootstrap
	{
	};
	UObject(FBootstrap, UClass* InClass, FName InName, UObject* InOuter);

private:
	void InitFrom(const FObjectInitializer& ObjectInitializer);
	void RebindBootstrap(UClass* InClass, UObject* InOuter);

	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
	EObjectFlags FlagsPrivate = RF_NoFlags;
	uint32 SerialNumber = 0;
	int32 InternalIndex = INDEX_NONE;
	bool bGarbage = false;

	friend class UClass;
	friend class FUObjectArray;
	friend struct FClassBootstrap;
	friend struct FWeakObjectPtr;
};

// False for null and for objects marked as garbage (destroyed actors and their components).
inline bool IsValid(const UObject* Object)
{
	return Object != nullptr && !Object->IsGarbage();
}

template <typename T>
T* FObjectInitializer::CreateDefaultSubobject(UObject* SubobjectOuter, FName SubobjectName, bool bTransient) const
{
	return SubobjectOuter->CreateDefaultSubobject<T>(SubobjectName, bTransient);
}

#include "UObject/Class.h"
