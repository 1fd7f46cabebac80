#include "student/CampusStudent.h"

#include "Components/StaticMeshComponent.h"
#include "ride/CampusRide.h"
#include "student/CampusGait.h"
#include "student/CampusTwoBone.h"

#include <cmath>

namespace
{
	constexpr double Pi = 3.1415927f;
	constexpr double TwoPi = 6.2831855f;
	constexpr double UpperArmLength = 28.4;
	constexpr double ForearmLength = 31.0;
	constexpr double ThighLength = 38.5;
	constexpr double ShinLength = 38.5;
	// Parts of the left side; the right side's follow five places later.
	constexpr int32 LeftUpperArm = 3;
	constexpr int32 SidePartCount = 5;
	// The ankle's rest height above the body's origin, and how far a foot reaches up or down for the ground.
	constexpr double AnkleHeight = 9.1;
	constexpr double GroundSearchAbove = 34.0;
	constexpr double GroundSearchBelow = 42.0;
	constexpr double StepUpLimit = 28.0;
	constexpr double StepDownLimit = -21.0;
} // namespace

void ACampusStudent::PoseLimbs(const FCampusGait& Gait)
{
	// The feet step along the direction of travel, whatever way the student faces.
	const FVector Direction = K2_GetActorRotation().UnrotateVector(GetVelocity()).GetSafeNormal2D();
	const FTransform ModelToWorld = Model->GetComponentTransform();
	PoseSide(Gait, -1, Direction, ModelToWorld);
	PoseSide(Gait, 1, Direction, ModelToWorld);
}

void ACampusStudent::PoseSide(const FCampusGait& Gait, int32 Side, const FVector& Direction,
							  const FTransform& ModelToWorld)
{
	const int32 First = Side < 0 ? LeftUpperArm : LeftUpperArm + SidePartCount;
	UStaticMeshComponent* UpperArm = Parts[First];
	UStaticMeshComponent* Forearm = Parts[First + 1];
	UStaticMeshComponent* Thigh = Parts[First + 2];
	UStaticMeshComponent* Shin = Parts[First + 3];
	UStaticMeshComponent* Shoe = Parts[First + 4];

	const double M = Side;
	const double W = Gait.Weight;
	const double U = Gait.Brisk;
	// The right limbs run half a cycle behind the left.
	const double Phase = Side > 0 ? std::fmod(Gait.Phase + 0.5, 1.0) : Gait.Phase;
	// The shoulders turn with the trunk; the hips follow the pelvis but not the trunk's turn.
	const FVector Shoulder = Gait.Pelvis + Gait.Trunk.RotateVector(FVector(0.0, 32.05 * M, 38.2));
	const FVector Hip(Gait.Pelvis.X, Gait.Pelvis.Y + 11.1 * M, Gait.Pelvis.Z);

	// Arm. On foot the arms swing against the legs: the hand is rearmost as its side's foot lands.
	FVector Hand;
	const double Swing = std::cos(TwoPi * Phase) * W;
	const double SwingForward = FMath::Max(Swing, 0.0);
	const FVector Elbow =
		Gait.bRiding ? FVector(-0.37, 0.55 * M, -1.0) : FVector(-1.0, M * (0.58 + 1.38 * SwingForward), -0.46);
	if (Gait.bRiding)
	{
		Hand = Riding->GetGripPoint(Side);
	}
	else if (Gait.bAirborne)
	{
		Hand = Shoulder + FVector(20.0, 40.0 * M, 9.0 * M - 26.0);
	}
	else
	{
		const double Forward = (2.8 + 4.6 * U) * W - (24.0 + 7.0 * U) * Swing;
		const double Outward = 0.48 + 1.6 * W + 3.5 * SwingForward;
		const double Reach = 59.38 - 0.38 * W - FMath::Max(-Swing, 0.0) * (1.6 + 8.5 * U);
		const double Drop = std::sqrt(FMath::Max(Reach * Reach - Forward * Forward - Outward * Outward, 0.0));
		Hand = Shoulder + FVector(Forward + 0.22 * Gait.Breath, M * Outward, -Drop);
	}
	SolveTwoBone(UpperArm, Forearm, Shoulder, Hand, Elbow, UpperArmLength, ForearmLength);

	// Leg and shoe.
	FVector Ankle;
	FVector Knee(1.0, 0.096 * M, 0.0);
	FRotator ShoeRotation(0.0, M * (1.7 + 1.8 * W), 0.0);
	if (Gait.bRiding)
	{
		const FVector& Rest = Riding->FootPoint;
		Ankle = FVector(Rest.X - 5.5, M * Rest.Y, Rest.Z + 9.19);
		Knee = FVector(1.0, 0.32 * M, 0.0);
		ShoeRotation = FRotator(0.0, 3.7 * M, 0.0);
	}
	else if (Gait.bAirborne)
	{
		// The right foot forward and lower, the left back and higher.
		Ankle = FVector(23.0 * M, 13.0 * M, Side > 0 ? 19.0 : 33.0);
		ShoeRotation.Pitch = Side > 0 ? -5.0 : -30.0;
	}
	else
	{
		// The planted foot slides back as far as the body moves forward, so at full weight it stays put.
		const double Stance = FMath::Min(73.0 / Gait.Stride, 0.54);
		const double SwingProgress = FMath::Clamp((Phase - Stance) / (1.0 - Stance), 0.0, 1.0);
		const double HalfStep = FMath::Min(0.5 * Stance * Gait.Stride, 37.0);
		const bool bPlanted = Phase < Stance;
		const double Shape = bPlanted ? 1.0 - 2.0 * Phase / Stance : -std::cos(Pi * SwingProgress);
		const double Step = Shape * HalfStep * W;
		const double Arc = std::sin(Pi * SwingProgress);
		const double Lift = (10.1 + 18.4 * U + 8.6 * Gait.Run) * Arc * W;

		FVector Foot(Step * Direction.X - 1.62, Step * Direction.Y + 11.41 * M, AnkleHeight);
		FVector Ground = ModelToWorld.TransformPosition(Foot);
		if (ProbeGround(Ground, GroundSearchAbove, GroundSearchBelow, false))
		{
			const double GroundHeight = ModelToWorld.InverseTransformPosition(Ground).Z;
			Foot.Z = AnkleHeight + FMath::Clamp(GroundHeight, StepDownLimit, StepUpLimit);
		}
		Ankle = FVector(Foot.X, Foot.Y, Foot.Z + Lift);

		// Toes up at heel strike, down early in the swing, up again before landing.
		if (bPlanted)
		{
			ShoeRotation.Pitch = 6.0 * FMath::Max(1.0 - 13.0 * Phase, 0.0) * W;
		}
		else
		{
			ShoeRotation.Pitch = Arc * W * (SwingProgress < 0.58 ? -(17.0 + 19.0 * U) : 6.0);
		}
	}
	const FVector End = SolveTwoBone(Thigh, Shin, Hip, Ankle, Knee, ThighLength, ShinLength);
	Shoe->SetRelativeLocationAndRotation(End, ShoeRotation);
}
