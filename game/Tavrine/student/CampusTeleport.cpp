#include "student/CampusStudent.h"

#include "Components/BoxComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "campus/CampusPlaces.h"
#include "ride/CampusRide.h"
#include "student/CampusRideParking.h"

namespace
{
	// The student stands this high above the ground point: the capsule's foot just clear of the floor.
	constexpr double StandingHeight = 90.2;
	constexpr double GroundProbeAbove = 85.0;
	constexpr double GroundProbeBelow = 170.0;
	constexpr float WalkingStepHeight = 32.0f;

	// Some arrivals look up a little more to take in the building ahead.
	float GetArrivalPitch(int32 Index)
	{
		switch (Index)
		{
			case 6:
				return -4.2f;
			case 13:
				return -2.6f;
			case 15:
				return -4.0f;
			case 16:
				return -5.4f;
			default:
				return -10.0f;
		}
	}

	// The gates, the canteens and the far corners are framed by a camera of their own.
	bool HasPlaceView(int32 Index)
	{
		return Index == 6 || Index == 9 || Index == 15 || (Index >= 17 && Index <= 30);
	}

	void ShowArrivalHint(ACampusStudent& Student, const FCampusPlace& Place, int32 Index, bool bReturnToStation)
	{
		if (bReturnToStation)
		{
			Student.ShowHint(TEXT("已回到停靠点"), 2.2f);
		}
		else if (Index == 6)
		{
			Student.ShowHint(TEXT("穿过青岚里，沿林荫道到西操场"), 3.8f);
		}
		else if (Index >= 17 && Index <= 20)
		{
			Student.ShowHint(TEXT("步行进餐厅，上车沿街骑行"), 3.1f);
		}
		else if (Index == 30 || FMath::IsNearlyZero(Place.RideYaw, 0.01))
		{
			// The status display does not repeat the name of the place the student stands at.
			Student.ShowHint(Place.Name, 2.2f);
		}
		else
		{
			Student.ShowHint(TEXT("步行直走过闸，骑车走旁边的通道"), 3.6f);
		}
	}
} // namespace

void ACampusStudent::TeleportToPlace(int32 Index, bool bReturnToStation)
{
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	if (!Places.IsValidIndex(Index))
	{
		return;
	}
	const FCampusPlace& Place = Places[Index];
	FVector Target(Place.X * 100.0, Place.Y * 100.0, Place.Z * 100.0);

	// A ride taken from elsewhere stays where it was left.
	if (Riding)
	{
		Riding->SetParked(true);
		Riding = nullptr;
	}

	if (Fleet.IsValidIndex(Index) && IsValid(Fleet[Index]))
	{
		ACampusRide* Ride = Fleet[Index];
		// Its own box would refuse the standing test at its spot.
		Ride->ParkCollision->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		Ride->SetActorLocationAndRotation(FindRideParkingPoint(*this, Place, Index), GetParkedRideRotation(Place),
										  false, nullptr, ETeleportType::None);
		Ride->SetParked(true);
		PlaceRideOnGround(Ride, 1.0f, 0.0, true);
	}

	ProbeGround(Target, GroundProbeAbove, GroundProbeBelow, false);

	CurrentPlace = Index;
	bMapOpen = false;
	bHelpOpen = false;
	bUiHidden = false;
	bBlocked = false;

	ViewYaw = Place.Yaw;
	ViewPitch = GetArrivalPitch(Index);
	bPlaceView = !bFirstPerson && HasPlaceView(Index);
	if (bPlaceView)
	{
		ViewPitch = Place.Pitch;
	}

	GaitWeight = 0.0f;
	SteerAngle = 0.0f;
	Lean = 0.0f;
	RideSpeed = 0.0f;

	UCharacterMovementComponent* Movement = GetCharacterMovement();
	Movement->StopMovementImmediately();
	Movement->bOrientRotationToMovement = !bFirstPerson;
	Movement->MaxStepHeight = WalkingStepHeight;

	SetActorLocationAndRotation(FVector(Target.X, Target.Y, Target.Z + StandingHeight), FRotator(0.0, ViewYaw, 0.0),
								false, nullptr, ETeleportType::TeleportPhysics);
	Movement->SetMovementMode(MOVE_Walking);

	bTeleported = true;
	LastLocation = GetActorLocation();

	ShowArrivalHint(*this, Place, Index, bReturnToStation);
	FindNearRide();
	// A whole second of easing: the camera lands on the new view at once.
	UpdateCamera(1.0f);
}
