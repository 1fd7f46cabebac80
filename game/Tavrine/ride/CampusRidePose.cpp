#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ride/CampusRide.h"
#include "student/CampusEasing.h"

#include <cmath>

namespace
{
	// A parked ride has its handlebar turned a little to the left.
	constexpr float ParkedSteerAngle = -5.0f;
	// How fast the ride's handlebar follows the rider's steering.
	constexpr float SteerFollowSpeed = 10.0f;
} // namespace

void ACampusRide::SetParked(bool bParked)
{
	ParkCollision->SetCollisionEnabled(bParked ? ECollisionEnabled::QueryOnly : ECollisionEnabled::NoCollision);
	if (!bParked || Front == nullptr)
	{
		return;
	}
	WheelSpin = std::fmod(WheelSpin, 360.0);
	Frame->SetRelativeRotation(FRotator::ZeroRotator);
	SteerAngle = ParkedSteerAngle;
	SteeringUnit->SetRelativeRotation(FRotator(0.0, SteerAngle, 0.0));
	// The wheels keep the angle at which they stopped.
	Front->SetRelativeRotation(FRotator(WheelSpin, 0.0, 0.0));
	Rear->SetRelativeRotation(FRotator(WheelSpin, 0.0, 0.0));
}

void ACampusRide::PoseRide(float DeltaTime, double Moved, float SteerTarget, float InLean, bool bParked)
{
	if (Front == nullptr)
	{
		return;
	}
	// Both wheels roll with the front wheel's radius; riding forward turns them through negative angles.
	WheelSpin = std::fmod(WheelSpin - FMath::RadiansToDegrees(Moved / FrontAxle.Z), 360.0);
	Frame->SetRelativeRotation(FRotator(0.0, 0.0, bParked ? 0.0f : InLean));
	SteerAngle = InterpTo(SteerAngle, bParked ? ParkedSteerAngle : SteerTarget, DeltaTime, SteerFollowSpeed);
	SteeringUnit->SetRelativeRotation(FRotator(0.0, SteerAngle, 0.0));
	Front->SetRelativeRotation(FRotator(WheelSpin, 0.0, 0.0));
	Rear->SetRelativeRotation(FRotator(WheelSpin, 0.0, 0.0));
}

FVector ACampusRide::GetGripPoint(int32 Side) const
{
	// The grips turn with the handlebar about the front axle's vertical line.
	const FVector Grip(GripPoint.X, Side * GripPoint.Y, GripPoint.Z);
	return FrontAxle + FRotator(0.0, SteerAngle, 0.0).RotateVector(Grip - FrontAxle);
}
