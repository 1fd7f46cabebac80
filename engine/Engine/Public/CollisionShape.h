#pragma once

#include "CoreMinimal.h"

namespace ECollisionShape
{
	enum Type
	{
		Line,
		Box,
		Sphere,
		Capsule,
	};
}

// The shape a sweep or overlap test moves: a line (no shape), a box by half extents, a sphere, or a capsule
// whose half height runs from the centre to the tip of a cap (caps included).
struct FCollisionShape
{
	ECollisionShape::Type ShapeType = ECollisionShape::Line;
	FVector HalfExtent = FVector::ZeroVector;
	float Radius = 0.0f;
	float HalfHeight = 0.0f;

	static FCollisionShape MakeBox(const FVector& BoxHalfExtent)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Box;
		Shape.HalfExtent = BoxHalfExtent;
		return Shape;
	}
	static FCollisionShape MakeSphere(float SphereRadius)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Sphere;
		Shape.Radius = SphereRadius;
		return Shape;
	}
	static FCollisionShape MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Capsule;
		Shape.Radius = CapsuleRadius;
		Shape.HalfHeight = FMath::Max(CapsuleHalfHeight, CapsuleRadius);
		return Shape;
	}
	// X is the radius, Z the half height.
	static FCollisionShape MakeCapsule(const FVector& Extent)
	{
		return MakeCapsule(static_cast<float>(Extent.X), static_cast<float>(Extent.Z));
	}

	bool IsLine() const { return ShapeType == ECollisionShape::Line; }
	bool IsBox() const { return ShapeType == ECollisionShape::Box; }
	bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
	bool IsCapsule() const { return ShapeType == ECollisionShape::Capsule; }

	FVector GetBox() const { return HalfExtent; }
	float GetSphereRadius() const { return Radius; }
	float GetCapsuleRadius() const { return Radius; }
	float GetCapsuleHalfHeight() const { return HalfHeight; }
	// Half of the shape's axis-aligned size in its own frame.
	FVector GetExtent() const
	{
		switch (ShapeType)
		{
			case ECollisionShape::Box:
				return HalfExtent;
			case ECollisionShape::Sphere:
				return FVector(Radius, Radius, Radius);
			case ECollisionShape::Capsule:
				return FVector(Radius, Radius, HalfHeight);
			default:
				return FVector::ZeroVector;
		}
	}
	bool IsNearlyZero() const { return GetExtent().IsNearlyZero(); }
};
