/*
 * Places an actor in the world through its root component and carries its owned components through
 * registration, play and destruction. Transform getters and setters forward to RootComponent, and
 * the getters fall back to neutral values when there is none. DispatchBeginPlay and RouteEndPlay
 * guard the overridable BeginPlay and EndPlay with flags, so callers should go through them.
 * Components add and remove themselves with AddOwnedComponent and RemoveOwnedComponent, which is
 * why loops that run component code walk a copy of the list.
 */
#include "GameFramework/Actor.h"
#include "Engine/World.h"

IMPLEMENT_CLASS(AActor, TEXT("/Script/Engine"), TEXT("Actor"), CLASS_None, TEXT("Engine"))
{
	// As a reflected property, the reference can be set to null by ClearGarbageReferences when the
	// component becomes garbage.
	Class.AddProperty(TEXT("RootComponent"), &AActor::RootComponent, CPF_BlueprintVisible);
}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

UWorld* AActor::GetWorld() const
{
	return GetTypedOuter<UWorld>();
}

// Refuses a component owned by another actor and leaves the current root in place. Null is
// accepted and clears the root; the former root stays in OwnedComponents either way.
bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	if (NewRootComponent != nullptr && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

FVector AActor::GetActorLocation() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

// Falls back to one rather than zero, so that scaling by the result changes nothing.
FVector AActor::GetActorScale3D() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentScale() : FVector::OneVector;
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

// The three direction getters fall back to the X, Y and Z unit axes, the directions of an
// unrotated actor.
FVector AActor::GetActorForwardVector() const
{
	return RootComponent != nullptr ? RootComponent->GetForwardVector() : FVector(1.0, 0.0, 0.0);
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent != nullptr ? RootComponent->GetRightVector() : FVector(0.0, 1.0, 0.0);
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent != nullptr ? RootComponent->GetUpVector() : FVector(0.0, 0.0, 1.0);
}

// The result tells only whether there was a root to move. A sweep that is blocked on the way still
// returns true, so read OutSweepHitResult to learn about a hit.
bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
							  ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldLocation(NewLocation, bSweep, OutSweepHitResult, Teleport);
	return true;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	return SetActorRotation(NewRotation.Quaternion(), Teleport);
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	// Rotation alone is applied without a sweep, so there is no hit to report.
	RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
	return true;
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
										 FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	return SetActorLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep,
										 FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	// Location and rotation go down in one call, so the root is not asked to take up the new
	// location with the old rotation in between.
	RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
	return true;
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
							   ETeleportType Teleport)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	return true;
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
	if (RootComponent != nullptr)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

FVector AActor::GetVelocity() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentVelocity() : FVector::ZeroVector;
}

// Starts the registered components that are not yet in play. One still unregistered is left out
// and begins play from RegisterComponent later, since the actor's flag is already set.
void AActor::BeginPlay()
{
	for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
	{
		if (Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->BeginPlay();
		}
	}
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
	{
		// Registration is not checked here: having begun play is enough to be owed an EndPlay.
		if (Component->HasBegunPlay())
		{
			Component->EndPlay(EndPlayReason);
		}
	}
}

void AActor::Tick(float DeltaSeconds) {}

void AActor::Destroyed()
{
	RouteEndPlay(EEndPlayReason::Destroyed);
}

// In a world, the world carries out the destruction. Otherwise the actor marks its components and
// then itself as garbage, and a repeated call changes nothing and still returns true.
bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	if (UWorld* World = GetWorld())
	{
		return World->DestroyActor(this, bNetForce, bShouldModifyLevel);
	}
	if (!bActorIsBeingDestroyed)
	{
		bActorIsBeingDestroyed = true;
		for (UActorComponent* Component : OwnedComponents)
		{
			Component->MarkAsGarbage();
		}
		MarkAsGarbage();
	}
	return true;
}

// Appends to OutComponents without emptying it first.
void AActor::GetComponents(TArray<UActorComponent*>& OutComponents) const
{
	for (UActorComponent* Component : OwnedComponents)
	{
		OutComponents.Add(Component);
	}
}

// Returns the first match in the order the components were added, or null; a component of a
// derived class matches too.
UActorComponent* AActor::FindComponentByClass(const UClass* ComponentClass) const
{
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component->IsA(ComponentClass))
		{
			return Component;
		}
	}
	return nullptr;
}

// Registering can begin play on a component, whose code may add or remove others, so the loop runs
// over a copy. Components that are already registered return at once.
void AActor::RegisterAllComponents()
{
	for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
	{
		Component->RegisterComponent();
	}
}

void AActor::UnregisterAllComponents()
{
	for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
	{
		Component->UnregisterComponent();
	}
}

void AActor::DispatchBeginPlay()
{
	if (bActorHasBegunPlay || bActorIsBeingDestroyed)
	{
		return;
	}
	// Set first: components registered during BeginPlay begin play as they register.
	bActorHasBegunPlay = true;
	BeginPlay();
}

void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (!bActorHasBegunPlay || bActorHasEndedPlay)
	{
		return;
	}
	// Set before the call, so that an EndPlay that destroys the actor, and so comes back here
	// through Destroyed, does not run twice.
	bActorHasEndedPlay = true;
	EndPlay(EndPlayReason);
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	// Keeps each component once, however often it is added.
	OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
	// A root that leaves the actor must not stay referenced; afterwards the transform getters
	// return their fallbacks.
	if (RootComponent == Component)
	{
		RootComponent = nullptr;
	}
}
