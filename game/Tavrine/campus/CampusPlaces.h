#pragma once

#include "CoreMinimal.h"

// One campus place: where the student arrives, which ride is parked there and how the camera frames it.
// Coordinates are metres; the world is in centimetres.
struct FCampusPlace
{
	FString Name;
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;
	// Arrival facing; also the parked ride's base yaw and the turn of its parking offset.
	float Yaw = 0.0f;
	// Set for the light e-bike, clear for the step-through e-scooter.
	bool bCycle = false;
	// The place's own camera view, used only where the arrival asks for it.
	float ArmLength = 0.0f;
	float Pitch = 0.0f;
	float Height = 0.0f;
	// Added to Yaw for the parked ride.
	float RideYaw = 0.0f;
};

// The 31 places, built once on first use and never changed.
const TArray<FCampusPlace>& GetCampusPlaces();

// Place-local parking offset of the place's ride in cm (x along the facing, y to its right, z 0).
// Indexes without an offset of their own, including those outside the table, get the common one.
FVector GetRideParkingOffset(int32 PlaceIndex);

// Where to park instead when the ground at the place's own spot does not take a ride.
inline constexpr FVector RideFallbackParkingOffset(57.0, -115.0, 0.0);

// World spot in cm for a place-local offset: the place point plus the offset turned by the place's Yaw.
FVector GetRideParkingSpot(const FCampusPlace& Place, const FVector& LocalOffset);
