#pragma once

#include "CoreTypes.h"

class UClass;

// Class flags. The inherited ones (CLASS_Inherit) pass from a base class to every class derived from it.
enum EClassFlags : uint32
{
	CLASS_None = 0,
	CLASS_Abstract = 1u << 0,
	CLASS_Config = 1u << 2,
	CLASS_Transient = 1u << 3,
	CLASS_Native = 1u << 7,
	CLASS_NotPlaceable = 1u << 9,
	CLASS_Deprecated = 1u << 25,

	CLASS_Inherit = CLASS_Transient | CLASS_Config | CLASS_NotPlaceable | CLASS_Deprecated,
};

constexpr EClassFlags operator|(EClassFlags A, EClassFlags B)
{
	return static_cast<EClassFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}
constexpr EClassFlags operator&(EClassFlags A, EClassFlags B)
{
	return static_cast<EClassFlags>(static_cast<uint32>(A) & static_cast<uint32>(B));
}

// Property flags: what the editor, scripts, saving and replication may do with a reflected property.
enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 1ull << 0,
	CPF_BlueprintVisible = 1ull << 2,
	CPF_Net = 1ull << 5,
	CPF_Config = 1ull << 14,
	CPF_Transient = 1ull << 13,
	CPF_SaveGame = 1ull << 24,
};

constexpr EPropertyFlags operator|(EPropertyFlags A, EPropertyFlags B)
{
	return static_cast<EPropertyFlags>(static_cast<uint64>(A) | static_cast<uint64>(B));
}
constexpr EPropertyFlags operator&(EPropertyFlags A, EPropertyFlags B)
{
	return static_cast<EPropertyFlags>(static_cast<uint64>(A) & static_cast<uint64>(B));
}

// Object flags.
enum EObjectFlags : uint32
{
	RF_NoFlags = 0,
	RF_Public = 1u << 0,
	RF_Transient = 1u << 6,
	RF_Transactional = 1u << 3,
	RF_DefaultSubObject = 1u << 18,
};

constexpr EObjectFlags operator|(EObjectFlags A, EObjectFlags B)
{
	return static_cast<EObjectFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}

// Reflection markers. There is no header tool: these expand to nothing and each class is registered by hand
// with IMPLEMENT_CLASS (UObject/ClassRegistration.h).
#define UCLASS(...)
#define UPROPERTY(...)

template <typename TClass>
struct TClassRegistration;

// The class body every reflected class declares: ThisClass, Super, StaticClass() and access for the class's
// registration to its private reflected properties. Engine classes name themselves; game classes use
// GENERATED_BODY(), which takes the names from the class's "X.generated.h".
#define DECLARE_CLASS_BODY(TClass, TSuperClass)                                                                        \
public:                                                                                                                \
	using ThisClass = TClass;                                                                                          \
	using Super = TSuperClass;                                                                                         \
	static UClass* StaticClass();                                                                                      \
	template <typename>                                                                                                \
	friend struct TClassRegistration;                                                                                  \
                                                                                                                       \
private:

// GENERATED_BODY() declares the class body of the class whose "X.generated.h" was included last. That file is
// the last include of the class's header and names the class and its base:
//
//     // CampusRide.generated.h
//     #undef UCLASS_CURRENT
//     #undef UCLASS_CURRENT_SUPER
//     #define UCLASS_CURRENT ACampusRide
//     #define UCLASS_CURRENT_SUPER AActor
//
// (no include guard: one class per header, and the header itself has #pragma once).
#define GENERATED_BODY() DECLARE_CLASS_BODY(UCLASS_CURRENT, UCLASS_CURRENT_SUPER)
