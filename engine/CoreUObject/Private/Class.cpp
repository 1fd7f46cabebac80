/*
 * Describes classes at run time: their place in the inheritance chain, flags, properties and
 * loader. ConstructNativeClass builds the UClass, but its properties are registered only when
 * first asked for through GetOwnProperties. Lookups walk from the class towards the root, so the
 * nearest class wins.
 */
#include "UObject/Class.h"
#include "ClassBootstrap.h"
#include "UObject/ClassRegistration.h"

// The new object's own class is copied from the superclass. Without a superclass it stays null
// until RebindBootstrap fills it in.
UClass::UClass(FName InName, UObject* InPackage, UClass* InSuperClass, EClassFlags InFlags, FName InConfigName,
			   FClassConstructor InConstructor, FPropertyRegistrar InPropertyRegistrar)
	: UObject(FBootstrap{}, InSuperClass != nullptr ? InSuperClass->GetClass() : nullptr, InName, InPackage),
	  ClassConfigName(InConfigName), ClassFlags(InFlags), ClassConstructor(InConstructor), SuperClass(InSuperClass),
	  PropertyRegistrar(InPropertyRegistrar)
{
}

UClass::~UClass() = default;

// A class counts as a child of itself; a null base gives false.
bool UClass::IsChildOf(const UClass* SomeBase) const
{
	for (const UClass* Class = this; Class != nullptr; Class = Class->SuperClass)
	{
		if (Class == SomeBase)
		{
			return true;
		}
	}
	return false;
}

const TArray<FProperty*>& UClass::GetOwnProperties() const
{
	if (!bPropertiesRegistered)
	{
		// Set before the call, so that a registrar which asks for the properties again gets the
		// list so far instead of recursing without end.
		bPropertiesRegistered = true;
		if (PropertyRegistrar != nullptr)
		{
			PropertyRegistrar(const_cast<UClass&>(*this));
		}
	}
	return OwnProperties;
}

FProperty* UClass::FindPropertyByName(FName PropertyName) const
{
	for (const UClass* Class = this; Class != nullptr; Class = Class->SuperClass)
	{
		for (FProperty* Property : Class->GetOwnProperties())
		{
			if (Property->GetFName() == PropertyName)
			{
				return Property;
			}
		}
	}
	return nullptr;
}

FObjectLoader UClass::GetObjectLoader() const
{
	for (const UClass* Class = this; Class != nullptr; Class = Class->SuperClass)
	{
		// The registration body may set the loader, so it must have run.
		Class->GetOwnProperties();
		if (Class->ObjectLoader != nullptr)
		{
			return Class->ObjectLoader;
		}
	}
	return nullptr;
}

void UClass::AddOwnProperty(std::unique_ptr<FProperty> Property)
{
	Property->OwnerClass = this;
	// The raw pointer must be taken before the move on the next line empties Property;
	// PropertyStorage then owns it.
	OwnProperties.Add(Property.get());
	PropertyStorage.Add(std::move(Property));
}

UClass* ConstructNativeClass(const FClassParams& Params, UClass* SuperClass, UClass::FClassConstructor Constructor,
							 UClass::FPropertyRegistrar PropertyRegistrar, bool bAbstract)
{
	UPackage* Package = CreatePackage(Params.PackageName);
	EClassFlags Flags = Params.ClassFlags | CLASS_Native;
	if (SuperClass != nullptr)
	{
		// Only the parent's bits inside CLASS_Inherit are passed down.
		Flags = Flags | (SuperClass->GetClassFlags() & CLASS_Inherit);
	}
	if (bAbstract)
	{
		Flags = Flags | CLASS_Abstract;
	}
	// The class's own config name comes first, then the superclass's, then none.
	const FName ConfigName = Params.ConfigName != nullptr ? FName(Params.ConfigName)
							 : SuperClass != nullptr	  ? SuperClass->ClassConfigName
														  : NAME_None;
	return new UClass(Params.ClassName, Package, SuperClass, Flags, ConfigName, Constructor, PropertyRegistrar);
}
