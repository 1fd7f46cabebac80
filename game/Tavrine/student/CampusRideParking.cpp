#include "student/CampusRideParking.h"

#include "campus/CampusPlaces.h"
#include "student/CampusStudent.h"

namespace
{
	// A parked ride needs walkable ground with room for a student to stand beside it.
	constexpr double ParkingProbeAbove = 80.0;
	constexpr double ParkingProbeBelow = 180.0;
} // namespace

FVector FindRideParkingPoint(const ACampusStudent& Student, const FCampusPlace& Place, int32 PlaceIndex)
{
	FVector Point = GetRideParkingSpot(Place, GetRideParkingOffset(PlaceIndex));
	if (Student.ProbeGround(Point, ParkingProbeAbove, ParkingProbeBelow, true))
	{
		return Point;
	}
	// Without ground there either, the ride stands at the fallback spot at the place's own height.
	Point = GetRideParkingSpot(Place, RideFallbackParkingOffset);
	Student.ProbeGround(Point, ParkingProbeAbove, ParkingProbeBelow, true);
	return Point;
}

FRotator GetParkedRideRotation(const FCampusPlace& Place)
{
	const float Yaw = Place.Yaw + Place.RideYaw;
	return FRotator(0.0, Yaw, 0.0);
}
