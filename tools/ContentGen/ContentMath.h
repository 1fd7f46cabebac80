// Small vector maths of the content generator; it links no engine code, so it keeps its own.
#pragma once

#include <cmath>

namespace ContentGen
{
	constexpr double Pi = 3.14159265358979323846;

	// The standard trigonometric functions take radians, while yaw in the model is kept in
	// degrees.
	inline double Radians(double Degrees)
	{
		return Degrees * Pi / 180.0;
	}

	struct FVec2
	{
		double X = 0.0;
		double Y = 0.0;
	};

	struct FVec3
	{
		double X = 0.0;
		double Y = 0.0;
		double Z = 0.0;
	};

	inline FVec2 operator+(FVec2 A, FVec2 B)
	{
		return {A.X + B.X, A.Y + B.Y};
	}
	inline FVec2 operator-(FVec2 A, FVec2 B)
	{
		return {A.X - B.X, A.Y - B.Y};
	}
	inline FVec2 operator*(FVec2 A, double S)
	{
		return {A.X * S, A.Y * S};
	}
	inline double Dot(FVec2 A, FVec2 B)
	{
		return A.X * B.X + A.Y * B.Y;
	}
	inline double Length(FVec2 A)
	{
		return std::sqrt(Dot(A, A));
	}

	inline FVec3 operator+(FVec3 A, FVec3 B)
	{
		return {A.X + B.X, A.Y + B.Y, A.Z + B.Z};
	}
	inline FVec3 operator-(FVec3 A, FVec3 B)
	{
		return {A.X - B.X, A.Y - B.Y, A.Z - B.Z};
	}
	inline FVec3 operator*(FVec3 A, double S)
	{
		return {A.X * S, A.Y * S, A.Z * S};
	}
	inline double Dot(FVec3 A, FVec3 B)
	{
		return A.X * B.X + A.Y * B.Y + A.Z * B.Z;
	}
	// Follows the usual component order, so X cross Y gives +Z, and swapping the arguments flips
	// the sign.
	inline FVec3 Cross(FVec3 A, FVec3 B)
	{
		return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
	}
	inline double Length(FVec3 A)
	{
		return std::sqrt(Dot(A, A));
	}
	inline FVec3 Normalise(FVec3 A)
	{
		const double L = Length(A);
		// A zero vector comes back as zero instead of dividing by zero, so the result is not
		// guaranteed to have unit length.
		return L > 0.0 ? A * (1.0 / L) : FVec3{};
	}

	// Engine yaw convention: yaw turns +X toward +Y; the right of a heading is yaw + 90.
	inline FVec2 Heading(double YawDegrees)
	{
		// Yaw 0 gives (1, 0), east, and yaw 90 gives (0, 1), south.
		return {std::cos(Radians(YawDegrees)), std::sin(Radians(YawDegrees))};
	}
	inline FVec2 RightOf(double YawDegrees)
	{
		return Heading(YawDegrees + 90.0);
	}
	inline FVec2 RotateYaw(FVec2 Local, double YawDegrees)
	{
		const double C = std::cos(Radians(YawDegrees));
		const double S = std::sin(Radians(YawDegrees));
		// Local X lands on Heading and local Y on RightOf for the same yaw: at 90 degrees, (0, 1)
		// becomes (-1, 0). Length is unchanged, so this works in metres and centimetres alike.
		return {Local.X * C - Local.Y * S, Local.X * S + Local.Y * C};
	}
} // namespace ContentGen
