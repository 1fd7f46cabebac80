/*
 * Builds the mutually dependent first classes and their package once, on the first StaticClass
 * call, and hands out the same set afterwards.
 */
#include "ClassBootstrap.h"

static UObject* ConstructPlainObject(const FObjectInitializer& ObjectInitializer)
{
	return new UObject(ObjectInitializer);
}

const FClassBootstrap& FClassBootstrap::Get()
{
	static const FClassBootstrap Bootstrap = []
	{
		FClassBootstrap Made;
		// Order matters: the other two classes need ObjectClass as their superclass, and the
		// package needs PackageClass. Their class and outer remain null until the loop below,
		// since StaticClass here would re-enter the static still being initialised.
		Made.ObjectClass =
			new UClass(TEXT("Object"), nullptr, nullptr, CLASS_Native, TEXT("Engine"), &ConstructPlainObject, nullptr);
		Made.ClassClass =
			new UClass(TEXT("Class"), nullptr, Made.ObjectClass, CLASS_Native, TEXT("Engine"), nullptr, nullptr);
		Made.PackageClass = new UClass(TEXT("Package"), nullptr, Made.ObjectClass, CLASS_Native | CLASS_Transient,
									   TEXT("Engine"), nullptr, nullptr);
		Made.CoreUObjectPackage = new UPackage(UObject::FBootstrap{}, Made.PackageClass, TEXT("/Script/CoreUObject"));
		for (UClass* Class : {Made.ObjectClass, Made.ClassClass, Made.PackageClass})
		{
			Class->RebindBootstrap(Made.ClassClass, Made.CoreUObjectPackage);
		}
		return Made;
	}();
	return Bootstrap;
}

UClass* UObject::StaticClass()
{
	return FClassBootstrap::Get().ObjectClass;
}

UClass* UClass::StaticClass()
{
	return FClassBootstrap::Get().ClassClass;
}

UClass* UPackage::StaticClass()
{
	return FClassBootstrap::Get().PackageClass;
}
