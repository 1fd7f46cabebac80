#include "GameFramework/CharacterMovementComponent.h"

// The walking speed model: friction turns the velocity towards the input, the input accelerates it up to the speed
// limit, and without input friction and a constant deceleration brake it to a stop without ever reversing it.

namespace
{
	// Below this speed braking stops the capsule outright instead of creeping.
	constexpr double BrakeToStopVelocity = 10.0;
	// Braking is integrated in slices of at most this length so that long frames brake like short ones.
	constexpr double BrakingSubStepTime = 1.0 / 33.0;
	// A velocity within this share over the limit still counts as at the limit.
	constexpr double OverVelocityPercent = 1.01;
} // namespace

bool UCharacterMovementComponent::IsExceedingMaxSpeed(double MaxSpeed) const
{
	MaxSpeed = FMath::Max(0.0, MaxSpeed);
	return Velocity.SizeSquared() > FMath::Square(MaxSpeed) * OverVelocityPercent;
}

void UCharacterMovementComponent::CalcVelocity(double DeltaTime, double Friction, double BrakingDeceleration)
{
	if (DeltaTime < MinTickTime)
	{
		return;
	}
	Friction = FMath::Max(0.0, Friction);
	const double MaxSpeed = GetMaxSpeed();
	const double MaxInputSpeed = MaxSpeed * AnalogInputModifier;
	const bool bZeroAcceleration = Acceleration.IsZero();
	const bool bVelocityOverMax = IsExceedingMaxSpeed(MaxSpeed);

	if (bZeroAcceleration || bVelocityOverMax)
	{
		const FVector OldVelocity = Velocity;
		const double BrakingFrictionToUse = bUseSeparateBrakingFriction ? BrakingFriction : Friction;
		ApplyVelocityBraking(DeltaTime, BrakingFrictionToUse, BrakingDeceleration);
		// Braking from above the limit while still pushing forward ends at the limit, not below it.
		if (bVelocityOverMax && Velocity.SizeSquared() < FMath::Square(MaxSpeed) && (Acceleration | OldVelocity) > 0.0)
		{
			Velocity = OldVelocity.GetSafeNormal() * MaxSpeed;
		}
	}
	else
	{
		// Friction swings the velocity round to the input direction, keeping its size.
		const FVector AccelDir = Acceleration.GetSafeNormal();
		const double Speed = Velocity.Size();
		Velocity = Velocity - (Velocity - AccelDir * Speed) * FMath::Min(DeltaTime * Friction, 1.0);
	}

	if (!bZeroAcceleration)
	{
		const double SpeedLimit = IsExceedingMaxSpeed(MaxInputSpeed) ? Velocity.Size() : MaxInputSpeed;
		Velocity += Acceleration * DeltaTime;
		Velocity = Velocity.GetClampedToMaxSize(SpeedLimit);
	}
}

void UCharacterMovementComponent::ApplyVelocityBraking(double DeltaTime, double Friction, double BrakingDeceleration)
{
	if (Velocity.IsZero() || DeltaTime < MinTickTime)
	{
		return;
	}
	const double FrictionFactor = FMath::Max(0.0, static_cast<double>(BrakingFrictionFactor));
	Friction = FMath::Max(0.0, Friction * FrictionFactor);
	BrakingDeceleration = FMath::Max(0.0, BrakingDeceleration);
	const bool bZeroFriction = Friction == 0.0;
	const bool bZeroBraking = BrakingDeceleration == 0.0;
	if (bZeroFriction && bZeroBraking)
	{
		return;
	}

	const FVector OldVelocity = Velocity;
	const FVector ReverseAccel = bZeroBraking ? FVector::ZeroVector : Velocity.GetSafeNormal() * -BrakingDeceleration;
	double RemainingTime = DeltaTime;
	while (RemainingTime >= MinTickTime)
	{
		const double Slice = (RemainingTime > BrakingSubStepTime && !bZeroFriction)
								 ? FMath::Min(BrakingSubStepTime, RemainingTime * 0.5)
								 : RemainingTime;
		RemainingTime -= Slice;
		Velocity = Velocity + (Velocity * -Friction + ReverseAccel) * Slice;
		// Braking never turns the capsule round.
		if ((Velocity | OldVelocity) <= 0.0)
		{
			Velocity = FVector::ZeroVector;
			return;
		}
	}

	const double SpeedSquared = Velocity.SizeSquared();
	if (SpeedSquared <= UE_KINDA_SMALL_NUMBER || (!bZeroBraking && SpeedSquared <= FMath::Square(BrakeToStopVelocity)))
	{
		Velocity = FVector::ZeroVector;
	}
}

FVector UCharacterMovementComponent::ScaleInputAcceleration(const FVector& InputVector) const
{
	return InputVector.GetClampedToMaxSize(1.0) * GetMaxAcceleration();
}

FVector UCharacterMovementComponent::GetFallingLateralAcceleration() const
{
	const FVector Lateral(Acceleration.X, Acceleration.Y, 0.0);
	if (Lateral.SizeSquared2D() <= 0.0)
	{
		return FVector::ZeroVector;
	}
	double TickAirControl = AirControl;
	// A nearly vertical fall gets more control, so that a standing jump can still be steered.
	if (TickAirControl != 0.0 &&
		Velocity.SizeSquared2D() < FMath::Square(static_cast<double>(AirControlBoostVelocityThreshold)))
	{
		TickAirControl = FMath::Min(1.0, AirControlBoostMultiplier * TickAirControl);
	}
	return Lateral * TickAirControl;
}
