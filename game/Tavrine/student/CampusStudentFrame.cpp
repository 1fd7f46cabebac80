/*
 * Drives the student from start of play to its end, with Tick running the steps of a frame in a
 * fixed order. Tick goes past its base call only under a local player controller: it recovers a
 * student outside the world, reads input, moves, then updates distance, doors, body and camera.
 * LastLocation and bTeleported link teleports to the distance step, which skips the jump once and
 * lowers the flag.
 */
#include "student/CampusStudent.h"

#include "GameFramework/PlayerController.h"
#include "ride/CampusRide.h"

void ACampusStudent::ShowHint(const FString& Text, float Seconds)
{
	HintText = Text;
	HintTime = Seconds;
}

void ACampusStudent::BeginPlay()
{
	Super::BeginPlay();
	BuildBody();
	SetupSelfCheck();
}

void ACampusStudent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	for (ACampusRide* Ride : Fleet)
	{
		if (IsValid(Ride))
		{
			Ride->Destroy();
		}
	}
	Fleet.Empty();
	Super::EndPlay(EndPlayReason);
}

void ACampusStudent::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);

	APlayerController* Controller = Cast<APlayerController>(GetController());
	if (Controller == nullptr || !Controller->IsLocalController())
	{
		return;
	}
	if (!bStarted)
	{
		StartCampus();
	}

	// A half-second hitch counts as 0.1 s here, and the lower bound keeps the later steps from
	// getting a zero interval.
	const float DeltaTime = FMath::Max(FMath::Min(DeltaSeconds, 0.1f), 0.0001f);
	PlayTime += DeltaTime;
	HintTime = FMath::Max(HintTime - DeltaTime, 0.0f);

	ReturnIfOutOfWorld();
	FindNearRide();

	FCampusInput Input;
	ReadInput(Input, Controller);
	if (Input.QualityPreset > 0)
	{
		ApplyQuality(Input.QualityPreset, true);
	}

	UpdateMovement(Input, DeltaTime);
	UpdateDistance(DeltaTime);
	UpdateDoors(DeltaTime);
	AnimateBody(DeltaTime);
	UpdateCamera(DeltaTime);
	if (bCheckRunning)
	{
		UpdateSelfCheck(DeltaTime);
	}
}

// Limits are in centimetres: 1600 m from the origin along X, 1560 m along Y. A location exactly on
// a limit is still inside.
bool ACampusStudent::IsOutOfWorld(const FVector& Location)
{
	return Location.Z < -90.0 || FMath::Abs(Location.X) > 160000.0 || FMath::Abs(Location.Y) > 156000.0;
}

void ACampusStudent::ReturnIfOutOfWorld()
{
	if (IsOutOfWorld(GetActorLocation()))
	{
		TeleportToPlace(CurrentPlace, true);
	}
}

void ACampusStudent::UpdateDistance(float DeltaTime)
{
	const FVector Location = GetActorLocation();
	const FVector Displacement = Location - LastLocation;
	LastLocation = Location;

	// Teleports, mounts and dismounts jump; they count no distance.
	const double Distance = bTeleported ? 0.0 : Displacement.Size2D() * 0.01;
	bTeleported = false;

	if (Riding)
	{
		RideDistance += Distance;
		CarryRide(DeltaTime, Displacement);
		return;
	}
	WalkDistance += Distance;
	Model->SetRelativeLocationAndRotation(FVector(0.0, 0.0, -90.1), FRotator::ZeroRotator, false, nullptr,
										  ETeleportType::None);
}

void ACampusStudent::CarryRide(float DeltaTime, const FVector& Displacement)
{
	const USceneComponent* Root = GetRootComponent();
	const FVector Forward = Root ? Root->GetForwardVector() : FVector(1.0, 0.0, 0.0);
	// The dot product is the signed travel along the facing: moving backwards is negative and
	// sideways drift adds nothing.
	PlaceRideOnGround(Riding, DeltaTime, Forward | Displacement, false);
}
