/*
 * Answers line traces, sweeps and overlap tests against a set of bodies, using Bullet's collision
 * detection. SetBodyGeometry passes a body's solids to FImpl::Place, which builds or fetches a
 * shape and adds a Bullet object that carries its roles in the user index and its body in the user
 * pointer. Query callbacks read those two values to accept or refuse an object, then keep the
 * nearest or deepest result. Insertions are counted as solids are placed, and the next query
 * rebuilds the tree when there are too many.
 */
#include "Collision/CollisionWorld.h"

#include "Engine/StaticMeshCollision.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <map>
#include <tuple>
#include <vector>

// CookMesh labels its btScalar vertices PHY_DOUBLE, so with a float btScalar Bullet would misread
// the buffer.
static_assert(sizeof(btScalar) == sizeof(double), "the collision world is built on Bullet's double-precision build");

// A mesh's triangles with one scale baked in, so that normals and distances come out exact under any scale.
struct FCookedMeshPart
{
	// Array points into these two vectors and Shape points at Array, so the vectors must not
	// change once the shape is built. Members are destroyed in reverse order, which lets the shape
	// go before the data it reads.
	std::vector<btScalar> Vertices;
	std::vector<int> Indices;
	btTriangleIndexVertexArray Array;
	std::unique_ptr<btBvhTriangleMeshShape> Shape;
	// Every edge shared by exactly two triangles: the mesh encloses a volume.
	bool bClosed = false;
};

struct FCookedCollisionMesh
{
	// The key is the exact scale: solids with the same mesh and scale share one part, and even a
	// barely different scale cooks another.
	std::map<std::tuple<double, double, double>, std::shared_ptr<FCookedMeshPart>> ByScale;
};

namespace
{
	// Which queries a Bullet object answers, kept in its user index.
	constexpr int RoleSimple = 1;
	constexpr int RoleComplex = 2;
	constexpr int RoleMask = RoleSimple | RoleComplex;
	// Marks a closed mesh, whose inside counts as solid for overlaps.
	constexpr int FlagClosedVolume = 4;

	btVector3 ToBt(const FVector& V)
	{
		return btVector3(V.X, V.Y, V.Z);
	}
	FVector FromBt(const btVector3& V)
	{
		return FVector(V.x(), V.y(), V.z());
	}
	btTransform ToBt(const FQuat& Rotation, const FVector& Location)
	{
		return btTransform(btQuaternion(Rotation.X, Rotation.Y, Rotation.Z, Rotation.W), ToBt(Location));
	}

	bool IsFinite(const FVector& V)
	{
		return !V.ContainsNaN();
	}

	// Closedness by position, since files repeat corners for every face that has its own normal.
	bool IsClosed(const TArray<FVector>& Vertices, const std::vector<int>& Indices)
	{
		// Corners with equal coordinates get one number: a new position takes the current map
		// size, a known one keeps its first number. A cube stored as 24 vertices, four per face,
		// comes down to 8.
		std::map<std::tuple<double, double, double>, int> Welded;
		std::vector<int> Corner(Indices.size());
		for (size_t Index = 0; Index < Indices.size(); ++Index)
		{
			const FVector& P = Vertices[Indices[Index]];
			Corner[Index] = Welded.try_emplace({P.X, P.Y, P.Z}, static_cast<int>(Welded.size())).first->second;
		}
		std::map<std::pair<int, int>, int> Edges;
		for (size_t Triangle = 0; Triangle + 2 < Corner.size(); Triangle += 3)
		{
			for (int Side = 0; Side < 3; ++Side)
			{
				const int A = Corner[Triangle + Side];
				const int B = Corner[Triangle + (Side + 1) % 3];
				// The smaller number goes first, so both triangles of a shared edge count under
				// one key whichever way they run. The cube's 12 triangles give 36 sides on 18
				// edges, each counted twice; a lone triangle counts its edges once and is open.
				++Edges[{FMath::Min(A, B), FMath::Max(A, B)}];
			}
		}
		for (const auto& [Edge, Count] : Edges)
		{
			if (Count != 2)
			{
				return false;
			}
		}
		return !Edges.empty();
	}

	// Takes the triangles at one scale from the cache on the mesh, or cooks them on first use. The
	// shared pointer lets a placed solid keep its part alive independently of that cache.
	std::shared_ptr<FCookedMeshPart> CookMesh(const FStaticMeshCollision& Mesh, const FVector& Scale)
	{
		if (!Mesh.Cooked)
		{
			Mesh.Cooked = TSharedPtr<FCookedCollisionMesh>(new FCookedCollisionMesh());
		}
		// A reference into the map, so assigning Part below also fills the cache.
		std::shared_ptr<FCookedMeshPart>& Part = Mesh.Cooked->ByScale[{Scale.X, Scale.Y, Scale.Z}];
		if (Part)
		{
			return Part;
		}
		Part = std::make_shared<FCookedMeshPart>();
		Part->Vertices.reserve(static_cast<size_t>(Mesh.Vertices.Num()) * 3);
		for (const FVector& Vertex : Mesh.Vertices)
		{
			Part->Vertices.push_back(Vertex.X * Scale.X);
			Part->Vertices.push_back(Vertex.Y * Scale.Y);
			Part->Vertices.push_back(Vertex.Z * Scale.Z);
		}
		// Bullet's outer side is where (B - A) x (C - A) points, the opposite of the mesh's winding; a mirroring
		// scale turns the winding over once more.
		const bool bFlip = Scale.X * Scale.Y * Scale.Z > 0.0;
		const int32 NumVertices = Mesh.Vertices.Num();
		for (int32 Triangle = 0; Triangle < Mesh.NumTriangles(); ++Triangle)
		{
			const uint32 A = Mesh.Indices[Triangle * 3];
			const uint32 B = Mesh.Indices[Triangle * 3 + 1];
			const uint32 C = Mesh.Indices[Triangle * 3 + 2];
			// A triangle that names a vertex outside the array is dropped, since Bullet would read
			// past the buffer.
			if (A >= static_cast<uint32>(NumVertices) || B >= static_cast<uint32>(NumVertices) ||
				C >= static_cast<uint32>(NumVertices))
			{
				continue;
			}
			// For a scale of (1, 1, 1) the order becomes A, C, B; for (-1, 1, 1) the product is
			// negative and A, B, C stays.
			Part->Indices.push_back(static_cast<int>(A));
			Part->Indices.push_back(static_cast<int>(bFlip ? C : B));
			Part->Indices.push_back(static_cast<int>(bFlip ? B : C));
		}
		// With no usable triangle the part stays cached without a Shape, and Place then keeps the
		// solid out of the world.
		if (Part->Indices.empty())
		{
			return Part;
		}
		Part->bClosed = IsClosed(Mesh.Vertices, Part->Indices);
		btIndexedMesh Indexed;
		Indexed.m_numTriangles = static_cast<int>(Part->Indices.size() / 3);
		Indexed.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(Part->Indices.data());
		Indexed.m_triangleIndexStride = 3 * sizeof(int);
		Indexed.m_numVertices = NumVertices;
		Indexed.m_vertexBase = reinterpret_cast<const unsigned char*>(Part->Vertices.data());
		Indexed.m_vertexStride = 3 * sizeof(btScalar);
		Indexed.m_vertexType = PHY_DOUBLE;
		Indexed.m_indexType = PHY_INTEGER;
		Part->Array.addIndexedMesh(Indexed, PHY_INTEGER);
		Part->Shape = std::make_unique<btBvhTriangleMeshShape>(&Part->Array, true);
		return Part;
	}

	// Bullet's box keeps its margin inside the extent; a thin box gets a margin that fits.
	std::unique_ptr<btConvexShape> MakeConvexShape(const FCollisionGeometry& Geometry)
	{
		switch (Geometry.Kind)
		{
			case FCollisionGeometry::EKind::Box:
			{
				auto Box = std::make_unique<btBoxShape>(ToBt(Geometry.HalfExtent));
				// With half extents of (50, 50, 0.05) the margin is 0.025; once the smallest
				// reaches 0.08 it stays at 0.04.
				Box->setMargin(FMath::Min(0.04, Geometry.HalfExtent.GetMin() * 0.5));
				return Box;
			}
			case FCollisionGeometry::EKind::Sphere:
				return std::make_unique<btSphereShape>(Geometry.Radius);
			case FCollisionGeometry::EKind::Capsule:
			{
				// Bullet wants the distance between the cap centres, not the full height: radius
				// 34 and half height 88 give 2 * (88 - 34) = 108. A half height below the radius
				// is raised to it, which leaves a sphere rather than a negative length.
				const double HalfHeight = FMath::Max(Geometry.HalfHeight, Geometry.Radius);
				return std::make_unique<btCapsuleShapeZ>(Geometry.Radius, 2.0 * (HalfHeight - Geometry.Radius));
			}
			default:
				return nullptr;
		}
	}

	bool IsSameShape(const FCollisionGeometry& A, const FCollisionGeometry& B)
	{
		return A.Kind == B.Kind && A.HalfExtent == B.HalfExtent && A.Radius == B.Radius &&
			   A.HalfHeight == B.HalfHeight && A.Mesh == B.Mesh && A.MeshScale == B.MeshScale;
	}

	// Place, Sweep and Overlap refuse a shape that fails here. A mesh scale may be negative, as a
	// mirror, but no axis may be zero.
	bool HasVolume(const FCollisionGeometry& Geometry)
	{
		switch (Geometry.Kind)
		{
			case FCollisionGeometry::EKind::Box:
				return Geometry.HalfExtent.GetMin() > 0.0 && IsFinite(Geometry.HalfExtent);
			case FCollisionGeometry::EKind::Sphere:
			case FCollisionGeometry::EKind::Capsule:
				return Geometry.Radius > 0.0 && std::isfinite(Geometry.Radius) && std::isfinite(Geometry.HalfHeight);
			case FCollisionGeometry::EKind::Mesh:
				return Geometry.Mesh && Geometry.Mesh->NumTriangles() > 0 && IsFinite(Geometry.MeshScale) &&
					   Geometry.MeshScale.GetAbs().GetMin() > 0.0;
			default:
				return false;
		}
	}
} // namespace

FCollisionGeometry FCollisionGeometry::MakeBox(const FVector& HalfExtent, const FTransform& Pose)
{
	FCollisionGeometry Out;
	Out.Kind = EKind::Box;
	Out.HalfExtent = HalfExtent;
	Out.Pose = Pose;
	return Out;
}

FCollisionGeometry FCollisionGeometry::MakeSphere(double Radius, const FTransform& Pose)
{
	FCollisionGeometry Out;
	Out.Kind = EKind::Sphere;
	Out.Radius = Radius;
	Out.HalfHeight = Radius;
	Out.Pose = Pose;
	return Out;
}

FCollisionGeometry FCollisionGeometry::MakeCapsule(double Radius, double HalfHeight, const FTransform& Pose)
{
	FCollisionGeometry Out;
	Out.Kind = EKind::Capsule;
	Out.Radius = Radius;
	Out.HalfHeight = HalfHeight;
	Out.Pose = Pose;
	return Out;
}

FCollisionGeometry FCollisionGeometry::MakeMesh(const FStaticMeshCollision& Mesh, const FVector& Scale,
												const FTransform& Pose)
{
	FCollisionGeometry Out;
	Out.Kind = EKind::Mesh;
	Out.Mesh = &Mesh;
	Out.MeshScale = Scale;
	Out.Pose = Pose;
	return Out;
}

struct FCollisionWorld::FBody
{
	// Bullet's world holds the address of Object, so a solid must not move while it is in the
	// world. AddBody creates bodies on the heap, which keeps that address fixed.
	struct FSolid
	{
		btCollisionObject Object;
		std::unique_ptr<btCollisionShape> OwnShape;
		std::shared_ptr<FCookedMeshPart> MeshShape;
		// What the shape was made from, so that a move alone only moves it.
		FCollisionGeometry Geometry;
		bool bInWorld = false;
	};

	void* UserData = nullptr;
	int32 Index = INDEX_NONE;
	// Slot 0 holds the simple solid, which also answers complex queries when there is no separate
	// one; slot 1 holds the complex solid or is empty.
	FSolid Solids[2];
};

struct FCollisionWorld::FImpl
{
	// Dispatcher and World take pointers to members above them, so the order of declaration
	// matters: those are made before World and destroyed after it.
	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher{&Configuration};
	btDbvtBroadphase Broadphase;
	btCollisionWorld World{&Dispatcher, &Broadphase, &Configuration};
	TArray<FBody*> Bodies;
	// Solids added since the broadphase tree was last rebuilt; inserting one by one leaves it lopsided.
	int32 InsertedSinceOptimize = 0;

	FImpl()
	{
		// Queries walk the tree themselves; solids never collide with one another, so the broadphase looks for
		// no pairs when a solid is added or moved.
		Broadphase.m_deferedcollide = true;
	}

	// A rebuild costs about as much as a few thousand queries: it waits until a good share of the tree is new,
	// as after loading a level, rather than following every few solids added.
	void OptimizeIfNeeded()
	{
		btDbvt& Tree = Broadphase.m_sets[0];
		// Both limits must be passed: a tree of 1000 leaves needs 251 insertions (1004 > 1000), a
		// small one needs 33. Replacing a solid counts as an insertion too.
		if (InsertedSinceOptimize > 32 && InsertedSinceOptimize * 4 > Tree.m_leaves)
		{
			// Top down all the way to small groups: the bottom-up pass Bullet uses below 128 leaves costs the cube
			// of their number.
			Tree.optimizeTopDown(8);
			InsertedSinceOptimize = 0;
		}
	}

	// Works on an empty solid too. The object leaves the world before its shape is released,
	// because the world may use that shape as long as the object is in it.
	void Unplace(FBody::FSolid& Solid)
	{
		if (Solid.bInWorld)
		{
			World.removeCollisionObject(&Solid.Object);
			Solid.bInWorld = false;
		}
		Solid.Object.setCollisionShape(nullptr);
		Solid.OwnShape.reset();
		Solid.MeshShape.reset();
	}

	void Place(FBody* Body, FBody::FSolid& Solid, const FCollisionGeometry& Geometry, int Roles)
	{
		const bool bValid = HasVolume(Geometry) && IsFinite(Geometry.Pose.Translation);
		if (bValid && Solid.bInWorld && (Solid.Object.getUserIndex() & RoleMask) == Roles &&
			IsSameShape(Solid.Geometry, Geometry))
		{
			// The tree finds objects by a stored box that setWorldTransform does not touch, so
			// without the update after it queries would look in the old place.
			Solid.Object.setWorldTransform(ToBt(Geometry.Pose.Rotation.GetNormalized(), Geometry.Pose.Translation));
			World.updateSingleAabb(&Solid.Object);
			return;
		}
		Unplace(Solid);
		if (!bValid)
		{
			return;
		}
		Solid.Geometry = Geometry;
		btCollisionShape* Shape = nullptr;
		if (Geometry.Kind == FCollisionGeometry::EKind::Mesh)
		{
			Solid.MeshShape = CookMesh(*Geometry.Mesh, Geometry.MeshScale);
			Shape = Solid.MeshShape->Shape.get();
		}
		else
		{
			Solid.OwnShape = MakeConvexShape(Geometry);
			Shape = Solid.OwnShape.get();
		}
		if (!Shape)
		{
			return;
		}
		Solid.Object.setCollisionShape(Shape);
		Solid.Object.setWorldTransform(ToBt(Geometry.Pose.Rotation.GetNormalized(), Geometry.Pose.Translation));
		Solid.Object.setUserPointer(Body);
		Solid.Object.setUserIndex(Roles | (Solid.MeshShape && Solid.MeshShape->bClosed ? FlagClosedVolume : 0));
		Solid.Object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
		// As static objects, which never pair with one another.
		World.addCollisionObject(&Solid.Object, btBroadphaseProxy::StaticFilter,
								 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
		Solid.bInWorld = true;
		++InsertedSinceOptimize;
	}
};

namespace
{
	// Runs for the objects whose boxes a query reaches, so the cheap role test comes before the
	// caller's filter. An empty filter accepts every body.
	bool Accepts(const btBroadphaseProxy* Proxy, int Role, const FCollisionBodyFilter& Filter)
	{
		const auto* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
		if ((Object->getUserIndex() & Role) == 0)
		{
			return false;
		}
		const auto* Body = static_cast<const FCollisionWorld::FBody*>(Object->getUserPointer());
		return !Filter || Filter(Body->UserData);
	}

	void* UserDataOf(const btCollisionObject* Object)
	{
		return static_cast<const FCollisionWorld::FBody*>(Object->getUserPointer())->UserData;
	}

	struct FRayCallback : btCollisionWorld::RayResultCallback
	{
		int Role;
		const FCollisionBodyFilter& Filter;
		bool bStopAtFirst;
		// Closed meshes only, to tell whether a point lies inside one.
		bool bClosedMeshesOnly = false;
		btVector3 HitNormal;

		FRayCallback(int InRole, const FCollisionBodyFilter& InFilter, bool bInStopAtFirst)
			: Role(InRole), Filter(InFilter), bStopAtFirst(bInStopAtFirst)
		{
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			if (bClosedMeshesOnly &&
				(static_cast<const btCollisionObject*>(Proxy->m_clientObject)->getUserIndex() & FlagClosedVolume) == 0)
			{
				return false;
			}
			return Accepts(Proxy, Role, Filter);
		}

		btScalar addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace) override
		{
			if (Result.m_hitFraction > m_closestHitFraction)
			{
				return m_closestHitFraction;
			}
			m_closestHitFraction = Result.m_hitFraction;
			m_collisionObject = Result.m_collisionObject;
			HitNormal = bNormalInWorldSpace
							? Result.m_hitNormalLocal
							: m_collisionObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
			HitNormal.safeNormalize();
			// When a yes or no is enough, 0 tells the current shape's test that nothing nearer is
			// left to look for.
			return bStopAtFirst ? btScalar(0) : Result.m_hitFraction;
		}
	};

	// Keeps the nearest hit that faces the motion. Only the sign of the dot product with Direction
	// matters, so Direction need not have unit length.
	struct FSweepCallback : btCollisionWorld::ConvexResultCallback
	{
		int Role;
		const FCollisionBodyFilter& Filter;
		btVector3 Direction;
		const btCollisionObject* HitObject = nullptr;
		btVector3 HitPoint;
		btVector3 HitNormal;

		FSweepCallback(int InRole, const FCollisionBodyFilter& InFilter, const btVector3& InDirection)
			: Role(InRole), Filter(InFilter), Direction(InDirection)
		{
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override { return Accepts(Proxy, Role, Filter); }

		btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override
		{
			btVector3 Normal = bNormalInWorldSpace ? Result.m_hitNormalLocal
												   : Result.m_hitCollisionObject->getWorldTransform().getBasis() *
														 Result.m_hitNormalLocal;
			Normal.safeNormalize();
			// Contact with a surface the shape slides along or leaves does not stop it.
			if (Normal.dot(Direction) >= 0.0 || Result.m_hitFraction > m_closestHitFraction)
			{
				// The old fraction leaves the sweep at its length, so surfaces farther on can
				// still be found. Moving along +X over a floor with normal (0, 0, 1) gives 0 and
				// is ignored; a wall with normal (-1, 0, 0) gives a negative value and counts.
				return m_closestHitFraction;
			}
			m_closestHitFraction = Result.m_hitFraction;
			HitObject = Result.m_hitCollisionObject;
			HitPoint = Result.m_hitPointLocal;
			HitNormal = Normal;
			return Result.m_hitFraction;
		}
	};

	// The deepest penetration of the query object into any accepted solid.
	struct FContactCallback : btCollisionWorld::ContactResultCallback
	{
		int Role;
		const FCollisionBodyFilter& Filter;
		const btCollisionObject* Query;
		const btCollisionObject* Deepest = nullptr;
		double Depth = FCollisionWorld::PenetrationTolerance;
		btVector3 Point;
		btVector3 OutNormal;

		FContactCallback(int InRole, const FCollisionBodyFilter& InFilter, const btCollisionObject* InQuery)
			: Role(InRole), Filter(InFilter), Query(InQuery)
		{
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override { return Accepts(Proxy, Role, Filter); }

		btScalar addSingleResult(btManifoldPoint& Contact, const btCollisionObjectWrapper* Wrap0, int, int,
								 const btCollisionObjectWrapper* Wrap1, int, int) override
		{
			// Distance is negative in penetration. With Depth starting at 0.01, a contact at
			// -0.005 is skipped, one at -0.3 sets Depth to 0.3, and a later one at -0.2 is
			// skipped.
			if (-Contact.getDistance() <= Depth)
			{
				return 0;
			}
			// The normal points from the second object towards the first.
			const bool bQueryFirst = Wrap0->getCollisionObject() == Query;
			// The query object can come first or second in the pair. The result is turned to
			// describe the other solid: the normal leads out of it and the point lies on its
			// surface.
			Depth = -Contact.getDistance();
			Deepest = bQueryFirst ? Wrap1->getCollisionObject() : Wrap0->getCollisionObject();
			OutNormal = bQueryFirst ? Contact.m_normalWorldOnB : -Contact.m_normalWorldOnB;
			Point = bQueryFirst ? Contact.m_positionWorldOnB : Contact.m_positionWorldOnA;
			return 0;
		}
	};

	int RoleOf(bool bComplex)
	{
		return bComplex ? RoleComplex : RoleSimple;
	}
} // namespace

FCollisionWorld::FCollisionWorld() : Impl(std::make_unique<FImpl>()) {}

// Bodies go before Impl does, because the world inside would otherwise still hold addresses of
// deleted objects.
FCollisionWorld::~FCollisionWorld()
{
	for (FBody* Body : Impl->Bodies)
	{
		for (FBody::FSolid& Solid : Body->Solids)
		{
			Impl->Unplace(Solid);
		}
		delete Body;
	}
}

FCollisionWorld::FBody* FCollisionWorld::AddBody(void* UserData)
{
	FBody* Body = new FBody();
	Body->UserData = UserData;
	Body->Index = Impl->Bodies.Add(Body);
	return Body;
}

void FCollisionWorld::RemoveBody(FBody* Body)
{
	if (!Body)
	{
		return;
	}
	for (FBody::FSolid& Solid : Body->Solids)
	{
		Impl->Unplace(Solid);
	}
	// The last body fills the gap, so removal changes the order: taking A out of A, B, C leaves C,
	// B with C at index 0. If Body is itself last, its slot is rewritten with the same pointer and
	// then dropped.
	FBody* Moved = Impl->Bodies.Last();
	Impl->Bodies[Body->Index] = Moved;
	Moved->Index = Body->Index;
	Impl->Bodies.Pop();
	delete Body;
}

// An empty Simple without a Complex keeps the body but takes away its solids. Repeating the same
// shapes with new poses only moves them.
void FCollisionWorld::SetBodyGeometry(FBody* Body, const FCollisionGeometry& Simple, const FCollisionGeometry* Complex)
{
	if (Complex)
	{
		Impl->Place(Body, Body->Solids[0], Simple, RoleSimple);
		Impl->Place(Body, Body->Solids[1], *Complex, RoleComplex);
	}
	else
	{
		Impl->Place(Body, Body->Solids[0], Simple, RoleSimple | RoleComplex);
		Impl->Unplace(Body->Solids[1]);
	}
}

int32 FCollisionWorld::NumBodies() const
{
	return Impl->Bodies.Num();
}

int32 FCollisionWorld::NumBroadphasePairs() const
{
	return Impl->Broadphase.getOverlappingPairCache()->getNumOverlappingPairs();
}

bool FCollisionWorld::LineTrace(const FVector& Start, const FVector& End, bool bComplex,
								const FCollisionBodyFilter& Filter, FCollisionWorldHit* OutHit) const
{
	if (!IsFinite(Start) || !IsFinite(End) || Start == End)
	{
		return false;
	}
	// The queries are const but may rebuild the tree here, so they must not run at the same time
	// as one another.
	Impl->OptimizeIfNeeded();
	// Single-sided triangles: a trace leaving a mesh from inside passes its far side.
	FRayCallback Callback(RoleOf(bComplex), Filter, OutHit == nullptr);
	Callback.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
	Impl->World.rayTest(ToBt(Start), ToBt(End), Callback);
	if (!Callback.hasHit())
	{
		return false;
	}
	if (OutHit)
	{
		OutHit->UserData = UserDataOf(Callback.m_collisionObject);
		OutHit->Time = Callback.m_closestHitFraction;
		OutHit->ImpactPoint = Start + (End - Start) * OutHit->Time;
		OutHit->ImpactNormal = FromBt(Callback.HitNormal);
		OutHit->bStartPenetrating = false;
		OutHit->PenetrationDepth = 0.0;
	}
	return true;
}

// Tests for penetration at Start, then casts the shape along the path, so a start inside a solid
// is told apart from a hit on the way. Shape's own Pose is not used: Rotation and Start place it,
// and the rotation stays fixed.
bool FCollisionWorld::Sweep(const FCollisionGeometry& Shape, const FQuat& Rotation, const FVector& Start,
							const FVector& End, bool bComplex, const FCollisionBodyFilter& Filter,
							FCollisionWorldHit* OutHit) const
{
	std::unique_ptr<btConvexShape> Cast = MakeConvexShape(Shape);
	if (!Cast || !HasVolume(Shape) || !IsFinite(Start) || !IsFinite(End))
	{
		return false;
	}
	Impl->OptimizeIfNeeded();
	const FQuat Orientation = Rotation.GetNormalized();
	const int Role = RoleOf(bComplex);

	btCollisionObject Query;
	Query.setCollisionShape(Cast.get());
	Query.setWorldTransform(ToBt(Orientation, Start));
	FContactCallback Contact(Role, Filter, &Query);
	Impl->World.contactTest(&Query, Contact);
	if (Contact.Deepest)
	{
		if (OutHit)
		{
			OutHit->UserData = UserDataOf(Contact.Deepest);
			OutHit->Time = 0.0;
			OutHit->ImpactPoint = FromBt(Contact.Point);
			OutHit->ImpactNormal = FromBt(Contact.OutNormal.safeNormalize());
			OutHit->bStartPenetrating = true;
			OutHit->PenetrationDepth = Contact.Depth;
		}
		return true;
	}
	// With almost no path to travel only the starting contact could matter, and that has been
	// ruled out above.
	if ((End - Start).SizeSquared() < UE_SMALL_NUMBER)
	{
		return false;
	}

	FSweepCallback Callback(Role, Filter, ToBt(End - Start));
	Impl->World.convexSweepTest(Cast.get(), ToBt(Orientation, Start), ToBt(Orientation, End), Callback);
	if (!Callback.HitObject)
	{
		return false;
	}
	if (OutHit)
	{
		OutHit->UserData = UserDataOf(Callback.HitObject);
		OutHit->Time = Callback.m_closestHitFraction;
		OutHit->ImpactPoint = FromBt(Callback.HitPoint);
		OutHit->ImpactNormal = FromBt(Callback.HitNormal);
		OutHit->bStartPenetrating = false;
		OutHit->PenetrationDepth = 0.0;
	}
	return true;
}

// Looks for contact with surfaces first and for enclosure by a closed mesh second, because
// triangles have no inside of their own. Shape's Pose is ignored, as in Sweep.
bool FCollisionWorld::Overlap(const FCollisionGeometry& Shape, const FQuat& Rotation, const FVector& Centre,
							  bool bComplex, const FCollisionBodyFilter& Filter) const
{
	std::unique_ptr<btConvexShape> Probe = MakeConvexShape(Shape);
	if (!Probe || !HasVolume(Shape) || !IsFinite(Centre))
	{
		return false;
	}
	Impl->OptimizeIfNeeded();
	const int Role = RoleOf(bComplex);
	btCollisionObject Query;
	Query.setCollisionShape(Probe.get());
	Query.setWorldTransform(ToBt(Rotation.GetNormalized(), Centre));
	FContactCallback Contact(Role, Filter, &Query);
	Impl->World.contactTest(&Query, Contact);
	if (Contact.Deepest)
	{
		return true;
	}

	// A shape wholly inside a closed mesh touches none of its triangles; it is inside when the first surface
	// above its centre faces away from it. Open meshes (a single sheet) enclose nothing.
	FRayCallback Above(Role, Filter, false);
	Above.bClosedMeshesOnly = true;
	// Without this flag Bullet turns the normal against the ray, and the sign test below could not
	// tell an inner face from an outer one.
	Above.m_flags = btTriangleRaycastCallback::kF_KeepUnflippedNormal;
	Impl->World.rayTest(ToBt(Centre), ToBt(Centre + FVector(0.0, 0.0, 1.0e7)), Above);
	// In a closed cube from Z = -50 to 50, a centre at 0 meets the top, normal Z = 1, and is
	// inside; a centre at -100 meets the bottom first, normal Z = -1, and is outside.
	return Above.hasHit() && Above.HitNormal.z() > 0.0;
}
