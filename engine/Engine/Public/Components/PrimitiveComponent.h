#pragma once

#include "Components/SceneComponent.h"

class ICollisionScene;

// A component with geometry: it can be drawn and collide. Its collision settings are what the world's queries
// test: a query sees it only while collision is enabled for queries and it blocks the query's channel.
class UPrimitiveComponent : public USceneComponent
{
	DECLARE_CLASS_BODY(UPrimitiveComponent, USceneComponent)

public:
	explicit UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
	bool IsQueryCollisionEnabled() const { return CollisionEnabledHasQuery(CollisionEnabled); }
	void SetCollisionObjectType(ECollisionChannel Channel);
	ECollisionChannel GetCollisionObjectType() const { return ObjectType; }
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	void SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses);
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const
	{
		return CollisionResponses.GetResponse(Channel);
	}
	const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return CollisionResponses; }
	// The engine's profiles: "BlockAll", "BlockAllDynamic", "NoCollision", "Pawn", "OverlapAllDynamic". An unknown
	// name is refused with a warning and changes nothing.
	void SetCollisionProfileName(FName InCollisionProfileName);
	FName GetCollisionProfileName() const { return CollisionProfileName; }

	TEnumAsByte<ECanBeCharacterBase> CanCharacterStepUpOn = ECB_Yes;
	bool CanCharacterStepUp() const { return CanCharacterStepUpOn != ECB_No; }

	// Drawing settings, recorded for the renderer.
	void SetCastShadow(bool bNewCastShadow) { CastShadow = bNewCastShadow; }
	void SetCastHiddenShadow(bool bNewCastHiddenShadow) { bCastHiddenShadow = bNewCastHiddenShadow; }
	void SetCanEverAffectNavigation(bool bRelevant) { bCanEverAffectNavigation = bRelevant; }
	bool CanEverAffectNavigation() const { return bCanEverAffectNavigation; }
	bool CastShadow = true;
	bool bCastHiddenShadow = false;
	bool bCanEverAffectNavigation = true;

protected:
	// Collision settings, the shape or the mesh changed; the collision scene is told.
	virtual void OnComponentCollisionSettingsChanged();
	void OnUpdateTransform(ETeleportType Teleport) override;
	void OnRegister() override;
	void OnUnregister() override;
	// The scene of the world this component is registered in, once the world has one.
	ICollisionScene* GetCollisionScene() const;

private:
	TEnumAsByte<ECollisionEnabled::Type> CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	TEnumAsByte<ECollisionChannel> ObjectType = ECC_WorldDynamic;
	FCollisionResponseContainer CollisionResponses{ECR_Block};
	FName CollisionProfileName;
};
