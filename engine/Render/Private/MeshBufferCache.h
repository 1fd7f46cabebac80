#pragma once

#include "CoreMinimal.h"
#include <epoxy/gl.h>
#include <unordered_map>

struct FStaticMeshRenderData;

// GPU copies of the meshes, one per mesh however many components share it. A mesh whose geometry changed is
// uploaded again; one not drawn for a while is released.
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
		// What the buffers were made from, checked once a frame: a mesh freed and another made at the same
		// address, or geometry replaced in place, must not draw the old buffers.
		uint32 Fingerprint = 0;
		uint32 CheckedFingerprint = 0;
		uint64 CheckedFrame = 0;
		uint64 LastUsedFrame = 0;
	};

	~FMeshBufferCache();

	// The mesh's buffers with its vertex array bound, or null for a mesh with nothing to draw.
	const FEntry* Bind(const FStaticMeshRenderData& Mesh, uint64 Frame);
	// What the mesh's geometry is this frame, worked out once a frame: equal fingerprints, equal geometry.
	uint32 GetFingerprint(const FStaticMeshRenderData& Mesh, uint64 Frame);
	void ReleaseUnused(uint64 Frame);

private:
	static void Release(FEntry& Entry);
	static void Upload(const FStaticMeshRenderData& Mesh, FEntry& Entry);
	static uint32 Fingerprint(const FStaticMeshRenderData& Mesh);

	std::unordered_map<const FStaticMeshRenderData*, FEntry> Entries;
};
