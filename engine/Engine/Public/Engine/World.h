#pragma once

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "CoreUObject.h"
#include "Engine/CollisionScene.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"
#include <functional>
#include <memory>

class AGameModeBase;
class APlayerController;
class UGameViewportClient;

struct FActorSpawnParameters
{
	FName Name;
	// Accepted for the engine's signature: spawning never moves an actor out of collision.
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
	EObjectFlags ObjectFlags = RF_Transactional;
};

// The sun of the loaded level, for the renderer.
struct FWorldSun
{
	FRotator Rotation = FRotator(-50.0, 30.0, 0.0);
	float Intensity = 1.0f;
};

// A world: the actors of one level in level order (placed ones first, then spawns), its time and its
// collision queries. Make one with CreateWorld, start play with BeginPlay, advance it with Tick and end it with
// DestroyWorld; a world needs no level file.
class UWorld : public UObject
{
	DECLARE_CLASS_BODY(UWorld, UObject)

public:
	explicit UWorld(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static UWorld* CreateWorld(FName WorldName = NAME_None);
	// Ends play for every actor (reason Quit), destroys them and frees the world at once.
	void DestroyWorld();
	bool IsTearingDown() const { return bIsTearingDown; }

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }

	// Spawning: runs the constructor, places the root at the location and rotation exactly (no collision
	// adjustment), registers the components and, once play has begun, calls BeginPlay. Null, with a message, for
	// a class that is not an actor class, abstract, during teardown, or when the test hook refuses it.
	AActor* SpawnActor(UClass* Class, const FTransform& Transform,
					   const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	template <typename T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), FTransform::Identity, SpawnParameters));
	}
	template <typename T>
	T* SpawnActor(const FVector& Location, const FRotator& Rotation,
				  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), FTransform(Rotation, Location), SpawnParameters));
	}
	template <typename T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, FTransform::Identity, SpawnParameters));
	}
	template <typename T>
	T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
				  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, FTransform(Rotation, Location), SpawnParameters));
	}
	template <typename T>
	T* SpawnActor(UClass* Class, const FTransform& Transform,
				  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, Transform, SpawnParameters));
	}
	// Test hook: while set, a spawn of a class for which it answers true fails (returns null).
	std::function<bool(const UClass* Class)> SpawnFailureHook;

	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	// Actors in level order, destroyed ones included until the safe point (TActorIterator skips them).
	const TArray<TObjectPtr<AActor>>& GetActors() const { return Actors; }

	// Calls BeginPlay on every actor, in order; actors spawned later begin play as they spawn.
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }
	// One frame: time advances by DeltaSeconds, then, per actor in level order, the components that tick before
	// their owner, the actor and its other components; then everything in TG_PostPhysics and later, again in
	// actor order. Actors spawned and components registered during the frame tick from the next frame on.
	void Tick(ELevelTick TickType, float DeltaSeconds);
	double GetTimeSeconds() const { return TimeSeconds; }
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }

	APlayerController* GetFirstPlayerController() const;
	AGameModeBase* GetAuthGameMode() const { return GameMode; }
	template <typename T>
	T* GetAuthGameMode() const
	{
		return Cast<T>(GameMode.Get());
	}
	void SetGameMode(AGameModeBase* InGameMode) { GameMode = InGameMode; }
	UGameViewportClient* GetGameViewport() const { return GameViewport; }
	void SetGameViewport(UGameViewportClient* InGameViewport) { GameViewport = InGameViewport; }

	FWorldSun Sun;

	// Collision queries against the registered primitive components. A component is hit when its collision is
	// enabled for queries and it blocks the channel; ignored actors and components are skipped.
	bool LineTraceSingleByChannel(
		FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool LineTestByChannel(
		const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepSingleByChannel(
		FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
		const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepTestByChannel(
		const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
		const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool OverlapBlockingTestByChannel(
		const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	// The collision scene, null until the query code makes one (it is built lazily, hence const).
	ICollisionScene* GetCollisionScene() const { return CollisionScene.get(); }
	void SetCollisionScene(std::unique_ptr<ICollisionScene> InScene) const { CollisionScene = std::move(InScene); }

private:
	friend class AActor;
	friend class UActorComponent;

	// An actor that can tick or has registered components that can, with those components (in TickComponents).
	struct FTickTarget
	{
		AActor* Actor = nullptr;
		int32 FirstComponent = 0;
		int32 NumComponents = 0;
	};

	// Spawns, registrations and the safe point may change what can tick; the list is made again before the next
	// frame, so that a frame walks only what ticks and copies nothing.
	void MarkTickTargetsDirty() { bTickTargetsDirty = true; }
	void GatherTickTargets();
	void TickGroupPass(bool bPostPhysics, ELevelTick TickType, float DeltaSeconds);

	TArray<TObjectPtr<AActor>> Actors;
	TArray<FTickTarget> TickTargets;
	TArray<UActorComponent*> TickComponents;
	bool bTickTargetsDirty = true;
	TObjectPtr<AGameModeBase> GameMode;
	TObjectPtr<UGameViewportClient> GameViewport;
	mutable std::unique_ptr<ICollisionScene> CollisionScene;
	double TimeSeconds = 0.0;
	float DeltaTimeSeconds = 0.0f;
	bool bBegunPlay = false;
	bool bIsTearingDown = false;
};
