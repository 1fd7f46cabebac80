/*
 * Checks the order in which a world ticks its actors and components, and how spawning, destroying
 * and iterating behave while it runs. Small logging classes append their owner's name and a suffix
 * to one shared log, and the tests compare that log with the sequence they expect after a frame.
 * The log outlives a single test, so a test that reads it empties it first and again between
 * frames. Callbacks run from an actor's tick let a test change the world in mid-frame.
 */
#include "Engine/StaticMeshActor.h"
#include "EngineUtils.h"
#include "GameFramework/MovementComponent.h"
#include "WorldTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	TArray<FString> TickLog;
}

// Logs its ticks; a movement component (before its owner) and a late component (after all actors) log too.
class UTickLogMovement : public UMovementComponent
{
	DECLARE_CLASS_BODY(UTickLogMovement, UMovementComponent)

public:
	using UMovementComponent::UMovementComponent;
	void TickComponent(float DeltaTime, ELevelTick, FActorComponentTickFunction*) override
	{
		TickLog.Add(GetOwner()->GetName() + TEXT(".move"));
	}
};

class UTickLogLate : public UActorComponent
{
	DECLARE_CLASS_BODY(UTickLogLate, UActorComponent)

public:
	explicit UTickLogLate(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
	{
		PrimaryComponentTick.bCanEverTick = true;
		// The later group puts A.late after B.tick instead of straight after A's own tick.
		PrimaryComponentTick.TickGroup = TG_PostPhysics;
	}
	void TickComponent(float DeltaTime, ELevelTick, FActorComponentTickFunction*) override
	{
		TickLog.Add(GetOwner()->GetName() + TEXT(".late"));
	}
};

class ATickLogActor : public AActor
{
	DECLARE_CLASS_BODY(ATickLogActor, AActor)

public:
	explicit ATickLogActor(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
	{
		PrimaryActorTick.bCanEverTick = true;
		// Late is created before Move, yet A.move is expected first, so the order of creation does
		// not decide the order of ticking.
		CreateDefaultSubobject<UTickLogLate>(TEXT("Late"));
		CreateDefaultSubobject<UTickLogMovement>(TEXT("Move"));
	}
	void Tick(float DeltaSeconds) override
	{
		// Logged before the callback runs, so the entry stands even if the callback changes the
		// world.
		TickLog.Add(GetName() + TEXT(".tick"));
		// A copy, so that the callback may replace itself.
		if (const std::function<void(ATickLogActor*)> Callback = OnTick)
		{
			// Clearing OnTick from inside its own call would otherwise destroy the running lambda
			// together with its captures.
			Callback(this);
		}
	}
	std::function<void(ATickLogActor*)> OnTick;
};

IMPLEMENT_CLASS(UTickLogMovement, TEXT("/Script/WorldTickTest"), TEXT("TickLogMovement")) {}

IMPLEMENT_CLASS(UTickLogLate, TEXT("/Script/WorldTickTest"), TEXT("TickLogLate")) {}

IMPLEMENT_CLASS(ATickLogActor, TEXT("/Script/WorldTickTest"), TEXT("TickLogActor")) {}

namespace
{
	// The name is fixed because the expected log entries are spelled from it.
	ATickLogActor* SpawnLogged(UWorld* World, const TCHAR* Name)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = Name;
		return World->SpawnActor<ATickLogActor>(Parameters);
	}
} // namespace

TEST(WorldTick, MovementBeforeItsOwnerActorsInSpawnOrderLateGroupLast)
{
	FTestWorld World;
	TickLog.Reset();
	ATickLogActor* A = SpawnLogged(World.Get(), TEXT("A"));
	SpawnLogged(World.Get(), TEXT("B"));
	// Spawned while the world ticks: ticks from the next frame on.
	A->OnTick = [&World](ATickLogActor* Self)
	{
		SpawnLogged(World.Get(), TEXT("C"));
		// Runs once only; otherwise the second frame would spawn another actor named C.
		Self->OnTick = nullptr;
	};
	World->Tick(LEVELTICK_All, 0.5f);
	EXPECT_EQ(TickLog, (TArray<FString>{TEXT("A.move"), TEXT("A.tick"), TEXT("B.move"), TEXT("B.tick"), TEXT("A.late"),
										TEXT("B.late")}));
	TickLog.Reset();
	World->Tick(LEVELTICK_All, 0.25f);
	// Three actors with three entries each: 0 to 3 are the move and tick of A and B, 4 and 5 those
	// of C, 6 to 8 the late entries.
	EXPECT_EQ(TickLog.Num(), 9);
	EXPECT_EQ(TickLog[4], TEXT("C.move"));
	EXPECT_EQ(TickLog[8], TEXT("C.late"));
	EXPECT_DOUBLE_EQ(World->GetTimeSeconds(), 0.75);
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), 0.25f);
}

TEST(WorldTick, NothingTicksBeforePlayOrAfterDestroyAndDisabledTicksStay)
{
	FTestWorld World(false);
	TickLog.Reset();
	ATickLogActor* A = SpawnLogged(World.Get(), TEXT("A"));
	ATickLogActor* B = SpawnLogged(World.Get(), TEXT("B"));
	World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_TRUE(TickLog.IsEmpty()) << "no play yet";
	World->BeginPlay();
	// A destroys B during its tick: B ticks no more, not even its late component.
	A->OnTick = [B](ATickLogActor* Self)
	{
		B->Destroy();
		// B is held as a raw pointer, so this must not run again in the frame after the garbage
		// collection.
		Self->OnTick = nullptr;
	};
	A->SetActorTickEnabled(true);
	A->FindComponentByClass<UTickLogMovement>()->SetComponentTickEnabled(false);
	World->Tick(LEVELTICK_All, 0.1f);
	// A ticks ahead of B, so B is gone before its first turn; A lacks only its disabled movement
	// entry.
	EXPECT_EQ(TickLog, (TArray<FString>{TEXT("A.tick"), TEXT("A.late")}));
	CollectGarbage();
	World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(World->GetActors().Num(), 1) << "the safe point took the destroyed actor out of the list";
}

// Only what can tick is walked each frame; an actor that gains a ticking component, or loses it, is seen from
// the next frame on, in its place in level order.
TEST(WorldTick, ComponentsThatJoinOrLeaveLaterTickInTheirOwnersPlace)
{
	FTestWorld World;
	TickLog.Reset();
	SpawnLogged(World.Get(), TEXT("A"));
	FActorSpawnParameters Parameters;
	Parameters.Name = TEXT("P");
	AActor* Plain = World->SpawnActor<AActor>(Parameters);
	SpawnLogged(World.Get(), TEXT("B"));
	World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(TickLog.Num(), 6);

	UTickLogLate* Late = NewObject<UTickLogLate>(Plain, TEXT("Late"));
	Late->RegisterComponent();
	TickLog.Reset();
	World->Tick(LEVELTICK_All, 0.1f);
	// P's component joined last but logs between A and B, because P was spawned between them.
	EXPECT_EQ(TickLog, (TArray<FString>{TEXT("A.move"), TEXT("A.tick"), TEXT("B.move"), TEXT("B.tick"), TEXT("A.late"),
										TEXT("P.late"), TEXT("B.late")}));

	Late->DestroyComponent();
	CollectGarbage();
	TickLog.Reset();
	World->Tick(LEVELTICK_All, 0.1f);
	EXPECT_EQ(TickLog.Num(), 6);
}

TEST(WorldTick, SpawnPlacesExactlyAndCanBeMadeToFail)
{
	FTestWorld World;
	AStaticMeshActor* Placed = World->SpawnActor<AStaticMeshActor>(FVector(12.5, -7.0, 3.0), FRotator(0.0, -95.0, 0.0));
	ASSERT_NE(Placed, nullptr);
	EXPECT_EQ(Placed->GetActorLocation(), FVector(12.5, -7.0, 3.0));
	EXPECT_NEAR(Placed->K2_GetActorRotation().Yaw, -95.0, 1e-9);
	EXPECT_TRUE(Placed->GetStaticMeshComponent()->IsRegistered());
	EXPECT_TRUE(Placed->HasActorBegunPlay());

	// Returning true makes the spawn fail, here for exactly this class; the tick log actor still
	// spawns.
	World->SpawnFailureHook = [](const UClass* Class)
	{
		return Class == AStaticMeshActor::StaticClass();
	};
	EXPECT_EQ(World->SpawnActor<AStaticMeshActor>(FVector::ZeroVector, FRotator::ZeroRotator), nullptr);
	EXPECT_NE(World->SpawnActor<ATickLogActor>(), nullptr);
	World->SpawnFailureHook = nullptr;
	EXPECT_EQ(World->SpawnActor<AActor>(UObject::StaticClass()), nullptr);
	EXPECT_EQ(World->SpawnActor<AActor>(static_cast<UClass*>(nullptr)), nullptr);

	// Iteration is in level order, takes in spawns made while it walks, and keeps to the class.
	AStaticMeshActor* Second = World->SpawnActor<AStaticMeshActor>();
	TArray<AStaticMeshActor*> Seen;
	for (TActorIterator<AStaticMeshActor> It(World.Get()); It; ++It)
	{
		Seen.Add(*It);
		// Spawns on the first step only; doing so on every step would keep giving the walk new
		// actors and it would not end.
		if (Seen.Num() == 1)
		{
			World->SpawnActor<ATickLogActor>();
			// Stored at once as Seen[1]; the walk then yields Second as Seen[2] and reaches this
			// actor last as Seen[3], which makes four entries.
			Seen.Add(World->SpawnActor<AStaticMeshActor>());
		}
	}
	ASSERT_EQ(Seen.Num(), 4);
	EXPECT_EQ(Seen[0], Placed);
	EXPECT_EQ(Seen[2], Second);
	EXPECT_EQ(Seen[3], Seen[1]);
}
