/*
 * Keeps a mesh's geometry in GL buffers, keyed by the address of its render data, and renews them
 * when that geometry changes. Bind asks GetFingerprint for the frame's hash and calls Upload when
 * the entry has no buffers or was built from another hash. Both stamp the entry with the frame,
 * which ReleaseUnused later reads to drop idle entries. A GL context must be current for all but
 * the hashing, the destructor included.
 */
#include "MeshBufferCache.h"

#include "Engine/StaticMeshRenderData.h"
#include "SceneInstanceLayout.h"
#include <functional>
#include <string_view>

namespace
{
	// Meshes not drawn for this many frames give their buffers back.
	constexpr uint64 FramesKeptUnused = 600;
} // namespace

FMeshBufferCache::~FMeshBufferCache()
{
	for (auto& Pair : Entries)
	{
		Release(Pair.second);
	}
}

// Resetting the entry zeroes its names, so a second call does nothing: GL ignores deletion of name
// 0. Entries that were hashed but never uploaded rely on this too.
void FMeshBufferCache::Release(FEntry& Entry)
{
	glDeleteVertexArrays(1, &Entry.VertexArray);
	glDeleteBuffers(1, &Entry.VertexBuffer);
	glDeleteBuffers(1, &Entry.IndexBuffer);
	Entry = FEntry();
}

void FMeshBufferCache::Upload(const FStaticMeshRenderData& Mesh, FEntry& Entry)
{
	const int32 NumVertices = Mesh.Positions.Num();
	TArray<float> Interleaved;
	Interleaved.Reserve(NumVertices * 6);
	for (int32 Index = 0; Index < NumVertices; ++Index)
	{
		const FVector3f& P = Mesh.Positions[Index];
		const FVector3f N = Mesh.Normals.IsValidIndex(Index) ? Mesh.Normals[Index] : FVector3f(0.0f, 0.0f, 1.0f);
		for (float Value : {P.X, P.Y, P.Z, N.X, N.Y, N.Z})
		{
			Interleaved.Add(Value);
		}
	}
	// Indices past the vertex array would read outside the buffer; such triangles are dropped.
	TArray<uint32> Indices;
	Indices.Reserve(Mesh.Indices.Num());
	for (int32 Triangle = 0; Triangle + 2 < Mesh.Indices.Num(); Triangle += 3)
	{
		const uint32 A = Mesh.Indices[Triangle], B = Mesh.Indices[Triangle + 1], C = Mesh.Indices[Triangle + 2];
		const bool bInRange = A < static_cast<uint32>(NumVertices) && B < static_cast<uint32>(NumVertices) &&
							  C < static_cast<uint32>(NumVertices);
		for (uint32 Vertex : {A, B, C})
		{
			// A bad triangle becomes 0, 0, 0, which covers no pixels, instead of being taken out,
			// so the FirstIndex of later sections still points at the right place.
			Indices.Add(bInRange ? Vertex : 0u);
		}
	}

	glGenVertexArrays(1, &Entry.VertexArray);
	// Bound before the index buffer, since the vertex array records the GL_ELEMENT_ARRAY_BUFFER
	// binding and the attribute pointers.
	glBindVertexArray(Entry.VertexArray);
	glGenBuffers(1, &Entry.VertexBuffer);
	glBindBuffer(GL_ARRAY_BUFFER, Entry.VertexBuffer);
	glBufferData(GL_ARRAY_BUFFER, Interleaved.Num() * sizeof(float), Interleaved.GetData(), GL_STATIC_DRAW);
	glEnableVertexAttribArray(SceneInstanceLayout::PositionAttribute);
	glVertexAttribPointer(SceneInstanceLayout::PositionAttribute, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
	glEnableVertexAttribArray(SceneInstanceLayout::NormalAttribute);
	glVertexAttribPointer(SceneInstanceLayout::NormalAttribute, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
						  reinterpret_cast<const void*>(3 * sizeof(float)));
	glGenBuffers(1, &Entry.IndexBuffer);
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Entry.IndexBuffer);
	glBufferData(GL_ELEMENT_ARRAY_BUFFER, Indices.Num() * sizeof(uint32), Indices.GetData(), GL_STATIC_DRAW);
	SceneInstanceLayout::EnableInstanceAttributes();
	Entry.NumVertices = NumVertices;
	// This is the mesh's own count, leftovers included; draws round it down. With 8 indices, 6 are
	// uploaded and 8 / 3 * 3 = 6 are drawn.
	Entry.NumIndices = Mesh.Indices.Num();
}

uint32 FMeshBufferCache::Fingerprint(const FStaticMeshRenderData& Mesh)
{
	const auto Bytes = [](const auto& Array)
	{
		return static_cast<uint32>(std::hash<std::string_view>()(
			std::string_view(reinterpret_cast<const char*>(Array.GetData()), Array.Num() * sizeof(*Array.GetData()))));
	};
	return HashCombine(HashCombine(Bytes(Mesh.Positions), Bytes(Mesh.Normals)), Bytes(Mesh.Indices));
}

const FMeshBufferCache::FEntry* FMeshBufferCache::Bind(const FStaticMeshRenderData& Mesh, uint64 Frame)
{
	if (Mesh.Positions.IsEmpty() || Mesh.Indices.Num() < 3)
	{
		return nullptr;
	}
	const uint32 Current = GetFingerprint(Mesh, Frame);
	FEntry& Entry = Entries[&Mesh];
	if (Entry.VertexArray == 0 || Entry.Fingerprint != Current)
	{
		// Release also wipes the fingerprint fields, so they are written again below; otherwise
		// the next call in this frame would hash the mesh once more.
		Release(Entry);
		Upload(Mesh, Entry);
		Entry.Fingerprint = Current;
		Entry.CheckedFingerprint = Current;
		Entry.CheckedFrame = Frame;
	}
	glBindVertexArray(Entry.VertexArray);
	Entry.LastUsedFrame = Frame;
	return &Entry;
}

uint32 FMeshBufferCache::GetFingerprint(const FStaticMeshRenderData& Mesh, uint64 Frame)
{
	FEntry& Entry = Entries[&Mesh];
	// A new entry has CheckedFrame 0, so callers must count frames from 1, or its first hash would
	// be skipped.
	if (Entry.CheckedFrame != Frame)
	{
		Entry.CheckedFingerprint = Fingerprint(Mesh);
		Entry.CheckedFrame = Frame;
	}
	// Counts as use even if nothing is drawn, which keeps the buffers of a caster whose shadow map
	// stands unchanged.
	Entry.LastUsedFrame = Frame;
	return Entry.CheckedFingerprint;
}

void FMeshBufferCache::ReleaseUnused(uint64 Frame)
{
	for (auto It = Entries.begin(); It != Entries.end();)
	{
		// Last used in frame 100, an entry goes in frame 701. The key is not dereferenced, so its
		// mesh may be gone already.
		if (Frame - It->second.LastUsedFrame > FramesKeptUnused)
		{
			Release(It->second);
			It = Entries.erase(It);
		}
		else
		{
			++It;
		}
	}
}
