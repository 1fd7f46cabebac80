/*
 * Carries points, directions and rotations from a local space to its parent space and back, and
 * chains such spaces by multiplication. The forward methods scale before they rotate and the
 * inverse ones undo those steps in reverse, so the order inside each must stay matched. Rotation
 * is expected to be of unit length, since both directions rely on it.
 */
#pragma once

#include "Math/Quat.h"

// Scale, then rotation, then translation. A * B is A followed by B (a child's relative transform times its
// parent's world transform gives the child's world transform).
struct FTransform
{
	FQuat Rotation = FQuat::Identity;
	FVector Translation = FVector::ZeroVector;
	FVector Scale3D = FVector::OneVector;

	FTransform() = default;
	explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
	explicit FTransform(const FQuat& InRotation) : Rotation(InRotation) {}
	explicit FTransform(const FRotator& InRotation) : Rotation(InRotation) {}
	FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale = FVector::OneVector)
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale)
	{
	}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale = FVector::OneVector)
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale)
	{
	}

	static const FTransform Identity;

	// With scale 2, a yaw of 90 degrees and translation (10, 0, 0), the point (1, 0, 0) becomes
	// (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
	FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
	FVector TransformPositionNoScale(const FVector& V) const { return Rotation.RotateVector(V) + Translation; }
	// Leaves out the translation, so it suits directions and offsets; scale can still change their
	// length.
	FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
	FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
	FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }
	FVector InverseTransformPosition(const FVector& V) const
	{
		// Undoes TransformPosition last step first: (10, 2, 0) in its example goes to (0, 2, 0),
		// (2, 0, 0) and back to (1, 0, 0).
		return SafeScaleDivide(Rotation.UnrotateVector(V - Translation));
	}
	FVector InverseTransformPositionNoScale(const FVector& V) const { return Rotation.UnrotateVector(V - Translation); }
	FVector InverseTransformVector(const FVector& V) const { return SafeScaleDivide(Rotation.UnrotateVector(V)); }
	FVector InverseTransformVectorNoScale(const FVector& V) const { return Rotation.UnrotateVector(V); }
	FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

	FTransform operator*(const FTransform& Parent) const
	{
		FTransform Out;
		// The quaternion product applies its right side first, so the operands stand in the
		// opposite order to the transform product.
		Out.Rotation = Parent.Rotation * Rotation;
		// Scales multiply axis by axis. A non-uniform parent scale over a rotated child would need
		// shear, which this form cannot hold, so the product then only approximates applying both
		// in turn.
		Out.Scale3D = Parent.Scale3D * Scale3D;
		// The child's origin is a point in the parent's space, so it takes the same path as in
		// TransformPosition.
		Out.Translation = Parent.Rotation.RotateVector(Parent.Scale3D * Translation) + Parent.Translation;
		return Out;
	}
	// This transform expressed relative to Other: Result * Other == *this.
	FTransform GetRelativeTransform(const FTransform& Other) const;
	FTransform Inverse() const;

	FVector GetLocation() const { return Translation; }
	FVector GetTranslation() const { return Translation; }
	FQuat GetRotation() const { return Rotation; }
	FVector GetScale3D() const { return Scale3D; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	void SetLocation(const FVector& V) { Translation = V; }
	void SetTranslation(const FVector& V) { Translation = V; }
	void SetRotation(const FQuat& Q) { Rotation = Q; }
	void SetScale3D(const FVector& S) { Scale3D = S; }
	FVector GetUnitAxis(int32 Axis) const
	{
		// Scale is left out, so the axis has unit length. An index other than 0 or 1 gives Z.
		return Axis == 0 ? Rotation.GetAxisX() : (Axis == 1 ? Rotation.GetAxisY() : Rotation.GetAxisZ());
	}
	bool Equals(const FTransform& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// One tolerance serves quaternion components, distances and scale factors alike.
		return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) &&
			   Scale3D.Equals(Other.Scale3D, Tolerance);
	}

private:
	FVector SafeScaleDivide(const FVector& V) const
	{
		auto Divide = [](double Value, double Scale)
		{
			// An axis scaled to nearly nothing has lost its coordinate, so it comes back as 0
			// rather than infinity. Negative scales divide as usual.
			return FMath::Abs(Scale) < UE_SMALL_NUMBER ? 0.0 : Value / Scale;
		};
		return {Divide(V.X, Scale3D.X), Divide(V.Y, Scale3D.Y), Divide(V.Z, Scale3D.Z)};
	}
};
