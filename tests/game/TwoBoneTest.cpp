#include "Components/StaticMeshComponent.h"
#include "student/CampusTwoBone.h"

#include <gtest/gtest.h>

namespace
{
	constexpr double Near = 1e-6;

	void ExpectNear(const FVector& Actual, const FVector& Expected, const char* What, const char* Case)
	{
		EXPECT_NEAR(Actual.X, Expected.X, Near) << What << ", " << Case;
		EXPECT_NEAR(Actual.Y, Expected.Y, Near) << What << ", " << Case;
		EXPECT_NEAR(Actual.Z, Expected.Z, Near) << What << ", " << Case;
	}

	// Where a segment's far end lies: the part hangs down its local -Z from its pivot.
	FVector SegmentEnd(const UStaticMeshComponent* Part, double Length)
	{
		return Part->GetRelativeTransform().TransformPosition(FVector(0.0, 0.0, -Length));
	}

	FVector SegmentDirection(const UStaticMeshComponent* Part)
	{
		return Part->GetRelativeRotation().RotateVector(FVector(0.0, 0.0, -1.0));
	}
} // namespace

TEST(TwoBone, LimbReachesAlongTheLineAndBendsTowardThePole)
{
	const FVector Shoulder(3.25, -31.7, 124.1);
	struct FCase
	{
		const char* Name;
		double UpperLength;
		double LowerLength;
		FVector Target;
		FVector Pole;
		// How far from the root the end should land.
		double Reach;
	};
	const FVector Slanted = FVector(0.6, 0.0, -0.8);
	const FCase Cases[] = {
		{"arm in reach straight down", 28.4, 31.0, Shoulder + FVector(0.0, 0.0, -45.0), FVector(1.0, 0.0, 0.0), 45.0},
		// The pole need be neither unit nor square to the limb: only its square part counts.
		{"leg in reach with a long slanted pole", 38.5, 38.5, Shoulder + FVector(10.0, 5.0, -60.0),
		 FVector(7.0, 0.0, -3.0), FVector(10.0, 5.0, -60.0).Size()},
		{"arm 100 cm away is clamped short of straight", 28.4, 31.0, Shoulder + Slanted * 100.0,
		 FVector(-1.0, 0.5, 0.0), 59.385},
		{"elbow bends backward with the pole behind", 28.4, 31.0, Shoulder + FVector(0.0, 0.0, -40.0),
		 FVector(-1.0, 0.0, 0.0), 40.0},
		// Folded as far as it goes, the knee stands out along the pole. (Kept off the x axis and off straight up,
		// where the engine's rotator and shortest-arc snaps would blur the last digits.)
		{"leg target 0.01 cm from the hip", 38.5, 38.5, Shoulder + FVector(0.01, 0.0, 0.0), FVector(0.0, -1.0, -1.0),
		 0.03},
		{"arm target closer than the fold allows", 28.4, 31.0, Shoulder + FVector(0.0, 1.0, 0.0),
		 FVector(0.0, 0.0, -1.0), 2.63},
	};
	for (const FCase& Case : Cases)
	{
		UStaticMeshComponent* Upper = NewObject<UStaticMeshComponent>();
		UStaticMeshComponent* Lower = NewObject<UStaticMeshComponent>();
		const FVector End =
			SolveTwoBone(Upper, Lower, Shoulder, Case.Target, Case.Pole, Case.UpperLength, Case.LowerLength);

		const FVector Along = (Case.Target - Shoulder).GetSafeNormal();
		ExpectNear(End, Shoulder + Along * Case.Reach, "end", Case.Name);
		// Both segments keep their lengths and meet at the middle joint.
		ExpectNear(Upper->GetRelativeLocation(), Shoulder, "upper pivot", Case.Name);
		ExpectNear(SegmentEnd(Upper, Case.UpperLength), Lower->GetRelativeLocation(), "middle joint", Case.Name);
		ExpectNear(SegmentEnd(Lower, Case.LowerLength), End, "lower end", Case.Name);
		// The joint stands off the line on the side the pole points to, square to the line.
		const FVector Joint = Lower->GetRelativeLocation() - Shoulder;
		const FVector BendSide = (Case.Pole - Along * (Case.Pole | Along)).GetSafeNormal();
		EXPECT_GT((Joint - Along * (Joint | Along)).GetSafeNormal() | BendSide, 1.0 - Near) << Case.Name;
	}
}

TEST(TwoBone, DegenerateInputsStillPlaceBothParts)
{
	const FVector Hip(0.0, 11.1, 85.85);
	struct FCase
	{
		const char* Name;
		FVector Target;
		FVector Pole;
		FVector End;
		FVector Joint;
		FVector UpperDirection;
		FVector LowerDirection;
	};
	const double Folded = std::sqrt(38.5 * 38.5 - 0.015 * 0.015);
	const FCase Cases[] = {
		// With no line to bend about, the thigh points along the pole and the shin back to the hip.
		{"target on the root", Hip, FVector(0.0, 0.0, 2.0), Hip, Hip + FVector(0.0, 0.0, Folded),
		 FVector(0.0, 0.0, 1.0), FVector(0.0, 0.0, -1.0)},
		// A pole along the limb leaves the knee on the line, halfway for equal segments.
		{"pole parallel to the limb", Hip + FVector(50.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0),
		 Hip + FVector(50.0, 0.0, 0.0), Hip + FVector(25.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0)},
		{"zero pole", Hip + FVector(0.0, 0.0, -60.0), FVector(0.0, 0.0, 0.0), Hip + FVector(0.0, 0.0, -60.0),
		 Hip + FVector(0.0, 0.0, -30.0), FVector(0.0, 0.0, -1.0), FVector(0.0, 0.0, -1.0)},
	};
	for (const FCase& Case : Cases)
	{
		UStaticMeshComponent* Thigh = NewObject<UStaticMeshComponent>();
		UStaticMeshComponent* Shin = NewObject<UStaticMeshComponent>();
		const FVector End = SolveTwoBone(Thigh, Shin, Hip, Case.Target, Case.Pole, 38.5, 38.5);
		ExpectNear(End, Case.End, "end", Case.Name);
		ExpectNear(Thigh->GetRelativeLocation(), Hip, "hip", Case.Name);
		ExpectNear(Shin->GetRelativeLocation(), Case.Joint, "knee", Case.Name);
		ExpectNear(SegmentDirection(Thigh), Case.UpperDirection, "thigh direction", Case.Name);
		ExpectNear(SegmentDirection(Shin), Case.LowerDirection, "shin direction", Case.Name);
	}
}
