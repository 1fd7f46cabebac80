#pragma once

#include "CoreMinimal.h"

// A 4x4 single-precision matrix laid out column by column, as GL takes it. Points are columns: P' = M * P.
struct FRenderMatrix
{
	float M[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

	float& At(int32 Row, int32 Column) { return M[Column * 4 + Row]; }
	float At(int32 Row, int32 Column) const { return M[Column * 4 + Row]; }

	FRenderMatrix operator*(const FRenderMatrix& Other) const;
	// The homogeneous image of a point, before the divide by W.
	void TransformPoint(const FVector& Point, float Out[4]) const;

	// Engine space (X forward, Y right, Z up) seen from Origin along Rotation, into GL eye space (X right, Y up,
	// looking down -Z).
	static FRenderMatrix MakeView(const FVector& Origin, const FQuat& Rotation);
	// Perspective projection whose field of view is the horizontal angle, in degrees.
	static FRenderMatrix MakePerspective(float HorizontalFovDegrees, float Aspect, float NearPlane, float FarPlane);
	static FRenderMatrix MakeOrtho(float HalfWidth, float HalfHeight, float NearPlane, float FarPlane);
};
