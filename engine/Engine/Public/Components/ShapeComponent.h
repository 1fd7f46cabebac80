#pragma once

#include "Components/PrimitiveComponent.h"

// A simple collision shape (box, capsule). Shapes are not drawn in game.
class UShapeComponent : public UPrimitiveComponent
{
	DECLARE_CLASS_BODY(UShapeComponent, UPrimitiveComponent)

public:
	explicit UShapeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	// The shape's size changed.
	void OnShapeChanged() { OnComponentCollisionSettingsChanged(); }
};
