/*
 * Places components in a tree and keeps a cached world transform for each. The relative location,
 * rotation and scale, together with the absolute flags, are the stored truth; ComponentToWorld is
 * derived from them and from the parent. Setters change the relative values and then refresh the
 * component and everything attached below it, parents first. World-space setters convert their
 * target into relative values and take the same path. Attachment is recorded on both sides, in the
 * child's parent pointer and in the parent's child list, and the two must change together.
 */
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY_STATIC(LogSceneComponent, Log, All);

IMPLEMENT_CLASS(USceneComponent, TEXT("/Script/Engine"), TEXT("SceneComponent")) {}

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform{
	EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative};
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform{
	EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld};
// Location and rotation snap to the parent, but the scale rule still preserves the world scale.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale{
	EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld};
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale{
	EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget};
const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform{false};
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform{true};

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer) {}

// Attaches at once; the relative values set so far are read as offsets from the new parent.
void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	AttachToComponent(InParent, FAttachmentTransformRules::KeepRelativeTransform, InSocketName);
}

// Returns false and changes nothing for a null parent, for itself or for one of its own
// descendants. A loop in the tree would make IsAttachedTo and UpdateComponentToWorld run without
// end.
bool USceneComponent::AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules,
										FName InSocketName)
{
	if (InParent == nullptr || InParent == this || InParent->IsAttachedTo(this))
	{
		UE_LOG(LogSceneComponent, Warning, TEXT("%s cannot be attached to %s"), *GetName(),
			   InParent != nullptr ? *InParent->GetName() : TEXT("nothing"));
		return false;
	}
	const FTransform WorldBefore = ComponentToWorld;
	if (AttachParent != nullptr)
	{
		// Leaving the old parent's list first keeps a component in one child list at a time, also
		// when it is attached again to the same parent.
		AttachParent->AttachChildren.Remove(this);
	}
	AttachParent = InParent;
	AttachSocketName = InSocketName;
	InParent->AddChild(this);

	// Needs the new parent and socket to be set already, as it reads both.
	const FTransform Parent = GetParentTransform();
	// The old world pose expressed relative to the new parent. Without rotation or scale, a
	// component at x = 100 attached to a parent at x = 30 gets x = 70 and does not move.
	const FTransform KeptWorld = WorldBefore.GetRelativeTransform(Parent);
	// Chooses one of three candidates for each part. It returns by value, so the temporaries
	// passed in may die after the statement.
	auto Pick = [](EAttachmentRule::Type Rule, const auto& Relative, const auto& World, const auto& Snapped)
	{
		return Rule == EAttachmentRule::KeepRelative ? Relative
													 : (Rule == EAttachmentRule::KeepWorld ? World : Snapped);
	};
	RelativeLocation =
		Pick(AttachmentRules.LocationRule, RelativeLocation, KeptWorld.GetLocation(), FVector::ZeroVector);
	RelativeRotation = Pick(AttachmentRules.RotationRule, RelativeRotation, KeptWorld.Rotator(), FRotator::ZeroRotator);
	RelativeScale3D = Pick(AttachmentRules.ScaleRule, RelativeScale3D, KeptWorld.GetScale3D(), FVector::OneVector);
	UpdateComponentToWorld();
	return true;
}

// Without a parent the relative values are the world values. A child at x = 10 under a parent at x
// = 100 ends with x = 110 if the world transform is kept, and jumps to x = 10 otherwise.
void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	if (AttachParent == nullptr)
	{
		return;
	}
	AttachParent->AttachChildren.Remove(this);
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	if (DetachmentRules.bKeepWorldTransform)
	{
		// ComponentToWorld still holds the pose from before the detachment, because it is
		// refreshed only at the end.
		RelativeLocation = ComponentToWorld.GetLocation();
		RelativeRotation = ComponentToWorld.Rotator();
		RelativeScale3D = ComponentToWorld.GetScale3D();
	}
	UpdateComponentToWorld();
}

// Fills only the parent's side of the link. A duplicate entry would update the child twice on each
// move.
void USceneComponent::AddChild(USceneComponent* Child)
{
	if (!AttachChildren.Contains(Child))
	{
		AttachChildren.Add(Child);
	}
}

// An index out of range gives null.
USceneComponent* USceneComponent::GetChildComponent(int32 ChildIndex) const
{
	return AttachChildren.IsValidIndex(ChildIndex) ? AttachChildren[ChildIndex].Get() : nullptr;
}

// Appends without clearing Children. With descendants included, the order is depth first, each
// child ahead of its own children.
void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	for (USceneComponent* Child : AttachChildren)
	{
		Children.Add(Child);
		if (bIncludeAllDescendants)
		{
			Child->GetChildrenComponents(true, Children);
		}
	}
}

// Walks up from the parent, so a component does not count as attached to itself, and null gives
// false.
bool USceneComponent::IsAttachedTo(const USceneComponent* TestComp) const
{
	for (const USceneComponent* Parent = AttachParent; Parent != nullptr; Parent = Parent->AttachParent)
	{
		if (Parent == TestComp)
		{
			return true;
		}
	}
	return false;
}

// InSocketName is not used here: each name yields the component's own transform in the requested
// space.
FTransform USceneComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	switch (TransformSpace)
	{
		case RTS_Component:
			return FTransform::Identity;
		case RTS_Actor:
		{
			const AActor* Owner = GetOwner();
			// Without an owner or a root component there is nothing to be relative to, and the
			// world transform is returned.
			const USceneComponent* Root = Owner != nullptr ? Owner->GetRootComponent() : nullptr;
			return Root != nullptr ? ComponentToWorld.GetRelativeTransform(Root->GetComponentTransform())
								   : ComponentToWorld;
		}
		case RTS_ParentBoneSpace:
			return GetRelativeTransform();
		default:
			return ComponentToWorld;
	}
}

FTransform USceneComponent::GetParentTransform() const
{
	return AttachParent != nullptr ? AttachParent->GetSocketTransform(AttachSocketName) : FTransform::Identity;
}

// Reads the parent's cached transform, so the parent must be up to date before its children are
// computed.
FTransform USceneComponent::ComputeComponentToWorld() const
{
	const FTransform Relative = GetRelativeTransform();
	if (AttachParent == nullptr)
	{
		return Relative;
	}
	// The left factor applies first. A child at (10, 0, 0) under a parent at (100, 0, 0) with yaw
	// 90 and scale 2 lands at (100, 20, 0).
	FTransform World = Relative * GetParentTransform();
	// An absolute part ignores the parent and uses the stored relative value as a world value; the
	// same child would then sit at (10, 0, 0).
	if (bAbsoluteLocation)
	{
		World.SetTranslation(RelativeLocation);
	}
	if (bAbsoluteRotation)
	{
		World.SetRotation(RelativeRotation.Quaternion());
	}
	if (bAbsoluteScale)
	{
		World.SetScale3D(RelativeScale3D);
	}
	return World;
}

// Runs the hook before the children are refreshed, so a hook that looks at them still sees their
// old transforms. Hooks must not attach or detach children of a component whose loop is running,
// as that changes the array being walked.
void USceneComponent::UpdateComponentToWorld(ETeleportType Teleport)
{
	ComponentToWorld = ComputeComponentToWorld();
	OnUpdateTransform(Teleport);
	for (USceneComponent* Child : AttachChildren)
	{
		Child->UpdateComponentToWorld(Teleport);
	}
}

// The relative setters meet here, so a change of several parts costs one refresh of the subtree.
void USceneComponent::SetRelativeTransformInternal(const FVector& NewLocation, const FRotator& NewRotation,
												   const FVector& NewScale, ETeleportType Teleport)
{
	RelativeLocation = NewLocation;
	RelativeRotation = NewRotation;
	RelativeScale3D = NewScale;
	UpdateComponentToWorld(Teleport);
}

// The unnamed bool and hit result are ignored in this family of setters: the component goes
// straight to the target and no hit is written.
void USceneComponent::SetRelativeLocation(FVector NewLocation, bool, FHitResult*, ETeleportType Teleport)
{
	SetRelativeTransformInternal(NewLocation, RelativeRotation, RelativeScale3D, Teleport);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool, FHitResult*, ETeleportType Teleport)
{
	SetRelativeTransformInternal(RelativeLocation, NewRotation, RelativeScale3D, Teleport);
}

// Rotation is stored as a rotator, so quaternion input is converted.
void USceneComponent::SetRelativeRotation(const FQuat& NewRotation, bool, FHitResult*, ETeleportType Teleport)
{
	SetRelativeTransformInternal(RelativeLocation, NewRotation.Rotator(), RelativeScale3D, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool, FHitResult*,
													 ETeleportType Teleport)
{
	SetRelativeTransformInternal(NewLocation, NewRotation, RelativeScale3D, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool, FHitResult*,
													 ETeleportType Teleport)
{
	SetRelativeTransformInternal(NewLocation, NewRotation.Rotator(), RelativeScale3D, Teleport);
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
	SetRelativeTransformInternal(RelativeLocation, RelativeRotation, NewScale3D, ETeleportType::None);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool, FHitResult*, ETeleportType Teleport)
{
	SetRelativeTransformInternal(NewTransform.GetLocation(), NewTransform.Rotator(), NewTransform.GetScale3D(),
								 Teleport);
}

// The inverse of ComputeComponentToWorld: it finds the relative values that lead to the wanted
// world pose.
void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool, FHitResult*, ETeleportType Teleport)
{
	if (AttachParent == nullptr)
	{
		SetRelativeTransform(NewTransform, false, nullptr, Teleport);
		return;
	}
	const FTransform Relative = NewTransform.GetRelativeTransform(GetParentTransform());
	// Absolute parts are stored unconverted, because ComputeComponentToWorld will use them as
	// world values. With a parent at x = 100, a target of x = 130 is stored as 30, or as 130 if
	// the location is absolute.
	SetRelativeTransformInternal(bAbsoluteLocation ? NewTransform.GetLocation() : Relative.GetLocation(),
								 bAbsoluteRotation ? NewTransform.Rotator() : Relative.Rotator(),
								 bAbsoluteScale ? NewTransform.GetScale3D() : Relative.GetScale3D(), Teleport);
}

void USceneComponent::SetWorldLocation(FVector NewLocation, bool, FHitResult*, ETeleportType Teleport)
{
	// Starting from the cached transform keeps the world rotation and scale while the location
	// changes.
	FTransform World = ComponentToWorld;
	World.SetLocation(NewLocation);
	SetWorldTransform(World, false, nullptr, Teleport);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation, bool, FHitResult*, ETeleportType Teleport)
{
	SetWorldRotation(NewRotation.Quaternion(), false, nullptr, Teleport);
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, bool, FHitResult*, ETeleportType Teleport)
{
	FTransform World = ComponentToWorld;
	World.SetRotation(NewRotation);
	SetWorldTransform(World, false, nullptr, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool, FHitResult*,
												  ETeleportType Teleport)
{
	SetWorldLocationAndRotation(NewLocation, NewRotation.Quaternion(), false, nullptr, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool, FHitResult*,
												  ETeleportType Teleport)
{
	SetWorldTransform(FTransform(NewRotation, NewLocation, ComponentToWorld.GetScale3D()), false, nullptr, Teleport);
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
	FTransform World = ComponentToWorld;
	World.SetScale3D(NewScale);
	SetWorldTransform(World);
}

// Only the meaning of the stored value changes, not the value. A component at relative x = 10
// under a parent at x = 100 jumps from 110 to 10 when this is turned on. The rotation and scale
// versions work alike.
void USceneComponent::SetUsingAbsoluteLocation(bool bInAbsoluteLocation)
{
	bAbsoluteLocation = bInAbsoluteLocation;
	UpdateComponentToWorld();
}

void USceneComponent::SetUsingAbsoluteRotation(bool bInAbsoluteRotation)
{
	bAbsoluteRotation = bInAbsoluteRotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetUsingAbsoluteScale(bool bInAbsoluteScale)
{
	bAbsoluteScale = bInAbsoluteScale;
	UpdateComponentToWorld();
}

// Without propagation the children keep their own flag; with it the whole subtree is overwritten.
void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	bVisible = bNewVisibility;
	if (bPropagateToChildren)
	{
		for (USceneComponent* Child : AttachChildren)
		{
			Child->SetVisibility(bNewVisibility, true);
		}
	}
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
	bHiddenInGame = bNewHidden;
	if (bPropagateToChildren)
	{
		for (USceneComponent* Child : AttachChildren)
		{
			Child->SetHiddenInGame(bNewHidden, true);
		}
	}
}

// Refreshes just this component and not its children. UPrimitiveComponent relies on the result
// when it joins the collision scene right after.
void USceneComponent::OnRegister()
{
	Super::OnRegister();
	// No transform hook here: joining the world is reported by the registration itself.
	ComponentToWorld = ComputeComponentToWorld();
}

void USceneComponent::OnUnregister()
{
	Super::OnUnregister();
}

void USceneComponent::OnComponentDestroyed()
{
	Super::OnComponentDestroyed();
	// Walks a copy, because each detachment removes the child from AttachChildren. The children
	// survive as roots at their present world pose.
	for (USceneComponent* Child : TArray<TObjectPtr<USceneComponent>>(AttachChildren))
	{
		Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
	// Takes this component out of its parent's list, so the parent keeps no entry for a destroyed
	// child.
	DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
}
