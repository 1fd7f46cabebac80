#include "StaticMeshGltf.h"

#include <cmath>
#include <cstdlib>

// Any byte string must read into a mesh or fail with a reason, never crash, hang or leak. A mesh that it reads has
// whole triangles over its own vertices, a normal for each, and keeps to the reader's distance limit.
extern "C" int LLVMFuzzerTestOneInput(const uint8* Data, size_t Size)
{
	const TArray<uint8> Bytes(Data, static_cast<int32>(Size));
	FStaticMeshRenderData Render;
	FStaticMeshCollision Collision;
	FString Error;
	if (!ReadGltfStaticMesh(Bytes, Render, Collision, Error))
	{
		if (Error.IsEmpty())
		{
			std::abort();
		}
		return 0;
	}
	const int32 NumVertices = Render.Positions.Num();
	if (Render.Indices.IsEmpty() || Render.Indices.Num() % 3 != 0 || Render.Normals.Num() != NumVertices ||
		Collision.Vertices.Num() != NumVertices || Collision.Indices != Render.Indices)
	{
		std::abort();
	}
	for (const uint32 Index : Render.Indices)
	{
		if (Index >= static_cast<uint32>(NumVertices))
		{
			std::abort();
		}
	}
	for (const FVector& Vertex : Collision.Vertices)
	{
		if (!(std::abs(Vertex.X) <= 1e7 && std::abs(Vertex.Y) <= 1e7 && std::abs(Vertex.Z) <= 1e7))
		{
			std::abort();
		}
	}
	return 0;
}
