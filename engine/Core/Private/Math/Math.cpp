/*
 * Converts between direction vectors, rotators in degrees and quaternions, and uses them to invert
 * and relate transforms. Rotators reach their inverse operations by going through FQuat, while
 * RotateVector builds the rotated axes directly, so both have to follow the same sign conventions.
 * Boxes are transformed corner by corner. Colours move between 8-bit sRGB codes and linear floats,
 * with alpha kept linear throughout.
 */
#include "Math/Box.h"
#include "Math/Color.h"
#include "Math/Transform.h"
#include "Math/Vector2D.h"

const FVector FVector::ZeroVector(0, 0, 0);
const FVector FVector::OneVector(1, 1, 1);
const FVector FVector::UpVector(0, 0, 1);
const FVector FVector::DownVector(0, 0, -1);
const FVector FVector::ForwardVector(1, 0, 0);
const FVector FVector::BackwardVector(-1, 0, 0);
const FVector FVector::RightVector(0, 1, 0);
const FVector FVector::LeftVector(0, -1, 0);
const FVector2D FVector2D::ZeroVector(0, 0);
const FVector2D FVector2D::UnitVector(1, 1);
const FRotator FRotator::ZeroRotator(0, 0, 0);
const FQuat FQuat::Identity(0, 0, 0, 1);
const FTransform FTransform::Identity;

namespace
{
	constexpr double DegToRad = UE_PI / 180.0;
	constexpr double RadToDeg = 180.0 / UE_PI;
} // namespace

FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	// A speed of zero or less means no smoothing: the result jumps straight to Target.
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const FVector Dist = Target - Current;
	if (Dist.SizeSquared() < UE_KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	// The step is a fraction of the remaining distance: 0.1 s at speed 5 covers half of it. The
	// clamp keeps a long frame from overshooting, so 0.5 s at speed 10 lands on Target.
	return Current + Dist * FMath::Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
}

FRotator FVector::Rotation() const
{
	// Pitch is the height against the horizontal length, so (1, 0, 1) gives 45 degrees. A
	// direction says nothing about roll, which stays 0, and a zero vector gives a zero rotator
	// because atan2(0, 0) is 0.
	return {std::atan2(Z, std::sqrt(X * X + Y * Y)) * RadToDeg, std::atan2(Y, X) * RadToDeg, 0.0};
}

FRotator FVector::ToOrientationRotator() const
{
	return Rotation();
}

FString FVector::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z);
}

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

FVector FRotator::Vector() const
{
	const double P = Pitch * DegToRad;
	const double Y = Yaw * DegToRad;
	return {std::cos(P) * std::cos(Y), std::cos(P) * std::sin(Y), std::sin(P)};
}

FQuat FRotator::Quaternion() const
{
	return FQuat(*this);
}

FVector FRotator::RotateVector(const FVector& V) const
{
	const double SP = std::sin(Pitch * DegToRad), CP = std::cos(Pitch * DegToRad);
	const double SY = std::sin(Yaw * DegToRad), CY = std::cos(Yaw * DegToRad);
	const double SR = std::sin(Roll * DegToRad), CR = std::cos(Roll * DegToRad);
	// These are the images of the X, Y and Z axes, so the result is their sum weighted by V. With
	// a yaw of 90, AxisX is (0, 1, 0) and AxisY is (-1, 0, 0), which turns forward into right.
	// AxisX matches Vector().
	const FVector AxisX(CP * CY, CP * SY, SP);
	const FVector AxisY(SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP);
	const FVector AxisZ(-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP);
	return AxisX * V.X + AxisY * V.Y + AxisZ * V.Z;
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	return Quaternion().UnrotateVector(V);
}

FRotator FRotator::GetInverse() const
{
	return Quaternion().Inverse().Rotator();
}

FString FRotator::ToString() const
{
	return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}

FQuat::FQuat(const FRotator& R)
{
	const double HalfP = FRotator::ClampAxis(R.Pitch) * DegToRad * 0.5;
	const double HalfY = FRotator::ClampAxis(R.Yaw) * DegToRad * 0.5;
	const double HalfR = FRotator::ClampAxis(R.Roll) * DegToRad * 0.5;
	const double SP = std::sin(HalfP), CP = std::cos(HalfP);
	const double SY = std::sin(HalfY), CY = std::cos(HalfY);
	const double SR = std::sin(HalfR), CR = std::cos(HalfR);
	// Products of half-angle sines and cosines. A yaw of 90 alone gives Z = W = 0.7071 and X = Y =
	// 0. The signs must agree with RotateVector and Rotator(), or conversions back and forth would
	// change the rotation.
	X = CR * SP * SY - SR * CP * CY;
	Y = -CR * SP * CY - SR * CP * SY;
	Z = CR * CP * SY - SR * SP * CY;
	W = CR * CP * CY + SR * SP * SY;
}

// Axis must have unit length for the result to be a unit quaternion; the angle is in radians,
// unlike the degrees of FRotator.
FQuat::FQuat(const FVector& Axis, double AngleRad)
{
	const double S = std::sin(AngleRad * 0.5);
	X = Axis.X * S;
	Y = Axis.Y * S;
	Z = Axis.Z * S;
	W = std::cos(AngleRad * 0.5);
}

FRotator FQuat::Rotator() const
{
	// This is half the sine of the pitch, so it ranges from -0.5 to 0.5 for a unit quaternion. The
	// threshold is reached at about 89.92 degrees.
	const double SingularityTest = Z * X - W * Y;
	const double YawY = 2.0 * (W * Z + X * Y);
	const double YawX = 1.0 - 2.0 * (Y * Y + Z * Z);
	constexpr double SingularityThreshold = 0.4999995;
	FRotator Out;
	Out.Yaw = std::atan2(YawY, YawX) * RadToDeg;
	// Looking straight up or down, yaw and roll turn about the same axis and only their
	// combination is known. Yaw is taken as computed and Roll gets what remains, so the two
	// together still describe the rotation.
	if (SingularityTest < -SingularityThreshold)
	{
		Out.Pitch = -90.0;
		Out.Roll = FRotator::NormalizeAxis(-Out.Yaw - 2.0 * std::atan2(X, W) * RadToDeg);
	}
	else if (SingularityTest > SingularityThreshold)
	{
		Out.Pitch = 90.0;
		Out.Roll = FRotator::NormalizeAxis(Out.Yaw - 2.0 * std::atan2(X, W) * RadToDeg);
	}
	else
	{
		// Rounding can push the doubled value slightly past 1, where asin would return NaN.
		Out.Pitch = std::asin(FMath::Clamp(2.0 * SingularityTest, -1.0, 1.0)) * RadToDeg;
		Out.Roll = std::atan2(-2.0 * (W * X + Y * Z), 1.0 - 2.0 * (X * X + Y * Y)) * RadToDeg;
	}
	return Out;
}

// Both inputs must have unit length. The cross product with 1 + cos as W points halfway, so
// normalising yields the half-angle form without trigonometry: (1, 0, 0) to (0, 1, 0) gives (0, 0,
// 1, 1), which becomes 0.7071 in Z and W, a quarter turn about Z.
FQuat FQuat::FindBetweenNormals(const FVector& A, const FVector& B)
{
	const double NormAB = 1.0;
	double WValue = NormAB + (A | B);
	FQuat Out;
	if (WValue >= 1e-6 * NormAB)
	{
		Out = FQuat(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X, WValue);
	}
	else
	{
		// Opposite vectors: turn half a circle about any axis perpendicular to A.
		WValue = 0.0;
		// Choosing by the larger of X and Y keeps the axis from being zero: for A = (0, 0, 1) the
		// second form gives (0, -1, 0).
		Out = FMath::Abs(A.X) > FMath::Abs(A.Y) ? FQuat(-A.Z, 0.0, A.X, WValue) : FQuat(0.0, -A.Z, A.Y, WValue);
	}
	Out.Normalize();
	return Out;
}

FQuat FQuat::FindBetweenVectors(const FVector& A, const FVector& B)
{
	return FindBetweenNormals(A.GetSafeNormal(), B.GetSafeNormal());
}

FQuat FQuat::Slerp(const FQuat& A, const FQuat& B, double Alpha)
{
	double Cos = A | B;
	FQuat End = B;
	// A quaternion and its negation are the same rotation; flipping B when the dot product is
	// negative takes the shorter way round.
	if (Cos < 0.0)
	{
		Cos = -Cos;
		End = B * -1.0;
	}
	double ScaleA = 1.0 - Alpha;
	double ScaleB = Alpha;
	// For nearly equal rotations sin(Omega) approaches zero and the division would blow up, so the
	// plain linear weights are kept and the final normalisation corrects the length.
	if (Cos < 0.9999)
	{
		const double Omega = std::acos(Cos);
		const double InvSin = 1.0 / std::sin(Omega);
		ScaleA = std::sin((1.0 - Alpha) * Omega) * InvSin;
		ScaleB = std::sin(Alpha * Omega) * InvSin;
	}
	return (A * ScaleA + End * ScaleB).GetNormalized();
}

FTransform FTransform::Inverse() const
{
	FTransform Out;
	// An axis scaled to zero cannot be undone; it yields 0 instead of infinity.
	auto SafeReciprocal = [](double Value)
	{
		return FMath::Abs(Value) < UE_SMALL_NUMBER ? 0.0 : 1.0 / Value;
	};
	Out.Scale3D = FVector(SafeReciprocal(Scale3D.X), SafeReciprocal(Scale3D.Y), SafeReciprocal(Scale3D.Z));
	Out.Rotation = Rotation.Inverse();
	// The offset is rotated and scaled back as well. With translation 10, scale 2 and no rotation
	// this gives -5, so a point at 1 goes to 12 and returns as 12 * 0.5 - 5 = 1.
	Out.Translation = Out.Scale3D * Out.Rotation.RotateVector(-Translation);
	return Out;
}

// Expresses this transform in the space of Other. If Other sits at 10 with scale 2 and no
// rotation, a translation of 16 becomes (16 - 10) / 2 = 3.
FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	auto SafeDivide = [](double Value, double Scale)
	{
		return FMath::Abs(Scale) < UE_SMALL_NUMBER ? 0.0 : Value / Scale;
	};
	FTransform Out;
	Out.Scale3D = FVector(SafeDivide(Scale3D.X, Other.Scale3D.X), SafeDivide(Scale3D.Y, Other.Scale3D.Y),
						  SafeDivide(Scale3D.Z, Other.Scale3D.Z));
	const FQuat InverseRotation = Other.Rotation.Inverse();
	Out.Rotation = InverseRotation * Rotation;
	const FVector Local = InverseRotation.RotateVector(Translation - Other.Translation);
	Out.Translation = FVector(SafeDivide(Local.X, Other.Scale3D.X), SafeDivide(Local.Y, Other.Scale3D.Y),
							  SafeDivide(Local.Z, Other.Scale3D.Z));
	return Out;
}

FBox FBox::TransformBy(const FTransform& Transform) const
{
	FBox Out;
	if (!IsValid)
	{
		return Out;
	}
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		// The three bits of Corner choose Min or Max per axis: 5 is binary 101, so Max.X, Min.Y,
		// Max.Z. All eight are needed because rotation can make any corner the outermost one.
		const FVector Point((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z);
		Out += Transform.TransformPosition(Point);
	}
	return Out;
}

const FLinearColor FLinearColor::White(1, 1, 1, 1);
const FLinearColor FLinearColor::Black(0, 0, 0, 1);
const FLinearColor FLinearColor::Transparent(0, 0, 0, 0);
const FLinearColor FLinearColor::Red(1, 0, 0, 1);
const FLinearColor FLinearColor::Green(0, 1, 0, 1);
const FLinearColor FLinearColor::Blue(0, 0, 1, 1);
const FLinearColor FLinearColor::Yellow(1, 1, 0, 1);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f, 1);
const FColor FColor::White(255, 255, 255, 255);
const FColor FColor::Black(0, 0, 0, 255);

float FLinearColor::SRGBToLinear(uint8 Code)
{
	// The sRGB curve is a straight line near black and a power above it; code 128 becomes about
	// 0.216. LinearToSRGB is the inverse.
	const double C = Code / 255.0;
	return static_cast<float>(C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4));
}

uint8 FLinearColor::LinearToSRGB(float Linear)
{
	const double L = FMath::Clamp(static_cast<double>(Linear), 0.0, 1.0);
	const double C = L <= 0.0031308 ? L * 12.92 : 1.055 * std::pow(L, 1.0 / 2.4) - 0.055;
	return static_cast<uint8>(FMath::FloorToInt(C * 255.0 + 0.5));
}

FLinearColor::FLinearColor(const FColor& Color)
	: R(SRGBToLinear(Color.R)), G(SRGBToLinear(Color.G)), B(SRGBToLinear(Color.B)), A(Color.A / 255.0f)
{
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
	auto Quantise = [](float Value)
	{
		// Adding 0.5 before the floor rounds to the nearest code: 0.5 gives 127.5 and so 128. The
		// clamp keeps values outside 0 to 1 from wrapping in the cast.
		return static_cast<uint8>(FMath::FloorToInt(FMath::Clamp(static_cast<double>(Value), 0.0, 1.0) * 255.0 + 0.5));
	};
	if (bSRGB)
	{
		return FColor(LinearToSRGB(R), LinearToSRGB(G), LinearToSRGB(B), Quantise(A));
	}
	return FColor(Quantise(R), Quantise(G), Quantise(B), Quantise(A));
}

FColor FLinearColor::ToFColorSRGB() const
{
	return ToFColor(true);
}
