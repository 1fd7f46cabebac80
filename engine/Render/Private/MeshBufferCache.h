#pragma once

#include "CoreMinimal.h"
#include <epoxy/gl.h>
#include <unordered_map>

struct FStaticMeshRenderData;

// GPU copies of the meshes, one per mesh however many components share it. A mesh whose geometry changed size
// is uploaded again; one not drawn for a while is released.
class FMeshBufferCache
{
public:
	struct FEntry
	{
		GLuint VertexArray = 0;
		GLuint VertexBuffer = 0;
		GLuint IndexBuffer = 0;
		int32 NumVertices = 0;
		int32 NumIndices = 0;
		uint64 LastUsedFrame = 0;
	};

	~FMeshBufferCache();

	// The mesh's buffers with its vertex array bound, or null for a mesh with nothing to draw.
	const FEntry* Bind(const FStaticMeshRenderData& Mesh, uint64 Frame);
	void ReleaseUnused(uint64 Frame);

private:
	static void Release(FEntry& Entry);
	static void Upload(const FStaticMeshRenderData& Mesh, FEntry& Entry);

	std::unordered_map<const FStaticMeshRenderData*, FEntry> Entries;
};
