/*
 * Composes rotations and applies them to vectors without going through angles. The axis getters
 * and UnrotateVector all end in RotateVector, whose formula holds only for unit length. Nothing
 * renormalises after a product, sum or scaling, so callers that chain or blend these must call
 * Normalize before rotating with the result.
 */
#pragma once

#include "Math/Rotator.h"

// A unit quaternion. A * B is the rotation B followed by A.
struct FQuat
{
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;
	double W = 1.0;

	constexpr FQuat() = default;
	constexpr FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	explicit FQuat(const FRotator& Rotator);
	// A rotation of AngleRad radians about a unit axis.
	FQuat(const FVector& Axis, double AngleRad);

	static const FQuat Identity;

	FQuat operator*(const FQuat& Q) const
	{
		return {W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
				W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z};
	}
	// Q goes on the right, so it acts before the rotation already held.
	FQuat& operator*=(const FQuat& Q)
	{
		*this = *this * Q;
		return *this;
	}
	FQuat operator*(double S) const { return {X * S, Y * S, Z * S, W * S}; }
	FQuat operator+(const FQuat& Q) const { return {X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W}; }
	FQuat operator-(const FQuat& Q) const { return {X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W}; }
	// Compares components exactly, so q and -q differ here although Equals treats them as one
	// rotation.
	constexpr bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	// The four-component dot product. For unit quaternions its magnitude is the cosine of half the
	// angle between the rotations, and a negative sign means they lie on opposite halves of the
	// sphere.
	double operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

	double Size() const { return std::sqrt(SizeSquared()); }
	double SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	void Normalize(double Tolerance = UE_SMALL_NUMBER)
	{
		const double SquareSum = SizeSquared();
		// Tolerance is compared with the squared length, so the default 1e-8 means a length of
		// 1e-4. Anything shorter becomes the identity instead of being divided by nearly zero.
		if (SquareSum >= Tolerance)
		{
			const double Scale = 1.0 / std::sqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			W *= Scale;
		}
		else
		{
			*this = Identity;
		}
	}
	FQuat GetNormalized(double Tolerance = UE_SMALL_NUMBER) const
	{
		FQuat Out = *this;
		Out.Normalize(Tolerance);
		return Out;
	}
	// Negating the vector part inverts a unit quaternion only; for other lengths the result is off
	// by the squared length.
	FQuat Inverse() const { return {-X, -Y, -Z, W}; }
	bool IsIdentity(double Tolerance = UE_SMALL_NUMBER) const { return Equals(Identity, Tolerance); }
	// Equal as rotations: q and -q are the same rotation.
	bool Equals(const FQuat& Q, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		const bool bSame = FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance &&
						   FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance;
		// If Q is the negated copy, each pair of components sums to about zero.
		const bool bNegated = FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance &&
							  FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance;
		return bSame || bNegated;
	}

	FVector RotateVector(const FVector& V) const
	{
		// v' = v + 2w(q x v) + 2 q x (q x v)
		const FVector Q(X, Y, Z);
		// For 90 degrees about Z and V = (1, 0, 0), Q is (0, 0, 0.707) and T is (0, 1.414, 0).
		// Then T * W adds (0, 1, 0) and Q ^ T adds (-1, 0, 0), giving (0, 1, 0).
		const FVector T = (Q ^ V) * 2.0;
		return V + T * W + (Q ^ T);
	}
	FVector UnrotateVector(const FVector& V) const { return Inverse().RotateVector(V); }
	FVector GetAxisX() const { return RotateVector(FVector(1, 0, 0)); }
	FVector GetAxisY() const { return RotateVector(FVector(0, 1, 0)); }
	FVector GetAxisZ() const { return RotateVector(FVector(0, 0, 1)); }
	FVector GetForwardVector() const { return GetAxisX(); }
	FVector GetRightVector() const { return GetAxisY(); }
	FVector GetUpVector() const { return GetAxisZ(); }
	FVector Vector() const { return GetAxisX(); }
	FRotator Rotator() const;
	// Rounding can push W just past 1, where acos gives NaN, hence the clamp. The result lies in
	// [0, 2 pi], and a negative W gives more than pi.
	double GetAngle() const { return 2.0 * std::acos(FMath::Clamp(W, -1.0, 1.0)); }

	// The shortest rotation taking unit vector A onto unit vector B; the identity for a zero vector.
	static FQuat FindBetweenNormals(const FVector& A, const FVector& B);
	static FQuat FindBetweenVectors(const FVector& A, const FVector& B);
	static FQuat Slerp(const FQuat& A, const FQuat& B, double Alpha);
	// Euler holds roll, pitch and yaw in X, Y and Z, in degrees, while FRotator takes pitch, yaw,
	// roll.
	static FQuat MakeFromEuler(const FVector& Euler) { return FQuat(FRotator(Euler.Y, Euler.Z, Euler.X)); }
};
