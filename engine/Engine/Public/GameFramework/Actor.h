#pragma once

#include "Components/SceneComponent.h"
#include "CoreUObject.h"
#include "Engine/EngineTypes.h"

class UActorComponent;
class UWorld;
struct FHitResult;

// Something placed in a world: a tree of components under RootComponent, and a life of begin play, ticks and
// end play. Actors are made by UWorld::SpawnActor and end with Destroy.
class AActor : public UObject
{
	DECLARE_CLASS_BODY(AActor, UObject)

public:
	explicit AActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UWorld* GetWorld() const override;

	USceneComponent* GetRootComponent() const { return RootComponent; }
	bool SetRootComponent(USceneComponent* NewRootComponent);

	// The root's world transform; an actor without a root is at the origin, unrotated.
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FRotator K2_GetActorRotation() const { return GetActorRotation(); }
	FQuat GetActorQuat() const;
	FVector GetActorScale3D() const;
	FTransform GetActorTransform() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;

	// Move the root (and so everything attached to it) at once. No collision check is made whatever bSweep says,
	// and no velocity changes. False without a root.
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
									 FHitResult* OutSweepHitResult = nullptr,
									 ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
									 FHitResult* OutSweepHitResult = nullptr,
									 ETeleportType Teleport = ETeleportType::None);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						   ETeleportType Teleport = ETeleportType::None);
	void SetActorScale3D(FVector NewScale3D);

	// Velocity of the actor: the root's. Pawns answer with their movement component's.
	virtual FVector GetVelocity() const;

	// Life.
	virtual void BeginPlay();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	virtual void Tick(float DeltaSeconds);
	// Called by Destroy before the components leave the world; ends play (reason Destroyed). Overrides call
	// Super last.
	virtual void Destroyed();
	// Ends play (reason Destroyed), takes the components out of the world and marks the actor and everything
	// in it as garbage; the memory is freed at the next safe point. Safe to call twice and during teardown.
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }

	FActorTickFunction PrimaryActorTick;
	void SetActorTickEnabled(bool bEnabled) { PrimaryActorTick.SetTickFunctionEnable(bEnabled); }
	bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }

	// Components, in the order they were made.
	void GetComponents(TArray<UActorComponent*>& OutComponents) const;
	template <typename T>
	void GetComponents(TArray<T*>& OutComponents) const
	{
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	UActorComponent* FindComponentByClass(const UClass* ComponentClass) const;
	template <typename T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}
	const TArray<UActorComponent*>& GetOwnedComponents() const { return OwnedComponents; }

	// The world's side of the life cycle.
	void RegisterAllComponents();
	void UnregisterAllComponents();
	void DispatchBeginPlay();
	void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);

protected:
	TObjectPtr<USceneComponent> RootComponent;

private:
	friend class UActorComponent;
	friend class UWorld;
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);

	TArray<UActorComponent*> OwnedComponents;
	bool bActorHasBegunPlay = false;
	bool bActorHasEndedPlay = false;
	bool bActorIsBeingDestroyed = false;
};
