#include "GameFramework/CharacterMovementComponent.h"

// Falling and jumping: gravity, limited air control, sliding off what is hit, and landing back into walking.

namespace
{
	// The engine's terminal speed of a fall.
	constexpr double TerminalVelocity = 4000.0;
} // namespace

FVector UCharacterMovementComponent::NewFallVelocity(const FVector& InitialVelocity, const FVector& Gravity,
													 double DeltaTime) const
{
	FVector Result = InitialVelocity;
	if (DeltaTime > 0.0)
	{
		Result += Gravity * DeltaTime;
		const FVector GravityDir = Gravity.GetSafeNormal();
		if (!GravityDir.IsZero() && (Result | GravityDir) > TerminalVelocity)
		{
			Result = Result - GravityDir * ((Result | GravityDir) - TerminalVelocity);
		}
	}
	return Result;
}

bool UCharacterMovementComponent::ShouldCheckForValidLandingSpot(const FVector& Delta, const FHitResult& Hit) const
{
	// Falling against a vertical face low on the capsule may really be the edge of a step we can stand on.
	if (Delta.Z < 0.0 && Hit.Normal.Z < UE_KINDA_SMALL_NUMBER)
	{
		double PawnRadius = 0.0;
		double PawnHalfHeight = 0.0;
		GetCapsuleSize(PawnRadius, PawnHalfHeight);
		const double LowerHemisphereZ = Hit.Location.Z - PawnHalfHeight + PawnRadius;
		return Hit.ImpactPoint.Z < LowerHemisphereZ && IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, PawnRadius);
	}
	return false;
}

void UCharacterMovementComponent::PhysFalling(double DeltaTime, int32 Iterations)
{
	if (DeltaTime < MinTickTime || !HasValidData())
	{
		return;
	}

	const FVector FallAcceleration = GetFallingLateralAcceleration();
	double RemainingTime = DeltaTime;
	while (RemainingTime >= MinTickTime && Iterations < MaxSimulationIterations)
	{
		++Iterations;
		bJustTeleported = false;
		const double TimeTick = GetSimulationTimeStep(RemainingTime, Iterations);
		RemainingTime -= TimeTick;
		const FQuat Rotation = GetCapsuleQuat();
		const FVector OldVelocity = Velocity;

		// Air control steers the horizontal part only.
		const FVector SavedAcceleration = Acceleration;
		Acceleration = FallAcceleration;
		Velocity.Z = 0.0;
		CalcVelocity(TimeTick, FallingLateralFriction, BrakingDecelerationFalling);
		Velocity.Z = OldVelocity.Z;
		Acceleration = SavedAcceleration;

		Velocity = NewFallVelocity(Velocity, FVector(0.0, 0.0, GetGravityZ()), TimeTick);
		// The mean of the old and new velocity makes the height of a jump exact for any step length.
		FVector Adjusted = (OldVelocity + Velocity) * (0.5 * TimeTick);

		FHitResult Hit;
		SafeMoveUpdatedComponent(Adjusted, Rotation, true, Hit);
		if (!HasValidData())
		{
			return;
		}
		double SubTimeTickRemaining = TimeTick * (1.0 - Hit.Time);

		if (Hit.bBlockingHit)
		{
			if (IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit))
			{
				RemainingTime += SubTimeTickRemaining;
				ProcessLanded(RemainingTime, Iterations);
				return;
			}

			// Deflect the full step's velocity, so that the slide carries all of gravity's effect.
			Adjusted = Velocity * TimeTick;
			if (!Hit.bStartPenetrating && ShouldCheckForValidLandingSpot(Adjusted, Hit))
			{
				const FVector PawnLocation = UpdatedComponent->GetComponentLocation();
				FFindFloorResult Floor;
				FindFloor(PawnLocation, Floor, nullptr);
				if (Floor.IsWalkableFloor() && IsValidLandingSpot(PawnLocation, Floor.HitResult))
				{
					RemainingTime += SubTimeTickRemaining;
					ProcessLanded(RemainingTime, Iterations);
					return;
				}
			}

			const FVector OldHitNormal = Hit.Normal;
			const FVector OldHitImpactNormal = Hit.ImpactNormal;
			FVector Delta = ComputeSlideVector(Adjusted, 1.0 - Hit.Time, OldHitNormal, Hit);
			if (SubTimeTickRemaining > UE_KINDA_SMALL_NUMBER && !bJustTeleported)
			{
				Velocity = Delta / SubTimeTickRemaining;
			}

			if (SubTimeTickRemaining > UE_KINDA_SMALL_NUMBER && (Delta | Adjusted) > 0.0)
			{
				SafeMoveUpdatedComponent(Delta, Rotation, true, Hit);
				if (Hit.bBlockingHit)
				{
					// A second surface.
					SubTimeTickRemaining *= 1.0 - Hit.Time;
					if (IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit))
					{
						RemainingTime += SubTimeTickRemaining;
						ProcessLanded(RemainingTime, Iterations);
						return;
					}

					TwoWallAdjust(Delta, Hit, OldHitNormal);
					if (SubTimeTickRemaining > UE_KINDA_SMALL_NUMBER && !bJustTeleported)
					{
						Velocity = Delta / SubTimeTickRemaining;
					}

					// Wedged between two slopes neither of which can be stood on.
					const bool bDitch = OldHitImpactNormal.Z > 0.0 && Hit.ImpactNormal.Z > 0.0 &&
										FMath::Abs(Delta.Z) <= UE_KINDA_SMALL_NUMBER &&
										(Hit.ImpactNormal | OldHitImpactNormal) < 0.0;
					SafeMoveUpdatedComponent(Delta, Rotation, true, Hit);
					if (Hit.Time == 0.0)
					{
						// Stuck: try a small step sideways out of the crease.
						FVector SideDelta = (OldHitNormal + Hit.ImpactNormal).GetSafeNormal2D();
						if (SideDelta.IsNearlyZero())
						{
							SideDelta = FVector(OldHitNormal.Y, -OldHitNormal.X, 0.0).GetSafeNormal();
						}
						SafeMoveUpdatedComponent(SideDelta, Rotation, true, Hit);
					}
					if (bDitch || IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit) || Hit.Time == 0.0)
					{
						ProcessLanded(0.0, Iterations);
						return;
					}
				}
			}
		}

		if (Velocity.SizeSquared2D() <= UE_KINDA_SMALL_NUMBER * 10.0)
		{
			Velocity.X = 0.0;
			Velocity.Y = 0.0;
		}
	}
}

void UCharacterMovementComponent::ProcessLanded(double RemainingTime, int32 Iterations)
{
	SetMovementMode(MOVE_Walking);
	StartNewPhysics(RemainingTime, Iterations);
}

bool UCharacterMovementComponent::CanAttemptJump() const
{
	return IsMovingOnGround();
}

bool UCharacterMovementComponent::DoJump()
{
	if (!CanAttemptJump() || JumpZVelocity <= 0.0f)
	{
		return false;
	}
	Velocity.Z = FMath::Max(Velocity.Z, static_cast<double>(JumpZVelocity));
	SetMovementMode(MOVE_Falling);
	return true;
}
