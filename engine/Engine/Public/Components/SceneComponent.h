#pragma once

#include "Components/ActorComponent.h"

struct FHitResult;

namespace EAttachmentRule
{
	enum Type
	{
		KeepRelative,
		KeepWorld,
		SnapToTarget,
	};
}

struct FAttachmentTransformRules
{
	EAttachmentRule::Type LocationRule;
	EAttachmentRule::Type RotationRule;
	EAttachmentRule::Type ScaleRule;

	static const FAttachmentTransformRules KeepRelativeTransform;
	static const FAttachmentTransformRules KeepWorldTransform;
	static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static const FAttachmentTransformRules SnapToTargetIncludingScale;
};

struct FDetachmentTransformRules
{
	bool bKeepWorldTransform;

	static const FDetachmentTransformRules KeepRelativeTransform;
	static const FDetachmentTransformRules KeepWorldTransform;
};

// A component with a place: a transform relative to its attach parent (or, for a root, to the world). The world
// transform is composed at once whenever the relative one or a parent's changes, and children follow
// immediately: parent world × relative, i.e. location = parent location + parent rotation (parent scale ×
// relative location), rotation = parent rotation × relative rotation, scale = parent scale × relative scale.
// With absolute rotation (location, scale) the stored value is the world one and only the rest follows the
// parent.
class USceneComponent : public UActorComponent
{
	DECLARE_CLASS_BODY(USceneComponent, UActorComponent)

public:
	explicit USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Attachment. SetupAttachment is for constructors; AttachToComponent refuses (false, with a warning) a null
	// parent, the component itself or one of its descendants.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	bool AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules,
						   FName InSocketName = NAME_None);
	void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<TObjectPtr<USceneComponent>>& GetAttachChildren() const { return AttachChildren; }
	int32 GetNumChildrenComponents() const { return AttachChildren.Num(); }
	USceneComponent* GetChildComponent(int32 ChildIndex) const;
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;
	bool IsAttachedTo(const USceneComponent* TestComp) const;

	// Sockets: named transforms on the component. A component without sockets answers every name (NAME_None too)
	// with its own transform.
	virtual FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const;
	FVector GetSocketLocation(FName InSocketName) const { return GetSocketTransform(InSocketName).GetLocation(); }
	virtual bool DoesSocketExist(FName InSocketName) const { return false; }

	// Relative transform. The sweep arguments are accepted and ignored: moving never checks collision.
	FVector GetRelativeLocation() const { return RelativeLocation; }
	FRotator GetRelativeRotation() const { return RelativeRotation; }
	FVector GetRelativeScale3D() const { return RelativeScale3D; }
	FTransform GetRelativeTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D); }
	void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
							 ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
										FHitResult* OutSweepHitResult = nullptr,
										ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
										FHitResult* OutSweepHitResult = nullptr,
										ETeleportType Teleport = ETeleportType::None);
	void SetRelativeScale3D(FVector NewScale3D);
	void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false,
							  FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

	// World transform. Setting it stores the relative transform against the parent's current world transform.
	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	const FTransform& GetComponentToWorld() const { return ComponentToWorld; }
	FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
	FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
	FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
	FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
	FVector GetForwardVector() const { return ComponentToWorld.GetUnitAxis(0); }
	FVector GetRightVector() const { return ComponentToWorld.GetUnitAxis(1); }
	FVector GetUpVector() const { return ComponentToWorld.GetUnitAxis(2); }
	void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						  ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
									 FHitResult* OutSweepHitResult = nullptr,
									 ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
									 FHitResult* OutSweepHitResult = nullptr,
									 ETeleportType Teleport = ETeleportType::None);
	void SetWorldScale3D(FVector NewScale);
	void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
						   ETeleportType Teleport = ETeleportType::None);

	// Absolute flags; the fields may be set directly in constructors, the setters also update the transform.
	void SetUsingAbsoluteLocation(bool bInAbsoluteLocation);
	void SetUsingAbsoluteRotation(bool bInAbsoluteRotation);
	void SetUsingAbsoluteScale(bool bInAbsoluteScale);
	bool IsUsingAbsoluteLocation() const { return bAbsoluteLocation; }
	bool IsUsingAbsoluteRotation() const { return bAbsoluteRotation; }
	bool IsUsingAbsoluteScale() const { return bAbsoluteScale; }
	bool bAbsoluteLocation = false;
	bool bAbsoluteRotation = false;
	bool bAbsoluteScale = false;

	// Visibility: drawn only when visible and not hidden in game.
	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
	void ToggleVisibility(bool bPropagateToChildren = false) { SetVisibility(!bVisible, bPropagateToChildren); }
	bool GetVisibleFlag() const { return bVisible; }
	virtual bool IsVisible() const { return bVisible && !bHiddenInGame; }
	void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
	bool bHiddenInGame = false;

	// Recorded only: nothing stops a static component from moving.
	void SetMobility(EComponentMobility::Type NewMobility) { Mobility = NewMobility; }
	EComponentMobility::Type GetMobility() const { return Mobility; }
	TEnumAsByte<EComponentMobility::Type> Mobility = EComponentMobility::Movable;

	// The velocity of the component when nothing else (a movement component) knows better.
	virtual FVector GetComponentVelocity() const { return ComponentVelocity; }
	FVector ComponentVelocity = FVector::ZeroVector;

	// Recomposes the world transform from the parent's, then the children's.
	void UpdateComponentToWorld(ETeleportType Teleport = ETeleportType::None);

protected:
	// The world transform changed (this component or a parent moved).
	virtual void OnUpdateTransform(ETeleportType Teleport) {}
	void OnRegister() override;
	void OnUnregister() override;
	// Leaves the attachment tree: the children stay where they are in the world.
	void OnComponentDestroyed() override;

private:
	FTransform ComputeComponentToWorld() const;
	FTransform GetParentTransform() const;
	void SetRelativeTransformInternal(const FVector& NewLocation, const FRotator& NewRotation, const FVector& NewScale,
									  ETeleportType Teleport);
	void AddChild(USceneComponent* Child);

	FVector RelativeLocation = FVector::ZeroVector;
	FRotator RelativeRotation = FRotator::ZeroRotator;
	FVector RelativeScale3D = FVector::OneVector;
	FTransform ComponentToWorld;
	TObjectPtr<USceneComponent> AttachParent;
	FName AttachSocketName;
	TArray<TObjectPtr<USceneComponent>> AttachChildren;
	bool bVisible = true;
};
