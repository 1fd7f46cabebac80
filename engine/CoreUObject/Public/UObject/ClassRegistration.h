#pragma once

#include "UObject/Class.h"
#include <type_traits>

// Registration of native classes, written by hand in a .cpp of the class's module (there is no header tool):
//
//     IMPLEMENT_CLASS(ACampusStudent, TEXT("/Script/Tavrine"), TEXT("CampusStudent"))
//     {
//         Class.AddProperty(TEXT("Arm"), &ACampusStudent::Arm, CPF_Transient);
//         Class.AddProperty(TEXT("Parts"), &ACampusStudent::Parts, CPF_Transient);
//     }
//
// The arguments after the class are an FClassParams: package, reflection name (no prefix), then optionally the
// class's own flags and configuration name; both are inherited from the base class where not given (the flags
// of CLASS_Inherit add up down the chain). CLASS_Native is always set. The body registers the reflected
// properties in declaration order; it may reach private members (DECLARE_CLASS_BODY befriends it) and runs once,
// when the class's properties are first needed. Leave it empty for a class without properties.
//
// The class object is made on the first StaticClass() call and then reused; the package learns of the class
// during static initialisation, so FindPackage lists every registered class.
struct FClassParams
{
	const TCHAR* PackageName = nullptr;
	const TCHAR* ClassName = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	const TCHAR* ConfigName = nullptr;
};

template <typename TClass>
struct TClassRegistration
{
	static void RegisterProperties(UClass& Class);

	static UObject* Construct(const FObjectInitializer& ObjectInitializer)
	{
		if constexpr (std::is_abstract_v<TClass>)
		{
			return nullptr;
		}
		else if constexpr (std::is_constructible_v<TClass, const FObjectInitializer&>)
		{
			return new TClass(ObjectInitializer);
		}
		else
		{
			return new TClass();
		}
	}

	static UClass* MakeClass(const FClassParams& Params)
	{
		return ConstructNativeClass(Params, TClass::Super::StaticClass(), &Construct, &RegisterProperties,
									std::is_abstract_v<TClass>);
	}
};

// Makes a native class record in its package. Used by IMPLEMENT_CLASS.
UClass* ConstructNativeClass(const FClassParams& Params, UClass* SuperClass, UClass::FClassConstructor Constructor,
							 UClass::FPropertyRegistrar PropertyRegistrar, bool bAbstract);

// Tells the package registry, during static initialisation, that a class belongs to a package.
struct FRegisterCompiledInClass
{
	FRegisterCompiledInClass(const TCHAR* PackageName, UClass* (*StaticClassFunction)());
};

#define IMPLEMENT_CLASS(TClass, ...)                                                                                   \
	template <>                                                                                                        \
	void TClassRegistration<TClass>::RegisterProperties(UClass& Class);                                                \
	UClass* TClass::StaticClass()                                                                                      \
	{                                                                                                                  \
		static UClass* const Class = TClassRegistration<TClass>::MakeClass(FClassParams{__VA_ARGS__});                 \
		return Class;                                                                                                  \
	}                                                                                                                  \
	static const FRegisterCompiledInClass GRegister##TClass(FClassParams{__VA_ARGS__}.PackageName,                     \
															&TClass::StaticClass);                                     \
	template <>                                                                                                        \
	void TClassRegistration<TClass>::RegisterProperties([[maybe_unused]] UClass& Class)
