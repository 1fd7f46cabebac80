#include "student/CampusStudent.h"

// Steps of the student that are still to be built. Each moves to a file of its own when it is.

void ACampusStudent::UpdateRiding(const FCampusInput& Input, float DeltaTime)
{
}

bool ACampusStudent::ProbeRideAhead(float DeltaTime, float Heading)
{
	return true;
}

void ACampusStudent::ToggleRide()
{
}
