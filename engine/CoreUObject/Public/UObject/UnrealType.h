#pragma once

#include "UObject/Class.h"

// A reflected property of a class: its name, flags and kind. The object system reads them to find the object
// references it must clear when their objects become garbage.
class FProperty
{
public:
	FProperty(const TCHAR* InName, EPropertyFlags InFlags) : NamePrivate(InName), PropertyFlags(InFlags) {}
	virtual ~FProperty() = default;

	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	UClass* GetOwnerClass() const { return OwnerClass; }
	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != CPF_None; }
	bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }

	// Sets every reference this property holds in Container to a garbage object to null.
	virtual void ClearGarbageReferences(UObject* Container) const = 0;

private:
	friend class UClass;
	FName NamePrivate;
	EPropertyFlags PropertyFlags;
	UClass* OwnerClass = nullptr;
};

// A reference to an object of PropertyClass (a TObjectPtr).
class FObjectProperty : public FProperty
{
public:
	using FProperty::FProperty;
	// The class the property points to.
	virtual UClass* GetPropertyClass() const = 0;
};

// An array of object references; Inner describes one element.
class FArrayProperty : public FProperty
{
public:
	FArrayProperty(const TCHAR* InName, EPropertyFlags InFlags, std::unique_ptr<FObjectProperty> InInner)
		: FProperty(InName, InFlags), InnerStorage(std::move(InInner)), Inner(InnerStorage.get())
	{
	}

private:
	std::unique_ptr<FObjectProperty> InnerStorage;

public:
	FObjectProperty* const Inner;
};

template <typename TOwner, typename TTarget>
class TObjectMemberProperty : public FObjectProperty
{
public:
	TObjectMemberProperty(const TCHAR* InName, EPropertyFlags InFlags, TObjectPtr<TTarget> TOwner::*InMember)
		: FObjectProperty(InName, InFlags), Member(InMember)
	{
	}
	UClass* GetPropertyClass() const override { return TTarget::StaticClass(); }
	void ClearGarbageReferences(UObject* Container) const override
	{
		TObjectPtr<TTarget>& Reference = static_cast<TOwner*>(Container)->*Member;
		if (Reference.Get() != nullptr && Reference->IsGarbage())
		{
			Reference = nullptr;
		}
	}

private:
	TObjectPtr<TTarget> TOwner::*Member;
};

// The element description of an array property; it holds no member of its own.
template <typename TTarget>
class TObjectElementProperty : public FObjectProperty
{
public:
	using FObjectProperty::FObjectProperty;
	UClass* GetPropertyClass() const override { return TTarget::StaticClass(); }
	void ClearGarbageReferences(UObject*) const override {}
};

template <typename TOwner, typename TTarget>
class TObjectArrayMemberProperty : public FArrayProperty
{
public:
	TObjectArrayMemberProperty(const TCHAR* InName, EPropertyFlags InFlags,
							   TArray<TObjectPtr<TTarget>> TOwner::*InMember)
		: FArrayProperty(InName, InFlags, std::make_unique<TObjectElementProperty<TTarget>>(InName, InFlags)),
		  Member(InMember)
	{
	}
	// Garbage entries read null; the array keeps its length, as callers index it in step with other data.
	void ClearGarbageReferences(UObject* Container) const override
	{
		for (TObjectPtr<TTarget>& Reference : static_cast<TOwner*>(Container)->*Member)
		{
			if (Reference.Get() != nullptr && Reference->IsGarbage())
			{
				Reference = nullptr;
			}
		}
	}

private:
	TArray<TObjectPtr<TTarget>> TOwner::*Member;
};

template <typename TField>
TField* CastField(FProperty* Property)
{
	return dynamic_cast<TField*>(Property);
}
template <typename TField>
const TField* CastField(const FProperty* Property)
{
	return dynamic_cast<const TField*>(Property);
}

namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper,
		IncludeSuper,
	};
}

// Walks the reflected properties of a class: its own in declaration order, then (with IncludeSuper) those of
// each base in turn.
template <typename TField>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UClass* InClass,
							EFieldIteratorFlags::SuperClassFlags SuperFlags = EFieldIteratorFlags::IncludeSuper)
		: Class(InClass), bIncludeSuper(SuperFlags == EFieldIteratorFlags::IncludeSuper)
	{
		SkipToMatch();
	}

	explicit operator bool() const { return Class != nullptr; }
	TFieldIterator& operator++()
	{
		++Index;
		SkipToMatch();
		return *this;
	}
	TField* operator*() const { return static_cast<TField*>(Class->GetOwnProperties()[Index]); }
	TField* operator->() const { return **this; }

private:
	void SkipToMatch()
	{
		while (Class != nullptr)
		{
			const TArray<FProperty*>& Properties = Class->GetOwnProperties();
			for (; Index < Properties.Num(); ++Index)
			{
				if (CastField<TField>(Properties[Index]) != nullptr)
				{
					return;
				}
			}
			Class = bIncludeSuper ? Class->GetSuperClass() : nullptr;
			Index = 0;
		}
	}

	const UClass* Class;
	bool bIncludeSuper;
	int32 Index = 0;
};

template <typename TOwner, typename TTarget>
void UClass::AddProperty(const TCHAR* PropertyName, TObjectPtr<TTarget> TOwner::*Member, EPropertyFlags Flags)
{
	AddOwnProperty(std::make_unique<TObjectMemberProperty<TOwner, TTarget>>(PropertyName, Flags, Member));
}

template <typename TOwner, typename TTarget>
void UClass::AddProperty(const TCHAR* PropertyName, TArray<TObjectPtr<TTarget>> TOwner::*Member, EPropertyFlags Flags)
{
	AddOwnProperty(std::make_unique<TObjectArrayMemberProperty<TOwner, TTarget>>(PropertyName, Flags, Member));
}
