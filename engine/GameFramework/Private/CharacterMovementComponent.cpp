/*
 * Moves a character's capsule each tick and keeps the mode, velocity and current floor that the
 * movement steps share. The tick turns the pending input into acceleration, starts a requested
 * jump, runs the physics of the current mode and then turns the capsule. SetMovementMode is where
 * modes change, and it finds the floor on entering a walking mode. A landing passes its unused
 * time back through StartNewPhysics, so a single tick can both fall and walk.
 */
#include "GameFramework/CharacterMovementComponent.h"

#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"

IMPLEMENT_CLASS(UCharacterMovementComponent, TEXT("/Script/Engine"), TEXT("CharacterMovementComponent")) {}

DEFINE_LOG_CATEGORY_STATIC(LogCharacterMovement, Log, All);

namespace
{
	// The engine's world gravity (cm/s²).
	constexpr double DefaultGravityZ = -980.0;

	// Turns Current towards Desired (degrees) by at most DeltaRate, the shorter way round.
	double FixedTurn(double Current, double Desired, double DeltaRate)
	{
		if (DeltaRate == 0.0)
		{
			return Current;
		}
		// Normalising picks the shorter way: from 170 to -170 the difference is 20, not -340, so a
		// DeltaRate of 15 gives 185, returned as -175.
		const double Difference = FRotator::NormalizeAxis(Desired - Current);
		if (FMath::Abs(Difference) <= DeltaRate)
		{
			return FRotator::NormalizeAxis(Desired);
		}
		return FRotator::NormalizeAxis(Current + FMath::Sign(Difference) * DeltaRate);
	}
} // namespace

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCharacterMovementComponent::OnRegister()
{
	Super::OnRegister();
	CharacterOwner = Cast<ACharacter>(GetOwner());
	// Forgetting the last location makes the first walking tick look for its floor.
	bHasLastUpdateLocation = false;
}

bool UCharacterMovementComponent::HasValidData() const
{
	// Floor checks take their radius and half height from the capsule, so another kind of
	// component does not count as valid.
	return Cast<UCapsuleComponent>(UpdatedComponent) != nullptr && !IsBeingDestroyed() && GetWorld() != nullptr;
}

bool UCharacterMovementComponent::IsCollisionEnabled() const
{
	const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(UpdatedComponent);
	return Primitive != nullptr && Primitive->IsQueryCollisionEnabled();
}

void UCharacterMovementComponent::GetCapsuleSize(double& OutRadius, double& OutHalfHeight) const
{
	const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(UpdatedComponent);
	OutRadius = Capsule != nullptr ? Capsule->GetScaledCapsuleRadius() : 0.0;
	OutHalfHeight = Capsule != nullptr ? Capsule->GetScaledCapsuleHalfHeight() : 0.0;
}

FQuat UCharacterMovementComponent::GetCapsuleQuat() const
{
	return UpdatedComponent != nullptr ? UpdatedComponent->GetComponentQuat() : FQuat::Identity;
}

ECollisionChannel UCharacterMovementComponent::GetCollisionChannel() const
{
	const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(UpdatedComponent);
	return Primitive != nullptr ? Primitive->GetCollisionObjectType() : ECC_Pawn;
}

FCollisionResponseParams UCharacterMovementComponent::GetCollisionResponseParams() const
{
	const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(UpdatedComponent);
	return Primitive != nullptr ? FCollisionResponseParams(Primitive->GetCollisionResponseToChannels())
								: FCollisionResponseParams();
}

float UCharacterMovementComponent::GetMaxSpeed() const
{
	switch (MovementMode)
	{
		case MOVE_Walking:
		case MOVE_NavWalking:
		case MOVE_Falling:
			return MaxWalkSpeed;
		default:
			return 0.0f;
	}
}

float UCharacterMovementComponent::GetGravityZ() const
{
	return static_cast<float>(DefaultGravityZ * GravityScale);
}

void UCharacterMovementComponent::MaintainHorizontalGroundVelocity()
{
	if (Velocity.Z != 0.0)
	{
		if (bMaintainHorizontalGroundVelocity)
		{
			Velocity.Z = 0.0;
		}
		else
		{
			// Keeps the full speed but lays it flat: (300, 0, 400) becomes (500, 0, 0), where the
			// branch above would leave (300, 0, 0).
			Velocity = Velocity.GetSafeNormal2D() * Velocity.Size();
		}
	}
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode)
{
	if (MovementMode == NewMovementMode)
	{
		return;
	}
	// Set before the floor search, because FindFloor looks further down when IsMovingOnGround is
	// true.
	MovementMode = NewMovementMode;

	if (IsMovingOnGround())
	{
		// Walking is horizontal and needs its floor from the first moment on.
		Velocity.Z = 0.0;
		if (HasValidData())
		{
			FindFloor(UpdatedComponent->GetComponentLocation(), CurrentFloor);
			AdjustFloorHeight();
			// Recorded after the height adjustment, so that the next tick does not take that small
			// move for a teleport.
			LastUpdateLocation = UpdatedComponent->GetComponentLocation();
			bHasLastUpdateLocation = true;
		}
	}
	else
	{
		CurrentFloor.Clear();
		// Falling keeps its velocity; DoJump relies on this, as it sets the upward speed before it
		// changes the mode.
		if (MovementMode == MOVE_None)
		{
			Velocity = FVector::ZeroVector;
		}
	}

	// Touching down gives the character its jumps back.
	if (CharacterOwner != nullptr && !IsFalling())
	{
		CharacterOwner->JumpCurrentCount = 0;
	}
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
												FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	// The input of the frame is used up even by a tick that cannot move.
	const FVector InputVector = ConsumeInputVector();
	if (!HasValidData())
	{
		return;
	}
	const bool bBadInput = InputVector.ContainsNaN();
	if (bBadInput)
	{
		UE_LOG(LogCharacterMovement, Warning, TEXT("%s of %s: movement input is not a number; ignored."), *GetName(),
			   *GetOwner()->GetName());
	}
	Acceleration = bBadInput ? FVector::ZeroVector : ScaleInputAcceleration(InputVector);
	// Half input gives 0.5; a diagonal of (1, 1, 0) has length 1.41 and is capped at 1.
	AnalogInputModifier = bBadInput ? 0.0 : FMath::Min(InputVector.Size(), 1.0);
	if (Velocity.ContainsNaN())
	{
		UE_LOG(LogCharacterMovement, Warning, TEXT("%s of %s: velocity is not a number; the capsule is stopped."),
			   *GetName(), *GetOwner()->GetName());
		Velocity = FVector::ZeroVector;
	}
	// The finite check is needed as well, since a NaN would pass the comparison with zero.
	if (!FMath::IsFinite(DeltaTime) || DeltaTime <= 0.0f)
	{
		return;
	}

	const FVector Location = UpdatedComponent->GetComponentLocation();
	if (IsMovingOnGround() && (!bHasLastUpdateLocation || Location != LastUpdateLocation))
	{
		// Placed by something else since the last tick (a teleport): the old floor no longer applies.
		FindFloor(Location, CurrentFloor);
	}

	if (CharacterOwner != nullptr && CharacterOwner->bPressedJump)
	{
		// The count rises only when DoJump succeeds, which needs ground underfoot. A press made in
		// the air therefore stays pending and can still jump after landing, if it is held and its
		// hold time has not run out.
		if (CharacterOwner->JumpCurrentCount < CharacterOwner->JumpMaxCount && DoJump())
		{
			++CharacterOwner->JumpCurrentCount;
		}
	}

	PerformMovement(DeltaTime);

	if (CharacterOwner != nullptr && CharacterOwner->bPressedJump)
	{
		// Holding the key longer than the hold time asks for nothing more.
		CharacterOwner->JumpKeyHoldTime += DeltaTime;
		// Tested after the jump attempt, so even a JumpMaxHoldTime of 0 allows one attempt before
		// the press is dropped.
		if (CharacterOwner->JumpKeyHoldTime >= CharacterOwner->JumpMaxHoldTime)
		{
			CharacterOwner->bPressedJump = false;
		}
	}

	LastUpdateLocation = UpdatedComponent->GetComponentLocation();
	bHasLastUpdateLocation = true;
}

void UCharacterMovementComponent::PerformMovement(double DeltaTime)
{
	if (MovementMode == MOVE_None)
	{
		return;
	}
	StartNewPhysics(DeltaTime, 0);
	if (HasValidData())
	{
		PhysicsRotation(DeltaTime);
	}
}

void UCharacterMovementComponent::StartNewPhysics(double DeltaTime, int32 Iterations)
{
	// Landing calls this again with the iterations already used, so falling and the walking after
	// it share one limit per tick and cannot call each other endlessly.
	if (DeltaTime < MinTickTime || Iterations >= MaxSimulationIterations || !HasValidData())
	{
		return;
	}
	switch (MovementMode)
	{
		case MOVE_Walking:
		case MOVE_NavWalking:
			PhysWalking(DeltaTime, Iterations);
			break;
		case MOVE_Falling:
			PhysFalling(DeltaTime, Iterations);
			break;
		default:
			break;
	}
}

// With a largest step of 0.05, a remaining 0.06 is split into 0.03 and 0.03, while 0.2 starts with
// 0.05. PhysFalling counts the iteration before it asks, so its last permitted step takes all the
// time left, however long.
double UCharacterMovementComponent::GetSimulationTimeStep(double RemainingTime, int32 Iterations) const
{
	const double MaxStep = FMath::Max(static_cast<double>(MaxSimulationTimeStep), 1.e-3);
	if (RemainingTime > MaxStep && Iterations < MaxSimulationIterations)
	{
		// Two even halves rather than a full step and a sliver.
		RemainingTime = FMath::Min(MaxStep, RemainingTime * 0.5);
	}
	return FMath::Max(MinTickTime, RemainingTime);
}

void UCharacterMovementComponent::PhysicsRotation(double DeltaTime)
{
	if (!bOrientRotationToMovement && !bUseControllerDesiredRotation)
	{
		return;
	}
	const FRotator CurrentRotation = UpdatedComponent->GetComponentRotation().GetNormalized();
	FRotator DesiredRotation = CurrentRotation;
	if (bOrientRotationToMovement)
	{
		// With no input the capsule keeps facing where it faced.
		if (Acceleration.SizeSquared() < UE_KINDA_SMALL_NUMBER)
		{
			return;
		}
		// The capsule turns towards the input, not the velocity. PhysFalling puts Acceleration
		// back after its air control, so this also holds in the air.
		DesiredRotation = Acceleration.GetSafeNormal().Rotation();
	}
	else
	{
		const APawn* Pawn = GetPawnOwner();
		if (Pawn == nullptr || Pawn->GetController() == nullptr)
		{
			return;
		}
		DesiredRotation = Pawn->GetControlRotation();
	}

	// A walking or falling character stays upright.
	DesiredRotation.Pitch = 0.0;
	DesiredRotation.Roll = 0.0;
	DesiredRotation = DesiredRotation.GetNormalized();
	if (CurrentRotation.Equals(DesiredRotation, 1.e-3))
	{
		return;
	}
	// RotationRate is in degrees per second, so the turn takes equally long at any frame rate: a
	// yaw rate of 360 allows 6 degrees in a tick of 1/60 second.
	const FRotator DeltaRotation = RotationRate * DeltaTime;
	const FRotator NewRotation(FixedTurn(CurrentRotation.Pitch, DesiredRotation.Pitch, DeltaRotation.Pitch),
							   FixedTurn(CurrentRotation.Yaw, DesiredRotation.Yaw, DeltaRotation.Yaw),
							   FixedTurn(CurrentRotation.Roll, DesiredRotation.Roll, DeltaRotation.Roll));
	// A turn on the spot: the zero offset leaves the location alone, so the tick's teleport check
	// is not set off.
	MoveUpdatedComponent(FVector::ZeroVector, NewRotation.Quaternion(), false, nullptr);
}
