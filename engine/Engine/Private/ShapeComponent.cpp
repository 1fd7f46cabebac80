/*
 * Gives shapes an overlap-only profile in place of the inherited BlockAllDynamic, hides them in
 * game and turns their shadow off.
 */
#include "Components/ShapeComponent.h"

IMPLEMENT_CLASS(UShapeComponent, TEXT("/Script/Engine"), TEXT("ShapeComponent")) {}

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer) : UPrimitiveComponent(ObjectInitializer)
{
	SetCollisionProfileName(TEXT("OverlapAllDynamic"));
	bHiddenInGame = true;
	CastShadow = false;
}
