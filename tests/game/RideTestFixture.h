#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "ride/CampusRide.h"

#include <cstring>

// Far out on the test world, beyond its floor slab, where a test builds the ground it needs.
inline constexpr double BareSiteX = 100000.0;

// A parked ride of the given kind, as the campus start-up leaves it before placing it.
inline ACampusRide* SpawnParkedRide(UWorld* World, const FVector& Location, double Yaw = 0.0, bool bCycle = true)
{
	ACampusRide* Ride = World->SpawnActor<ACampusRide>(Location, FRotator(0.0, Yaw, 0.0));
	Ride->SetRideKind(bCycle);
	return Ride;
}

inline bool SameBits(const FVector& A, const FVector& B)
{
	return std::memcmp(&A.X, &B.X, sizeof(double)) == 0 && std::memcmp(&A.Y, &B.Y, sizeof(double)) == 0 &&
		   std::memcmp(&A.Z, &B.Z, sizeof(double)) == 0;
}
