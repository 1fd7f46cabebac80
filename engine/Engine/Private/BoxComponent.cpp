/*
 * Stores a box's new extent before calling OnShapeChanged, so that whatever reacts there reads the
 * new value.
 */
#include "Components/BoxComponent.h"

IMPLEMENT_CLASS(UBoxComponent, TEXT("/Script/Engine"), TEXT("BoxComponent")) {}

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer) : UShapeComponent(ObjectInitializer) {}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
	BoxExtent = InBoxExtent;
	OnShapeChanged();
}
