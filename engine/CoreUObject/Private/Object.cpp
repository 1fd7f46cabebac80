/*
 * Ties each object's lifetime to the global object array: construction adds it, destruction
 * removes it. Class, name, outer and flags come from the FObjectInitializer, except on the
 * bootstrap path, which takes them directly. Path names, typed outers and worlds are found by
 * following the outer chain upwards.
 */
#include "UObject/Object.h"
#include "UObjectArray.h"

DEFINE_LOG_CATEGORY_STATIC(LogObject, Log, All);

UObject::UObject() : UObject(FObjectInitializer::Get()) {}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
	InitFrom(ObjectInitializer);
}

UObject::UObject(FBootstrap, UClass* InClass, FName InName, UObject* InOuter)
	: ClassPrivate(InClass), NamePrivate(InName), OuterPrivate(InOuter)
{
	FUObjectArray::Get().Add(this);
}

UObject::~UObject()
{
	FUObjectArray::Get().Remove(this);
}

void UObject::InitFrom(const FObjectInitializer& ObjectInitializer)
{
	// An initializer without a class yields a plain UObject.
	ClassPrivate = ObjectInitializer.GetClass() != nullptr ? ObjectInitializer.GetClass() : UObject::StaticClass();
	NamePrivate = ObjectInitializer.GetName();
	OuterPrivate = ObjectInitializer.GetOuter();
	FlagsPrivate = ObjectInitializer.GetFlags();
	FUObjectArray::Get().Add(this);
}

void UObject::RebindBootstrap(UClass* InClass, UObject* InOuter)
{
	// Taken out before the fields change and added back after, so the array sees the object leave
	// with its old outer and return with the new one.
	FUObjectArray::Get().Remove(this);
	ClassPrivate = InClass;
	OuterPrivate = InOuter;
	FUObjectArray::Get().Add(this);
}

FString UObject::GetPathName() const
{
	if (OuterPrivate == nullptr)
	{
		return GetName();
	}
	// Below the package the separator is '.', below that ':'.
	const bool bOuterIsPackage = OuterPrivate->OuterPrivate == nullptr;
	// With package /Game/Map, object A in it and B inside A, B's path is /Game/Map.A:B.
	return OuterPrivate->GetPathName() + (bOuterIsPackage ? TEXT(".") : TEXT(":")) + GetName();
}

UObject* UObject::GetTypedOuter(const UClass* Target) const
{
	// Starts at the outer, so the object itself is never the answer even if it matches.
	for (UObject* Outer = OuterPrivate; Outer != nullptr; Outer = Outer->OuterPrivate)
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

bool UObject::IsA(const UClass* SomeBase) const
{
	// The class can be null while the bootstrap objects are being made.
	return ClassPrivate != nullptr && ClassPrivate->IsChildOf(SomeBase);
}

void UObject::MarkAsGarbage()
{
	// The guard makes repeated calls harmless. The object is only marked here, not deleted.
	if (!bGarbage)
	{
		bGarbage = true;
		// Frees the name at once, so that a new object may take it before the safe point.
		FUObjectArray::Get().ForgetName(this);
		FUObjectArray::Get().NoteGarbage();
	}
}

UWorld* UObject::GetWorld() const
{
	return OuterPrivate != nullptr ? OuterPrivate->GetWorld() : nullptr;
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* Class, bool bTransient)
{
	const EObjectFlags Flags = bTransient ? RF_DefaultSubObject | RF_Transient : RF_DefaultSubObject;
	// This object becomes the outer. A failure is logged and returned as null, so callers must
	// test the result.
	UObject* Subobject = StaticConstructObject(Class, this, SubobjectName, Flags);
	if (Subobject == nullptr)
	{
		UE_LOG(LogObject, Error, TEXT("%s: could not create the subobject %s"), *GetName(), *SubobjectName.ToString());
	}
	return Subobject;
}
