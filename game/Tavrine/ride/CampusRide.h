#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "CampusRide.generated.h"

class UBoxComponent;
class USceneComponent;
class UStaticMeshComponent;

// One electric two-wheeler: four part meshes on a frame, and a box that blocks pawns while it is parked. It has no
// tick; the student places and poses it.
UCLASS()
class ACampusRide : public AActor
{
	GENERATED_BODY()

public:
	ACampusRide();
	virtual ~ACampusRide() override = default;

	// Chooses the kind (true: the e-bike, false: the e-scooter), its geometry and its part meshes, then parks it.
	void SetRideKind(bool bInCycle);
	void SetParked(bool bParked);
	void PoseRide(float DeltaTime, double Moved, float SteerTarget, float InLean, bool bParked);
	// The grip of one side (+1 right, -1 left), turned with the handlebar, in the space of Frame.
	FVector GetGripPoint(int32 Side) const;

	UPROPERTY(Transient)
	TObjectPtr<USceneComponent> Frame;
	UPROPERTY(Transient)
	TObjectPtr<UStaticMeshComponent> Body;
	UPROPERTY(Transient)
	TObjectPtr<UStaticMeshComponent> SteeringUnit;
	UPROPERTY(Transient)
	TObjectPtr<UStaticMeshComponent> Front;
	UPROPERTY(Transient)
	TObjectPtr<UStaticMeshComponent> Rear;
	UPROPERTY(Transient)
	TObjectPtr<UBoxComponent> ParkCollision;

	// Geometry in the space of Frame (cm, x forward, y right, z up, origin on the ground between the axles).
	FVector SeatPoint = FVector(0, 0, 0);
	FVector GripPoint = FVector(0, 0, 0);
	FVector FootPoint = FVector(0, 0, 0);
	FVector FrontAxle = FVector(0, 0, 0);
	FVector RearAxle = FVector(0, 0, 0);
	bool bCycle = false;
	double WheelSpin = 0.0;
	float SteerAngle = 0.0f;
};
