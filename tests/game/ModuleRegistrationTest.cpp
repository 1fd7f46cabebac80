/*
 * Checks what the game module registers with the engine's reflection system: its name, its
 * classes, their flags and bases, and the properties the garbage collector sees. The class tests
 * compare the live UClass objects with tables written out here, so adding, renaming, reordering or
 * retyping a reflected member means changing the matching table. The last two tests create objects
 * without a world, look at what their constructors set, and then hand them to the garbage
 * collector.
 */
#include "GameFramework/GameModeBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "module/CampusPlayMode.h"
#include "overlay/CampusOverlay.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include <gtest/gtest.h>

namespace
{
	TArray<UClass*> ClassesOfPackage(const TCHAR* PackageName)
	{
		TArray<UClass*> Classes;
		// FindPackage looks up a package already in memory and does not load one. If there is
		// none, the empty result makes the class count fail instead of crashing the test.
		UPackage* Package = FindPackage(nullptr, PackageName);
		if (Package == nullptr)
		{
			return Classes;
		}
		TArray<UObject*> Objects;
		// The false leaves out nested objects, so only things directly in the package are listed.
		// The cast below then drops those that are not classes.
		GetObjectsWithOuter(Package, Objects, false);
		for (UObject* Object : Objects)
		{
			if (UClass* Class = Cast<UClass>(Object))
			{
				Classes.Add(Class);
			}
		}
		return Classes;
	}
} // namespace

TEST(ModuleRegistration, ModuleAndProjectName)
{
	EXPECT_EQ(FApp::GetProjectName(), FString(TEXT("Tavrine")));
	// The module name is also the last part of the script package path used by the tests below, so
	// renaming the module breaks them too.
	EXPECT_TRUE(FModuleManager::Get().GetRegisteredModules().Contains(FName(TEXT("Tavrine"))));
}

TEST(ModuleRegistration, PackageHoldsExactlyTheFourClasses)
{
	struct FExpected
	{
		UClass* Class;
		const TCHAR* Name;
		UClass* Base;
		const TCHAR* ConfigName;
		// True when the class carries both flags.
		bool bTransientNotPlaceable;
	};
	const FExpected Expected[] = {
		{ACampusPlayMode::StaticClass(), TEXT("CampusPlayMode"), AGameModeBase::StaticClass(), TEXT("Game"), true},
		{ACampusRide::StaticClass(), TEXT("CampusRide"), AActor::StaticClass(), TEXT("Engine"), false},
		{ACampusStudent::StaticClass(), TEXT("CampusStudent"), ACharacter::StaticClass(), TEXT("Game"), false},
		{ACampusOverlay::StaticClass(), TEXT("CampusOverlay"), AHUD::StaticClass(), TEXT("Game"), true},
	};

	const TArray<UClass*> Classes = ClassesOfPackage(TEXT("/Script/Tavrine"));
	// The count and the Contains checks work together: four distinct classes are looked up below,
	// so a fifth one in the package would show only here.
	EXPECT_EQ(Classes.Num(), 4);
	for (const FExpected& Row : Expected)
	{
		SCOPED_TRACE(Row.Name);
		EXPECT_TRUE(Classes.Contains(Row.Class));
		EXPECT_EQ(Row.Class->GetName(), FString(Row.Name));
		// This is the direct parent, so slipping an intermediate class in between fails even
		// though the class still derives from Base.
		EXPECT_EQ(Row.Class->GetSuperClass(), Row.Base);
		EXPECT_EQ(Row.Class->ClassConfigName, FName(Row.ConfigName));
		EXPECT_TRUE(Row.Class->HasAnyClassFlags(CLASS_Native));
		EXPECT_FALSE(Row.Class->HasAnyClassFlags(CLASS_Abstract));
		// HasAllClassFlags needs both flags. A false row therefore says that at least one is
		// absent, not that neither is set.
		EXPECT_EQ(Row.Class->HasAllClassFlags(CLASS_Transient | CLASS_NotPlaceable), Row.bTransientNotPlaceable);
		EXPECT_EQ(Row.Class->GetOuter(), FindPackage(nullptr, TEXT("/Script/Tavrine")));
	}
}

TEST(ModuleRegistration, ReflectedPropertiesInDeclarationOrder)
{
	struct FExpected
	{
		UClass* Class;
		TArray<FString> Names;
	};
	// Only properties declared by the class itself count, which is why the play mode's row is
	// empty although its engine base has properties. The order is part of the check.
	const FExpected Expected[] = {
		{ACampusPlayMode::StaticClass(), {}},
		{ACampusRide::StaticClass(),
		 {TEXT("Frame"), TEXT("Body"), TEXT("SteeringUnit"), TEXT("Front"), TEXT("Rear"), TEXT("ParkCollision")}},
		{ACampusStudent::StaticClass(),
		 {TEXT("Arm"), TEXT("Eye"), TEXT("Model"), TEXT("Parts"), TEXT("Fleet"), TEXT("Riding"), TEXT("Near")}},
		{ACampusOverlay::StaticClass(), {TEXT("CampusMap")}},
	};
	int32 Total = 0;
	for (const FExpected& Row : Expected)
	{
		SCOPED_TRACE(*Row.Class->GetName());
		const TArray<FProperty*>& Properties = Row.Class->GetOwnProperties();
		// Has to be an ASSERT: the loop below indexes Names with the property count and would run
		// past its end if the numbers differed.
		ASSERT_EQ(Properties.Num(), Row.Names.Num());
		for (int32 I = 0; I < Properties.Num(); ++I)
		{
			EXPECT_EQ(Properties[I]->GetName(), Row.Names[I]);
			// Kept only for the garbage collector: never saved, edited, scripted or replicated.
			EXPECT_TRUE(Properties[I]->HasAnyPropertyFlags(CPF_Transient));
			// The mask is tested with Any, so a single one of these flags is enough to fail.
			EXPECT_FALSE(Properties[I]->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_Net | CPF_SaveGame));
		}
		Total += Properties.Num();
	}
	// 0 + 6 + 7 + 1 from the rows above.
	EXPECT_EQ(Total, 14);
}

TEST(ModuleRegistration, PropertiesPointAtTheirClasses)
{
	// The static_cast does not check the kind of property, so Riding must remain an object
	// property for the next lines to be valid. The same goes for Fleet as an array.
	const FObjectProperty* Riding =
		static_cast<const FObjectProperty*>(ACampusStudent::StaticClass()->FindPropertyByName(TEXT("Riding")));
	ASSERT_NE(Riding, nullptr);
	EXPECT_EQ(Riding->GetPropertyClass(), ACampusRide::StaticClass());
	const FArrayProperty* Fleet =
		static_cast<const FArrayProperty*>(ACampusStudent::StaticClass()->FindPropertyByName(TEXT("Fleet")));
	ASSERT_NE(Fleet, nullptr);
	// An array property describes its elements through Inner, and the class is asked of that.
	EXPECT_EQ(Fleet->Inner->GetPropertyClass(), ACampusRide::StaticClass());
}

TEST(ModuleRegistration, GameModeNamesStudentAndOverlayOnly)
{
	ACampusPlayMode* Mode = NewObject<ACampusPlayMode>();
	// A plain engine game mode supplies the expected defaults, so the classes the play mode leaves
	// alone are compared without naming them here.
	AGameModeBase* Plain = NewObject<AGameModeBase>();
	EXPECT_EQ(Mode->DefaultPawnClass.Get(), ACampusStudent::StaticClass());
	EXPECT_EQ(Mode->HUDClass.Get(), ACampusOverlay::StaticClass());
	EXPECT_EQ(Mode->PlayerControllerClass.Get(), Plain->PlayerControllerClass.Get());
	EXPECT_EQ(Mode->GameStateClass.Get(), Plain->GameStateClass.Get());
	EXPECT_EQ(Mode->PlayerStateClass.Get(), Plain->PlayerStateClass.Get());
	EXPECT_EQ(Mode->SpectatorClass.Get(), Plain->SpectatorClass.Get());
	EXPECT_EQ(Mode->GameSessionClass.Get(), Plain->GameSessionClass.Get());
	// Marking both lets the collection below free them; neither pointer may be used after it.
	Mode->MarkAsGarbage();
	Plain->MarkAsGarbage();
	CollectGarbage();
}

TEST(ModuleRegistration, FreshOverlayHasNoMap)
{
	ACampusOverlay* Overlay = NewObject<ACampusOverlay>();
	EXPECT_EQ(Overlay->GetCampusMap(), nullptr);
	// Construction must not try to load the picture.
	EXPECT_FALSE(Overlay->bMapLoadTried);
	Overlay->MarkAsGarbage();
	CollectGarbage();
}
