/*
 * Carries a component from construction through registration, play and destruction. The
 * constructor finds the owning actor among the outers, and registration takes its world from that
 * owner. The three state flags guard each step, so repeated register, unregister or destroy calls
 * do nothing. DestroyComponent runs the whole way back: end of play, unregistration, removal from
 * the owner, garbage.
 */
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY_STATIC(LogActorComponent, Log, All);

IMPLEMENT_CLASS(UActorComponent, TEXT("/Script/Engine"), TEXT("ActorComponent")) {}

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
	OwnerPrivate = GetTypedOuter<AActor>();
	if (OwnerPrivate != nullptr)
	{
		OwnerPrivate->AddOwnedComponent(this);
	}
}

UWorld* UActorComponent::GetWorld() const
{
	if (WorldPrivate != nullptr)
	{
		return WorldPrivate;
	}
	return OwnerPrivate != nullptr ? OwnerPrivate->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
	if (bRegistered || bIsBeingDestroyed)
	{
		return;
	}
	UWorld* World = OwnerPrivate != nullptr ? OwnerPrivate->GetWorld() : nullptr;
	if (World == nullptr || (OwnerPrivate != nullptr && OwnerPrivate->IsActorBeingDestroyed()))
	{
		UE_LOG(LogActorComponent, Warning, TEXT("%s is not registered: its owner is not in a world"), *GetName());
		return;
	}
	WorldPrivate = World;
	bRegistered = true;
	World->MarkTickTargetsDirty();
	OnRegister();
	// A component that joins an actor already in play begins play at once.
	if (OwnerPrivate->HasActorBegunPlay() && !bHasBegunPlay)
	{
		BeginPlay();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	// The hook runs while bRegistered and WorldPrivate are still set, so an override can still
	// reach the world.
	OnUnregister();
	bRegistered = false;
	// Needs the pointer that the next line clears.
	WorldPrivate->MarkTickTargetsDirty();
	WorldPrivate = nullptr;
}

void UActorComponent::DestroyComponent()
{
	if (bIsBeingDestroyed)
	{
		return;
	}
	// Set before any hook runs, so a nested DestroyComponent returns early and RegisterComponent
	// refuses the component from here on.
	bIsBeingDestroyed = true;
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	UnregisterComponent();
	OnComponentDestroyed();
	if (OwnerPrivate != nullptr)
	{
		OwnerPrivate->RemoveOwnedComponent(this);
	}
	MarkAsGarbage();
}

void UActorComponent::BeginPlay()
{
	bHasBegunPlay = true;
}

void UActorComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
}

void UActorComponent::OnRegister() {}

void UActorComponent::OnUnregister() {}
