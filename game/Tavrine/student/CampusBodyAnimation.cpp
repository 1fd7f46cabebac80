#include "student/CampusStudent.h"

#include "Components/StaticMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "ride/CampusRide.h"
#include "student/CampusAngles.h"
#include "student/CampusEasing.h"
#include "student/CampusGait.h"

#include <cmath>

namespace
{
	// The walk cycle's angles are taken at single precision.
	constexpr double TwoPi = 6.2831855f;
	constexpr double FourPi = 12.566371f;
	// Full walking motion from this speed on, and how fast it fades in and out.
	constexpr double FullGaitSpeed = 148.0;
	constexpr float GaitFadeSpeed = 12.0f;
	// The widest the handlebar turns.
	constexpr float SteerLimit = 26.0f;
	// One blink, a triangular pulse, every BlinkPeriod seconds.
	constexpr double BlinkPeriod = 4.83;
	constexpr double BlinkOffset = 0.84;
	constexpr double BlinkMiddle = 0.16;
	constexpr double BlinkInverseHalfWidth = 11.49425287356322;
	constexpr double BlinkDepth = 0.932;
	// The eyes flatten about a line this far above their pivot.
	constexpr double EyeCentreHeight = 18.1;

	// Quadratic ease-in-out of how far the handlebar is turned.
	double EaseSteering(float SteerAngle)
	{
		const float Alpha = FMath::Clamp(FMath::Abs(SteerAngle) / SteerLimit, 0.0f, 1.0f);
		return Alpha < 0.5f ? 2.0 * Alpha * Alpha : 1.0 - 2.0 * (1.0 - Alpha) * (1.0 - Alpha);
	}
} // namespace

void ACampusStudent::AnimateBody(float DeltaTime)
{
	if (Parts.Num() != 13)
	{
		return;
	}

	FCampusGait Gait;
	Gait.bRiding = Riding != nullptr;
	Gait.bAirborne = !Gait.bRiding && GetCharacterMovement()->IsFalling();
	const double Speed = Gait.bRiding ? 0.0 : GetVelocity().Size2D();
	Gait.Brisk = FMath::Clamp((Speed - 180.0) / 235.0, 0.0, 1.0);
	Gait.Run = FMath::Clamp((Speed - 420.0) / 430.0, 0.0, 1.0);
	Gait.Stride = 137.0 + 87.0 * Gait.Brisk + 134.0 * Gait.Run;

	// A rider shows no walking motion; after dismounting it fades in again from nothing.
	const float TargetWeight = static_cast<float>(FMath::Clamp(Speed / FullGaitSpeed, 0.0, 1.0));
	GaitWeight = Gait.bRiding ? 0.0f : InterpTo(GaitWeight, TargetWeight, DeltaTime, GaitFadeSpeed);
	// One full cycle per stride travelled.
	GaitPhase = std::fmod(GaitPhase + static_cast<float>(DeltaTime * Speed / Gait.Stride), 1.0f);

	Gait.Weight = GaitWeight;
	Gait.Phase = GaitPhase;
	Gait.Breath = std::sin(2.7 * PlayTime);
	const double Sway = std::cos(TwoPi * Gait.Phase) * Gait.Weight;
	const double SteerEase = EaseSteering(SteerAngle);

	// Trunk: on foot the pelvis dips twice a cycle and sways once, and the trunk leans in more the faster the walk.
	if (Gait.bRiding)
	{
		Gait.Pelvis = Riding->SeatPoint + FVector(0.0, 0.0, 10.9 + 0.14 * Gait.Breath);
		Gait.Trunk = FRotator(-9.0 - 6.0 * SteerEase, 0.38 * SteerAngle, 0.17 * Lean);
	}
	else
	{
		const double Dip = Gait.Weight * (2.4 + 1.8 * Gait.Brisk +
										  (2.05 + 1.15 * Gait.Brisk + 0.9 * Gait.Run) * std::cos(FourPi * Gait.Phase));
		Gait.Pelvis = FVector(0.0, 0.96 * Sway, 85.85 + 0.116 * Gait.Breath - Dip - (Gait.bAirborne ? 3.6 : 0.0));
		Gait.Trunk =
			FRotator(-0.35 - (2.6 + 4.1 * Gait.Brisk + 3.7 * Gait.Run) * Gait.Weight, 3.4 * Sway, -1.02 * Sway);
	}
	Parts[0]->SetRelativeLocationAndRotation(Gait.Pelvis, Gait.Trunk);

	// Head: on the neck, turned toward the view on foot and with the handlebar on a ride. Its rotation is its own,
	// not added to the trunk's.
	const FVector Neck = Gait.Pelvis + Gait.Trunk.RotateVector(FVector(0.8, 0.0, 46.5));
	const double IdleSway = 1.4 * std::sin(1.41 * PlayTime);
	FRotator HeadRotation;
	if (Gait.bRiding)
	{
		HeadRotation = FRotator(-3.0 - 2.0 * SteerEase, IdleSway + 0.51 * SteerAngle, -0.35 * Lean);
	}
	else
	{
		const double ViewTurn = FoldHalfTurn(ViewYaw - K2_GetActorRotation().Yaw);
		HeadRotation =
			FRotator(0.24 * FMath::Clamp(ViewPitch + 11.0, -40.0, 40.0) + 1.25 * Gait.Breath,
					 IdleSway + (0.41 - 0.3116 * Gait.Weight) * FMath::Clamp(ViewTurn, -60.0, 60.0), -0.55 * Sway);
	}
	Parts[1]->SetRelativeLocationAndRotation(Neck, HeadRotation);

	// Eyes: a blink flattens them about their centre line, so they stay at the same height while they close.
	const double BlinkTime = std::fmod(PlayTime + BlinkOffset, BlinkPeriod);
	const double Closure =
		BlinkDepth * FMath::Clamp(1.0 - FMath::Abs(BlinkTime - BlinkMiddle) * BlinkInverseHalfWidth, 0.0, 1.0);
	Parts[2]->SetRelativeScale3D(FVector(1.0, 1.0, 1.0 - Closure));
	Parts[2]->SetRelativeLocation(FVector(0.0, 0.0, EyeCentreHeight * Closure));

	PoseLimbs(Gait);
}
