#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/World.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

namespace
{
	// Ground steeper than about 45 degrees is a wall, and nothing under the campus's lowest floor is ground.
	constexpr double WalkableNormalZ = 0.71;
	constexpr double LowestGround = -20.0;
	// A standing student, its centre above the ground point: it spans ground + 3.5 to ground + 178.5 cm.
	constexpr float StandingRadius = 31.0f;
	constexpr float StandingHalfHeight = 87.5f;
	constexpr double StandingCentreHeight = 91.0;
} // namespace

bool ACampusStudent::ProbeGround(FVector& Point, double Above, double Below, bool bCapsuleTest) const
{
	static const FName GroundTag(TEXT("CampusGround"));
	FCollisionQueryParams Params(GroundTag, true, this);
	if (Riding)
	{
		Params.AddIgnoredActor(Riding);
	}

	const UWorld* World = GetWorld();
	FHitResult Hit;
	const FVector Start(Point.X, Point.Y, Point.Z + Above);
	const FVector End(Point.X, Point.Y, Point.Z - Below);
	if (!World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params))
	{
		return false;
	}
	// Written so that a not-a-number normal or height is refused too.
	if (!(Hit.ImpactNormal.Z >= WalkableNormalZ) || !(Hit.ImpactPoint.Z >= LowestGround))
	{
		return false;
	}
	if (bCapsuleTest)
	{
		const FVector Centre(Hit.ImpactPoint.X, Hit.ImpactPoint.Y, Hit.ImpactPoint.Z + StandingCentreHeight);
		if (World->OverlapBlockingTestByChannel(Centre, FQuat::Identity, ECC_Pawn,
												FCollisionShape::MakeCapsule(StandingRadius, StandingHalfHeight),
												Params))
		{
			return false;
		}
	}
	Point = Hit.ImpactPoint;
	return true;
}
