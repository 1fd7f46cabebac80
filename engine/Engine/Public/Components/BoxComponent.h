#pragma once

#include "Components/ShapeComponent.h"

// A box centred on the component, given by half extents in the component's frame, so it turns with the
// component's world rotation and grows with its scale.
class UBoxComponent : public UShapeComponent
{
	DECLARE_CLASS_BODY(UBoxComponent, UShapeComponent)

public:
	explicit UBoxComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);
	void InitBoxExtent(const FVector& InBoxExtent) { SetBoxExtent(InBoxExtent, false); }
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }
	FVector GetScaledBoxExtent() const { return BoxExtent * GetComponentScale(); }

private:
	FVector BoxExtent = FVector(32.0, 32.0, 32.0);
};
