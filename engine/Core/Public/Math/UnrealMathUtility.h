/*
 * Gives the engine one set of scalar functions: comparisons and blends as templates, and float and
 * double overloads over the standard library so that float arguments stay float. Wrapping,
 * interpolation and range mapping are built from these. Apart from the clamps before arcsine and
 * arccosine, the thin wrappers pass input straight on, so domain limits remain the caller's
 * concern.
 */
#pragma once

#include "CoreTypes.h"
#include <algorithm>
#include <cmath>
#include <type_traits>

#define UE_PI 3.14159265358979323846
// These small tolerances are double literals while UE_BIG_NUMBER is a float. Min, Max and Clamp
// deduce a single type, so mixing a float with a double constant needs a cast.
#define UE_SMALL_NUMBER 1.e-8
#define UE_KINDA_SMALL_NUMBER 1.e-4
#define UE_BIG_NUMBER 3.4e+38f
#define PI UE_PI
#define SMALL_NUMBER UE_SMALL_NUMBER
#define KINDA_SMALL_NUMBER UE_KINDA_SMALL_NUMBER
#define BIG_NUMBER UE_BIG_NUMBER

struct FVector;

// The engine's scalar helpers.
struct FMath
{
	template <typename T>
	static constexpr T Min(T A, T B)
	{
		// A comparison with NaN is false, so B is returned: Min(NaN, 1.0) is 1, but Min(1.0, NaN)
		// is NaN. Max behaves alike.
		return A < B ? A : B;
	}
	template <typename T>
	static constexpr T Max(T A, T B)
	{
		return A > B ? A : B;
	}
	template <typename T>
	static constexpr T Max3(T A, T B, T C)
	{
		return Max(Max(A, B), C);
	}
	template <typename T>
	static constexpr T Min3(T A, T B, T C)
	{
		return Min(Min(A, B), C);
	}
	template <typename T>
	static constexpr T Clamp(T X, T Low, T High)
	{
		// Low must not exceed High. NaN fails both tests and comes out as High.
		return X < Low ? Low : (X < High ? X : High);
	}
	template <typename T>
	static constexpr T Abs(T X)
	{
		// The lowest value of a signed integer type has no positive counterpart and must not be
		// passed.
		return X < T(0) ? -X : X;
	}
	template <typename T>
	static constexpr T Sign(T X)
	{
		return X > T(0) ? T(1) : (X < T(0) ? T(-1) : T(0));
	}
	template <typename T>
	static constexpr T Square(T X)
	{
		return X * X;
	}
	template <typename T, typename U>
	static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
	{
		// Alpha is not clamped, so values outside 0 to 1 extrapolate. Integers blend in Alpha's
		// type and are then cut toward zero: Lerp(0, 10, 0.25f) is 2.
		return static_cast<T>(A + Alpha * (B - A));
	}

	static float Sqrt(float X) { return std::sqrt(X); }
	static double Sqrt(double X) { return std::sqrt(X); }
	// Zero gives infinity and a negative X gives NaN.
	static float InvSqrt(float X) { return 1.0f / std::sqrt(X); }
	static double InvSqrt(double X) { return 1.0 / std::sqrt(X); }
	static float Sin(float X) { return std::sin(X); }
	static double Sin(double X) { return std::sin(X); }
	static float Cos(float X) { return std::cos(X); }
	static double Cos(double X) { return std::cos(X); }
	static float Tan(float X) { return std::tan(X); }
	static double Tan(double X) { return std::tan(X); }
	// A dot product of unit vectors can round to slightly over 1, which would make asin return NaN
	// without the clamp.
	static float Asin(float X) { return std::asin(Clamp(X, -1.0f, 1.0f)); }
	static double Asin(double X) { return std::asin(Clamp(X, -1.0, 1.0)); }
	static float Acos(float X) { return std::acos(Clamp(X, -1.0f, 1.0f)); }
	static double Acos(double X) { return std::acos(Clamp(X, -1.0, 1.0)); }
	static float Atan(float X) { return std::atan(X); }
	static double Atan(double X) { return std::atan(X); }
	static float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static double Atan2(double Y, double X) { return std::atan2(Y, X); }
	static float Exp(float X) { return std::exp(X); }
	static double Exp(double X) { return std::exp(X); }
	static float Loge(float X) { return std::log(X); }
	static double Loge(double X) { return std::log(X); }
	static float Pow(float A, float B) { return std::pow(A, B); }
	static double Pow(double A, double B) { return std::pow(A, B); }
	static float Fmod(float X, float Y) { return std::fmod(X, Y); }
	static double Fmod(double X, double Y) { return std::fmod(X, Y); }
	template <typename T>
	static void SinCos(T* S, T* C, T Angle)
	{
		*S = std::sin(Angle);
		*C = std::cos(Angle);
	}

	// For -1.5 this gives -1, FloorToInt -2 and CeilToInt -1. The result must fit int32, as the
	// cast is undefined outside it.
	static int32 TruncToInt(double X) { return static_cast<int32>(X); }
	static int32 FloorToInt(double X) { return static_cast<int32>(std::floor(X)); }
	static int32 CeilToInt(double X) { return static_cast<int32>(std::ceil(X)); }
	// Halves round up, as the engine does: floor(x + 0.5).
	static int32 RoundToInt(double X) { return FloorToInt(X + 0.5); }
	// Adding 0.5 in double keeps the float just below one half from rounding up to 1 in the sum
	// itself.
	static int32 RoundToInt(float X) { return FloorToInt(static_cast<double>(X) + 0.5); }
	static float FloorToFloat(float X) { return std::floor(X); }
	static double FloorToDouble(double X) { return std::floor(X); }
	static float CeilToFloat(float X) { return std::ceil(X); }
	static float RoundToFloat(float X) { return std::floor(X + 0.5f); }
	// Measured from the floor, so negatives count upward: Frac(-0.25) is 0.75.
	static float Frac(float X) { return X - std::floor(X); }

	template <typename T>
	static constexpr T DegreesToRadians(T Degrees)
	{
		// T must be a floating-point type; as an integer the factor would be cut to 0.
		return Degrees * static_cast<T>(UE_PI / 180.0);
	}
	template <typename T>
	static constexpr T RadiansToDegrees(T Radians)
	{
		return Radians * static_cast<T>(180.0 / UE_PI);
	}

	static bool IsNearlyEqual(double A, double B, double Tolerance = UE_SMALL_NUMBER)
	{
		return Abs(A - B) <= Tolerance;
	}
	static bool IsNearlyZero(double Value, double Tolerance = UE_SMALL_NUMBER) { return Abs(Value) <= Tolerance; }
	static bool IsNaN(double Value) { return std::isnan(Value); }
	static bool IsFinite(double Value) { return std::isfinite(Value); }

	// Wraps X into [Low, High] by whole periods; both ends are kept (Wrap(-180, -180, 180) is -180). Works by
	// remainder, so huge or infinite inputs cannot make it loop.
	template <typename T>
	static T Wrap(T X, T Low, T High)
	{
		const T Size = High - Low;
		if (Size == T(0))
		{
			// An empty range has one possible answer, and returning here avoids a remainder by
			// zero.
			return High;
		}
		auto Remainder = [Size](T Value)
		{
			// The choice is made at compile time because % does not compile for floating-point
			// types.
			if constexpr (std::is_floating_point_v<T>)
			{
				return std::fmod(Value, Size);
			}
			else
			{
				return Value % Size;
			}
		};
		if (X < Low)
		{
			// Wrap(-190, -180, 180) overshoots by 10 and so lands 10 below High, at 170. An exact
			// multiple of the period stays on the end it crossed.
			const T Rest = Remainder(Low - X);
			return Rest == T(0) ? Low : High - Rest;
		}
		if (X > High)
		{
			// Wrap(370, 0, 360) has a rest of 10 and gives 10. An infinite X gives NaN.
			const T Rest = Remainder(X - High);
			return Rest == T(0) ? High : Low + Rest;
		}
		return X;
	}

	// Moves Current towards Target by a share of the gap, snapping once the gap is tiny.
	static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
	{
		// A speed of zero or less means no smoothing: jump straight to the target.
		if (InterpSpeed <= 0.0f)
		{
			return Target;
		}
		const float Dist = Target - Current;
		// The gap is squared, so snapping starts below a distance of 1e-4.
		if (Square(Dist) < UE_SMALL_NUMBER)
		{
			return Target;
		}
		// From 0 to 100 with DeltaTime 0.1 and speed 5 the share is 0.5, giving 50. Capping it at
		// 1 makes a long frame land on the target instead of passing it.
		return Current + Dist * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
	}
	static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);

	static float GetMappedRangeValueClamped(float InLow, float InHigh, float OutLow, float OutHigh, float Value)
	{
		// Mapping 0..10 to 100..200 turns 2.5 into 125 and 15 into 200. If InLow equals InHigh,
		// the division and clamp act as a step: OutLow below it, OutHigh from it upward.
		const float Alpha = Clamp((Value - InLow) / (InHigh - InLow), 0.0f, 1.0f);
		return OutLow + Alpha * (OutHigh - OutLow);
	}
};
