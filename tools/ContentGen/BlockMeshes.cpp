/*
 * Makes one cube mesh for each distinct folder and material pair among the model's blocks, so
 * blocks that differ only in size, position or yaw share one.
 */
#include "PartMeshes.h"

#include <set>

namespace ContentGen
{
	std::vector<FMesh> BuildBlockMeshes(const FCampusModel& Model)
	{
		std::set<std::pair<std::string, std::string>> Used;
		for (const FBlock& Block : Model.Blocks)
		{
			Used.insert({Block.Folder, Block.Material});
		}
		std::vector<FMesh> Meshes;
		for (const auto& [Folder, Material] : Used)
		{
			FMesh Mesh{Material, Folder, true};
			// The lookup throws if a block names a material that the layout does not define.
			Mesh.AddBox(Mesh.Paint(Model.Layout.Materials.at(Material)), {0, 0, 0}, {50, 50, 50});
			Meshes.push_back(Mesh);
		}
		return Meshes;
	}
} // namespace ContentGen
