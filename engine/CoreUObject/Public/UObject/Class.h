#pragma once

#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include <memory>

class FProperty;

// Loads the asset at ObjectPath ("/Game/Campus/Gate/SM_Gate.SM_Gate") as an object named Name in Outer, the
// asset's package. Returns null, after saying why, when the asset cannot be read.
using FObjectLoader = UObject* (*)(UObject* Outer, FName Name, const FString& ObjectPath);

// A class record: name, package (the class's outer), base, flags, configuration name, construction function and
// the reflected properties the class declares itself. Native classes are described by IMPLEMENT_CLASS.
class UClass : public UObject
{
public:
	static UClass* StaticClass();

	using FClassConstructor = UObject* (*)(const FObjectInitializer& ObjectInitializer);
	using FPropertyRegistrar = void (*)(UClass& Class);

	UClass(FName InName, UObject* InPackage, UClass* InSuperClass, EClassFlags InFlags, FName InConfigName,
		   FClassConstructor InConstructor, FPropertyRegistrar InPropertyRegistrar);
	~UClass() override;

	UClass* GetSuperClass() const { return SuperClass; }
	bool IsChildOf(const UClass* SomeBase) const;
	template <typename T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	EClassFlags GetClassFlags() const { return ClassFlags; }
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != CLASS_None; }
	bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }
	// The configuration file section name ("Engine", "Game"), inherited from the base unless set.
	FName ClassConfigName;
	EClassFlags ClassFlags = CLASS_None;
	FClassConstructor ClassConstructor = nullptr;

	// The properties this class declares itself, in declaration order (not those of its bases).
	const TArray<FProperty*>& GetOwnProperties() const;
	// A property of this class or one of its bases, or null.
	FProperty* FindPropertyByName(FName PropertyName) const;

	// Property registration: used inside an IMPLEMENT_CLASS body. The member must be a TObjectPtr or an array
	// of TObjectPtr; its pointed-to class is found when first asked for.
	template <typename TOwner, typename TTarget>
	void AddProperty(const TCHAR* PropertyName, TObjectPtr<TTarget> TOwner::*Member, EPropertyFlags Flags);
	template <typename TOwner, typename TTarget>
	void AddProperty(const TCHAR* PropertyName, TArray<TObjectPtr<TTarget>> TOwner::*Member, EPropertyFlags Flags);

	// The loader LoadObject uses for assets of this class (and of classes derived from it without their own).
	void SetObjectLoader(FObjectLoader InLoader) { ObjectLoader = InLoader; }
	FObjectLoader GetObjectLoader() const;

private:
	friend struct FClassBootstrap;
	void AddOwnProperty(std::unique_ptr<FProperty> Property);

	UClass* SuperClass = nullptr;
	FPropertyRegistrar PropertyRegistrar = nullptr;
	FObjectLoader ObjectLoader = nullptr;
	// Numbers the objects of this class that are made without a name.
	int32 NextUniqueNameNumber = 0;
	friend UObject* StaticConstructObject(UClass*, UObject*, FName, EObjectFlags, UClass*);
	// Built on first use, so that a property's class may be any class, even one that points back.
	mutable bool bPropertiesRegistered = false;
	mutable TArray<FProperty*> OwnProperties;
	mutable TArray<std::unique_ptr<FProperty>> PropertyStorage;
};

template <typename To>
To* Cast(UObject* Object)
{
	return Object != nullptr && Object->IsA(To::StaticClass()) ? static_cast<To*>(Object) : nullptr;
}
template <typename To>
const To* Cast(const UObject* Object)
{
	return Object != nullptr && Object->IsA(To::StaticClass()) ? static_cast<const To*>(Object) : nullptr;
}
template <typename To, typename From>
To* Cast(const TObjectPtr<From>& Object)
{
	return Cast<To>(Object.Get());
}
template <typename To>
To* CastChecked(UObject* Object)
{
	To* Result = Cast<To>(Object);
	check(Result != nullptr);
	return Result;
}

#include "UObject/UnrealType.h"
