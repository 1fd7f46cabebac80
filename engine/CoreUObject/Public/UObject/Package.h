#pragma once

#include "UObject/Object.h"

// A package: the outermost object that classes ("/Script/Tavrine") and loaded assets ("/Game/Campus/Gate/SM_Gate")
// live in.
class UPackage : public UObject
{
public:
	static UClass* StaticClass();
	UPackage(FName InName);

private:
	friend struct FClassBootstrap;
	UPackage(FBootstrap, UClass* InClass, FName InName) : UObject(FBootstrap{}, InClass, InName, nullptr) {}
};

// The package of that name, or null. A compiled-in package ("/Script/Tavrine") is created on the first request,
// with all the classes registered for it, and then reused.
UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);
// The package of that name, made empty if it does not exist yet.
UPackage* CreatePackage(const TCHAR* PackageName);
