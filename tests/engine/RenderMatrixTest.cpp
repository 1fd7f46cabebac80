/*
 * Multiplies the perspective and view matrices and projects points placed exactly on the picture's
 * right and top edges, which must land on 1.
 */
#include "Render/RenderMatrix.h"
#include <gtest/gtest.h>

namespace
{
	// Dividing by the fourth clip component gives picture coordinates from -1 to 1; the point must
	// lie in front of the camera.
	void Project(const FRenderMatrix& M, const FVector& Point, float& OutX, float& OutY)
	{
		float Clip[4];
		M.TransformPoint(Point, Clip);
		OutX = Clip[0] / Clip[3];
		OutY = Clip[1] / Clip[3];
	}
} // namespace

// The camera's field of view is the horizontal angle, whatever the picture's shape; x forward, y right, z up.
TEST(RenderMatrix, FieldOfViewIsHorizontal)
{
	for (float Aspect : {16.0f / 9.0f, 1.0f, 0.5f})
	{
		const FRotator Yawed(0, 30, 0);
		const FRenderMatrix ViewProjection = FRenderMatrix::MakePerspective(80.0f, Aspect, 10.0f, 200000.0f) *
											 FRenderMatrix::MakeView(FVector(100, 200, 300), FQuat(Yawed));
		const FVector Forward = Yawed.Vector();
		const FVector Right = FRotator(0, 120, 0).Vector();
		// Half of 80 degrees: tan 40 is 0.839, so 1000 ahead the right edge is 839 away and, at
		// 16:9, the top edge 472.
		const double Edge = FMath::Tan(FMath::DegreesToRadians(40.0));
		float X = 0, Y = 0;
		Project(ViewProjection, FVector(100, 200, 300) + Forward * 1000 + Right * (1000 * Edge), X, Y);
		EXPECT_NEAR(X, 1.0f, 1e-4f) << Aspect;
		EXPECT_NEAR(Y, 0.0f, 1e-4f) << Aspect;
		Project(ViewProjection, FVector(100, 200, 300) + Forward * 1000 + FVector(0, 0, 1000 * Edge / Aspect), X, Y);
		EXPECT_NEAR(X, 0.0f, 1e-4f) << Aspect;
		EXPECT_NEAR(Y, 1.0f, 1e-4f) << "up is up on the picture, " << Aspect;
	}
}
