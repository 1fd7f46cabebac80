#include "student/CampusStudent.h"

#include "GameFramework/CharacterMovementComponent.h"
#include "ride/CampusRide.h"
#include "student/CampusAngles.h"
#include "student/CampusEasing.h"

#include <cmath>

namespace
{
	// Speeds are designed in km/h; the game moves in cm/s.
	constexpr float KmH = 27.777779f;
	constexpr float SlowLimit = 360.0f;
	constexpr float ReverseLimit = 235.0f;
	constexpr float SlowReverseLimit = 125.0f;

	constexpr float BrakeRate = 1580.0f;
	constexpr float CounterRate = 1160.0f;
	constexpr float SlowRate = 820.0f;
	constexpr float CoastRate = 288.0f;
	constexpr float OverLimitRate = 465.0f;
	constexpr float ReverseRate = 380.0f;

	// The yaw rate is highest at low speed and falls off from 480 cm/s until 1610 cm/s.
	constexpr float MaxYawRate = 103.0f;
	constexpr float YawRateFalloff = 45.0f;
	constexpr float FalloffStart = 480.0f;
	constexpr float FalloffPerSpeed = 0.00088495575f;
	constexpr float MaxSteer = 26.0f;
	constexpr float SteerSmoothing = 9.6f;
	constexpr float LeanPerTurn = 0.000148f;
	constexpr float MaxLean = 14.0f;
	constexpr float LeanSmoothing = 6.0f;
	constexpr float DegToRad = 0.017453292f;
	constexpr float RadToDeg = 57.295776f;
	constexpr float RidingAcceleration = 3000.0f;

	// The camera swings back behind the ride once the mouse has rested and the ride is rolling.
	constexpr float FollowIdleTime = 0.92f;
	constexpr float FollowMinSpeed = 45.0f;
	constexpr float FollowSmoothing = 8.0f;

	struct FRideControls
	{
		float Forward = 0.0f;
		float Right = 0.0f;
		bool bBraking = false;
		bool bSlowHeld = false;
		bool bBoosting = false;
		bool bCycle = false;
	};

	float GetSpeedLimit(const FRideControls& Controls)
	{
		if (Controls.bSlowHeld)
		{
			return SlowLimit;
		}
		const float Limit =
			Controls.bCycle ? (Controls.bBoosting ? 58.0f : 42.0f) : (Controls.bBoosting ? 70.0f : 52.0f);
		return Limit * KmH;
	}

	float GetTargetSpeed(const FRideControls& Controls, float Limit)
	{
		if (Controls.bBraking)
		{
			return 0.0f;
		}
		if (Controls.Forward >= 0.0f)
		{
			return Limit * Controls.Forward;
		}
		return (Controls.bSlowHeld ? SlowReverseLimit : ReverseLimit) * Controls.Forward;
	}

	// The first rule that applies, from the hardest braking down to plain riding forward.
	float GetSpeedRate(const FRideControls& Controls, float Speed, float Limit)
	{
		if (Controls.bBraking)
		{
			return BrakeRate;
		}
		if (Speed * Controls.Forward < 0.0f)
		{
			return CounterRate;
		}
		if (Controls.bSlowHeld)
		{
			return SlowRate;
		}
		if (Controls.Forward == 0.0f)
		{
			return CoastRate;
		}
		if (FMath::Abs(Speed) > Limit)
		{
			return OverLimitRate;
		}
		if (Controls.Forward < 0.0f)
		{
			return ReverseRate;
		}
		if (Controls.bCycle)
		{
			return Controls.bBoosting ? 710.0f : 505.0f;
		}
		return Controls.bBoosting ? 825.0f : 605.0f;
	}

	float MoveSpeedTowards(float Speed, float Target, float MaxStep)
	{
		const float Gap = Target - Speed;
		if (Gap * Gap < 1e-8f)
		{
			return Target;
		}
		return Speed + FMath::Clamp(Gap, -MaxStep, MaxStep);
	}
} // namespace

void ACampusStudent::UpdateRiding(const FCampusInput& Input, float DeltaTime)
{
	FRideControls Controls;
	const bool bPanelOpen = bMapOpen || bHelpOpen;
	Controls.Forward = bPanelOpen ? 0.0f : Input.MoveForward;
	Controls.Right = bPanelOpen ? 0.0f : Input.MoveRight;
	Controls.bBraking = Input.bSpaceHeld || bPanelOpen;
	Controls.bSlowHeld = Input.bSlowHeld;
	Controls.bBoosting = bBoosting;
	Controls.bCycle = Riding->bCycle;

	const float Limit = GetSpeedLimit(Controls);
	const float Rate = GetSpeedRate(Controls, RideSpeed, Limit);
	RideSpeed = MoveSpeedTowards(RideSpeed, GetTargetSpeed(Controls, Limit), Rate * DeltaTime);
	const float Speed = RideSpeed;

	// The steering limit is the angle at which the bicycle rule reaches the highest yaw rate at this speed.
	const float Wheelbase = static_cast<float>(Riding->FrontAxle.X - Riding->RearAxle.X);
	const float Falloff =
		YawRateFalloff * FMath::Clamp((FMath::Abs(Speed) - FalloffStart) * FalloffPerSpeed, 0.0f, 1.0f);
	const float YawRateLimit = MaxYawRate - Falloff;
	const float SteerLimit = FMath::Min(
		std::atan(YawRateLimit * DegToRad * Wheelbase / FMath::Max(FMath::Abs(Speed), 1.0f)) * RadToDeg, MaxSteer);
	SteerAngle = InterpTo(SteerAngle, SteerLimit * Controls.Right, DeltaTime, SteerSmoothing);

	// Signed speed: reversing turns the other way. A ride without a wheelbase has nothing to turn about.
	const float YawRate = Wheelbase > 0.0f
							  ? FMath::Clamp(std::tan(SteerAngle * DegToRad) * (Speed / Wheelbase) * RadToDeg,
											 -YawRateLimit, YawRateLimit)
							  : 0.0f;
	const float PresentYaw = static_cast<float>(K2_GetActorRotation().Yaw);
	float Heading = FRotator::NormalizeAxis(PresentYaw + YawRate * DeltaTime);

	if (FMath::Abs(Speed) > 1.0f)
	{
		if (ProbeRideAhead(DeltaTime, Heading))
		{
			bBlocked = false;
		}
		else
		{
			// Once per blocked stretch; the player backs away or gets off.
			if (!bBlocked)
			{
				ShowHint(TEXT("前方受阻，可倒车或下车"), 1.75f);
			}
			bBlocked = true;
			RideSpeed = 0.0f;
			Heading = PresentYaw;
		}
	}

	Lean = InterpTo(Lean, FMath::Clamp(YawRate * RideSpeed * LeanPerTurn, -MaxLean, MaxLean), DeltaTime, LeanSmoothing);

	// The ride is kinematic: the character movement carries the capsule at the ride's speed along its heading.
	SetActorRotation(FRotator(0.0, Heading, 0.0), ETeleportType::None);
	UCharacterMovementComponent* Movement = GetCharacterMovement();
	Movement->MaxWalkSpeed = Limit;
	Movement->MaxAcceleration = RidingAcceleration;
	const USceneComponent* Root = GetRootComponent();
	const FVector Forward = Root ? Root->GetForwardVector() : FVector(1.0, 0.0, 0.0);
	Movement->Velocity = Forward * RideSpeed;
	if (FMath::Abs(RideSpeed) > 0.1f)
	{
		Movement->MaxWalkSpeed = FMath::Abs(RideSpeed);
		AddMovementInput(Forward, RideSpeed < 0.0f ? -1.0f : 1.0f, true);
	}

	if (IdleTime > FollowIdleTime && FMath::Abs(RideSpeed) > FollowMinSpeed)
	{
		const float Gap = static_cast<float>(FoldHalfTurn(Heading - ViewYaw));
		ViewYaw = FRotator::NormalizeAxis(ViewYaw + FMath::Min(FollowSmoothing * DeltaTime, 1.0f) * Gap);
	}
}
