#pragma once

#include "CoreMinimal.h"
#include "Engine/StaticMeshCollision.h"
#include "Engine/StaticMeshRenderData.h"

// Reads the triangles of a binary glTF file (.glb) into engine space: glTF metres with +Y up, +Z front and
// -X right become centimetres (100 z, -100 x, 100 y). Node transforms are applied and every primitive becomes
// a section coloured by its material's base colour. Any byte string is safe: false with the reason when the
// bytes hold no usable mesh.
bool ReadGltfStaticMesh(const TArray<uint8>& Bytes, FStaticMeshRenderData& OutRenderData,
						FStaticMeshCollision& OutCollision, FString& OutError);
