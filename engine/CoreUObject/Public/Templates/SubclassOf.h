#pragma once

#include "UObject/Class.h"

// A class reference restricted to T and classes derived from it. A class outside that reads as null.
template <typename T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(UClass* InClass) : Class(Accept(InClass)) {}
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSubclassOf(const TSubclassOf<U>& Other) : Class(Other.Get())
	{
	}

	UClass* Get() const { return Class; }
	operator UClass*() const { return Class; }
	UClass* operator*() const { return Class; }
	UClass* operator->() const { return Class; }
	explicit operator bool() const { return Class != nullptr; }

private:
	static UClass* Accept(UClass* InClass)
	{
		return InClass != nullptr && InClass->IsChildOf(T::StaticClass()) ? InClass : nullptr;
	}

	UClass* Class = nullptr;
};
