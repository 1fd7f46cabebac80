#pragma once

#include "CoreMinimal.h"
#include "Math/Box.h"

// Built by the collision code on first use; opaque to everyone else.
struct FCookedCollisionMesh;

// What a static mesh collides as, in the mesh's own space (centimetres, engine axes). Triangles wind as in the
// render data, counter-clockwise seen from outside, so that (C - A) ^ (B - A) points out of the surface; traces
// hit the outer side only.
struct FStaticMeshCollision
{
	TArray<FVector> Vertices;
	TArray<uint32> Indices;

	// Simple collision: the mesh's bounding box stands in for it where the mesh asks for that. Meshes
	// without simple collision answer simple queries with their triangles.
	bool bSimpleBox = false;
	FBox SimpleBox;

	mutable TSharedPtr<FCookedCollisionMesh> Cooked;

	int32 NumTriangles() const { return Indices.Num() / 3; }
};
