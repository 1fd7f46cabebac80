/*
 * Grows a pair of corners around points or other boxes and tests them for containment and overlap.
 * A default box is invalid, so the first point added sets both corners instead of stretching them
 * from the origin.
 */
#pragma once

#include "Math/Transform.h"

// An axis-aligned box.
struct FBox
{
	FVector Min = FVector::ZeroVector;
	FVector Max = FVector::ZeroVector;
	bool IsValid = false;

	FBox() = default;
	FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(true) {}

	FBox& operator+=(const FVector& Point)
	{
		if (IsValid)
		{
			Min = Min.ComponentMin(Point);
			Max = Max.ComponentMax(Point);
		}
		else
		{
			Min = Max = Point;
			IsValid = true;
		}
		return *this;
	}
	FBox& operator+=(const FBox& Other)
	{
		// An invalid box still has zero corners, and adding those would pull the origin into the
		// result.
		if (Other.IsValid)
		{
			*this += Other.Min;
			*this += Other.Max;
		}
		return *this;
	}
	FVector GetCenter() const { return (Min + Max) * 0.5; }
	FVector GetExtent() const { return (Max - Min) * 0.5; }
	FVector GetSize() const { return Max - Min; }
	bool IsInside(const FVector& P) const
	{
		// Strict comparisons: a point on a face is outside, whereas Intersect counts touching
		// faces as overlap.
		return P.X > Min.X && P.X < Max.X && P.Y > Min.Y && P.Y < Max.Y && P.Z > Min.Z && P.Z < Max.Z;
	}
	bool Intersect(const FBox& Other) const
	{
		return IsValid && Other.IsValid && Min.X <= Other.Max.X && Max.X >= Other.Min.X && Min.Y <= Other.Max.Y &&
			   Max.Y >= Other.Min.Y && Min.Z <= Other.Max.Z && Max.Z >= Other.Min.Z;
	}
	// The bounds of this box after a transform.
	FBox TransformBy(const FTransform& Transform) const;
};
