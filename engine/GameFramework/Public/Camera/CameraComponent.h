#pragma once

#include "Components/SceneComponent.h"

// The view point the player sees the world from: its world transform and a horizontal field of view. With
// bUsePawnControlRotation its world rotation is the owning pawn's control rotation while a controller has the
// pawn, set after the actors have ticked.
class UCameraComponent : public USceneComponent
{
	DECLARE_CLASS_BODY(UCameraComponent, USceneComponent)

public:
	explicit UCameraComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Degrees, horizontal.
	float FieldOfView = 90.0f;
	void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }
	// Width over height, kept by the view when bConstrainAspectRatio is set.
	float AspectRatio = 1.777778f;
	bool bConstrainAspectRatio = false;
	bool bUsePawnControlRotation = false;
};
