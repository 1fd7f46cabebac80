/*
 * Keeps the list of compiled-in classes and finds or makes the packages they live in. Static
 * registration only records a name and a function; FindPackage later calls those functions, which
 * creates the class objects, and hands over to CreatePackage.
 */
#include "UObject/Package.h"
#include "ClassBootstrap.h"
#include "UObject/ClassRegistration.h"
#include "UObjectArray.h"
#include <utility>
#include <vector>

namespace
{
	// Package name and StaticClass function of every class registered during static initialisation.
	std::vector<std::pair<FString, UClass* (*)()>>& CompiledInClasses()
	{
		// Being a function-local static, the list exists before the first registration, whichever
		// .cpp file is initialised first.
		static std::vector<std::pair<FString, UClass* (*)()>> Classes;
		return Classes;
	}
} // namespace

FRegisterCompiledInClass::FRegisterCompiledInClass(const TCHAR* PackageName, UClass* (*StaticClassFunction)())
{
	CompiledInClasses().emplace_back(PackageName, StaticClassFunction);
}

UPackage::UPackage(FName InName) : UObject(FBootstrap{}, UPackage::StaticClass(), InName, nullptr) {}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	const FClassBootstrap& Bootstrap = FClassBootstrap::Get();
	const FName Name(PackageName);
	// Packages have no outer, so they are keyed by a null outer and their full name.
	if (UObject* Existing = FUObjectArray::Get().FindByName(nullptr, Name))
	{
		if (Existing->IsA(Bootstrap.PackageClass))
		{
			return static_cast<UPackage*>(Existing);
		}
	}
	return new UPackage(Name);
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	bool bCompiledIn = false;
	const FString Name(PackageName);
	for (const auto& [ClassPackage, StaticClassFunction] : CompiledInClasses())
	{
		if (ClassPackage.Equals(Name, ESearchCase::IgnoreCase))
		{
			// Repeated requests are cheap: StaticClass() makes its class once and then returns the
			// same one.
			StaticClassFunction();
			bCompiledIn = true;
		}
	}
	if (bCompiledIn)
	{
		return CreatePackage(PackageName);
	}
	UObject* Existing = FUObjectArray::Get().FindByName(nullptr, FName(PackageName));
	return Existing != nullptr && Existing->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(Existing) : nullptr;
}

UPackage* GetTransientPackage()
{
	static UPackage* const Transient = CreatePackage(TEXT("/Engine/Transient"));
	return Transient;
}
