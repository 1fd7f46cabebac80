/*
 * Creates, finds, loads and frees objects on top of FUObjectArray. StaticConstructObject settles
 * class, outer and name, then runs the class's constructor with an initializer on a shared stack,
 * where FObjectInitializer::Get finds it. StaticLoadObject first tries StaticFindObject and calls
 * the class's loader only when that finds nothing. Objects marked as garbage stay in memory until
 * CollectGarbage deletes them.
 */
#include "UObject/UObjectGlobals.h"
#include "UObject/Package.h"
#include "UObjectArray.h"

DEFINE_LOG_CATEGORY_STATIC(LogUObjectGlobals, Log, All);

namespace
{
	TArray<FObjectInitializer*>& InitializerStack()
	{
		static TArray<FObjectInitializer*> Stack;
		return Stack;
	}

	// The counter belongs to the class, not the outer, and moves on with every try, so a generated
	// name may skip numbers within one outer.
	FName MakeUniqueObjectName(UObject* Outer, UClass* Class, int32& Counter)
	{
		const FString Base = Class->GetName();
		for (;;)
		{
			const FName Candidate(FString::Printf(TEXT("%s_%d"), *Base, Counter++));
			if (FUObjectArray::Get().FindByName(Outer, Candidate) == nullptr)
			{
				return Candidate;
			}
		}
	}

	// Splits "/Game/A/SM_X.SM_X" into package and object; a path without an object name names the package's
	// asset of the same name ("/Game/A/SM_X" is "/Game/A/SM_X.SM_X").
	void SplitObjectPath(const FString& Path, FString& OutPackage, FString& OutObject)
	{
		// The last dot splits the path, so "/A/B.C.D" gives package "/A/B.C" and object "D".
		const int32 Dot = Path.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		if (Dot != INDEX_NONE)
		{
			OutPackage = Path.Left(Dot);
			OutObject = Path.Mid(Dot + 1);
			return;
		}
		OutPackage = Path;
		const int32 Slash = Path.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		// With no slash, Slash is -1 and Mid(0) takes the whole path as the object name.
		OutObject = Path.Mid(Slash + 1);
	}
} // namespace

FObjectInitializer& FObjectInitializer::Get()
{
	TArray<FObjectInitializer*>& Stack = InitializerStack();
	if (Stack.IsEmpty())
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("An object is being constructed outside NewObject"));
		static FObjectInitializer Empty(nullptr, nullptr, NAME_None, RF_NoFlags);
		// Filled in again on each call, so changes made through an earlier returned reference do
		// not last.
		Empty = FObjectInitializer(nullptr, GetTransientPackage(), NAME_None, RF_NoFlags);
		return Empty;
	}
	return *Stack.Last();
}

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, UClass* RequiredBase)
{
	if (Class == nullptr)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: no class given"));
		return nullptr;
	}
	if (RequiredBase != nullptr && !Class->IsChildOf(RequiredBase))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: class %s is not a %s"), *Class->GetName(),
			   *RequiredBase->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract) || Class->ClassConstructor == nullptr)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: class %s cannot be constructed"), *Class->GetName());
		return nullptr;
	}
	if (Outer == nullptr)
	{
		Outer = GetTransientPackage();
	}
	// A taken name is not an error: the object is still made, so callers must not assume it got
	// the name they asked for.
	if (!Name.IsNone() && FUObjectArray::Get().FindByName(Outer, Name) != nullptr)
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("NewObject: %s already has an object named %s; using a new name"),
			   *Outer->GetName(), *Name.ToString());
		Name = NAME_None;
	}
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(Outer, Class, Class->NextUniqueNameNumber);
	}

	FObjectInitializer Initializer(Class, Outer, Name, Flags);
	// A constructor may create further objects, so initializers nest: the innermost is on top
	// until its constructor returns. The pointer refers to a local, so it must be popped before
	// this function ends.
	InitializerStack().Add(&Initializer);
	UObject* Object = Class->ClassConstructor(Initializer);
	InitializerStack().Pop();
	return Object;
}

UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name)
{
	FString ObjectName = Name;
	if (Outer == nullptr)
	{
		// Without an outer, a name that has no dot can only mean a package.
		if (!ObjectName.Contains(TEXT(".")))
		{
			UPackage* Package = FindPackage(nullptr, Name);
			return Package != nullptr && Package->IsA(Class) ? Package : nullptr;
		}
		FString PackageName;
		SplitObjectPath(FString(Name), PackageName, ObjectName);
		// FindPackage also creates the classes registered for a compiled-in package, so a class
		// can be found by path before anything else has asked for it.
		Outer = FindPackage(nullptr, *PackageName);
		if (Outer == nullptr)
		{
			return nullptr;
		}
	}
	UObject* Found = FUObjectArray::Get().FindByName(Outer, FName(ObjectName));
	// A null Class accepts an object of any class.
	return Found != nullptr && !Found->IsGarbage() && (Class == nullptr || Found->IsA(Class)) ? Found : nullptr;
}

UObject* StaticLoadObject(UClass* Class, UObject* Outer, const TCHAR* ObjectPath)
{
	if (Class == nullptr || ObjectPath == nullptr || *ObjectPath == 0)
	{
		return nullptr;
	}
	FString PackageName;
	FString ObjectName;
	SplitObjectPath(FString(ObjectPath), PackageName, ObjectName);
	// The path is rebuilt with its object name, because StaticFindObject would take "/Game/A/SM_X"
	// for the package instead of the asset inside it.
	if (UObject* Loaded = StaticFindObject(Class, nullptr, *(PackageName + TEXT(".") + ObjectName)))
	{
		return Loaded;
	}
	const FObjectLoader Loader = Class->GetObjectLoader();
	if (Loader == nullptr)
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Cannot load %s: no loader for %s assets"), ObjectPath,
			   *Class->GetName());
		return nullptr;
	}
	// The package has to exist first, as it is the outer of the loaded object; nothing here
	// removes it if the loader fails.
	UObject* Loaded = Loader(CreatePackage(*PackageName), FName(ObjectName), FString(ObjectPath));
	if (Loaded != nullptr && !Loaded->IsA(Class))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot load %s: it is not a %s"), ObjectPath, *Class->GetName());
		Loaded->MarkAsGarbage();
		return nullptr;
	}
	return Loaded;
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects)
{
	for (UObject* Object : FUObjectArray::Get().GetObjects())
	{
		// Without nesting, only the direct outer is compared. A null Outer matches nothing, since
		// the walk stops at null.
		for (UObject* ItsOuter = Object->GetOuter(); ItsOuter != nullptr;
			 ItsOuter = bIncludeNestedObjects ? ItsOuter->GetOuter() : nullptr)
		{
			if (ItsOuter == Outer)
			{
				Results.Add(Object);
				break;
			}
		}
	}
}

void CollectGarbage()
{
	// Taking the count also resets it, so the full scan below is skipped until something new is
	// marked.
	if (FUObjectArray::Get().TakeNewGarbageCount() == 0)
	{
		return;
	}
	TArray<UObject*> Objects = FUObjectArray::Get().GetObjects();
	// Whatever lives inside a garbage object is garbage too. Outers are made before what they hold, so one pass
	// in creation order reaches every level.
	for (UObject* Object : Objects)
	{
		if (Object->GetOuter() != nullptr && Object->GetOuter()->IsGarbage())
		{
			Object->MarkAsGarbage();
		}
	}
	// References are cleared before anything is deleted, while the garbage objects they point to
	// can still be examined.
	for (UObject* Object : Objects)
	{
		if (Object->IsGarbage())
		{
			continue;
		}
		// GetOwnProperties leaves out inherited properties, so every base class is visited too.
		for (const UClass* Class = Object->GetClass(); Class != nullptr; Class = Class->GetSuperClass())
		{
			for (const FProperty* Property : Class->GetOwnProperties())
			{
				Property->ClearGarbageReferences(Object);
			}
		}
	}
	// Deletion follows creation order, so an outer is freed before the objects inside it, and
	// their destructors must not follow GetOuter().
	for (UObject* Object : Objects)
	{
		if (Object->IsGarbage())
		{
			delete Object;
		}
	}
}
