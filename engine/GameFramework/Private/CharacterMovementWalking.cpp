#include "GameFramework/CharacterMovementComponent.h"

#include "Components/PrimitiveComponent.h"

// Walking: move along the floor, step up onto low obstacles, slide along walls, follow the floor down small drops,
// keep the capsule floating just above the floor, and fall where the floor ends.

namespace
{
	// A step-up that ends higher than it started needs a floor, unless it climbed a face steeper than this.
	constexpr double MaxStepSideZ = 0.08;
} // namespace

FVector UCharacterMovementComponent::ComputeGroundMovementDelta(const FVector& Delta, const FHitResult& RampHit,
																bool bHitFromLineTrace) const
{
	const FVector FloorNormal = RampHit.ImpactNormal;
	const FVector ContactNormal = RampHit.Normal;
	if (FloorNormal.Z < 1.0 - UE_KINDA_SMALL_NUMBER && FloorNormal.Z > UE_KINDA_SMALL_NUMBER &&
		ContactNormal.Z > UE_KINDA_SMALL_NUMBER && !bHitFromLineTrace && IsWalkable(RampHit))
	{
		// Along the ramp, with the horizontal part of the move kept as it was.
		const double FloorDotDelta = FloorNormal | Delta;
		FVector RampMovement(Delta.X, Delta.Y, -FloorDotDelta / FloorNormal.Z);
		if (!bMaintainHorizontalGroundVelocity)
		{
			RampMovement = RampMovement.GetSafeNormal() * Delta.Size();
		}
		return RampMovement;
	}
	return Delta;
}

bool UCharacterMovementComponent::CanStepUp(const FHitResult& Hit) const
{
	if (!Hit.IsValidBlockingHit() || MovementMode == MOVE_Falling)
	{
		return false;
	}
	const UPrimitiveComponent* HitComponent = Hit.GetComponent();
	if (HitComponent == nullptr)
	{
		return true;
	}
	return HitComponent->CanCharacterStepUpOn != ECB_No;
}

void UCharacterMovementComponent::MoveAlongFloor(const FVector& InVelocity, double DeltaSeconds,
												 FStepDownResult* OutStepDownResult)
{
	if (!CurrentFloor.IsWalkableFloor())
	{
		return;
	}
	const FVector Delta(InVelocity.X * DeltaSeconds, InVelocity.Y * DeltaSeconds, 0.0);
	const FQuat Rotation = GetCapsuleQuat();
	FHitResult Hit;
	FVector RampVector = ComputeGroundMovementDelta(Delta, CurrentFloor.HitResult, CurrentFloor.bLineTrace);
	SafeMoveUpdatedComponent(RampVector, Rotation, true, Hit);

	if (Hit.bStartPenetrating)
	{
		// Still stuck after trying to get out: slide along what holds us.
		SlideAlongSurface(Delta, 1.0, Hit.Normal, Hit);
		return;
	}
	if (!Hit.IsValidBlockingHit())
	{
		return;
	}

	double PercentTimeApplied = Hit.Time;
	if (Hit.Time > 0.0 && Hit.Normal.Z > UE_KINDA_SMALL_NUMBER && IsWalkable(Hit))
	{
		// Ran onto a walkable ramp: carry on up it for the rest of the move.
		const double InitialPercentRemaining = 1.0 - PercentTimeApplied;
		RampVector = ComputeGroundMovementDelta(Delta * InitialPercentRemaining, Hit, false);
		SafeMoveUpdatedComponent(RampVector, Rotation, true, Hit);
		const double SecondHitPercent = Hit.Time * InitialPercentRemaining;
		PercentTimeApplied = FMath::Clamp(PercentTimeApplied + SecondHitPercent, 0.0, 1.0);
	}

	if (Hit.IsValidBlockingHit())
	{
		if (CanStepUp(Hit))
		{
			if (!StepUp(FVector(0.0, 0.0, -1.0), Delta * (1.0 - PercentTimeApplied), Hit, OutStepDownResult))
			{
				SlideAlongSurface(Delta, 1.0 - PercentTimeApplied, Hit.Normal, Hit);
			}
			else if (!bMaintainHorizontalGroundVelocity)
			{
				// The climb of a step is not speed.
				bJustTeleported = true;
			}
		}
		else
		{
			SlideAlongSurface(Delta, 1.0 - PercentTimeApplied, Hit.Normal, Hit);
		}
	}
}

bool UCharacterMovementComponent::StepUp(const FVector& GravDir, const FVector& Delta, const FHitResult& InHit,
										 FStepDownResult* OutStepDownResult)
{
	if (!CanStepUp(InHit) || MaxStepHeight <= 0.0f || UpdatedComponent == nullptr)
	{
		return false;
	}
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	const FQuat Rotation = GetCapsuleQuat();
	double PawnRadius = 0.0;
	double PawnHalfHeight = 0.0;
	GetCapsuleSize(PawnRadius, PawnHalfHeight);

	// Something against the top of the capsule is no step.
	const double InitialImpactZ = InHit.ImpactPoint.Z;
	if (InitialImpactZ > OldLocation.Z + (PawnHalfHeight - PawnRadius))
	{
		return false;
	}
	if (GravDir.IsZero())
	{
		return false;
	}

	double StepTravelUpHeight = MaxStepHeight;
	double StepTravelDownHeight = StepTravelUpHeight;
	const double StepSideZ = -(InHit.ImpactNormal | GravDir);
	double PawnInitialFloorBaseZ = OldLocation.Z - PawnHalfHeight;
	double PawnFloorPointZ = PawnInitialFloorBaseZ;
	if (IsMovingOnGround() && CurrentFloor.IsWalkableFloor())
	{
		// The capsule floats above its floor; the step height counts from the floor itself.
		const double FloorDist = FMath::Max(0.0, CurrentFloor.GetDistanceToFloor());
		PawnInitialFloorBaseZ -= FloorDist;
		StepTravelUpHeight = FMath::Max(StepTravelUpHeight - FloorDist, 0.0);
		StepTravelDownHeight = MaxStepHeight + MaxFloorDist * 2.0;
		const bool bHitVerticalFace = !IsWithinEdgeTolerance(InHit.Location, InHit.ImpactPoint, PawnRadius);
		if (!CurrentFloor.bLineTrace && !bHitVerticalFace)
		{
			PawnFloorPointZ = CurrentFloor.HitResult.ImpactPoint.Z;
		}
		else
		{
			PawnFloorPointZ -= CurrentFloor.FloorDist;
		}
	}
	// An impact at or below the floor is not something to step onto.
	if (InitialImpactZ <= PawnInitialFloorBaseZ)
	{
		return false;
	}

	// Up, forward, down; any failure puts the capsule back where it was.
	const auto Revert = [this, &OldLocation, &Rotation]()
	{
		UpdatedComponent->SetWorldLocationAndRotation(OldLocation, Rotation, false, nullptr, ETeleportType::None);
		return false;
	};

	FHitResult SweepUpHit;
	MoveUpdatedComponent(-GravDir * StepTravelUpHeight, Rotation, true, &SweepUpHit);
	if (SweepUpHit.bStartPenetrating)
	{
		return Revert();
	}

	FHitResult Hit;
	MoveUpdatedComponent(Delta, Rotation, true, &Hit);
	if (Hit.bBlockingHit)
	{
		if (Hit.bStartPenetrating)
		{
			return Revert();
		}
		const double ForwardHitTime = Hit.Time;
		const double ForwardSlideAmount = SlideAlongSurface(Delta, 1.0 - Hit.Time, Hit.Normal, Hit);
		if (IsFalling())
		{
			return Revert();
		}
		// Neither the step forward nor the slide got anywhere: this is a wall, not a step.
		if (ForwardHitTime == 0.0 && ForwardSlideAmount == 0.0)
		{
			return Revert();
		}
	}

	MoveUpdatedComponent(GravDir * StepTravelDownHeight, Rotation, true, &Hit);
	if (Hit.bStartPenetrating)
	{
		return Revert();
	}

	FStepDownResult StepDownResult;
	if (Hit.IsValidBlockingHit())
	{
		const double DeltaZ = Hit.ImpactPoint.Z - PawnFloorPointZ;
		if (DeltaZ > MaxStepHeight)
		{
			return Revert();
		}
		if (!IsWalkable(Hit))
		{
			// A steep top facing us, or one that leaves us higher than before, is not stood on.
			const bool bNormalTowardsMe = (Delta | Hit.ImpactNormal) < 0.0;
			if (bNormalTowardsMe || Hit.Location.Z > OldLocation.Z)
			{
				return Revert();
			}
		}
		if (!IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, PawnRadius))
		{
			return Revert();
		}
		if (DeltaZ > 0.0 && !CanStepUp(Hit))
		{
			return Revert();
		}
		if (OutStepDownResult != nullptr)
		{
			FindFloor(UpdatedComponent->GetComponentLocation(), StepDownResult.FloorResult, &Hit);
			if (Hit.Location.Z > OldLocation.Z && !StepDownResult.FloorResult.bBlockingHit && StepSideZ < MaxStepSideZ)
			{
				return Revert();
			}
			StepDownResult.bComputedFloor = true;
		}
	}

	if (OutStepDownResult != nullptr)
	{
		*OutStepDownResult = StepDownResult;
	}
	return true;
}

void UCharacterMovementComponent::PhysWalking(double DeltaTime, int32 Iterations)
{
	if (DeltaTime < MinTickTime)
	{
		return;
	}
	if (!HasValidData() || !IsCollisionEnabled())
	{
		Acceleration = FVector::ZeroVector;
		Velocity = FVector::ZeroVector;
		return;
	}

	double RemainingTime = DeltaTime;
	while (RemainingTime >= MinTickTime && Iterations < MaxSimulationIterations && HasValidData())
	{
		++Iterations;
		bJustTeleported = false;
		const double TimeTick = GetSimulationTimeStep(RemainingTime, Iterations);
		RemainingTime -= TimeTick;

		const FVector OldLocation = UpdatedComponent->GetComponentLocation();
		MaintainHorizontalGroundVelocity();
		Acceleration.Z = 0.0;
		CalcVelocity(TimeTick, GroundFriction, BrakingDecelerationWalking);

		const FVector Delta = Velocity * TimeTick;
		const bool bZeroDelta = Delta.IsNearlyZero();
		FStepDownResult StepDownResult;
		if (bZeroDelta)
		{
			RemainingTime = 0.0;
		}
		else
		{
			MoveAlongFloor(Velocity, TimeTick, &StepDownResult);
			if (IsFalling())
			{
				// Something during the move made us fall: it gets the time this move did not use.
				const double DesiredDist = Delta.Size();
				if (DesiredDist > UE_KINDA_SMALL_NUMBER)
				{
					const double ActualDist = (UpdatedComponent->GetComponentLocation() - OldLocation).Size2D();
					RemainingTime += TimeTick * (1.0 - FMath::Min(1.0, ActualDist / DesiredDist));
				}
				StartNewPhysics(RemainingTime, Iterations);
				return;
			}
		}

		if (StepDownResult.bComputedFloor)
		{
			CurrentFloor = StepDownResult.FloorResult;
		}
		else
		{
			FindFloor(UpdatedComponent->GetComponentLocation(), CurrentFloor, nullptr);
		}

		if (CurrentFloor.IsWalkableFloor())
		{
			AdjustFloorHeight();
		}
		else if (CurrentFloor.HitResult.bStartPenetrating && RemainingTime <= 0.0)
		{
			// The floor probe is stuck in the floor: pop out upwards rather than fall through it.
			FHitResult Hit = CurrentFloor.HitResult;
			Hit.TraceEnd = Hit.TraceStart + FVector(0.0, 0.0, MaxFloorDist);
			ResolvePenetration(GetPenetrationAdjustment(Hit), Hit, GetCapsuleQuat());
		}

		if (!CurrentFloor.IsWalkableFloor() && !CurrentFloor.HitResult.bStartPenetrating)
		{
			// Off the floor: fall for the part of the step not walked (all of it when standing), and the rest.
			const double DesiredDist = Delta.Size();
			const double ActualDist = (UpdatedComponent->GetComponentLocation() - OldLocation).Size2D();
			RemainingTime += DesiredDist > UE_KINDA_SMALL_NUMBER
								 ? TimeTick * (1.0 - FMath::Min(1.0, ActualDist / DesiredDist))
								 : TimeTick;
			SetMovementMode(MOVE_Falling);
			StartNewPhysics(RemainingTime, Iterations);
			return;
		}

		if (IsMovingOnGround() && !bJustTeleported && TimeTick >= MinTickTime)
		{
			// What we really covered is our speed: walls and steps take their share.
			Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / TimeTick;
			MaintainHorizontalGroundVelocity();
		}

		if (UpdatedComponent->GetComponentLocation() == OldLocation)
		{
			break;
		}
	}

	if (IsMovingOnGround())
	{
		MaintainHorizontalGroundVelocity();
	}
}
