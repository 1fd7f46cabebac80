#include "CollisionQueryParams.h"
#include "Engine/World.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

namespace
{
	constexpr double MountReach = 205.0;
	// The student's location is its capsule centre, about 90 cm above its floor; a ride's is on its ground.
	constexpr double FloorToCentre = 90.0;
	constexpr double FloorTolerance = 40.0;
	// The line of sight ends on the ride, about seat high.
	constexpr double SightHeight = 85.0;
} // namespace

void ACampusStudent::FindNearRide()
{
	Near = nullptr;
	if (Riding)
	{
		return;
	}

	static const FName BoardTag(TEXT("CampusBoard"));
	const UWorld* World = GetWorld();
	const FVector StudentLocation = GetActorLocation();
	double BestDistance = MountReach;
	for (ACampusRide* Ride : Fleet)
	{
		if (!IsValid(Ride))
		{
			continue;
		}
		const FVector RideLocation = Ride->GetActorLocation();
		if (FMath::Abs(RideLocation.Z - StudentLocation.Z + FloorToCentre) > FloorTolerance)
		{
			continue;
		}
		const double Distance = FVector::Dist2D(RideLocation, StudentLocation);
		if (Distance > BestDistance)
		{
			continue;
		}
		// A hidden ride does not narrow the search; among equally near ones the last wins.
		FCollisionQueryParams Params(BoardTag, true, this);
		Params.AddIgnoredActor(Ride);
		const FVector SightEnd(RideLocation.X, RideLocation.Y, RideLocation.Z + SightHeight);
		if (!World->LineTestByChannel(StudentLocation, SightEnd, ECC_Visibility, Params))
		{
			Near = Ride;
			BestDistance = Distance;
		}
	}
}
