#include "GameFramework/CharacterMovementComponent.h"

#include "Components/CapsuleComponent.h"
#include "Engine/World.h"

// Moving the capsule through the world: swept moves that stop at the first blocking surface, getting out of
// overlaps, and sliding along walls and into corners.

namespace
{
	// A swept move stops this far short of the surface it hits, so that the next sweep starts clear of it.
	constexpr double HitPullBackDistance = 0.1;
	// Extra distance added when pushing the capsule out of an overlap.
	constexpr double PenetrationPullBackDistance = 0.125;
	// The free-space check after a push-out uses a capsule this much thinner, so touching is not overlapping.
	constexpr double PenetrationOverlapCheckInflation = 0.1;
	// The most a single push-out may move the capsule.
	constexpr double MaxDepenetration = 500.0;
} // namespace

FCollisionShape UCharacterMovementComponent::GetCapsuleShape(double RadiusShrink, double HalfHeightShrink) const
{
	double Radius = 0.0;
	double HalfHeight = 0.0;
	GetCapsuleSize(Radius, HalfHeight);
	Radius = FMath::Max(0.0, Radius - RadiusShrink);
	HalfHeight = FMath::Max(Radius, HalfHeight - HalfHeightShrink);
	return FCollisionShape::MakeCapsule(static_cast<float>(Radius), static_cast<float>(HalfHeight));
}

bool UCharacterMovementComponent::SweepCapsule(FHitResult& OutHit, const FVector& Start, const FVector& End,
											   const FCollisionShape& Shape,
											   const UPrimitiveComponent* AlsoIgnored) const
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		OutHit = FHitResult();
		return false;
	}
	FCollisionQueryParams Params(NAME_None, false, GetOwner());
	if (AlsoIgnored != nullptr)
	{
		Params.AddIgnoredComponent(AlsoIgnored);
	}
	return World->SweepSingleByChannel(OutHit, Start, End, GetCapsuleQuat(), GetCollisionChannel(), Shape, Params,
									   GetCollisionResponseParams());
}

bool UCharacterMovementComponent::OverlapsBlocking(const FVector& Location, const FCollisionShape& Shape) const
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return false;
	}
	const FCollisionQueryParams Params(NAME_None, false, GetOwner());
	return World->OverlapBlockingTestByChannel(Location, GetCapsuleQuat(), GetCollisionChannel(), Shape, Params,
											   GetCollisionResponseParams());
}

bool UCharacterMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
													   FHitResult* OutHit)
{
	FHitResult Hit;
	Hit.Time = 1.0;
	USceneComponent* Capsule = UpdatedComponent;
	if (Capsule == nullptr)
	{
		if (OutHit != nullptr)
		{
			*OutHit = Hit;
		}
		return false;
	}

	const FVector Start = Capsule->GetComponentLocation();
	FVector Applied = Delta;
	if (bSweep && !Delta.IsNearlyZero(1.e-6))
	{
		const FCollisionShape Shape = GetCapsuleShape();
		if (SweepCapsule(Hit, Start, Start + Delta, Shape))
		{
			if (Hit.bStartPenetrating && (Delta | Hit.Normal) > 0.0)
			{
				// Moving out of what we overlap is allowed; only what lies beyond it can stop us.
				FHitResult Beyond;
				const UPrimitiveComponent* Overlapped = Hit.GetComponent();
				if (Overlapped != nullptr && SweepCapsule(Beyond, Start, Start + Delta, Shape, Overlapped))
				{
					Hit = Beyond;
				}
				else
				{
					Hit = FHitResult();
					Hit.Time = 1.0;
				}
			}
			if (Hit.bStartPenetrating)
			{
				Hit.Time = 0.0;
				Applied = FVector::ZeroVector;
			}
			else if (Hit.bBlockingHit)
			{
				const double Length = Delta.Size();
				Hit.Time = FMath::Clamp(Hit.Time - HitPullBackDistance / Length, 0.0, 1.0);
				Applied = Delta * Hit.Time;
			}
		}
		else
		{
			Hit.Time = 1.0;
		}
	}

	Capsule->SetWorldLocationAndRotation(Start + Applied, NewRotation, false, nullptr, ETeleportType::None);
	if (OutHit != nullptr)
	{
		*OutHit = Hit;
	}
	return !Hit.bStartPenetrating;
}

bool UCharacterMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep,
														   FHitResult& OutHit)
{
	bool bMoved = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit);
	if (OutHit.bStartPenetrating)
	{
		const FVector Adjustment = GetPenetrationAdjustment(OutHit);
		if (ResolvePenetration(Adjustment, OutHit, NewRotation))
		{
			bMoved = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit);
		}
	}
	return bMoved;
}

FVector UCharacterMovementComponent::GetPenetrationAdjustment(const FHitResult& Hit) const
{
	if (!Hit.bStartPenetrating)
	{
		return FVector::ZeroVector;
	}
	const double Depth = Hit.PenetrationDepth > 0.0 ? static_cast<double>(Hit.PenetrationDepth) : 0.0;
	return (Hit.Normal * (Depth + PenetrationPullBackDistance)).GetClampedToMaxSize(MaxDepenetration);
}

bool UCharacterMovementComponent::ResolvePenetration(const FVector& Adjustment, const FHitResult& Hit,
													 const FQuat& NewRotation)
{
	if (Adjustment.IsZero() || UpdatedComponent == nullptr)
	{
		return false;
	}
	const FVector Location = UpdatedComponent->GetComponentLocation();
	const FCollisionShape Shrunk = GetCapsuleShape(PenetrationOverlapCheckInflation, PenetrationOverlapCheckInflation);
	// Being pushed out is no speed.
	if (!OverlapsBlocking(Location + Adjustment, Shrunk))
	{
		MoveUpdatedComponent(Adjustment, NewRotation, false, nullptr);
		bJustTeleported = true;
		return true;
	}

	// Free space is not right there: sweep out as far as possible, then try a push that clears two surfaces.
	FHitResult SweepOut;
	bool bMoved = MoveUpdatedComponent(Adjustment, NewRotation, true, &SweepOut);
	if (!bMoved && SweepOut.bStartPenetrating)
	{
		const FVector Second = GetPenetrationAdjustment(SweepOut);
		const FVector Combined = Adjustment + Second;
		if (Second != Adjustment && !Combined.IsZero())
		{
			bMoved = MoveUpdatedComponent(Combined, NewRotation, true, nullptr);
		}
	}
	if (!bMoved)
	{
		const FVector Attempted = Hit.TraceEnd - Hit.TraceStart;
		if (!Attempted.IsZero())
		{
			bMoved = MoveUpdatedComponent(Adjustment + Attempted, NewRotation, true, nullptr);
		}
	}
	bJustTeleported |= bMoved;
	return bMoved;
}

FVector UCharacterMovementComponent::ComputeSlideVector(const FVector& Delta, double Time, const FVector& Normal,
														const FHitResult& Hit) const
{
	FVector Result = (Delta - Normal * (Delta | Normal)) * Time;
	if (IsFalling() && Result.Z > 0.0 && Delta.Z < 0.0 && !IsWalkable(Hit))
	{
		// A falling capsule sliding off a steep face must not be launched upwards by it.
		Result.Z = 0.0;
	}
	return Result;
}

double UCharacterMovementComponent::SlideAlongSurface(const FVector& Delta, double Time, const FVector& InNormal,
													  FHitResult& Hit)
{
	if (!Hit.bBlockingHit)
	{
		return 0.0;
	}
	FVector Normal = InNormal;
	if (IsMovingOnGround())
	{
		if (Normal.Z > 0.0)
		{
			// A walking capsule is not pushed up a surface it could not stand on.
			if (!IsWalkable(Hit))
			{
				Normal = Normal.GetSafeNormal2D();
			}
		}
		else if (Normal.Z < -UE_KINDA_SMALL_NUMBER)
		{
			// Nor pushed down into its floor by something it touches with its top.
			if (CurrentFloor.FloorDist < MinFloorDist && CurrentFloor.bBlockingHit)
			{
				const FVector FloorNormal = CurrentFloor.HitResult.Normal;
				const bool bFloorOpposed = (Delta | FloorNormal) < 0.0 && FloorNormal.Z < 1.0 - UE_SMALL_NUMBER;
				if (bFloorOpposed)
				{
					Normal = FloorNormal;
				}
				Normal = Normal.GetSafeNormal2D();
			}
		}
	}

	const FQuat Rotation = GetCapsuleQuat();
	const FVector OldHitNormal = Normal;
	FVector SlideDelta = ComputeSlideVector(Delta, Time, Normal, Hit);
	if ((SlideDelta | Delta) <= 0.0)
	{
		return 0.0;
	}
	SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
	const double FirstHitPercent = Hit.Time;
	double PercentTimeApplied = FirstHitPercent;
	if (Hit.IsValidBlockingHit())
	{
		// A second surface: follow the crease between the two, or the new wall.
		TwoWallAdjust(SlideDelta, Hit, OldHitNormal);
		if (!SlideDelta.IsNearlyZero(1.e-3) && (SlideDelta | Delta) > 0.0)
		{
			SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
			PercentTimeApplied += Hit.Time * (1.0 - FirstHitPercent);
		}
	}
	return FMath::Clamp(PercentTimeApplied, 0.0, 1.0);
}

void UCharacterMovementComponent::TwoWallAdjust(FVector& InOutDelta, const FHitResult& Hit,
												const FVector& OldHitNormal) const
{
	const FVector InDelta = InOutDelta;
	FVector Delta = InOutDelta;
	const FVector HitNormal = Hit.Normal;
	if ((OldHitNormal | HitNormal) <= 0.0)
	{
		// A corner of 90 degrees or less: only the crease between the walls is open.
		const FVector Crease = (HitNormal ^ OldHitNormal).GetSafeNormal();
		Delta = Crease * ((Delta | Crease) * (1.0 - Hit.Time));
		if ((InDelta | Delta) < 0.0)
		{
			Delta = -Delta;
		}
	}
	else
	{
		Delta = ComputeSlideVector(Delta, 1.0 - Hit.Time, HitNormal, Hit);
		if ((Delta | InDelta) <= 0.0)
		{
			Delta = FVector::ZeroVector;
		}
		else if (FMath::Abs((HitNormal | OldHitNormal) - 1.0) < UE_KINDA_SMALL_NUMBER)
		{
			// The same wall again after sliding along it: round-off; step off it a little.
			Delta += HitNormal * 0.01;
		}
	}

	if (IsMovingOnGround())
	{
		if (Delta.Z > 0.0)
		{
			// Up a walkable slope keeps the horizontal part; up anything steeper is not allowed.
			if (IsWalkable(Hit) && Hit.Normal.Z > UE_KINDA_SMALL_NUMBER)
			{
				const double Time = 1.0 - Hit.Time;
				const FVector Scaled = Delta.GetSafeNormal() * (InDelta.Size() * Time);
				Delta = FVector(InDelta.X, InDelta.Y, Scaled.Z / Hit.Normal.Z) * Time;
				if (Delta.Z > MaxStepHeight)
				{
					Delta *= MaxStepHeight / Delta.Z;
				}
			}
			else
			{
				Delta.Z = 0.0;
			}
		}
		else if (Delta.Z < 0.0 && CurrentFloor.FloorDist < MinFloorDist && CurrentFloor.bBlockingHit)
		{
			Delta.Z = 0.0;
		}
	}
	InOutDelta = Delta;
}
