// The meshes the game loads by object path: ride parts, student parts, the gate leaf and the campus blocks.
#pragma once

#include "CampusModel.h"
#include "MeshBuilder.h"

#include <vector>

namespace ContentGen
{
	// The eight ride parts; pivots and wheel radii as the ride's placement expects.
	std::vector<FMesh> BuildRideMeshes();
	// The thirteen student parts; limbs hang along −Z from their upper joint.
	std::vector<FMesh> BuildStudentMeshes();
	// The swing-gate leaf: hinge at the pivot on the floor, 60 cm along +X, upright.
	FMesh BuildDoorLeafMesh();
	// One unit cube (100 cm, pivot at its centre, box collision) per material the model uses.
	std::vector<FMesh> BuildBlockMeshes(const FCampusModel& Model);
} // namespace ContentGen
