/*
 * Checks what happens to objects between being destroyed and being freed, how a world's teardown
 * ends play, and how LoadObject caches. Destroy makes an actor invalid at once but leaves its
 * memory in place; CollectGarbage later frees it and nulls the references registered through
 * AddProperty. ALifetimeHolder supplies such references and destroys actors from its own EndPlay,
 * while ALifetimeProbe records why play ended. The probe's list and the class's object loader
 * outlive a single test, so the tests reset them.
 */
#include "Components/StaticMeshComponent.h"
#include "CoreUObject.h"
#include "Engine/StaticMeshActor.h"
#include "EngineUtils.h"
#include "WorldTestSupport.h"

#include <gtest/gtest.h>

// Holds references of both kinds to other actors, as the student holds its rides.
class ALifetimeHolder : public AActor
{
	DECLARE_CLASS_BODY(ALifetimeHolder, AActor)

public:
	using AActor::AActor;

	TObjectPtr<AActor> Single;
	TArray<TObjectPtr<AActor>> Many;
	// Destroys what it holds when its own play ends, as the student does with its rides.
	void EndPlay(const EEndPlayReason::Type Reason) override
	{
		for (AActor* Actor : Many)
		{
			// Skips null entries and actors already destroyed; the teardown test puts one of each
			// into the array.
			if (IsValid(Actor))
			{
				Actor->Destroy();
			}
		}
		Many.Empty();
		Super::EndPlay(Reason);
	}
};

// Logs the reason for every EndPlay it receives, so a test can count the calls after the probes
// themselves are gone.
class ALifetimeProbe : public AActor
{
	DECLARE_CLASS_BODY(ALifetimeProbe, AActor)

public:
	using AActor::AActor;
	// Shared by all probes and kept after their world is destroyed, so a test must reset it before
	// counting.
	static inline TArray<EEndPlayReason::Type> EndPlayReasons;
	void EndPlay(const EEndPlayReason::Type Reason) override
	{
		EndPlayReasons.Add(Reason);
		Super::EndPlay(Reason);
	}
};

IMPLEMENT_CLASS(ALifetimeHolder, TEXT("/Script/ObjectLifetimeTest"), TEXT("LifetimeHolder"))
{
	// Registration makes the two members visible to reflection; the clearing checked after
	// CollectGarbage depends on it.
	Class.AddProperty(TEXT("Single"), &ALifetimeHolder::Single, CPF_Transient);
	Class.AddProperty(TEXT("Many"), &ALifetimeHolder::Many, CPF_Transient);
}

IMPLEMENT_CLASS(ALifetimeProbe, TEXT("/Script/ObjectLifetimeTest"), TEXT("LifetimeProbe")) {}

TEST(ObjectLifetime, DestroyedActorStaysAddressableUntilTheSafePoint)
{
	FTestWorld World;
	ALifetimeHolder* Holder = World->SpawnActor<ALifetimeHolder>();
	AStaticMeshActor* Door = World->SpawnActor<AStaticMeshActor>();
	AStaticMeshActor* Other = World->SpawnActor<AStaticMeshActor>();
	UStaticMeshComponent* DoorMesh = Door->GetStaticMeshComponent();
	Holder->Single = Door;
	Holder->Many = {Door, nullptr, Other};
	// Both weak pointers are taken while their targets are alive, so a later null can only come
	// from the destroy.
	const TWeakObjectPtr<UStaticMeshComponent> WeakMesh(DoorMesh);
	const TWeakObjectPtr<AActor> WeakDoor(Door);

	EXPECT_TRUE(Door->Destroy());
	// At once: unusable, out of the world, but still there.
	EXPECT_FALSE(IsValid(Door));
	EXPECT_FALSE(IsValid(DoorMesh));
	EXPECT_FALSE(DoorMesh->IsRegistered());
	EXPECT_EQ(WeakMesh.Get(), nullptr);
	EXPECT_EQ(WeakDoor.Get(), nullptr);
	EXPECT_TRUE(WeakDoor.IsStale());
	EXPECT_TRUE(Door->IsActorBeingDestroyed());
	EXPECT_EQ(Door->GetStaticMeshComponent(), DoorMesh);
	// Destroy does not touch strong references: until the collection they still hold the old
	// address, so holders must test with IsValid rather than against null.
	EXPECT_EQ(Holder->Single, Door);
	EXPECT_TRUE(Door->Destroy()) << "a second destroy is harmless";
	int32 Iterated = 0;
	for (TActorIterator<AStaticMeshActor> It(World.Get()); It; ++It)
	{
		EXPECT_EQ(*It, Other);
		++Iterated;
	}
	EXPECT_EQ(Iterated, 1);

	// The safe point frees it and clears the reflected references; arrays keep their length.
	CollectGarbage();
	EXPECT_EQ(Holder->Single, nullptr);
	// Asserted because the next lines index up to 2. Entry 1 was null from the start; entry 0 is
	// nulled in place, so Other keeps its index.
	ASSERT_EQ(Holder->Many.Num(), 3);
	EXPECT_EQ(Holder->Many[0], nullptr);
	EXPECT_EQ(Holder->Many[2], Other);
	EXPECT_EQ(WeakDoor.Get(), nullptr);
	// A new object in the freed slot is not mistaken for the old one.
	AStaticMeshActor* Newcomer = World->SpawnActor<AStaticMeshActor>();
	EXPECT_EQ(WeakDoor.Get(), nullptr);
	EXPECT_EQ(TWeakObjectPtr<AActor>(Newcomer).Get(), Newcomer);
}

TEST(ObjectLifetime, TeardownEndsPlayOnceAndSurvivesDestroysFromEndPlay)
{
	ALifetimeProbe::EndPlayReasons.Reset();
	{
		// The inner block ends the world's life before the reasons are compared.
		FTestWorld World;
		// For the last two probes to report Destroyed, the holder's EndPlay has to reach them
		// before the teardown does.
		ALifetimeHolder* Holder = World->SpawnActor<ALifetimeHolder>();
		for (int32 Index = 0; Index < 3; ++Index)
		{
			Holder->Many.Add(World->SpawnActor<ALifetimeProbe>());
		}
		Holder->Many.Add(nullptr);
		ALifetimeProbe* Early = Cast<ALifetimeProbe>(Holder->Many[0].Get());
		// Entry 0 of the holder still points to this probe, so a holder that ended its play again
		// would add a fourth reason.
		Early->Destroy();
		EXPECT_EQ(ALifetimeProbe::EndPlayReasons.Num(), 1);
	}
	// The early one ended when destroyed; the holder's end play destroyed the other two during teardown.
	EXPECT_EQ(ALifetimeProbe::EndPlayReasons,
			  (TArray<EEndPlayReason::Type>{EEndPlayReason::Destroyed, EEndPlayReason::Destroyed,
											EEndPlayReason::Destroyed}));
}

TEST(ObjectLifetime, LoadObjectUsesTheClassLoaderAndCachesByPath)
{
	// Static so that the loader, a lambda without captures, can count in it; the assignment below
	// restarts the count when the test is repeated in one process.
	static int32 Loads = 0;
	Loads = 0;
	UClass* Class = ALifetimeProbe::StaticClass();
	EXPECT_EQ(LoadObject<ALifetimeProbe>(nullptr, TEXT("/Game/Test/Thing.Thing")), nullptr) << "no loader yet";
	Class->SetObjectLoader(
		[](UObject* Outer, FName Name, const FString& Path) -> UObject*
		{
			++Loads;
			return Path.Contains(TEXT("Missing")) ? nullptr : NewObject<ALifetimeProbe>(Outer, Name);
		});
	ALifetimeProbe* Loaded = LoadObject<ALifetimeProbe>(nullptr, TEXT("/Game/Test/Thing.Thing"));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(Loaded->GetFName(), FName(TEXT("Thing")));
	EXPECT_EQ(Loaded->GetPathName(), TEXT("/Game/Test/Thing.Thing"));
	EXPECT_EQ(LoadObject<ALifetimeProbe>(nullptr, TEXT("/Game/Test/Thing.Thing")), Loaded);
	EXPECT_EQ(LoadObject<ALifetimeProbe>(nullptr, TEXT("/Game/Test/Thing")), Loaded)
		<< "the short form names the same asset";
	EXPECT_EQ(LoadObject<ALifetimeProbe>(nullptr, TEXT("/Game/Test/Missing.Missing")), nullptr);
	// One load for Thing and one for Missing. The call before the loader was set, the repeated
	// path and the short form add none.
	EXPECT_EQ(Loads, 2);
	// The loader belongs to the class, not to this test, so it is taken off again. The loaded
	// object goes too, since a cached one would break the first expectation on a repeated run.
	Class->SetObjectLoader(nullptr);
	Loaded->MarkAsGarbage();
	CollectGarbage();
}
