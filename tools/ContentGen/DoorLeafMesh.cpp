/*
 * Builds the door leaf mesh from a cylinder near the local origin and four boxes farther along +X.
 */
#include "PartMeshes.h"

namespace ContentGen
{
	FMesh BuildDoorLeafMesh()
	{
		// The first three characters are cut off because the writers put their own SM_ in front of
		// the name.
		FMesh Mesh{std::string(DoorLeafMesh).substr(3), "Gates"};
		const std::array<double, 3> Rim{0.78, 0.80, 0.82};
		Mesh.AddCylinder(Mesh.Paint(Rim), {1.5, 0, 52}, {0, 0, 1}, 1.6, 46, 12);
		Mesh.AddBox(Mesh.Paint({0.55, 0.78, 0.86}), {31, 0, 62}, {28, 0.8, 34});
		Mesh.AddBox(Mesh.Paint(Rim), {31, 0, 96.5}, {29, 1.4, 1.5});
		Mesh.AddBox(Mesh.Paint(Rim), {31, 0, 27.5}, {29, 1.4, 1.5});
		Mesh.AddBox(Mesh.Paint(Rim), {58.6, 0, 62}, {1.4, 1.4, 36});
		return Mesh;
	}
} // namespace ContentGen
