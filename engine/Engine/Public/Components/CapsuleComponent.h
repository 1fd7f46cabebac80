#pragma once

#include "Components/ShapeComponent.h"

// An upright capsule centred on the component. The half height runs from the centre to the tip of a cap (caps
// included) and is never less than the radius. A capsule scales uniformly, both sizes by the smallest axis scale.
class UCapsuleComponent : public UShapeComponent
{
	DECLARE_CLASS_BODY(UCapsuleComponent, UShapeComponent)

public:
	explicit UCapsuleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitCapsuleSize(float InRadius, float InHalfHeight) { SetCapsuleSize(InRadius, InHalfHeight, false); }
	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
	void SetCapsuleRadius(float InRadius, bool bUpdateOverlaps = true);
	void SetCapsuleHalfHeight(float InHalfHeight, bool bUpdateOverlaps = true);

	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
	float GetShapeScale() const;
	float GetScaledCapsuleRadius() const;
	float GetScaledCapsuleHalfHeight() const;
	void GetScaledCapsuleSize(float& OutRadius, float& OutHalfHeight) const
	{
		OutRadius = GetScaledCapsuleRadius();
		OutHalfHeight = GetScaledCapsuleHalfHeight();
	}

private:
	float CapsuleRadius = 22.0f;
	float CapsuleHalfHeight = 44.0f;
};
