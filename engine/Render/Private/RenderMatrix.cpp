/*
 * Builds and combines the 4x4 matrices that take points to OpenGL clip space. Vectors are columns
 * with the translation in column 3, so A * B applies B first. View space has x right, y up and the
 * viewing direction along -z.
 */
#include "Render/RenderMatrix.h"

FRenderMatrix FRenderMatrix::operator*(const FRenderMatrix& Other) const
{
	FRenderMatrix Out;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Column = 0; Column < 4; ++Column)
		{
			float Sum = 0.0f;
			for (int32 K = 0; K < 4; ++K)
			{
				Sum += At(Row, K) * Other.At(K, Column);
			}
			Out.At(Row, Column) = Sum;
		}
	}
	return Out;
}

void FRenderMatrix::TransformPoint(const FVector& Point, float Out[4]) const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		Out[Row] = At(Row, 0) * static_cast<float>(Point.X) + At(Row, 1) * static_cast<float>(Point.Y) +
				   At(Row, 2) * static_cast<float>(Point.Z) + At(Row, 3);
	}
}

FRenderMatrix FRenderMatrix::MakeView(const FVector& Origin, const FQuat& Rotation)
{
	// The third row is the backward axis, so a point ahead of the camera gets a negative z.
	const FVector Axes[3] = {Rotation.GetAxisY(), Rotation.GetAxisZ(), -Rotation.GetAxisX()};
	FRenderMatrix Out;
	for (int32 Row = 0; Row < 3; ++Row)
	{
		Out.At(Row, 0) = static_cast<float>(Axes[Row].X);
		Out.At(Row, 1) = static_cast<float>(Axes[Row].Y);
		Out.At(Row, 2) = static_cast<float>(Axes[Row].Z);
		Out.At(Row, 3) = static_cast<float>(-(Axes[Row] | Origin));
	}
	return Out;
}

FRenderMatrix FRenderMatrix::MakePerspective(float HorizontalFovDegrees, float Aspect, float NearPlane, float FarPlane)
{
	// The clamp keeps the tangent finite and above zero. At 90 degrees XScale is 1, and an aspect
	// of 2 gives a vertical scale of 2.
	const float HalfFov = FMath::DegreesToRadians(FMath::Clamp(HorizontalFovDegrees, 1.0f, 170.0f)) * 0.5f;
	const float XScale = 1.0f / FMath::Tan(HalfFov);
	FRenderMatrix Out;
	Out.At(0, 0) = XScale;
	Out.At(1, 1) = XScale * Aspect;
	// Maps the near plane to -1 and the far plane to 1 after the divide by w.
	Out.At(2, 2) = (FarPlane + NearPlane) / (NearPlane - FarPlane);
	Out.At(2, 3) = 2.0f * FarPlane * NearPlane / (NearPlane - FarPlane);
	// Row 3 makes w the distance ahead of the camera, so the last element must be zero.
	Out.At(3, 2) = -1.0f;
	Out.At(3, 3) = 0.0f;
	return Out;
}

FRenderMatrix FRenderMatrix::MakeOrtho(float HalfWidth, float HalfHeight, float NearPlane, float FarPlane)
{
	FRenderMatrix Out;
	Out.At(0, 0) = 1.0f / HalfWidth;
	Out.At(1, 1) = 1.0f / HalfHeight;
	Out.At(2, 2) = -2.0f / (FarPlane - NearPlane);
	Out.At(2, 3) = -(FarPlane + NearPlane) / (FarPlane - NearPlane);
	return Out;
}
