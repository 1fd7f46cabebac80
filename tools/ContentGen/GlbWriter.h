// Writes a mesh as binary glTF 2.0: metres, +Y up, front +Z, right −X. An engine point (X, Y, Z) in cm is
// stored as (−Y, Z, X) / 100, which the engine turns back on import.
#pragma once

#include "MeshBuilder.h"

#include <string>

namespace ContentGen
{
	FVec3 EngineToGltf(FVec3 Engine);
	FVec3 GltfToEngine(FVec3 Gltf);

	// The whole .glb file as bytes.
	std::string EncodeGlb(const FMesh& Mesh);
	bool WriteGlb(const std::string& Path, const FMesh& Mesh, std::string& Error);
} // namespace ContentGen
