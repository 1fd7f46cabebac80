#pragma once

#include "CoreMinimal.h"

// The name of the part of the campus at (X, Y, Z) in metres, Z being the capsule centre's height. It starts
// from the nearest place (a region of the campus when that is more than 131 m away) and the campus areas then
// override it, a later area over an earlier one.
FString GetLocationLabel(double X, double Y, double Z, int32 NearestPlace, double NearestDistance);
