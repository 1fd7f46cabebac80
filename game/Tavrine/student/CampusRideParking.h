#pragma once

#include "CoreMinimal.h"

class ACampusStudent;
struct FCampusPlace;

// Where the ride of a place stands: on the ground at the place's own spot, else at the common fallback spot,
// on its ground when there is any. The ride's own parking box must not be in the way of the probe.
FVector FindRideParkingPoint(const ACampusStudent& Student, const FCampusPlace& Place, int32 PlaceIndex);

// Parked rides face the place's direction turned by its RideYaw, level.
FRotator GetParkedRideRotation(const FCampusPlace& Place);
