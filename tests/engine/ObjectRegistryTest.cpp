/*
 * Registers three small classes in a package of their own and checks what the reflection system
 * reports about them: package contents, inherited class settings, properties, and the names and
 * owners of new objects. The IMPLEMENT_CLASS blocks supply the package, name and properties that
 * the tests then look up by path or iterate. Registered classes are shared by all the tests here,
 * so a change to one can affect several expectations. Objects made along the way hang under the
 * transient package or another object, not under the script package, whose listing must stay
 * exact.
 */
#include "Components/BoxComponent.h"
#include "CoreUObject.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/HUD.h"

#include <gtest/gtest.h>

// A small registered hierarchy of the shape the game module registers: own properties of both kinds, private
// members, a class with and one without an initializer constructor.
class UTestTarget : public UObject
{
	DECLARE_CLASS_BODY(UTestTarget, UObject)

public:
	using UObject::UObject;
};

class ATestRegisteredMode : public AGameModeBase
{
	DECLARE_CLASS_BODY(ATestRegisteredMode, AGameModeBase)

public:
	// Passes the initializer on to the base, whereas ATestPlainActor has a constructor without
	// arguments; registration has to accept both forms.
	explicit ATestRegisteredMode(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

	TObjectPtr<UTestTarget> Single;

private:
	// Private on purpose of the check: the registration block below takes this member's address,
	// so it must run with access to the class.
	TArray<TObjectPtr<UTestTarget>> Many;
};

class ATestPlainActor : public AActor
{
	DECLARE_CLASS_BODY(ATestPlainActor, AActor)

public:
	// The subobject is made during construction, so NewObject must already have set up the actor's
	// identity for Part to get it as outer and owner.
	ATestPlainActor() { Part = CreateDefaultSubobject<UBoxComponent>(TEXT("Part")); }
	TObjectPtr<UBoxComponent> Part;
};

IMPLEMENT_CLASS(UTestTarget, TEXT("/Script/ObjectRegistryTest"), TEXT("TestTarget")) {}

IMPLEMENT_CLASS(ATestRegisteredMode, TEXT("/Script/ObjectRegistryTest"), TEXT("TestRegisteredMode"))
{
	// Keep these in declaration order: the property test expects Single at index 0 and Many at
	// index 1.
	Class.AddProperty(TEXT("Single"), &ATestRegisteredMode::Single, CPF_Transient);
	Class.AddProperty(TEXT("Many"), &ATestRegisteredMode::Many, CPF_Transient);
}

// The empty body means Part is not registered as a property, though it can still be found as a
// component.
IMPLEMENT_CLASS(ATestPlainActor, TEXT("/Script/ObjectRegistryTest"), TEXT("TestPlainActor")) {}

TEST(ObjectRegistry, PackageListsExactlyItsRegisteredClasses)
{
	UPackage* Package = FindPackage(nullptr, TEXT("/Script/ObjectRegistryTest"));
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(Package, FindPackage(nullptr, TEXT("/Script/ObjectRegistryTest")));
	TArray<UObject*> Objects;
	// The false leaves out nested objects, so only direct children of the package are listed.
	GetObjectsWithOuter(Package, Objects, false);
	TArray<FString> Names;
	for (UObject* Object : Objects)
	{
		ASSERT_TRUE(Object->IsA<UClass>());
		Names.Add(Object->GetName());
	}
	// Sorted so that the check does not depend on the order of enumeration. Another class
	// registered in this package has to be added to the expected list, without its A or U prefix.
	Names.Sort();
	EXPECT_EQ(Names, (TArray<FString>{TEXT("TestPlainActor"), TEXT("TestRegisteredMode"), TEXT("TestTarget")}));
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Script/NoSuchPackage")), nullptr);
}

TEST(ObjectRegistry, ClassesInheritConfigNameAndFlagsFromTheirEngineBase)
{
	struct FCase
	{
		UClass* Class;
		UClass* Super;
		const TCHAR* ConfigName;
		// True needs both flags; false only says that at least one of them is missing.
		bool bTransientNotPlaceable;
	};
	// The last two rows are the real test of inheritance: their registrations give no config name
	// or flags, so Game with both flags and plain Engine must come from AGameModeBase and AActor.
	const FCase Cases[] = {
		{AActor::StaticClass(), UObject::StaticClass(), TEXT("Engine"), false},
		{AGameModeBase::StaticClass(), AActor::StaticClass(), TEXT("Game"), true},
		{ACharacter::StaticClass(), APawn::StaticClass(), TEXT("Game"), false},
		{AHUD::StaticClass(), AActor::StaticClass(), TEXT("Game"), true},
		{ATestRegisteredMode::StaticClass(), AGameModeBase::StaticClass(), TEXT("Game"), true},
		{ATestPlainActor::StaticClass(), AActor::StaticClass(), TEXT("Engine"), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Class->GetName().ToUtf8());
		EXPECT_EQ(Case.Class->GetClass(), UClass::StaticClass());
		EXPECT_EQ(Case.Class->GetSuperClass(), Case.Super);
		EXPECT_EQ(Case.Class->ClassConfigName, FName(Case.ConfigName));
		EXPECT_EQ(Case.Class->HasAllClassFlags(CLASS_Transient | CLASS_NotPlaceable), Case.bTransientNotPlaceable);
		EXPECT_TRUE(Case.Class->HasAnyClassFlags(CLASS_Native));
		EXPECT_FALSE(Case.Class->HasAnyClassFlags(CLASS_Abstract));
	}
	EXPECT_EQ(ATestRegisteredMode::StaticClass()->GetPathName(), TEXT("/Script/ObjectRegistryTest.TestRegisteredMode"));
	// The reverse of the line above: the path made of package, dot and class name must lead back
	// to the same class object.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/ObjectRegistryTest.TestRegisteredMode")),
			  ATestRegisteredMode::StaticClass());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/ObjectRegistryTest.Missing")), nullptr);
}

TEST(ObjectRegistry, OwnPropertiesInDeclarationOrderWithKindClassAndFlags)
{
	TArray<FProperty*> Own;
	// ExcludeSuper stops at the class itself; without it the base classes' properties would be
	// counted as well.
	for (TFieldIterator<FProperty> It(ATestRegisteredMode::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Own.Add(*It);
	}
	ASSERT_EQ(Own.Num(), 2);
	EXPECT_EQ(Own[0]->GetName(), TEXT("Single"));
	EXPECT_EQ(Own[1]->GetName(), TEXT("Many"));
	const FObjectProperty* Single = CastField<FObjectProperty>(Own[0]);
	const FArrayProperty* Many = CastField<FArrayProperty>(Own[1]);
	ASSERT_NE(Single, nullptr);
	ASSERT_NE(Many, nullptr);
	// CastField gives null for a property of another kind, so an object reference cannot pass for
	// an array.
	EXPECT_EQ(CastField<FArrayProperty>(Own[0]), nullptr);
	EXPECT_EQ(Single->GetPropertyClass(), UTestTarget::StaticClass());
	// An array property describes its elements through Inner, which is where the element class is
	// found.
	EXPECT_EQ(Many->Inner->GetPropertyClass(), UTestTarget::StaticClass());
	for (const FProperty* Property : Own)
	{
		EXPECT_EQ(Property->GetOwnerClass(), ATestRegisteredMode::StaticClass());
		EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_Transient));
		// False for the whole mask means that none of the four flags is set.
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_Net | CPF_SaveGame));
	}
	// With the bases, the engine's own references follow the class's.
	int32 WithSuper = 0;
	for (TFieldIterator<FProperty> It(ATestRegisteredMode::StaticClass()); It; ++It)
	{
		++WithSuper;
	}
	// Only a lower bound, so that the engine bases can gain or lose references without breaking
	// the test.
	EXPECT_GT(WithSuper, 2);
}

TEST(ObjectRegistry, NewObjectNamesOutersAndSubobjects)
{
	UObject* Outer = NewObject<UTestTarget>(nullptr, TEXT("Outer"));
	UTestTarget* First = NewObject<UTestTarget>(Outer);
	UTestTarget* Second = NewObject<UTestTarget>(Outer);
	EXPECT_NE(First, Second);
	// Unnamed objects under one outer get distinct names, built from the class name, an underscore
	// and a suffix.
	EXPECT_NE(First->GetFName(), Second->GetFName());
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("TestTarget_")));
	EXPECT_EQ(First->GetOuter(), Outer);
	EXPECT_EQ(Outer->GetOuter(), GetTransientPackage());
	// A taken name is not reused: the new object gets a unique one.
	UTestTarget* Clash = NewObject<UTestTarget>(nullptr, TEXT("Outer"));
	EXPECT_NE(Clash->GetFName(), Outer->GetFName());

	// Both constructor forms see the class, outer and name they were made as.
	ATestPlainActor* Plain = NewObject<ATestPlainActor>();
	EXPECT_EQ(Plain->GetClass(), ATestPlainActor::StaticClass());
	ASSERT_NE(Plain->Part, nullptr);
	EXPECT_EQ(Plain->Part->GetFName(), FName(TEXT("Part")));
	EXPECT_EQ(Plain->Part->GetOuter(), Plain);
	EXPECT_TRUE(Plain->Part->HasAnyFlags(RF_DefaultSubObject));
	EXPECT_EQ(Plain->Part->GetOwner(), Plain);
	// The search accepts derived classes: asking for a primitive component finds the box.
	EXPECT_EQ(Plain->FindComponentByClass<UPrimitiveComponent>(), Plain->Part);

	// Casts follow the class, and a class outside the asked-for base makes nothing.
	EXPECT_EQ(Cast<AActor>(Plain), Plain);
	EXPECT_EQ(Cast<AGameModeBase>(Plain), nullptr);
	// The cast gives the null a type, since a bare nullptr would not tell the template what it is
	// casting from.
	EXPECT_EQ(Cast<AActor>(static_cast<UObject*>(nullptr)), nullptr);
	// The class passed at run time is checked against the template type, and a mismatch gives null
	// rather than an object of the wrong type. TSubclassOf applies the same rule below.
	EXPECT_EQ(NewObject<AGameModeBase>(nullptr, ATestPlainActor::StaticClass()), nullptr);
	EXPECT_EQ(TSubclassOf<AGameModeBase>(ATestPlainActor::StaticClass()).Get(), nullptr);
	EXPECT_EQ(TSubclassOf<AGameModeBase>(ATestRegisteredMode::StaticClass()).Get(), ATestRegisteredMode::StaticClass());

	// The list needs a single element type, hence the casts to UObject*. Nothing else destroys
	// these objects, so they are marked by hand for the collection.
	for (UObject* Object : {Outer, static_cast<UObject*>(Clash), static_cast<UObject*>(Plain)})
	{
		Object->MarkAsGarbage();
	}
	CollectGarbage();
}
