#pragma once

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/SceneComponent.h"
#include "Engine/HitResult.h"
#include "GameFramework/PawnMovementComponent.h"

class ACharacter;
class UPrimitiveComponent;

// What the floor probe found under the capsule. FloorDist is the gap between the capsule's bottom and the floor
// (negative when the capsule is sunk in it); with bLineTrace the floor came from a trace down the capsule's axis
// and LineDist is that trace's gap.
struct FFindFloorResult
{
	bool bBlockingHit = false;
	bool bWalkableFloor = false;
	bool bLineTrace = false;
	double FloorDist = 0.0;
	double LineDist = 0.0;
	FHitResult HitResult;

	bool IsWalkableFloor() const { return bBlockingHit && bWalkableFloor; }
	double GetDistanceToFloor() const { return bLineTrace ? LineDist : FloorDist; }
	void Clear() { *this = FFindFloorResult(); }
	void SetFromSweep(const FHitResult& InHit, double InSweepFloorDist, bool bIsWalkableFloor);
	void SetFromLineTrace(const FHitResult& InHit, double InSweepFloorDist, double InLineDist, bool bIsWalkableFloor);
};

// The floor a step-up already found, so that walking need not look again.
struct FStepDownResult
{
	bool bComputedFloor = false;
	FFindFloorResult FloorResult;
};

// Walking, falling and jumping for a character's capsule, in the engine's manner.
//
// Each tick (before the owner's) consumes the pawn's movement input, clamped to length 1, as an acceleration
// of up to MaxAcceleration, handles a pending jump, then simulates the frame in steps of at most
// MaxSimulationTimeStep. Walking keeps the capsule MinFloorDist..MaxFloorDist above a floor whose normal z is
// at least the walkable floor z, steps up onto obstacles up to MaxStepHeight (never onto components with
// CanCharacterStepUpOn = ECB_No), follows the floor down by up to MaxStepHeight and slides along walls; where the
// floor ends it falls under gravity with AirControl, and lands back into walking. The settings have the engine's
// defaults; Velocity may be written by the game between ticks and is used as it stands.
class UCharacterMovementComponent : public UPawnMovementComponent
{
	DECLARE_CLASS_BODY(UCharacterMovementComponent, UPawnMovementComponent)

public:
	explicit UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	float MaxWalkSpeed = 600.0f;
	float MaxAcceleration = 2048.0f;
	float BrakingDecelerationWalking = 2048.0f;
	float BrakingDecelerationFalling = 0.0f;
	float GroundFriction = 8.0f;
	float BrakingFrictionFactor = 2.0f;
	float BrakingFriction = 0.0f;
	bool bUseSeparateBrakingFriction = false;
	float FallingLateralFriction = 0.0f;
	float JumpZVelocity = 420.0f;
	float AirControl = 0.05f;
	float AirControlBoostMultiplier = 2.0f;
	float AirControlBoostVelocityThreshold = 25.0f;
	float GravityScale = 1.0f;
	float MaxStepHeight = 45.0f;
	bool bOrientRotationToMovement = false;
	bool bUseControllerDesiredRotation = false;
	FRotator RotationRate = FRotator(0.0, 360.0, 0.0);
	// On ramps the horizontal speed is kept (the capsule moves faster along the slope).
	bool bMaintainHorizontalGroundVelocity = true;
	// Long frames are simulated in steps of at most this many seconds, so that nothing is passed through.
	float MaxSimulationTimeStep = 0.05f;
	// Steps per tick; only a frame longer than this many steps gets longer steps (the sweeps still hold).
	int32 MaxSimulationIterations = 200;

	// The floor found by the last floor check.
	FFindFloorResult CurrentFloor;

	TEnumAsByte<EMovementMode> MovementMode = MOVE_Walking;
	// Changing to walking finds the floor at once (a capsule put just above a floor is standing from then on);
	// changing to falling keeps the velocity. Modes other than walking and falling do not move the capsule.
	virtual void SetMovementMode(EMovementMode NewMovementMode);
	bool IsMovingOnGround() const { return MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking; }
	bool IsFalling() const { return MovementMode == MOVE_Falling; }

	// The acceleration of the last tick's input (cm/s²).
	FVector GetCurrentAcceleration() const { return Acceleration; }
	float GetMaxSpeed() const override;
	virtual float GetMaxAcceleration() const { return MaxAcceleration; }
	float GetGravityZ() const;

	// Floors whose normal z is at least this (0.71, about 44.8 degrees) can be stood on.
	float GetWalkableFloorZ() const { return WalkableFloorZ; }
	void SetWalkableFloorZ(float InWalkableFloorZ);
	bool IsWalkable(const FHitResult& Hit) const;

	// Probes the floor under a capsule at CapsuleLocation: down by the step height while walking.
	void FindFloor(const FVector& CapsuleLocation, FFindFloorResult& OutFloor,
				   const FHitResult* DownwardSweepResult = nullptr) const;

	// Jumps now if the capsule is on the ground; the tick does this for a character's Jump while it has jumps
	// left (JumpMaxCount, given back on landing).
	bool DoJump();
	bool CanAttemptJump() const;

	ACharacter* GetCharacterOwner() const { return CharacterOwner; }

	// The gap a walking capsule keeps above its floor (cm).
	static constexpr double MinFloorDist = 1.9;
	static constexpr double MaxFloorDist = 2.4;
	static constexpr double MinTickTime = 1.e-6;

protected:
	void OnRegister() override;

	// One frame of movement from the current mode, velocity and acceleration.
	void PerformMovement(double DeltaTime);
	void StartNewPhysics(double DeltaTime, int32 Iterations);
	double GetSimulationTimeStep(double RemainingTime, int32 Iterations) const;
	void PhysWalking(double DeltaTime, int32 Iterations);
	void PhysFalling(double DeltaTime, int32 Iterations);
	void PhysicsRotation(double DeltaTime);
	void ProcessLanded(double RemainingTime, int32 Iterations);

	// Speed.
	void CalcVelocity(double DeltaTime, double Friction, double BrakingDeceleration);
	void ApplyVelocityBraking(double DeltaTime, double Friction, double BrakingDeceleration);
	bool IsExceedingMaxSpeed(double MaxSpeed) const;
	FVector ScaleInputAcceleration(const FVector& InputVector) const;
	FVector GetFallingLateralAcceleration() const;
	FVector NewFallVelocity(const FVector& InitialVelocity, const FVector& Gravity, double DeltaTime) const;
	void MaintainHorizontalGroundVelocity();

	// Walking.
	void MoveAlongFloor(const FVector& InVelocity, double DeltaSeconds, FStepDownResult* OutStepDownResult);
	FVector ComputeGroundMovementDelta(const FVector& Delta, const FHitResult& RampHit, bool bHitFromLineTrace) const;
	bool CanStepUp(const FHitResult& Hit) const;
	bool StepUp(const FVector& GravDir, const FVector& Delta, const FHitResult& InHit,
				FStepDownResult* OutStepDownResult);
	void AdjustFloorHeight();

	// Floor.
	void ComputeFloorDist(const FVector& CapsuleLocation, double LineDistance, double SweepDistance,
						  FFindFloorResult& OutFloor, const FHitResult* DownwardSweepResult) const;
	bool IsWithinEdgeTolerance(const FVector& CapsuleLocation, const FVector& ImpactPoint, double CapsuleRadius) const;
	bool IsValidLandingSpot(const FVector& CapsuleLocation, const FHitResult& Hit) const;
	bool ShouldCheckForValidLandingSpot(const FVector& Delta, const FHitResult& Hit) const;

	// Moving the capsule.
	bool MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit);
	bool SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit);
	FVector GetPenetrationAdjustment(const FHitResult& Hit) const;
	bool ResolvePenetration(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation);
	FVector ComputeSlideVector(const FVector& Delta, double Time, const FVector& Normal, const FHitResult& Hit) const;
	double SlideAlongSurface(const FVector& Delta, double Time, const FVector& InNormal, FHitResult& Hit);
	void TwoWallAdjust(FVector& InOutDelta, const FHitResult& Hit, const FVector& OldHitNormal) const;

	// Queries with the capsule's channel and responses, ignoring the owner.
	bool HasValidData() const;
	bool IsCollisionEnabled() const;
	void GetCapsuleSize(double& OutRadius, double& OutHalfHeight) const;
	FQuat GetCapsuleQuat() const;
	FCollisionShape GetCapsuleShape(double RadiusShrink = 0.0, double HalfHeightShrink = 0.0) const;
	ECollisionChannel GetCollisionChannel() const;
	FCollisionResponseParams GetCollisionResponseParams() const;
	bool SweepCapsule(FHitResult& OutHit, const FVector& Start, const FVector& End, const FCollisionShape& Shape,
					  const UPrimitiveComponent* AlsoIgnored = nullptr) const;
	bool OverlapsBlocking(const FVector& Location, const FCollisionShape& Shape) const;
	bool LineTraceDown(FHitResult& OutHit, const FVector& Start, const FVector& End) const;

	FVector Acceleration = FVector::ZeroVector;
	// How far the input stick is pushed (0 to 1): the share of the speed limit the input asks for.
	double AnalogInputModifier = 0.0;
	// Set when a move should not be taken as speed (a push out of an overlap).
	bool bJustTeleported = false;
	// Where the last tick left the capsule; a capsule moved by anything else has its floor found again.
	FVector LastUpdateLocation = FVector::ZeroVector;
	bool bHasLastUpdateLocation = false;

private:
	ACharacter* CharacterOwner = nullptr;
	UPrimitiveComponent* UpdatedPrimitive = nullptr;
	float WalkableFloorZ = 0.71f;
};
