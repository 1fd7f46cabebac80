#pragma once

#include "CoreUObject.h"
#include "Engine/EngineTypes.h"
#include <optional>

class AActor;
class UActorComponent;
class UWorld;

// When and whether something ticks.
struct FTickFunction
{
	// Set in constructors; nothing ticks without it.
	bool bCanEverTick = false;
	bool bStartWithTickEnabled = true;
	bool bTickEvenWhenPaused = false;
	TEnumAsByte<ETickingGroup> TickGroup = TG_PrePhysics;

	void SetTickFunctionEnable(bool bInEnabled) { bEnabled = bInEnabled; }
	bool IsTickFunctionEnabled() const { return bCanEverTick && bEnabled.value_or(bStartWithTickEnabled); }

private:
	std::optional<bool> bEnabled;
};

struct FActorTickFunction : FTickFunction
{
};

struct FActorComponentTickFunction : FTickFunction
{
	// Tick before the owning actor in the same group: movement, so that the actor's tick sees where it is now.
	bool bTickBeforeOwner = false;
};

// A part of an actor. It lives in its owner (its outer), and takes part in the world once registered.
class UActorComponent : public UObject
{
	DECLARE_CLASS_BODY(UActorComponent, UObject)

public:
	explicit UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	AActor* GetOwner() const { return OwnerPrivate; }
	template <typename T>
	T* GetOwner() const
	{
		return Cast<T>(OwnerPrivate);
	}
	UWorld* GetWorld() const override;

	// Puts the component into its owner's world (from now on it is drawn, collides and ticks). Does nothing,
	// with a warning, when the owner is not in a world.
	void RegisterComponent();
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }
	// Unregisters the component and marks it as garbage.
	void DestroyComponent();
	bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

	virtual void BeginPlay();
	virtual void EndPlay(EEndPlayReason::Type EndPlayReason);
	bool HasBegunPlay() const { return bHasBegunPlay; }

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
	void SetComponentTickEnabled(bool bEnabled) { PrimaryComponentTick.SetTickFunctionEnable(bEnabled); }
	bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }

	FActorComponentTickFunction PrimaryComponentTick;

protected:
	// Called while registering / unregistering, with the world set.
	virtual void OnRegister();
	virtual void OnUnregister();
	// Called by DestroyComponent after unregistering, before the component is marked as garbage.
	virtual void OnComponentDestroyed() {}

private:
	friend class AActor;
	AActor* OwnerPrivate = nullptr;
	UWorld* WorldPrivate = nullptr;
	bool bRegistered = false;
	bool bHasBegunPlay = false;
	bool bIsBeingDestroyed = false;
};
