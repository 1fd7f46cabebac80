#include "student/CampusTwoBone.h"

#include "Components/StaticMeshComponent.h"

namespace
{
	// The limb is never quite straight nor quite folded, so the middle joint always has a definite place.
	constexpr double StretchMargin = 0.015;
	constexpr double FoldMargin = 0.03;
} // namespace

FVector SolveTwoBone(UStaticMeshComponent* Upper, UStaticMeshComponent* Lower, const FVector& Root, FVector Target,
					 const FVector& Pole, double UpperLength, double LowerLength)
{
	const FVector Line = Target - Root;
	const FVector Along = Line.GetSafeNormal();
	const FVector Bend = (Pole - Along * (Pole | Along)).GetSafeNormal();

	const double Reach = FMath::Max(FMath::Abs(UpperLength - LowerLength) + FoldMargin,
									FMath::Min(Line.Size(), UpperLength + LowerLength - StretchMargin));
	const FVector End = Root + Along * Reach;

	// Law of cosines: how far along the line the joint's foot lies, and how far off the line the joint stands.
	const double Foot = (UpperLength * UpperLength - LowerLength * LowerLength + Reach * Reach) * (0.5 / Reach);
	const double Offset = std::sqrt(FMath::Max(UpperLength * UpperLength - Foot * Foot, 0.0));
	const FVector Joint = Root + Along * Foot + Bend * Offset;

	const FVector Down(0.0, 0.0, -1.0);
	Upper->SetRelativeLocationAndRotation(Root, FQuat::FindBetweenNormals(Down, (Joint - Root).GetSafeNormal()));
	Lower->SetRelativeLocationAndRotation(Joint, FQuat::FindBetweenNormals(Down, (End - Joint).GetSafeNormal()));
	return End;
}
