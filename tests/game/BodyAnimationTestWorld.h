#pragma once

#include "Components/StaticMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "student/CampusStudent.h"

#include "StudentTestWorld.h"

#include <gtest/gtest.h>
#include <string>

// The student on the bare test floor with its 13 parts built, posed one body step at a time.
struct FBodyTestWorld : FStudentTestWorld
{
	FBodyTestWorld() { BeginPlay(); }

	UStaticMeshComponent* Part(int32 Index) const { return Student->GetParts()[Index]; }
	void SetVelocity(const FVector& Velocity) const { Student->GetCharacterMovement()->Velocity = Velocity; }

	// One body step that leaves the gait at full weight and at Phase, moving at Velocity (world space). Stride is
	// the one the horizontal speed walks with.
	void PoseWalking(const FVector& Velocity, double Stride, double Phase) const
	{
		constexpr float DeltaTime = 0.0001f;
		SetVelocity(Velocity);
		Student->GaitWeight = 1.0f;
		Student->GaitPhase = static_cast<float>(Phase - DeltaTime * Velocity.Size2D() / Stride);
		Student->AnimateBody(DeltaTime);
	}

	// The far end of a limb's lower segment, which hangs down its local -Z, in the body's frame.
	FVector LimbEnd(int32 LowerPart, double Length) const
	{
		return Part(LowerPart)->GetRelativeTransform().TransformPosition(FVector(0.0, 0.0, -Length));
	}
};

inline void ExpectNearVector(const FVector& Actual, const FVector& Expected, double Tolerance, const std::string& What)
{
	EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << What;
	EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << What;
	EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance) << What;
}

inline void ExpectNearRotator(const FRotator& Actual, const FRotator& Expected, double Tolerance,
							  const std::string& What)
{
	EXPECT_NEAR(FRotator::NormalizeAxis(Actual.Pitch - Expected.Pitch), 0.0, Tolerance) << "pitch, " << What;
	EXPECT_NEAR(FRotator::NormalizeAxis(Actual.Yaw - Expected.Yaw), 0.0, Tolerance) << "yaw, " << What;
	EXPECT_NEAR(FRotator::NormalizeAxis(Actual.Roll - Expected.Roll), 0.0, Tolerance) << "roll, " << What;
}

// A limb aimed from Root at Target ends on that line: at the target when it reaches, else as far as it reaches.
inline void ExpectReachedToward(const FVector& End, const FVector& Root, const FVector& Target, double MaxReach,
								const std::string& What)
{
	const FVector Line = Target - Root;
	ExpectNearVector(End, Root + Line.GetSafeNormal() * FMath::Min(Line.Size(), MaxReach), 1e-3, What);
}
