/*
 * Does vector arithmetic in double precision, with a narrower float copy for rendering. The named
 * forms (DotProduct, Dist, Length, Cross) are thin layers over operator|, operator^ and
 * SizeSquared, so a change to one of those reaches all that build on it. Comparison comes in two
 * kinds: == is exact and agrees with the hash, while Equals and IsNearlyZero take a tolerance. The
 * normalising functions differ in what they do with a very short vector, so they are not
 * interchangeable.
 */
#pragma once

#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"

struct FRotator;

// A point or direction in centimetres: X forward, Y right, Z up.
struct FVector
{
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;

	constexpr FVector() = default;
	constexpr FVector(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}
	// Explicit, so that V + 1.0 fails to compile instead of quietly adding 1 to all three
	// components.
	explicit constexpr FVector(double Value) : X(Value), Y(Value), Z(Value) {}

	// Only declared here, because the type is still incomplete inside its own braces; the values
	// need definitions outside the class.
	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector DownVector;
	static const FVector ForwardVector;
	static const FVector BackwardVector;
	static const FVector RightVector;
	static const FVector LeftVector;

	constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
	constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
	constexpr FVector operator-() const { return {-X, -Y, -Z}; }
	constexpr FVector operator*(double S) const { return {X * S, Y * S, Z * S}; }
	constexpr FVector operator/(double S) const { return {X / S, Y / S, Z / S}; }
	constexpr FVector operator*(const FVector& V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }
	// Divides component by component, so a zero in V gives an infinity or NaN in that component
	// alone.
	constexpr FVector operator/(const FVector& V) const { return {X / V.X, Y / V.Y, Z / V.Z}; }
	friend constexpr FVector operator*(double S, const FVector& V) { return V * S; }
	FVector& operator+=(const FVector& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		return *this;
	}
	FVector& operator-=(const FVector& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		return *this;
	}
	FVector& operator*=(double S)
	{
		X *= S;
		Y *= S;
		Z *= S;
		return *this;
	}
	FVector& operator/=(double S)
	{
		X /= S;
		Y /= S;
		Z /= S;
		return *this;
	}
	constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	constexpr bool operator!=(const FVector& V) const { return !(*this == V); }
	// Index 0 is X and 1 is Y; every other value reaches Z, so callers must keep to 0..2.
	double& operator[](int32 Index) { return Index == 0 ? X : (Index == 1 ? Y : Z); }
	double operator[](int32 Index) const { return Index == 0 ? X : (Index == 1 ? Y : Z); }

	// Dot product and cross product, in the engine's operator spelling.
	constexpr double operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
	// Operand order matters: (1,0,0) ^ (0,1,0) gives (0,0,1), and swapping them flips the sign.
	// Both | and ^ bind looser than + and the comparisons, so write (A | B) > 0 with the brackets.
	constexpr FVector operator^(const FVector& V) const
	{
		return {Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X};
	}
	static constexpr double DotProduct(const FVector& A, const FVector& B) { return A | B; }
	static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
	static double Dist(const FVector& A, const FVector& B) { return (A - B).Size(); }
	static double Distance(const FVector& A, const FVector& B) { return (A - B).Size(); }
	// Avoids the square root; compare the result with a squared radius, 100 for a distance of 10.
	static constexpr double DistSquared(const FVector& A, const FVector& B) { return (A - B).SizeSquared(); }
	static double Dist2D(const FVector& A, const FVector& B) { return (A - B).Size2D(); }

	double Size() const { return std::sqrt(SizeSquared()); }
	constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z; }
	double Size2D() const { return std::sqrt(SizeSquared2D()); }
	constexpr double SizeSquared2D() const { return X * X + Y * Y; }
	double Length() const { return Size(); }
	double Dot(const FVector& V) const { return *this | V; }
	FVector Cross(const FVector& V) const { return *this ^ V; }

	bool IsZero() const { return X == 0.0 && Y == 0.0 && Z == 0.0; }
	// Tests each component by itself, so the accepted region is a cube: a vector with all three
	// components at the tolerance passes though its length is about 1.73 times that.
	bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	bool Equals(const FVector& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}
	// Infinities count too, not just NaN.
	bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z); }

	// A unit vector, or zero when the squared length is below the tolerance.
	FVector GetSafeNormal(double Tolerance = UE_SMALL_NUMBER) const
	{
		const double SquareSum = SizeSquared();
		if (SquareSum == 1.0)
		{
			return *this;
		}
		// The tolerance is held against the squared length: 0.01 turns away vectors shorter than
		// 0.1. It must be above zero, or a zero vector would go on to 1/0 and come out as NaN.
		if (SquareSum < Tolerance)
		{
			return ZeroVector;
		}
		return *this * (1.0 / std::sqrt(SquareSum));
	}
	FVector GetSafeNormal2D(double Tolerance = UE_SMALL_NUMBER) const
	{
		const double SquareSum = SizeSquared2D();
		if (SquareSum == 1.0)
		{
			// Unit length in the plane says nothing about Z, which must still be dropped: (1,0,5)
			// becomes (1,0,0).
			return Z == 0.0 ? *this : FVector(X, Y, 0.0);
		}
		if (SquareSum < Tolerance)
		{
			return ZeroVector;
		}
		const double Scale = 1.0 / std::sqrt(SquareSum);
		return {X * Scale, Y * Scale, 0.0};
	}
	// For vectors known to be non-zero: a zero vector multiplies 0 by infinity and yields NaN.
	FVector GetUnsafeNormal() const { return *this * (1.0 / Size()); }
	// Works in place. On false the vector keeps its old value, where GetSafeNormal would hand back
	// zero.
	bool Normalize(double Tolerance = UE_SMALL_NUMBER)
	{
		const double SquareSum = SizeSquared();
		if (SquareSum > Tolerance)
		{
			*this *= 1.0 / std::sqrt(SquareSum);
			return true;
		}
		return false;
	}
	FVector GetClampedToMaxSize(double MaxSize) const
	{
		// Also catches negative limits, which would pass the squared comparison below and then
		// reverse the direction.
		if (MaxSize < UE_KINDA_SMALL_NUMBER)
		{
			return ZeroVector;
		}
		const double SquareSum = SizeSquared();
		if (SquareSum > MaxSize * MaxSize)
		{
			// (3,4,0) limited to 2: 25 > 4, so the scale is 2/5 and the result (1.2,1.6,0).
			return *this * (MaxSize / std::sqrt(SquareSum));
		}
		return *this;
	}
	FVector GetAbs() const { return {FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)}; }
	double GetMax() const { return FMath::Max3(X, Y, Z); }
	double GetMin() const { return FMath::Min3(X, Y, Z); }
	// Largest magnitude, where GetMax keeps the sign: (-5,1,2) gives 5 here and 2 there.
	double GetAbsMax() const { return FMath::Max3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	FVector ComponentMax(const FVector& V) const
	{
		return {FMath::Max(X, V.X), FMath::Max(Y, V.Y), FMath::Max(Z, V.Z)};
	}
	FVector ComponentMin(const FVector& V) const
	{
		return {FMath::Min(X, V.X), FMath::Min(Y, V.Y), FMath::Min(Z, V.Z)};
	}

	// The rotation whose forward vector points along this vector (roll 0).
	FRotator Rotation() const;
	FRotator ToOrientationRotator() const;
	FString ToString() const;
};

// Must stay in step with operator==. Equal vectors hash alike even for 0.0 and -0.0, since
// std::hash gives equal keys equal values.
inline uint32 GetTypeHash(const FVector& V)
{
	return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z));
}

using FVector3d = FVector;

// Single-precision vector, for render data only.
struct FVector3f
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;
	FVector3f() = default;
	FVector3f(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	// Explicit because it loses precision: a float holds whole numbers exactly only up to
	// 16777216, so 16777217 becomes 16777216.
	explicit FVector3f(const FVector& V)
		: X(static_cast<float>(V.X)), Y(static_cast<float>(V.Y)), Z(static_cast<float>(V.Z))
	{
	}
};
