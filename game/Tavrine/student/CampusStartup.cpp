#include "student/CampusStudent.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "InputMode.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "campus/CampusPlaces.h"
#include "ride/CampusRide.h"
#include "student/CampusRideParking.h"

void ACampusStudent::StartCampus()
{
	bStarted = true;
	FindDoorLeaves();

	// The sharper preset wins when both are asked for. Without either the engine's own values stay.
	const TCHAR* CommandLine = FCommandLine::Get();
	if (FParse::Param(CommandLine, TEXT("CampusUltra")))
	{
		ApplyQuality(1, false);
	}
	else if (FParse::Param(CommandLine, TEXT("CampusLite")))
	{
		ApplyQuality(3, false);
	}

	if (APlayerController* Controller = Cast<APlayerController>(GetController()))
	{
		Controller->SetInputMode(FInputModeGameOnly());
		Controller->bShowMouseCursor = false;
	}

	// One ride per place, in place order; a failed spawn keeps its null entry so that entry i stays place i's.
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	for (int32 Index = 0; Index < Places.Num(); ++Index)
	{
		const FCampusPlace& Place = Places[Index];
		ACampusRide* Ride = GetWorld()->SpawnActor<ACampusRide>(FindRideParkingPoint(*this, Place, Index),
																GetParkedRideRotation(Place));
		if (Ride != nullptr)
		{
			Ride->SetRideKind(Place.bCycle);
			PlaceRideOnGround(Ride, 1.0f, 0.0, true);
		}
		Fleet.Add(Ride);
	}

	TeleportToPlace(0, false);
}
