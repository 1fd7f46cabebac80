#pragma once

#include "CoreMinimal.h"
#include "Math/Transform.h"
#include <functional>
#include <memory>

struct FStaticMeshCollision;

// One solid of the collision world or one query shape. Sizes are final (scale already applied); a mesh
// carries its scale, which is baked into its triangles.
struct FCollisionGeometry
{
	enum class EKind : uint8
	{
		None,
		Box,
		Sphere,
		Capsule,
		Mesh,
	};

	EKind Kind = EKind::None;
	FVector HalfExtent = FVector::ZeroVector;
	double Radius = 0.0;
	// Centre to tip along local Z, caps included.
	double HalfHeight = 0.0;
	const FStaticMeshCollision* Mesh = nullptr;
	FVector MeshScale = FVector::OneVector;
	// Where a body's solid stands: rotation and location only.
	FTransform Pose;

	static FCollisionGeometry MakeBox(const FVector& HalfExtent, const FTransform& Pose = FTransform::Identity);
	static FCollisionGeometry MakeSphere(double Radius, const FTransform& Pose = FTransform::Identity);
	static FCollisionGeometry MakeCapsule(double Radius, double HalfHeight,
										  const FTransform& Pose = FTransform::Identity);
	static FCollisionGeometry MakeMesh(const FStaticMeshCollision& Mesh, const FVector& Scale, const FTransform& Pose);
};

// The first blocking contact of a query. Time runs from 0 at the start to 1 at the end.
struct FCollisionWorldHit
{
	void* UserData = nullptr;
	double Time = 1.0;
	FVector ImpactPoint = FVector::ZeroVector;
	// Out of the solid hit; for a query that starts inside a solid, the way out of it.
	FVector ImpactNormal = FVector::ZeroVector;
	bool bStartPenetrating = false;
	double PenetrationDepth = 0.0;
};

// Decides per body whether a query sees it; called with the body's user data.
using FCollisionBodyFilter = std::function<bool(void* UserData)>;

// Queries against a set of solids, on Bullet's collision world (no dynamics). A body answers simple queries
// with its simple solid and complex (per-polygon) queries with its complex one, which defaults to the simple.
class FCollisionWorld
{
public:
	struct FBody;

	// Overlaps and starting contacts shallower than this count as touching, not as penetrating.
	static constexpr double PenetrationTolerance = 0.01;

	FCollisionWorld();
	~FCollisionWorld();
	FCollisionWorld(const FCollisionWorld&) = delete;
	FCollisionWorld& operator=(const FCollisionWorld&) = delete;

	FBody* AddBody(void* UserData);
	void RemoveBody(FBody* Body);
	void SetBodyGeometry(FBody* Body, const FCollisionGeometry& Simple, const FCollisionGeometry* Complex = nullptr);
	int32 NumBodies() const;
	// Pairs of touching solids that Bullet's broadphase keeps. Queries use none, and solids never pair with one
	// another: it stays 0, so that adding, moving and removing a solid costs the same in any crowd.
	int32 NumBroadphasePairs() const;

	// A trace that starts inside a solid passes out of it unhindered and stops at the next surface it enters.
	bool LineTrace(const FVector& Start, const FVector& End, bool bComplex, const FCollisionBodyFilter& Filter,
				   FCollisionWorldHit* OutHit) const;
	// A sweep that starts penetrating a solid reports it at time 0 with the normal that leads out of it. A
	// touching solid the shape moves along or away from does not stop it.
	bool Sweep(const FCollisionGeometry& Shape, const FQuat& Rotation, const FVector& Start, const FVector& End,
			   bool bComplex, const FCollisionBodyFilter& Filter, FCollisionWorldHit* OutHit) const;
	// True when the shape penetrates a solid or lies inside one (meshes count as the volume they enclose).
	bool Overlap(const FCollisionGeometry& Shape, const FQuat& Rotation, const FVector& Centre, bool bComplex,
				 const FCollisionBodyFilter& Filter) const;

private:
	struct FImpl;
	std::unique_ptr<FImpl> Impl;
};
