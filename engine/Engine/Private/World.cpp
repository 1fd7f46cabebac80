/*
 * Runs the lives of a world's actors: spawning, begin play, ticking, destruction and the final
 * teardown. Ticking walks a flat list gathered from the actor array and rebuilt only when a dirty
 * flag is set. Destroying an actor marks it as garbage but leaves its entry in the array until a
 * later tick finds it null and drops it. BeginPlay starts the actors already present; those
 * spawned afterwards begin play inside SpawnActor.
 */
#include "Engine/World.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"

DEFINE_LOG_CATEGORY_STATIC(LogWorld, Log, All);

IMPLEMENT_CLASS(UWorld, TEXT("/Script/Engine"), TEXT("World"))
{
	Class.AddProperty(TEXT("Actors"), &UWorld::Actors, CPF_Transient);
	Class.AddProperty(TEXT("GameMode"), &UWorld::GameMode, CPF_Transient);
	Class.AddProperty(TEXT("GameViewport"), &UWorld::GameViewport, CPF_Transient);
}

UWorld::UWorld(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

UWorld* UWorld::CreateWorld(FName WorldName)
{
	return NewObject<UWorld>(GetTransientPackage(), UWorld::StaticClass(), WorldName);
}

void UWorld::DestroyWorld()
{
	if (bIsTearingDown)
	{
		return;
	}
	// Set before any end play runs: SpawnActor refuses from here on, so the loops below meet no
	// new actors, and a nested call returns at once.
	bIsTearingDown = true;
	// End play first for everyone, so that an actor's end play still finds the others in place (and may destroy
	// them); then take them all out of the world.
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		if (AActor* Actor = Actors[Index])
		{
			Actor->RouteEndPlay(EEndPlayReason::Quit);
		}
	}
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		if (AActor* Actor = Actors[Index])
		{
			DestroyActor(Actor);
		}
	}
	CollisionScene.reset();
	MarkAsGarbage();
	CollectGarbage();
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters)
{
	if (bIsTearingDown)
	{
		UE_LOG(LogWorld, Warning, TEXT("SpawnActor: the world is being torn down"));
		return nullptr;
	}
	if (Class == nullptr || !Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogWorld, Error, TEXT("SpawnActor: %s is not an actor class"),
			   Class != nullptr ? *Class->GetName() : TEXT("null"));
		return nullptr;
	}
	// The hook is optional, and true refuses the spawn. It is asked before the actor exists, so a
	// refusal leaves nothing to undo.
	if (SpawnFailureHook && SpawnFailureHook(Class))
	{
		UE_LOG(LogWorld, Log, TEXT("SpawnActor: spawn of %s refused"), *Class->GetName());
		return nullptr;
	}
	AActor* Actor = NewObject<AActor>(this, Class, SpawnParameters.Name, SpawnParameters.ObjectFlags);
	if (Actor == nullptr)
	{
		return nullptr;
	}
	Actors.Add(Actor);
	MarkTickTargetsDirty();
	if (USceneComponent* Root = Actor->GetRootComponent())
	{
		// The spawn scale multiplies the root's own scale, while rotation and location replace the
		// root's: a root scale of 2 spawned at 3 ends at 6. This comes before registration, so
		// components register at their final place.
		const FVector Scale = Root->GetRelativeScale3D() * Transform.GetScale3D();
		Root->SetWorldTransform(FTransform(Transform.GetRotation(), Transform.GetLocation(), Scale));
	}
	Actor->RegisterAllComponents();
	if (bBegunPlay)
	{
		Actor->DispatchBeginPlay();
	}
	return Actor;
}

bool UWorld::DestroyActor(AActor* Actor, bool bNetForce, bool bShouldModifyLevel)
{
	if (Actor == nullptr || Actor->GetWorld() != this)
	{
		return false;
	}
	// A repeated call counts as success. The flag is set before Destroyed() runs, so a call made
	// from there ends here instead of recursing.
	if (Actor->bActorIsBeingDestroyed)
	{
		return true;
	}
	Actor->bActorIsBeingDestroyed = true;
	Actor->Destroyed();

	// Attachments to other actors end here; their components keep their place in the world.
	TArray<USceneComponent*> SceneComponents;
	Actor->GetComponents(SceneComponents);
	for (USceneComponent* Component : SceneComponents)
	{
		USceneComponent* Parent = Component->GetAttachParent();
		if (Parent != nullptr && Parent->GetOwner() != Actor)
		{
			Component->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
		}
		// Walks a copy, because detaching a child changes the parent's own list.
		for (USceneComponent* Child : TArray<TObjectPtr<USceneComponent>>(Component->GetAttachChildren()))
		{
			if (Child->GetOwner() != Actor)
			{
				Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			}
		}
	}
	Actor->UnregisterAllComponents();
	for (UActorComponent* Component : Actor->GetOwnedComponents())
	{
		Component->MarkAsGarbage();
	}
	Actor->MarkAsGarbage();
	return true;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// Set before the loop, so that an actor spawned from another's begin play is started by
	// SpawnActor. The loop reads the count afresh each time because such spawns grow the array.
	bBegunPlay = true;
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		if (AActor* Actor = Actors[Index]; IsValid(Actor))
		{
			Actor->DispatchBeginPlay();
		}
	}
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	// The safe point has freed the destroyed actors and nulled their entries.
	if (Actors.RemoveAll([](const TObjectPtr<AActor>& Actor) { return Actor == nullptr; }) > 0)
	{
		// The gathered list may still name the removed actors, so it must be rebuilt before the
		// passes use it.
		bTickTargetsDirty = true;
	}
	if (bTickTargetsDirty)
	{
		GatherTickTargets();
	}
	TimeSeconds += DeltaSeconds;
	DeltaTimeSeconds = DeltaSeconds;
	TickGroupPass(false, TickType, DeltaSeconds);
	TickGroupPass(true, TickType, DeltaSeconds);
}

void UWorld::GatherTickTargets()
{
	bTickTargetsDirty = false;
	TickTargets.Reset();
	TickComponents.Reset();
	for (AActor* Actor : Actors)
	{
		if (!IsValid(Actor))
		{
			continue;
		}
		FTickTarget Target;
		Target.Actor = Actor;
		// Each target owns one contiguous slice of TickComponents. If the first two actors add 2
		// and 3 components, their slices start at 0 and 2, and the next starts at 5.
		Target.FirstComponent = TickComponents.Num();
		for (UActorComponent* Component : Actor->GetOwnedComponents())
		{
			// Tests bCanEverTick, not whether the tick is enabled: enabling or disabling does not
			// mark the list dirty, so InPass checks that at each tick.
			if (IsValid(Component) && Component->IsRegistered() && Component->PrimaryComponentTick.bCanEverTick)
			{
				TickComponents.Add(Component);
			}
		}
		Target.NumComponents = TickComponents.Num() - Target.FirstComponent;
		if (Target.NumComponents > 0 || Actor->PrimaryActorTick.bCanEverTick)
		{
			TickTargets.Add(Target);
		}
	}
}

void UWorld::TickGroupPass(bool bPostPhysics, ELevelTick TickType, float DeltaSeconds)
{
	auto InPass = [bPostPhysics](const FTickFunction& Function)
	{
		// Groups below TG_PostPhysics match the false pass and the rest match the true pass, so an
		// enabled function runs in exactly one of them.
		return Function.IsTickFunctionEnabled() && (Function.TickGroup >= TG_PostPhysics) == bPostPhysics;
	};
	auto TickComponentsOf = [&](const FTickTarget& Target, bool bBeforeOwner)
	{
		for (int32 Index = Target.FirstComponent; Index < Target.FirstComponent + Target.NumComponents; ++Index)
		{
			UActorComponent* Component = TickComponents[Index];
			// Checked again for each component, since an earlier tick in this pass may have
			// destroyed the actor or unregistered the component.
			if (IsValid(Target.Actor) && IsValid(Component) && Component->IsRegistered() && Component->HasBegunPlay() &&
				Component->PrimaryComponentTick.bTickBeforeOwner == bBeforeOwner &&
				InPass(Component->PrimaryComponentTick))
			{
				Component->TickComponent(DeltaSeconds, TickType, &Component->PrimaryComponentTick);
			}
		}
	};
	// Actors spawned during this frame are not in the list yet: they tick from the next frame on.
	for (const FTickTarget& Target : TickTargets)
	{
		AActor* Actor = Target.Actor;
		if (!IsValid(Actor) || !Actor->HasActorBegunPlay())
		{
			continue;
		}
		TickComponentsOf(Target, true);
		if (IsValid(Actor) && InPass(Actor->PrimaryActorTick))
		{
			Actor->Tick(DeltaSeconds);
		}
		TickComponentsOf(Target, false);
	}
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	APlayerController* First = nullptr;
	for (AActor* Actor : Actors)
	{
		APlayerController* Controller = Cast<APlayerController>(Actor);
		if (!IsValid(Controller))
		{
			continue;
		}
		if (Controller->IsLocalController())
		{
			return Controller;
		}
		// Keeps the first valid controller as a fallback. A local one found later still wins, and
		// the result is null when there is no controller.
		First = First != nullptr ? First : Controller;
	}
	return First;
}
