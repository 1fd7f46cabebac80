#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

namespace
{
	// A ridden ride stands this far below the student's capsule centre.
	constexpr double RiderToGround = 90.12;
	// The wheel probes' window about the base height.
	constexpr double WheelProbeAbove = 26.0;
	constexpr double WheelProbeBelow = 39.0;
	// About 12.95 degrees either way.
	constexpr double MaxSlope = 0.23;
	// The axle plane floats this far above the ground.
	constexpr double GroundClearance = 0.25;
} // namespace

void ACampusStudent::PlaceRideOnGround(ACampusRide* Ride, float DeltaTime, double Moved, bool bParked)
{
	// A parked ride keeps its own place and heading; a ridden one stands under the student.
	const AActor* Reference = bParked ? static_cast<const AActor*>(Ride) : this;
	const double Yaw = Reference->K2_GetActorRotation().Yaw;
	const FVector Forward = FRotator(0.0, Yaw, 0.0).Vector();
	FVector Base = bParked ? Ride->GetActorLocation() : GetActorLocation();
	if (!bParked)
	{
		Base.Z -= RiderToGround;
	}

	// A wheel that finds no ground stays at the base height: a failed probe leaves its point as it was.
	FVector FrontWheel = Base + Forward * Ride->FrontAxle.X;
	FVector RearWheel = Base + Forward * Ride->RearAxle.X;
	FrontWheel.Z = Base.Z;
	RearWheel.Z = Base.Z;
	ProbeGround(FrontWheel, WheelProbeAbove, WheelProbeBelow, false);
	ProbeGround(RearWheel, WheelProbeAbove, WheelProbeBelow, false);

	// A ride whose kind was never set has no wheelbase to measure a slope over; it stands level.
	const double Wheelbase = Ride->FrontAxle.X - Ride->RearAxle.X;
	const double Slope =
		Wheelbase > 0.0 ? FMath::Clamp((FrontWheel.Z - RearWheel.Z) / Wheelbase, -MaxSlope, MaxSlope) : 0.0;

	// The height of the line through the rear wheel's ground point, taken at the ride's origin.
	const FVector Location(Base.X, Base.Y, RearWheel.Z - Slope * Ride->RearAxle.X + GroundClearance);
	const FRotator Rotation(FMath::RadiansToDegrees(FMath::Atan(Slope)), Yaw, 0.0);
	Ride->SetActorLocationAndRotation(Location, Rotation, false, nullptr, ETeleportType::None);
	Ride->PoseRide(DeltaTime, Moved, SteerAngle, Lean, bParked);

	if (!bParked)
	{
		// The body rides on the frame and leans with it.
		Model->SetWorldTransform(Ride->Frame->GetComponentTransform(), false, nullptr, ETeleportType::None);
	}
}
