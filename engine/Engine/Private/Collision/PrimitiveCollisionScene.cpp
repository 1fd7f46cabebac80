/*
 * Mirrors a world's registered primitive components as bodies of an FCollisionWorld and turns its
 * results into FHitResult. Changes are not applied at once: adding, moving or altering a component
 * marks its entry and lists it, and the next query calls Flush, which rebuilds the listed bodies
 * before it looks. The component pointer is the key of the entry and also the body's user data,
 * which is how filters and hits get back to the component.
 */
#include "Collision/PrimitiveCollisionScene.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"

#include <numeric>

namespace
{
	// Scale is left out because the geometry's sizes or triangles already have it applied.
	FTransform PoseOf(const FTransform& Transform)
	{
		return FTransform(Transform.GetRotation(), Transform.GetLocation());
	}

	// The simple and the complex solid of a component; a null complex means the simple one serves both.
	bool DescribeComponent(const UPrimitiveComponent& Component, FCollisionGeometry& OutSimple,
						   FCollisionGeometry& OutComplex, bool& bOutSeparateComplex)
	{
		const FTransform& Transform = Component.GetComponentTransform();
		bOutSeparateComplex = false;
		if (const UBoxComponent* Box = Cast<UBoxComponent>(&Component))
		{
			OutSimple = FCollisionGeometry::MakeBox(Box->GetScaledBoxExtent().GetAbs(), PoseOf(Transform));
			return true;
		}
		if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(&Component))
		{
			OutSimple = FCollisionGeometry::MakeCapsule(Capsule->GetScaledCapsuleRadius(),
														Capsule->GetScaledCapsuleHalfHeight(), PoseOf(Transform));
			return true;
		}
		const UStaticMeshComponent* MeshComponent = Cast<UStaticMeshComponent>(&Component);
		const UStaticMesh* Mesh = MeshComponent ? MeshComponent->GetStaticMesh() : nullptr;
		if (!IsValid(Mesh))
		{
			return false;
		}
		const FStaticMeshCollision& MeshCollision = Mesh->GetCollision();
		OutComplex = FCollisionGeometry::MakeMesh(MeshCollision, Transform.GetScale3D(), PoseOf(Transform));
		if (MeshCollision.bSimpleBox && MeshCollision.SimpleBox.IsValid)
		{
			// The box turns and scales with the component about the mesh's origin.
			const FTransform BoxPose(Transform.GetRotation(),
									 Transform.TransformPosition(MeshCollision.SimpleBox.GetCenter()));
			// A box extent of (50, 50, 10) under a scale of (2, -1, 1) becomes (100, 50, 10);
			// without the absolute value, a mirrored component would have a negative extent and no
			// volume.
			OutSimple = FCollisionGeometry::MakeBox(
				(MeshCollision.SimpleBox.GetExtent() * Transform.GetScale3D()).GetAbs(), BoxPose);
			bOutSeparateComplex = true;
		}
		else
		{
			OutSimple = OutComplex;
		}
		return true;
	}

	FCollisionGeometry GeometryOfShape(const FCollisionShape& Shape)
	{
		switch (Shape.ShapeType)
		{
			case ECollisionShape::Box:
				return FCollisionGeometry::MakeBox(Shape.GetBox().GetAbs());
			case ECollisionShape::Sphere:
				return FCollisionGeometry::MakeSphere(Shape.GetSphereRadius());
			case ECollisionShape::Capsule:
				return FCollisionGeometry::MakeCapsule(Shape.GetCapsuleRadius(), Shape.GetCapsuleHalfHeight());
			default:
				return FCollisionGeometry();
		}
	}

	// Location is where the traced point or the shape's centre stops, and ImpactPoint is where the
	// surface is touched. A sphere of radius 10 swept from X = 0 towards a wall at X = 50 has
	// Location 40, Distance 40 and ImpactPoint 50.
	void FillHit(FHitResult& OutHit, const FCollisionWorldHit& Hit, const FVector& Start, const FVector& End,
				 const FVector& Location)
	{
		OutHit.bBlockingHit = true;
		OutHit.bStartPenetrating = Hit.bStartPenetrating;
		OutHit.Time = static_cast<float>(Hit.Time);
		OutHit.Location = Location;
		OutHit.Distance = static_cast<float>((Location - Start).Size());
		OutHit.ImpactPoint = Hit.ImpactPoint;
		OutHit.ImpactNormal = Hit.ImpactNormal;
		OutHit.Normal = Hit.ImpactNormal;
		OutHit.PenetrationDepth = static_cast<float>(Hit.PenetrationDepth);
		// AddPrimitive stored exactly this pointer type as user data, and the cast from void* must
		// name the same type.
		OutHit.Component = static_cast<UPrimitiveComponent*>(Hit.UserData);
	}
} // namespace

FPrimitiveCollisionScene* FPrimitiveCollisionScene::Get(const UWorld& World)
{
	if (ICollisionScene* Existing = World.GetCollisionScene())
	{
		// Null if the world already holds a different kind of scene; that one is not replaced.
		return dynamic_cast<FPrimitiveCollisionScene*>(Existing);
	}
	auto Scene = std::make_unique<FPrimitiveCollisionScene>();
	for (AActor* Actor : World.GetActors())
	{
		if (!IsValid(Actor))
		{
			continue;
		}
		for (UActorComponent* Component : Actor->GetOwnedComponents())
		{
			UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			if (IsValid(Primitive) && Primitive->IsRegistered())
			{
				Scene->AddPrimitive(Primitive);
			}
		}
	}
	// Taken before the move, which leaves Scene empty and the world as owner.
	FPrimitiveCollisionScene* Result = Scene.get();
	World.SetCollisionScene(std::move(Scene));
	return Result;
}

void FPrimitiveCollisionScene::AddPrimitive(UPrimitiveComponent* Component)
{
	FEntry& Entry = Entries[Component];
	if (!Entry.Body)
	{
		Entry.Body = Collision.AddBody(Component);
	}
	// Clearing the flag makes MarkDirty list the component even if it was marked already. It may
	// then be listed twice, but Flush clears the flag on the first visit and skips the second.
	Entry.bDirty = false;
	MarkDirty(Component);
}

void FPrimitiveCollisionScene::RemovePrimitive(UPrimitiveComponent* Component)
{
	const auto Found = Entries.find(Component);
	if (Found != Entries.end())
	{
		Collision.RemoveBody(Found->second.Body);
		// DirtyComponents may still list the pointer. Flush uses it only as a key until it has
		// found an entry, so a removed component is not touched.
		Entries.erase(Found);
	}
}

void FPrimitiveCollisionScene::UpdatePrimitiveTransform(UPrimitiveComponent* Component)
{
	// Without query collision the body is empty, or is emptied at the next rebuild that turning it off asked for;
	// turning it on again asks for one too. Moving it changes nothing queries see.
	if (Component->IsQueryCollisionEnabled())
	{
		MarkDirty(Component);
	}
}

void FPrimitiveCollisionScene::UpdatePrimitiveCollision(UPrimitiveComponent* Component)
{
	MarkDirty(Component);
}

// Lists a component at most once while its flag is set, so many moves between two queries cost one
// rebuild. Components without an entry are ignored.
void FPrimitiveCollisionScene::MarkDirty(UPrimitiveComponent* Component)
{
	const auto Found = Entries.find(Component);
	if (Found != Entries.end() && !Found->second.bDirty)
	{
		Found->second.bDirty = true;
		DirtyComponents.Add(Component);
	}
}

void FPrimitiveCollisionScene::Flush()
{
	// Each new solid goes into the collision tree beside the one nearest to it. In level order, often row by row,
	// that grows the tree into a chain, and a level's worth of bodies costs the square of their number; a stride
	// of about 0.618 of the count visits them spread evenly over the level at every step.
	const int32 NumDirty = DirtyComponents.Num();
	int32 Stride = FMath::Max(1, static_cast<int32>(NumDirty * 0.6180339887));
	// Only a stride that shares no factor with the count reaches every index once. For 10
	// components it starts at 6, shares 2, and becomes 7: the visits are 0, 7, 4, 1, 8, 5, 2, 9,
	// 6, 3. An empty list gives a stride of 1 and no steps.
	while (std::gcd(Stride, NumDirty) > 1)
	{
		++Stride;
	}
	for (int32 Step = 0, Index = 0; Step < NumDirty;
		 ++Step, Index = static_cast<int32>((int64(Index) + Stride) % NumDirty))
	{
		UPrimitiveComponent* Component = DirtyComponents[Index];
		// Removed since it was marked: its entry is gone.
		const auto Found = Entries.find(Component);
		if (Found != Entries.end() && Found->second.bDirty)
		{
			RebuildBody(Component, Found->second);
		}
	}
	DirtyComponents.Reset();
}

void FPrimitiveCollisionScene::RebuildBody(UPrimitiveComponent* Component, FEntry& Entry)
{
	Entry.bDirty = false;
	FCollisionGeometry Simple;
	FCollisionGeometry Complex;
	bool bSeparateComplex = false;
	// No query ever sees a component without query collision, so it keeps no solids: nothing to cook or move.
	if (!Component->IsQueryCollisionEnabled() || !DescribeComponent(*Component, Simple, Complex, bSeparateComplex))
	{
		// The default kind is None, which SetBodyGeometry turns into a body without solids. The
		// entry and its body remain, so a later change can fill them again.
		Simple = FCollisionGeometry();
		bSeparateComplex = false;
	}
	Collision.SetBodyGeometry(Entry.Body, Simple, bSeparateComplex ? &Complex : nullptr);
}

// A body is seen only when both sides block: the query's response to the channel, worked out once
// here, and the component's, asked per body. The filter holds Params by reference, so it must not
// be kept beyond the query it is made for.
FCollisionBodyFilter FPrimitiveCollisionScene::MakeFilter(ECollisionChannel Channel,
														  const FCollisionQueryParams& Params,
														  const FCollisionResponseParams& ResponseParams) const
{
	const bool bQueryBlocks = ResponseParams.CollisionResponse.GetResponse(Channel) == ECR_Block;
	return [Channel, &Params, bQueryBlocks](void* UserData)
	{
		const UPrimitiveComponent* Component = static_cast<const UPrimitiveComponent*>(UserData);
		return bQueryBlocks && Component->IsQueryCollisionEnabled() &&
			   Component->GetCollisionResponseToChannel(Channel) == ECR_Block && !Params.IsIgnored(Component);
	};
}

bool FPrimitiveCollisionScene::LineTrace(FHitResult* OutHit, const FVector& Start, const FVector& End,
										 ECollisionChannel Channel, const FCollisionQueryParams& Params,
										 const FCollisionResponseParams& ResponseParams)
{
	Flush();
	FCollisionWorldHit Hit;
	// A null hit tells the collision world that a yes or no is enough, so it need not look for the
	// nearest surface.
	const bool bHit = Collision.LineTrace(Start, End, Params.bTraceComplex, MakeFilter(Channel, Params, ResponseParams),
										  OutHit ? &Hit : nullptr);
	if (OutHit)
	{
		*OutHit = FHitResult();
		OutHit->TraceStart = Start;
		OutHit->TraceEnd = End;
		if (bHit)
		{
			FillHit(*OutHit, Hit, Start, End, Hit.ImpactPoint);
		}
	}
	return bHit;
}

bool FPrimitiveCollisionScene::Sweep(FHitResult* OutHit, const FVector& Start, const FVector& End,
									 const FQuat& Rotation, ECollisionChannel Channel, const FCollisionShape& Shape,
									 const FCollisionQueryParams& Params,
									 const FCollisionResponseParams& ResponseParams)
{
	// A shape with no size has no volume and would be refused by the collision world's sweep, so
	// it is traced as a line.
	if (Shape.IsLine() || Shape.IsNearlyZero())
	{
		return LineTrace(OutHit, Start, End, Channel, Params, ResponseParams);
	}
	Flush();
	FCollisionWorldHit Hit;
	const bool bHit = Collision.Sweep(GeometryOfShape(Shape), Rotation, Start, End, Params.bTraceComplex,
									  MakeFilter(Channel, Params, ResponseParams), OutHit ? &Hit : nullptr);
	if (OutHit)
	{
		*OutHit = FHitResult();
		OutHit->TraceStart = Start;
		OutHit->TraceEnd = End;
		if (bHit)
		{
			FillHit(*OutHit, Hit, Start, End, Start + (End - Start) * Hit.Time);
		}
	}
	return bHit;
}

// A shape type that GeometryOfShape does not convert has no volume and overlaps nothing.
bool FPrimitiveCollisionScene::OverlapBlocking(const FVector& Position, const FQuat& Rotation,
											   ECollisionChannel Channel, const FCollisionShape& Shape,
											   const FCollisionQueryParams& Params,
											   const FCollisionResponseParams& ResponseParams)
{
	Flush();
	return Collision.Overlap(GeometryOfShape(Shape), Rotation, Position, Params.bTraceComplex,
							 MakeFilter(Channel, Params, ResponseParams));
}
