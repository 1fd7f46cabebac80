/*
 * Prepares the frame's numbers: the scale and design size from the canvas, then the student's
 * position, nearest place, speed and ride in display units.
 */
#include "overlay/CampusOverlayFrame.h"

#include "campus/CampusPlaces.h"
#include "student/CampusStudent.h"

bool FCampusOverlayFrame::SetCanvasSize(int32 SizeX, int32 SizeY)
{
	if (SizeX <= 0 || SizeY <= 0)
	{
		return false;
	}
	// The smaller ratio to 1440 x 810 wins, so the whole design screen fits. A 1920 x 1200 canvas
	// gives 1.333 and a design size of 1440 x 900.
	UiScale = FMath::Min(static_cast<float>(SizeX) * 0.00069444446f, static_cast<float>(SizeY) * 0.001234568f);
	DesignWidth = static_cast<float>(SizeX) * (1.0f / UiScale);
	DesignHeight = static_cast<float>(SizeY) * (1.0f / UiScale);
	return true;
}

void FCampusOverlayFrame::ReadStudent(const ACampusStudent& Student)
{
	Places = &GetCampusPlaces();
	const FVector Location = Student.GetActorLocation();
	StudentX = Location.X * 0.01;
	StudentY = Location.Y * 0.01;
	StudentZ = Location.Z * 0.01;
	NearestPlace = FindNearestPlace(*Places, StudentX, StudentY, NearestDistance);

	const FVector Velocity = Student.GetVelocity();
	// Centimetres per second times 0.036 is km/h: 500 gives 18.
	SpeedKmh = static_cast<float>(FMath::Sqrt(Velocity.X * Velocity.X + Velocity.Y * Velocity.Y) * 0.036);
	Riding = Student.GetRiding();
}

int32 FCampusOverlayFrame::FindNearestPlace(const TArray<FCampusPlace>& Places, double X, double Y, double& OutDistance)
{
	int32 Nearest = 0;
	// With an empty list, index 0 and 1e9 come back, so the index alone does not prove that a
	// place exists.
	OutDistance = 1e9;
	for (int32 Index = 0; Index < Places.Num(); ++Index)
	{
		const double Distance = FMath::Sqrt(FMath::Square(X - Places[Index].X) + FMath::Square(Y - Places[Index].Y));
		if (Distance < OutDistance)
		{
			OutDistance = Distance;
			Nearest = Index;
		}
	}
	return Nearest;
}
