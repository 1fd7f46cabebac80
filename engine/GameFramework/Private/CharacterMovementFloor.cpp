#include "GameFramework/CharacterMovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"

// Finding the floor under the capsule. A capsule swept down finds ledges and steps the way the capsule itself
// meets them; a line trace from the centre settles cases where the sweep only grazes an edge.

namespace
{
	// Impacts closer than this to the capsule's rim are edges, not floor.
	constexpr double SweepEdgeRejectDistance = 0.15;
	// The floor sweep uses a capsule whose cylinder is shortened to this share, so that walls beside the
	// capsule are not mistaken for floor.
	constexpr double FloorSweepShrinkScale = 0.9;
	// When that sweep starts in an overlap it is retried with a far shorter capsule.
	constexpr double FloorSweepShrinkScaleOverlap = 0.1;
} // namespace

void FFindFloorResult::SetFromSweep(const FHitResult& InHit, double InSweepFloorDist, bool bIsWalkableFloor)
{
	bBlockingHit = InHit.IsValidBlockingHit();
	bWalkableFloor = bIsWalkableFloor;
	bLineTrace = false;
	FloorDist = InSweepFloorDist;
	LineDist = 0.0;
	HitResult = InHit;
}

void FFindFloorResult::SetFromLineTrace(const FHitResult& InHit, double InSweepFloorDist, double InLineDist,
										bool bIsWalkableFloor)
{
	// Keep the sweep's hit, but take the normal and distance of the trace.
	if (HitResult.bBlockingHit && InHit.bBlockingHit)
	{
		const FHitResult SweepHit = HitResult;
		HitResult = InHit;
		HitResult.Time = SweepHit.Time;
		HitResult.Location = SweepHit.Location;
		HitResult.TraceStart = SweepHit.TraceStart;
		HitResult.TraceEnd = SweepHit.TraceEnd;
		HitResult.bStartPenetrating = SweepHit.bStartPenetrating;
		HitResult.PenetrationDepth = SweepHit.PenetrationDepth;
		bLineTrace = true;
		FloorDist = InSweepFloorDist;
		LineDist = InLineDist;
		bWalkableFloor = bIsWalkableFloor;
	}
}

bool UCharacterMovementComponent::IsWalkable(const FHitResult& Hit) const
{
	if (!Hit.IsValidBlockingHit())
	{
		return false;
	}
	return Hit.ImpactNormal.Z >= WalkableFloorZ;
}

void UCharacterMovementComponent::SetWalkableFloorZ(float InWalkableFloorZ)
{
	WalkableFloorZ = FMath::Clamp(InWalkableFloorZ, 0.0f, 1.0f);
}

bool UCharacterMovementComponent::IsWithinEdgeTolerance(const FVector& CapsuleLocation, const FVector& ImpactPoint,
														double CapsuleRadius) const
{
	const double DistFromCenterSq = (ImpactPoint - CapsuleLocation).SizeSquared2D();
	const double ReducedRadius =
		FMath::Max(SweepEdgeRejectDistance + UE_KINDA_SMALL_NUMBER, CapsuleRadius - SweepEdgeRejectDistance);
	return DistFromCenterSq < FMath::Square(ReducedRadius);
}

bool UCharacterMovementComponent::LineTraceDown(FHitResult& OutHit, const FVector& Start, const FVector& End) const
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		OutHit = FHitResult();
		return false;
	}
	const FCollisionQueryParams Params(NAME_None, false, GetOwner());
	return World->LineTraceSingleByChannel(OutHit, Start, End, GetCollisionChannel(), Params,
										   GetCollisionResponseParams());
}

void UCharacterMovementComponent::ComputeFloorDist(const FVector& CapsuleLocation, double LineDistance,
												   double SweepDistance, FFindFloorResult& OutFloor,
												   const FHitResult* DownwardSweepResult) const
{
	OutFloor.Clear();
	double PawnRadius = 0.0;
	double PawnHalfHeight = 0.0;
	GetCapsuleSize(PawnRadius, PawnHalfHeight);
	// Penetrations up to this deep are reported as negative distances, so that the capsule can pop out.
	const double MaxPenetrationAdjust = FMath::Max(MaxFloorDist, PawnRadius);

	// A vertical sweep that was just made counts as the floor sweep.
	if (DownwardSweepResult != nullptr && DownwardSweepResult->IsValidBlockingHit())
	{
		const FHitResult& Down = *DownwardSweepResult;
		const bool bVertical = FMath::Abs(Down.TraceStart.X - Down.TraceEnd.X) <= UE_KINDA_SMALL_NUMBER &&
							   FMath::Abs(Down.TraceStart.Y - Down.TraceEnd.Y) <= UE_KINDA_SMALL_NUMBER &&
							   Down.TraceStart.Z > Down.TraceEnd.Z;
		if (bVertical && IsWalkable(Down) && IsWithinEdgeTolerance(Down.Location, Down.ImpactPoint, PawnRadius))
		{
			const double FloorDist = CapsuleLocation.Z - Down.Location.Z;
			OutFloor.SetFromSweep(Down, FloorDist, FloorDist <= SweepDistance);
			if (OutFloor.bWalkableFloor)
			{
				return;
			}
			OutFloor.Clear();
		}
	}

	if (SweepDistance > 0.0)
	{
		double ShrinkHeight = (PawnHalfHeight - PawnRadius) * (1.0 - FloorSweepShrinkScale);
		double TraceDist = SweepDistance + ShrinkHeight;
		FCollisionShape Shape = GetCapsuleShape(0.0, ShrinkHeight);
		FHitResult Hit;
		bool bBlockingHit = SweepCapsule(Hit, CapsuleLocation, CapsuleLocation - FVector(0.0, 0.0, TraceDist), Shape);
		if (bBlockingHit && (Hit.bStartPenetrating ||
							 !IsWithinEdgeTolerance(CapsuleLocation, Hit.ImpactPoint, Shape.GetCapsuleRadius())))
		{
			// Stuck, or only grazing an edge: retry thinner and far shorter.
			const double Radius =
				FMath::Max(0.0, Shape.GetCapsuleRadius() - SweepEdgeRejectDistance - UE_KINDA_SMALL_NUMBER);
			if (Radius > UE_KINDA_SMALL_NUMBER)
			{
				ShrinkHeight = (PawnHalfHeight - PawnRadius) * (1.0 - FloorSweepShrinkScaleOverlap);
				TraceDist = SweepDistance + ShrinkHeight;
				Shape = FCollisionShape::MakeCapsule(
					static_cast<float>(Radius), static_cast<float>(FMath::Max(PawnHalfHeight - ShrinkHeight, Radius)));
				Hit = FHitResult();
				bBlockingHit =
					SweepCapsule(Hit, CapsuleLocation, CapsuleLocation - FVector(0.0, 0.0, TraceDist), Shape);
			}
		}

		if (bBlockingHit)
		{
			const double SweepResult = FMath::Max(-MaxPenetrationAdjust, Hit.Time * TraceDist - ShrinkHeight);
			OutFloor.SetFromSweep(Hit, SweepResult, false);
			if (Hit.IsValidBlockingHit() && IsWalkable(Hit) && SweepResult <= SweepDistance)
			{
				OutFloor.bWalkableFloor = true;
				return;
			}
		}
	}

	// The longer sweep found nothing at all: neither will the trace, unless the sweep was stuck.
	if (!OutFloor.bBlockingHit && !OutFloor.HitResult.bStartPenetrating)
	{
		OutFloor.FloorDist = SweepDistance;
		return;
	}

	if (LineDistance > 0.0)
	{
		const double ShrinkHeight = PawnHalfHeight;
		const double TraceDist = LineDistance + ShrinkHeight;
		FHitResult Hit;
		if (LineTraceDown(Hit, CapsuleLocation, CapsuleLocation - FVector(0.0, 0.0, TraceDist)) && Hit.Time > 0.0)
		{
			const double LineResult = FMath::Max(-MaxPenetrationAdjust, Hit.Time * TraceDist - ShrinkHeight);
			OutFloor.bBlockingHit = true;
			if (LineResult <= LineDistance && IsWalkable(Hit))
			{
				OutFloor.SetFromLineTrace(Hit, OutFloor.FloorDist, LineResult, true);
				return;
			}
		}
	}
	OutFloor.bWalkableFloor = false;
}

void UCharacterMovementComponent::FindFloor(const FVector& CapsuleLocation, FFindFloorResult& OutFloor,
											const FHitResult* DownwardSweepResult) const
{
	if (UpdatedComponent == nullptr || !IsCollisionEnabled())
	{
		OutFloor.Clear();
		return;
	}
	// Walking looks a step down (and the float height more), so that it follows the floor down steps and kerbs.
	const double HeightCheckAdjust = IsMovingOnGround() ? MaxFloorDist + UE_KINDA_SMALL_NUMBER : -MaxFloorDist;
	const double SweepDist = FMath::Max(MaxFloorDist, static_cast<double>(MaxStepHeight) + HeightCheckAdjust);
	ComputeFloorDist(CapsuleLocation, SweepDist, SweepDist, OutFloor, DownwardSweepResult);
}

void UCharacterMovementComponent::AdjustFloorHeight()
{
	if (!CurrentFloor.IsWalkableFloor() || UpdatedComponent == nullptr)
	{
		return;
	}
	double OldFloorDist = CurrentFloor.FloorDist;
	if (CurrentFloor.bLineTrace)
	{
		// The sweep touched something closer than the trace's floor, e.g. a wall: do not climb it.
		if (OldFloorDist < MinFloorDist && CurrentFloor.LineDist >= MinFloorDist)
		{
			return;
		}
		OldFloorDist = CurrentFloor.LineDist;
	}
	if (OldFloorDist >= MinFloorDist && OldFloorDist <= MaxFloorDist)
	{
		return;
	}

	const double InitialZ = UpdatedComponent->GetComponentLocation().Z;
	const double MoveDist = (MinFloorDist + MaxFloorDist) * 0.5 - OldFloorDist;
	FHitResult AdjustHit;
	SafeMoveUpdatedComponent(FVector(0.0, 0.0, MoveDist), GetCapsuleQuat(), true, AdjustHit);
	const double CurrentZ = UpdatedComponent->GetComponentLocation().Z;
	if (!AdjustHit.IsValidBlockingHit())
	{
		CurrentFloor.FloorDist += MoveDist;
	}
	else if (MoveDist > 0.0)
	{
		CurrentFloor.FloorDist += CurrentZ - InitialZ;
	}
	else
	{
		CurrentFloor.FloorDist = OldFloorDist - (InitialZ - CurrentZ);
		if (IsWalkable(AdjustHit))
		{
			CurrentFloor.SetFromSweep(AdjustHit, CurrentFloor.FloorDist, true);
		}
	}
	if (CurrentFloor.bLineTrace)
	{
		CurrentFloor.LineDist = CurrentFloor.FloorDist;
	}
}

bool UCharacterMovementComponent::IsValidLandingSpot(const FVector& CapsuleLocation, const FHitResult& Hit) const
{
	if (!Hit.bBlockingHit)
	{
		return false;
	}
	double PawnRadius = 0.0;
	double PawnHalfHeight = 0.0;
	GetCapsuleSize(PawnRadius, PawnHalfHeight);
	if (!Hit.bStartPenetrating)
	{
		if (!IsWalkable(Hit))
		{
			return false;
		}
		// Touching with the side or the top while sliding down a wall is no landing.
		const double LowerHemisphereZ = Hit.Location.Z - PawnHalfHeight + PawnRadius;
		if (Hit.ImpactPoint.Z >= LowerHemisphereZ)
		{
			return false;
		}
		if (!IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, PawnRadius))
		{
			return false;
		}
	}
	else if (Hit.Normal.Z < UE_KINDA_SMALL_NUMBER)
	{
		// Pushed sideways out of a wall: that is not a floor to land on.
		return false;
	}

	FFindFloorResult Floor;
	FindFloor(CapsuleLocation, Floor, &Hit);
	return Floor.IsWalkableFloor();
}
