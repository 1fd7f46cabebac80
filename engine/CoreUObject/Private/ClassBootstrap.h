#pragma once

#include "UObject/Class.h"
#include "UObject/Package.h"

// The first objects, which cannot be made the usual way because each needs the others: the classes of objects,
// classes and packages, and the package they live in.
struct FClassBootstrap
{
	UClass* ObjectClass;
	UClass* ClassClass;
	UClass* PackageClass;
	UPackage* CoreUObjectPackage;

	static const FClassBootstrap& Get();
};
