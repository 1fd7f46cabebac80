/*
 * Keeps a capsule's radius and half height consistent and reports them scaled; each setter goes
 * through SetCapsuleSize, which holds the limits.
 */
#include "Components/CapsuleComponent.h"

IMPLEMENT_CLASS(UCapsuleComponent, TEXT("/Script/Engine"), TEXT("CapsuleComponent")) {}

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer) : UShapeComponent(ObjectInitializer)
{
}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
	CapsuleRadius = FMath::Max(0.0f, InRadius);
	// The half height includes the round cap, so it cannot be below the radius: a radius of 50
	// with a half height of 30 is stored as 50 and 50.
	CapsuleHalfHeight = FMath::Max(CapsuleRadius, InHalfHeight);
	OnShapeChanged();
}

void UCapsuleComponent::SetCapsuleRadius(float InRadius, bool bUpdateOverlaps)
{
	SetCapsuleSize(InRadius, CapsuleHalfHeight, bUpdateOverlaps);
}

void UCapsuleComponent::SetCapsuleHalfHeight(float InHalfHeight, bool bUpdateOverlaps)
{
	SetCapsuleSize(CapsuleRadius, InHalfHeight, bUpdateOverlaps);
}

float UCapsuleComponent::GetShapeScale() const
{
	const FVector Scale = GetComponentScale();
	// Uses the smallest axis without its sign: a scale of (2, -1, 3) gives 1.
	return static_cast<float>(FMath::Min(FMath::Min(FMath::Abs(Scale.X), FMath::Abs(Scale.Y)), FMath::Abs(Scale.Z)));
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
	return CapsuleRadius * GetShapeScale();
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
	return CapsuleHalfHeight * GetShapeScale();
}
