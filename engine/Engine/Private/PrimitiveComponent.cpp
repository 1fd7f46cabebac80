/*
 * Holds the collision settings of a component and keeps the world's collision scene in step with
 * them. Changes to settings or transform end in one notification each, which reaches the scene
 * only while the component is registered in a world that has one. Named profiles set the enabled
 * state, object type and channel responses together. Registration adds the component to the scene
 * with its current settings, so changes made earlier need no replay.
 */
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"

DEFINE_LOG_CATEGORY_STATIC(LogPrimitiveComponent, Log, All);

IMPLEMENT_CLASS(UPrimitiveComponent, TEXT("/Script/Engine"), TEXT("PrimitiveComponent")) {}

namespace
{
	// Exceptions only refers to its elements. They live as long as the table below because they
	// are written in its initializer; a copy of a profile does not own them.
	struct FCollisionProfile
	{
		const TCHAR* Name;
		ECollisionEnabled::Type Enabled;
		ECollisionChannel ObjectType;
		ECollisionResponse Default;
		// Channels that answer other than Default.
		std::initializer_list<std::pair<ECollisionChannel, ECollisionResponse>> Exceptions;
	};

	const FCollisionProfile CollisionProfiles[] = {
		{TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore, {}},
		{TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block, {}},
		{TEXT("BlockAllDynamic"), ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block, {}},
		{TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, {}},
		{TEXT("Pawn"),
		 ECollisionEnabled::QueryAndPhysics,
		 ECC_Pawn,
		 ECR_Block,
		 {{ECC_Visibility, ECR_Ignore}, {ECC_Camera, ECR_Ignore}}},
	};
} // namespace

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
	: USceneComponent(ObjectInitializer)
{
	// A starting profile for every primitive; derived constructors run later and may choose
	// another.
	SetCollisionProfileName(TEXT("BlockAllDynamic"));
}

// This setter and the four after it change one setting each and leave CollisionProfileName alone.
void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	CollisionEnabled = NewType;
	OnComponentCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	ObjectType = Channel;
	OnComponentCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	CollisionResponses.SetAllChannels(NewResponse);
	OnComponentCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	CollisionResponses.SetResponse(Channel, NewResponse);
	OnComponentCollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	CollisionResponses = NewResponses;
	OnComponentCollisionSettingsChanged();
}

// An unknown name changes nothing and logs a warning.
void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
	for (const FCollisionProfile& Profile : CollisionProfiles)
	{
		if (FName(Profile.Name) == InCollisionProfileName)
		{
			CollisionProfileName = InCollisionProfileName;
			CollisionEnabled = Profile.Enabled;
			ObjectType = Profile.ObjectType;
			// The default must go in first, since it overwrites all channels. For "Pawn" every
			// channel is set to block, then Visibility and Camera are turned to ignore.
			CollisionResponses.SetAllChannels(Profile.Default);
			for (const auto& [Channel, Response] : Profile.Exceptions)
			{
				CollisionResponses.SetResponse(Channel, Response);
			}
			// One notification after all fields are set, so the scene does not see a half-applied
			// profile.
			OnComponentCollisionSettingsChanged();
			return;
		}
	}
	UE_LOG(LogPrimitiveComponent, Warning, TEXT("%s: unknown collision profile %s"), *GetName(),
		   *InCollisionProfileName.ToString());
}

// Null while unregistered, without a world or without a scene; callers then skip the update.
ICollisionScene* UPrimitiveComponent::GetCollisionScene() const
{
	const UWorld* World = IsRegistered() ? GetWorld() : nullptr;
	return World != nullptr ? World->GetCollisionScene() : nullptr;
}

void UPrimitiveComponent::OnComponentCollisionSettingsChanged()
{
	if (ICollisionScene* Scene = GetCollisionScene())
	{
		Scene->UpdatePrimitiveCollision(this);
	}
}

void UPrimitiveComponent::OnUpdateTransform(ETeleportType Teleport)
{
	Super::OnUpdateTransform(Teleport);
	if (ICollisionScene* Scene = GetCollisionScene())
	{
		Scene->UpdatePrimitiveTransform(this);
	}
}

void UPrimitiveComponent::OnRegister()
{
	// The base call computes ComponentToWorld, so it must come before the scene receives the
	// component.
	Super::OnRegister();
	if (ICollisionScene* Scene = GetCollisionScene())
	{
		Scene->AddPrimitive(this);
	}
}

void UPrimitiveComponent::OnUnregister()
{
	// The scene must be told first: after the base call the component may no longer count as
	// registered, and GetCollisionScene would return null.
	if (ICollisionScene* Scene = GetCollisionScene())
	{
		Scene->RemovePrimitive(this);
	}
	Super::OnUnregister();
}
