/*
 * Pins the numeric conventions of the math types: how angles fold, which way halves round, where
 * each axis turns, in what order rotations compose, and how colours pass between 8-bit sRGB and
 * linear floats. Rotators, quaternions and transforms are checked against one another, so a change
 * of convention in one of them shows as a mismatch. Results that must be exact are compared with
 * EXPECT_EQ; those that go through trigonometry get a tolerance. Angles are in degrees throughout,
 * except where std::cos and std::sin are called.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

TEST(CoreMath, Placeholder)
{
	EXPECT_EQ(FRotator::NormalizeAxis(-278.0), 82.0);
}

namespace
{
	// A failure is reported at the line inside this helper, so the printed pair is what tells one
	// case from another.
	void ExpectVector(const FVector& Got, const FVector& Expected, double Tolerance = 1e-9)
	{
		EXPECT_TRUE(Got.Equals(Expected, Tolerance))
			<< Got.ToString().ToUtf8() << " vs " << Expected.ToString().ToUtf8();
	}

	void ExpectRotator(const FRotator& Got, const FRotator& Expected, double Tolerance = 1e-6)
	{
		EXPECT_TRUE(Got.Equals(Expected, Tolerance))
			<< Got.ToString().ToUtf8() << " vs " << Expected.ToString().ToUtf8();
	}
} // namespace

TEST(CoreMath, NormalizeAxisFoldsIntoHalfOpenRange)
{
	// The range excludes -180 and includes 180, so both -180 and -540 come out as 180. Otherwise
	// whole turns are added or removed: -278 + 360 = 82, 180.5 - 360 = -179.5, 725 - 720 = 5.
	const std::pair<double, double> Cases[] = {
		{180.0, 180.0}, {-180.0, 180.0}, {540.0, 180.0}, {-540.0, 180.0},  {-278.0, 82.0},	{0.0, 0.0},
		{360.0, 0.0},	{-360.0, 0.0},	 {179.5, 179.5}, {-179.5, -179.5}, {180.5, -179.5}, {725.0, 5.0},
	};
	for (const auto& [Angle, Folded] : Cases)
	{
		EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(Angle), Folded) << Angle;
	}
	// The parked yaw is summed in single precision before it reaches the rotator.
	EXPECT_NEAR(FRotator::NormalizeAxis(-121.45f + -156.55f), 82.0f, 1e-4f);
}

TEST(CoreMath, WrapKeepsBothEnds)
{
	// Unlike NormalizeAxis, -180 stays as it is. Input that falls on an end after whole turns
	// keeps the end on its own side: 540 gives 180 and -540 gives -180.
	const std::pair<double, double> Cases[] = {
		{-180.0, -180.0}, {180.0, 180.0},  {540.0, 180.0}, {-540.0, -180.0},
		{190.0, -170.0},  {-190.0, 170.0}, {0.0, 0.0},	   {900.0, 180.0},
	};
	for (const auto& [Angle, Wrapped] : Cases)
	{
		EXPECT_NEAR(FMath::Wrap(Angle, -180.0, 180.0), Wrapped, 1e-9) << Angle;
	}
	// The integer form uses the width of the range, 10: 13 - 10 = 3 and -13 + 20 = 7.
	EXPECT_EQ(FMath::Wrap(13, 0, 10), 3);
	EXPECT_EQ(FMath::Wrap(-13, 0, 10), 7);
	// Huge and infinite input must come back rather than loop for ever.
	const double Huge = FMath::Wrap(1e18, -180.0, 180.0);
	// Neighbouring doubles are 128 apart at this size, so the test asks for a result in range and
	// not for a particular angle.
	EXPECT_TRUE(Huge >= -180.0 && Huge <= 180.0) << Huge;
	EXPECT_TRUE(std::isnan(FMath::Wrap(std::numeric_limits<double>::infinity(), -180.0, 180.0)));
}

TEST(CoreMath, RoundToIntRoundsHalvesUp)
{
	// Halves go up, not away from zero: 2.5 gives 3 but -2.5 gives -2, where std::round would give
	// -3. This matches the floor of the value plus one half: -1.5001 + 0.5 = -1.0001, whose floor
	// is -2.
	const std::pair<double, int32> Cases[] = {{0.5, 1},	  {1.5, 2},	  {2.5, 3},	   {-0.5, 0},
											  {-1.5, -1}, {-2.5, -2}, {1.4999, 1}, {-1.5001, -2}};
	for (const auto& [Value, Rounded] : Cases)
	{
		EXPECT_EQ(FMath::RoundToInt(Value), Rounded) << Value;
		// 1.4999 and -1.5001 stay on the same side of the half when narrowed to float, so both
		// widths must agree.
		EXPECT_EQ(FMath::RoundToInt(static_cast<float>(Value)), Rounded) << Value;
	}
}

TEST(CoreMath, VInterpToLandsExactlyWhenTheStepCoversTheGap)
{
	const FVector From(0, 0, 60);
	const FVector To(10, -20, 80);
	// The share of the gap covered is time times speed. Here it is 0.1 * 10 = 1, which must give
	// To itself and not a value a rounding error away.
	EXPECT_EQ(FMath::VInterpTo(From, To, 0.1f, 10.0f), To);
	// A share of 5 is held at 1, so a long frame does not overshoot the target.
	EXPECT_EQ(FMath::VInterpTo(From, To, 0.5f, 10.0f), To);
	// A speed of zero means no smoothing: the result is the target, not the start.
	EXPECT_EQ(FMath::VInterpTo(From, To, 0.1f, 0.0f), To);
	// 0.05 * 10 = 0.5, half of each gap: 0 to 5, 0 to -10, 60 to 70. The tolerance is wider
	// because 0.05f is not exactly 0.05.
	ExpectVector(FMath::VInterpTo(From, To, 0.05f, 10.0f), FVector(5, -10, 70), 1e-5);
	// The share is a mere 0.01, but a gap of 0.001 is small enough to be closed at once, so the
	// motion does end.
	EXPECT_EQ(FMath::VInterpTo(From, From + FVector(0.001, 0, 0), 0.01f, 1.0f), From + FVector(0.001, 0, 0));
}

TEST(CoreMath, RotationConventions)
{
	// Yaw turns +X toward +Y.
	ExpectVector(FRotator(0, 90, 0).RotateVector(FVector(74, 115, 0)), FVector(-115, 74, 0));
	// Pitch raises +X toward +Z; roll turns +Y toward -Z.
	ExpectVector(FRotator(90, 0, 0).RotateVector(FVector(1, 0, 0)), FVector(0, 0, 1));
	ExpectVector(FRotator(0, 0, 90).RotateVector(FVector(0, 1, 0)), FVector(0, 0, -1));
	// Vector() is where +X ends up: pitch 30 leaves cos 30 of its length in the horizontal plane,
	// which yaw 60 splits by cosine and sine, and sin 30 becomes the height.
	ExpectVector(FRotator(30, 60, 0).Vector(), FVector(std::cos(UE_PI / 6) * std::cos(UE_PI / 3),
													   std::cos(UE_PI / 6) * std::sin(UE_PI / 3), std::sin(UE_PI / 6)));

	// Roll first, then pitch, then yaw, whichever way the rotation is held.
	const FRotator Rotators[] = {{12.95, 174.4307, -8.0}, {-40, -100, 30}, {89.0, 45.0, 10.0}, {0, -278, 5}};
	const FVector Point(43.2, -24.5, 104.6);
	for (const FRotator& Rotator : Rotators)
	{
		// Built from single-axis turns, so the expected point does not rely on the combined order
		// under test. The innermost call, the roll, acts first.
		const FVector Stepwise =
			FRotator(0, Rotator.Yaw, 0)
				.RotateVector(
					FRotator(Rotator.Pitch, 0, 0).RotateVector(FRotator(0, 0, Rotator.Roll).RotateVector(Point)));
		ExpectVector(Rotator.RotateVector(Point), Stepwise, 1e-9);
		ExpectVector(FQuat(Rotator).RotateVector(Point), Stepwise, 1e-9);
		ExpectVector(Rotator.UnrotateVector(Rotator.RotateVector(Point)), Point, 1e-9);
	}
}

TEST(CoreMath, ChildRollComposesWithRootPitchAndYaw)
{
	// Each row is pitch, yaw, roll. The pitches stay clear of 90 and the yaws within a half turn,
	// so the same three numbers can be expected back.
	const double Cases[][3] = {{12.95, 174.4307, -8.0}, {-20.0, -100.0, 35.0}, {5.0, 82.0, 0.5}, {0.0, 0.0, -45.0}};
	for (const auto& Case : Cases)
	{
		const FQuat Root(FRotator(Case[0], Case[1], 0));
		const FQuat Child(FRotator(0, 0, Case[2]));
		// A quaternion product applies its right-hand side first, so the child's roll stands on
		// the right.
		ExpectRotator((Root * Child).Rotator(), FRotator(Case[0], Case[1], Case[2]), 1e-9);
		// Transforms multiply the other way round: the left-hand side acts first, so here the
		// child stands on the left.
		const FTransform World = FTransform(FRotator(0, 0, Case[2])) * FTransform(FRotator(Case[0], Case[1], 0));
		ExpectRotator(World.Rotator(), FRotator(Case[0], Case[1], Case[2]), 1e-9);
	}
}

TEST(CoreMath, QuatRotatorRoundTrip)
{
	const FRotator Cases[] = {{0, 174.4307, 0}, {0, -278, 0},	   {45, -135, 60},		{89.9, 10, 20},
							  {-89.9, 10, -20}, {89.99999, 30, 0}, {-89.99999, -30, 0}, {90, 0, 0},
							  {-90, 45, 0},		{0, 180, 0},	   {0, -180, 0},		{10, 20, 180}};
	for (const FRotator& Rotator : Cases)
	{
		const FQuat Quat(Rotator);
		const FRotator Back = Quat.Rotator();
		// Near pitch +-90 yaw and roll trade places, so compare the rotations themselves.
		EXPECT_TRUE(FQuat(Back).Equals(Quat, 1e-6))
			<< Rotator.ToString().ToUtf8() << " -> " << Back.ToString().ToUtf8();
		EXPECT_LE(FMath::Abs(Back.Pitch), 90.0);
	}
	EXPECT_NEAR(FQuat(FRotator(0, 174.4307f, 0)).Rotator().Yaw, 174.4307f, 1e-4);
	// The angle comes back folded, -278 + 360 = 82, which is why the loop above does not compare
	// yaw values.
	EXPECT_NEAR(FQuat(FRotator(0, -278, 0)).Rotator().Yaw, 82.0, 1e-9);
}

TEST(CoreMath, FindBetweenNormals)
{
	const FVector Down(0, 0, -1);
	// A zero vector has no direction to turn toward; the answer is no rotation at all.
	EXPECT_TRUE(FQuat::FindBetweenNormals(Down, FVector::ZeroVector).IsIdentity());

	// The targets have unit length, such as 0.6 and -0.8, because a rotation cannot change the
	// length of Down. The first is the opposite vector, where the cross product vanishes and
	// cannot supply an axis; the second is Down itself.
	const FVector Targets[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0.6, 0, -0.8}, {0, -0.28, 0.96}};
	for (const FVector& Target : Targets)
	{
		const FQuat Turn = FQuat::FindBetweenNormals(Down, Target);
		EXPECT_NEAR(Turn.Size(), 1.0, 1e-12);
		ExpectVector(Turn.RotateVector(Down), Target, 1e-9);
	}
	// The half turn for opposite vectors is about a horizontal axis.
	const FQuat HalfTurn = FQuat::FindBetweenNormals(Down, FVector(0, 0, 1));
	EXPECT_NEAR(HalfTurn.Z, 0.0, 1e-12);
	// W is the cosine of half the angle, and cos 90 is 0 for a half turn.
	EXPECT_NEAR(HalfTurn.W, 0.0, 1e-12);
}

TEST(CoreMath, TransformCompositionInverseAndRelative)
{
	// Both scales are uniform. With uneven scales a rotated child would in general be sheared,
	// which one rotation, translation and scale cannot hold, and the exact identities below would
	// fail.
	const FTransform Child(FRotator(10, 30, -5), FVector(72.9, 0, 30.2), FVector(2, 2, 2));
	const FTransform Parent(FRotator(0, 174.4307, 3), FVector(-87803.1, -34925.1, 11.1), FVector(1.5, 1.5, 1.5));
	const FVector Point(12, -7, 3);

	const FTransform World = Child * Parent;
	ExpectVector(World.TransformPosition(Point), Parent.TransformPosition(Child.TransformPosition(Point)), 1e-7);
	ExpectVector(World.Inverse().TransformPosition(World.TransformPosition(Point)), Point, 1e-7);
	ExpectVector(World.InverseTransformPosition(World.TransformPosition(Point)), Point, 1e-7);
	// The relative transform goes on the left, the place Child had when World was composed.
	EXPECT_TRUE((World.GetRelativeTransform(Parent) * Parent).Equals(World, 1e-7));
	EXPECT_TRUE(World.GetRelativeTransform(Parent).Equals(Child, 1e-9));
}

TEST(CoreMath, SafeNormalThresholds)
{
	EXPECT_EQ(FVector(0, 0, 0).GetSafeNormal(), FVector::ZeroVector);
	// The cut-off lies between lengths 0.9e-4 and 1.1e-4. Anything shorter gives the zero vector,
	// so callers must be ready for a result without unit length.
	EXPECT_EQ(FVector(0.9e-4, 0, 0).GetSafeNormal(), FVector::ZeroVector);
	ExpectVector(FVector(1.1e-4, 0, 0).GetSafeNormal(), FVector(1, 0, 0));
	ExpectVector(FVector(3, 4, 0).GetSafeNormal(), FVector(0.6, 0.8, 0), 1e-15);
	EXPECT_EQ(FVector(0, 0, 1).GetSafeNormal(), FVector(0, 0, 1));
	EXPECT_EQ(FVector(2, 0, 0).GetSafeNormal(5.0), FVector::ZeroVector);
	// Z is dropped before the length is taken: (3, 4) has length 5, giving 0.6 and 0.8. A vector
	// along Z has nothing left and gives zero.
	ExpectVector(FVector(3, 4, 100).GetSafeNormal2D(), FVector(0.6, 0.8, 0), 1e-15);
	EXPECT_EQ(FVector(0, 0, 100).GetSafeNormal2D(), FVector::ZeroVector);
	EXPECT_EQ(FVector(1, 0, 7).GetSafeNormal2D(), FVector(1, 0, 0));
	// The limit is per component and inclusive: this vector is about 1.41e-4 long and still counts
	// as zero, while a single component of 1.01e-4 does not.
	EXPECT_TRUE(FVector(1e-4, -1e-4, 0).IsNearlyZero());
	EXPECT_FALSE(FVector(0, 1.01e-4, 0).IsNearlyZero());
}

TEST(CoreColor, PaletteCodesDecodeAndEncodeBack)
{
	struct FCase
	{
		FColor Code;
		float R, G, B;
	};
	// The codes reach both parts of the sRGB curve: 0x08 lies on the straight part, 8 / 255 /
	// 12.92 = 0.002428, and 0x1F on the power part.
	const FCase Cases[] = {
		{FColor(0xD6, 0x61, 0x2E), 0.6724432f, 0.1195384f, 0.02732089f},
		{FColor(0x08, 0x1F, 0x26), 0.002428216f, 0.01370208f, 0.01938236f},
		{FColor(0x06, 0x1F, 0x28), 0.001821162f, 0.01370208f, 0.02121901f},
		{FColor(0xFF, 0xD0, 0x70), 1.0f, 0.6307572f, 0.1620294f},
		{FColor(0x7D, 0xE1, 0xBE), 0.2050787f, 0.7529422f, 0.5149177f},
		{FColor(0xF7, 0xF7, 0xEE), 0.9301109f, 0.9301109f, 0.8549926f},
		{FColor(0xFF, 0xFD, 0xF1), 1.0f, 0.9822506f, 0.8796224f},
	};
	for (const FCase& Case : Cases)
	{
		const FLinearColor Linear = FLinearColor::FromSRGBColor(Case.Code);
		EXPECT_FLOAT_EQ(Linear.R, Case.R);
		EXPECT_FLOAT_EQ(Linear.G, Case.G);
		EXPECT_FLOAT_EQ(Linear.B, Case.B);
		EXPECT_EQ(FLinearColor(Case.R, Case.G, Case.B, 1.0f).ToFColorSRGB(), Case.Code);
	}
	// Every 8-bit code must survive decoding and encoding. The counter is wider than a byte
	// because a uint8 would wrap from 255 to 0 and the loop would not end.
	for (int32 Code = 0; Code < 256; ++Code)
	{
		EXPECT_EQ(FLinearColor::LinearToSRGB(FLinearColor::SRGBToLinear(static_cast<uint8>(Code))), Code);
	}
}
