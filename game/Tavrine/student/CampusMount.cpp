#include "student/CampusStudent.h"

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/BoxComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "ride/CampusRide.h"

namespace
{
	// Getting off a ride that still rolls would throw the student off it.
	constexpr float MaxDismountSpeed = 25.0f;
	constexpr double DismountProbeAbove = 42.0;
	constexpr double DismountProbeBelow = 58.0;
	constexpr double MountProbeAbove = 32.0;
	constexpr double MountProbeBelow = 51.0;
	// The student's capsule centre after either move, and the centre of the clearance sweep's end.
	constexpr double StandingHeight = 90.2;
	constexpr double SweepEndHeight = 91.0;
	constexpr float SweepRadius = 29.0f;
	constexpr float SweepHalfHeight = 68.0f;
	constexpr float WalkingStepHeight = 32.0f;
	// A ride climbs kerbs, not stairs.
	constexpr float RidingStepHeight = 17.0f;
	constexpr float MountPitch = -11.0f;

	// Finds the first free spot beside or behind the ride, in the ride's frame: left, right, behind, then the two
	// diagonals behind. The standing student must fit there and reach it from the seat unhindered.
	bool FindDismountSpot(const ACampusStudent& Student, const ACampusRide& Ride, double Yaw, FVector& OutGround)
	{
		static const FVector Spots[] = {FVector(0.0, -96.0, 0.0), FVector(0.0, 96.0, 0.0), FVector(-111.0, 0.0, 0.0),
										FVector(-46.0, -121.0, 0.0), FVector(-46.0, 121.0, 0.0)};
		static const FName OffTag(TEXT("CampusOff"));
		FCollisionQueryParams Params(OffTag, true, &Student);
		Params.AddIgnoredActor(&Ride);

		const FRotator Turn(0.0, Yaw, 0.0);
		const FVector Seat = Student.GetActorLocation();
		for (const FVector& Offset : Spots)
		{
			FVector Ground = Ride.GetActorLocation() + Turn.RotateVector(Offset);
			if (!Student.ProbeGround(Ground, DismountProbeAbove, DismountProbeBelow, true))
			{
				continue;
			}
			if (Student.GetWorld()->SweepTestByChannel(
					Seat, Ground + FVector(0.0, 0.0, SweepEndHeight), FQuat::Identity, ECC_Pawn,
					FCollisionShape::MakeCapsule(SweepRadius, SweepHalfHeight), Params))
			{
				continue;
			}
			OutGround = Ground;
			return true;
		}
		return false;
	}
} // namespace

void ACampusStudent::ToggleRide()
{
	UCharacterMovementComponent* Movement = GetCharacterMovement();
	if (Riding)
	{
		if (FMath::Abs(RideSpeed) > MaxDismountSpeed)
		{
			ShowHint(TEXT("先按空格刹停，再按 E 下车"), 2.5f);
			return;
		}
		const double Yaw = K2_GetActorRotation().Yaw;
		FVector Ground;
		if (!FindDismountSpot(*this, *Riding, Yaw, Ground))
		{
			ShowHint(TEXT("两侧空间不足，往前挪一点再下车"), 2.5f);
			return;
		}

		SetActorLocation(Ground + FVector(0.0, 0.0, StandingHeight), false, nullptr, ETeleportType::TeleportPhysics);
		Movement->StopMovementImmediately();
		Movement->bOrientRotationToMovement = !bFirstPerson;
		Movement->MaxStepHeight = WalkingStepHeight;
		Riding->SetParked(true);
		Riding = nullptr;
		bBlocked = false;
		IdleTime = 0.0f;
		SteerAngle = 0.0f;
		Lean = 0.0f;
		RideSpeed = 0.0f;
		// The camera keeps looking the way the ride pointed.
		ViewYaw = static_cast<float>(Yaw);
		++DismountCount;
		// The step off is a jump, not distance walked.
		LastLocation = GetActorLocation();
		bTeleported = true;
		// So that the prompt to get back on shows in this frame.
		FindNearRide();
		ShowHint(TEXT("已停车"), 1.2f);
		return;
	}

	if (!Near || !Movement->IsMovingOnGround())
	{
		ShowHint(TEXT("靠近电动车后，按 E 骑行"), 2.5f);
		return;
	}
	// The ride's own box must not count against the student standing in its place.
	FVector Ground = Near->GetActorLocation();
	Near->ParkCollision->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	if (!ProbeGround(Ground, MountProbeAbove, MountProbeBelow, true))
	{
		Near->SetParked(true);
		ShowHint(TEXT("车旁有障碍物"), 2.5f);
		return;
	}

	Riding = Near;
	Near = nullptr;
	Movement->StopMovementImmediately();
	Movement->bOrientRotationToMovement = false;
	Movement->MaxStepHeight = RidingStepHeight;
	ViewPitch = MountPitch;
	ViewYaw = static_cast<float>(Riding->K2_GetActorRotation().Yaw);
	SetActorLocationAndRotation(Ground + FVector(0.0, 0.0, StandingHeight), FRotator(0.0, ViewYaw, 0.0), false, nullptr,
								ETeleportType::TeleportPhysics);
	SteerAngle = 0.0f;
	Lean = 0.0f;
	RideSpeed = 0.0f;
	IdleTime = 0.0f;
	++MountCount;
	// The step on is a jump, not distance walked; the distance step sets the ride down under the student.
	LastLocation = GetActorLocation();
	bTeleported = true;
	ShowHint(Riding->bCycle ? TEXT("轻便电自 · Shift 加速 · 空格刹车") : TEXT("电动踏板 · Shift 加速 · 空格刹车"),
			 1.8f);
}
