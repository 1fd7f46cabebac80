#include "student/CampusStudent.h"

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Engine/World.h"
#include "ride/CampusRide.h"

namespace
{
	// A slim upright capsule about the ride's width and height, swept from the rider to just short of the wheel.
	constexpr float SweepRadius = 24.0f;
	constexpr float SweepHalfHeight = 64.0f;
	constexpr double SweepShortfall = 18.0;
	constexpr double GroundShortfall = 20.0;
	// The student's location is its capsule centre, this far above the ground it rides on.
	constexpr double RiderToGround = 90.0;
	constexpr double GroundProbeAbove = 32.0;
	constexpr double GroundProbeBelow = 45.0;
	constexpr double MaxGroundStep = 23.0;
} // namespace

bool ACampusStudent::ProbeRideAhead(float DeltaTime, float Heading)
{
	if (!Riding)
	{
		return true;
	}

	// Reversing looks behind the rear wheel instead of ahead of the front one.
	const bool bReversing = RideSpeed < 0.0f;
	const double Direction = bReversing ? -1.0 : 1.0;
	const double Reach =
		bReversing ? Riding->RearAxle.Z - Riding->RearAxle.X : Riding->FrontAxle.X + Riding->FrontAxle.Z;
	const double Travel = FMath::Abs(RideSpeed) * DeltaTime + Reach;
	const FVector Forward = FRotator(0.0, Heading, 0.0).Vector() * Direction;
	const FVector Start = GetActorLocation();

	static const FName BikeTag(TEXT("CampusBike"));
	FCollisionQueryParams Params(BikeTag, true, this);
	Params.AddIgnoredActor(Riding);
	FHitResult Hit;
	if (GetWorld()->SweepSingleByChannel(Hit, Start, Start + Forward * (Travel - SweepShortfall), FQuat::Identity,
										 ECC_Pawn, FCollisionShape::MakeCapsule(SweepRadius, SweepHalfHeight), Params))
	{
		return false;
	}

	// A drop, a hole, a steep face or too high a step ahead stops the ride as an obstacle does.
	const double Floor = Start.Z - RiderToGround;
	FVector Ground = Start + Forward * (Travel - GroundShortfall);
	Ground.Z = Floor;
	return ProbeGround(Ground, GroundProbeAbove, GroundProbeBelow, false) &&
		   FMath::Abs(Ground.Z - Floor) <= MaxGroundStep;
}
