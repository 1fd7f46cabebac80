#pragma once

#include "CoreMinimal.h"
#include "Engine/StaticMeshCollision.h"
#include "Engine/StaticMeshRenderData.h"

// Reads the triangles of a binary glTF file (.glb) into engine space: glTF metres with +Y up, +Z front and
// -X right become centimetres (100 z, -100 x, 100 y). Node transforms are applied and every primitive becomes
// a section coloured by its material's base colour. Any byte string is safe: false with the reason when the
// bytes hold no usable mesh.
//
// Limits, beyond which a file is refused: its JSON nests at most 64 levels deep; nodes nest at most 64 deep and a
// scene places at most 65,536 of them; an accessor, and the whole mesh, hold at most 2^24 vertices and as many
// triangle corners; every vertex, once placed by its nodes, lies within 1e7 cm (100 km) of the origin on each
// axis, a size that the collision world can take. Buffers must lie in the file itself.
bool ReadGltfStaticMesh(const TArray<uint8>& Bytes, FStaticMeshRenderData& OutRenderData,
						FStaticMeshCollision& OutCollision, FString& OutError);
