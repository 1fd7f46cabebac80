#include "ride/CampusRide.h"

#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ride/CampusPartMesh.h"

namespace
{
	// Where the rider and the wheels meet each kind, in the space of Frame. An axle's z is its wheel's radius.
	struct FRideGeometry
	{
		FVector SeatPoint;
		FVector GripPoint;
		FVector FootPoint;
		FVector FrontAxle;
		FVector RearAxle;
	};

	const FRideGeometry& GetRideGeometry(bool bCycle)
	{
		static const FRideGeometry Cycle{FVector(0.0, 0.0, 78.1), FVector(48.4, 29.7, 104.6), FVector(27.2, 14.9, 23.7),
										 FVector(72.9, 0.0, 30.2), FVector(-46.3, 0.0, 30.2)};
		static const FRideGeometry Moped{FVector(0.0, 0.0, 76.3), FVector(47.8, 30.3, 103.9), FVector(28.5, 15.1, 23.9),
										 FVector(73.5, 0.0, 25.7), FVector(-50.4, 0.0, 25.7)};
		return bCycle ? Cycle : Moped;
	}
} // namespace

ACampusRide::ACampusRide()
{
	// The root is the ground plane between the axles: the wheels touch it.
	USceneComponent* AxlePlane = CreateDefaultSubobject<USceneComponent>(TEXT("AxlePlane"));
	SetRootComponent(AxlePlane);

	Frame = CreateDefaultSubobject<USceneComponent>(TEXT("Suspension"));
	Frame->SetupAttachment(AxlePlane);

	// Hangs on the root, not on Frame, so that it follows yaw and pitch but not the lean. It stops pawns only:
	// ground probes and lines of sight pass through a parked ride.
	ParkCollision = CreateDefaultSubobject<UBoxComponent>(TEXT("RestingBounds"));
	ParkCollision->SetupAttachment(AxlePlane);
	ParkCollision->SetBoxExtent(FVector(80.0, 23.0, 46.0));
	ParkCollision->SetRelativeLocation(FVector(9.0, 0.0, 53.0), false, nullptr, ETeleportType::None);
	ParkCollision->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	ParkCollision->SetCollisionObjectType(ECC_WorldDynamic);
	ParkCollision->SetCollisionResponseToAllChannels(ECR_Ignore);
	ParkCollision->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
	ParkCollision->SetCanEverAffectNavigation(false);
	ParkCollision->CanCharacterStepUpOn = ECB_No;
}

void ACampusRide::SetRideKind(bool bInCycle)
{
	bCycle = bInCycle;
	const FString KindName = bCycle ? TEXT("Cycle") : TEXT("Moped");

	const FRideGeometry& Geometry = GetRideGeometry(bCycle);
	SeatPoint = Geometry.SeatPoint;
	GripPoint = Geometry.GripPoint;
	FootPoint = Geometry.FootPoint;
	FrontAxle = Geometry.FrontAxle;
	RearAxle = Geometry.RearAxle;

	Body = CreatePartMesh(this, Frame, TEXT("Rides"), KindName + TEXT("Body"));
	SteeringUnit = CreatePartMesh(this, Frame, TEXT("Rides"), KindName + TEXT("Steer"));
	SteeringUnit->SetRelativeLocation(FrontAxle);
	// The front wheel hangs on the steering unit, so it steers with it.
	Front = CreatePartMesh(this, SteeringUnit, TEXT("Rides"), KindName + TEXT("Front"));
	Rear = CreatePartMesh(this, Frame, TEXT("Rides"), KindName + TEXT("Rear"));
	Rear->SetRelativeLocation(RearAxle);

	SetParked(true);
}
