// Every written mesh must load in a standard glTF reader, as the engine imports it.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include "GlbWriter.h"
#include "PartMeshes.h"

#include <gtest/gtest.h>

using namespace ContentGen;

TEST(GltfImport, EveryPartMeshLoadsWithPositionsNormalsAndAColour)
{
	std::vector<FMesh> Meshes = BuildRideMeshes();
	for (FMesh& Mesh : BuildStudentMeshes())
	{
		// The loop variable is a non-const reference, so each mesh can be moved out of the
		// temporary vector, which lives until the loop ends.
		Meshes.push_back(std::move(Mesh));
	}
	Meshes.push_back(BuildDoorLeafMesh());
	for (const FMesh& Mesh : Meshes)
	{
		SCOPED_TRACE(Mesh.Name);
		const std::string Bytes = EncodeGlb(Mesh);
		tinygltf::TinyGLTF Loader;
		tinygltf::Model Model;
		std::string Error, Warning;
		// Loading has to succeed before anything below may index into the model, hence an
		// assertion that ends the test at the first mesh that fails; the trace names that mesh.
		ASSERT_TRUE(Loader.LoadBinaryFromMemory(&Model, &Error, &Warning,
												reinterpret_cast<const unsigned char*>(Bytes.data()),
												static_cast<unsigned int>(Bytes.size())))
			<< Error;
		EXPECT_TRUE(Warning.empty()) << Warning;
		ASSERT_EQ(Model.meshes.size(), 1u);
		EXPECT_EQ(Model.meshes[0].name, "SM_" + Mesh.Name);
		for (const tinygltf::Primitive& Prim : Model.meshes[0].primitives)
		{
			EXPECT_EQ(Prim.mode, TINYGLTF_MODE_TRIANGLES);
			EXPECT_TRUE(Prim.attributes.count("POSITION"));
			EXPECT_TRUE(Prim.attributes.count("NORMAL"));
			// tinygltf leaves the material index at -1 when a primitive has none, so this must
			// hold before the index is used on the next line.
			ASSERT_GE(Prim.material, 0);
			EXPECT_EQ(Model.materials[Prim.material].pbrMetallicRoughness.baseColorFactor.size(), 4u);
			// Three indices make one triangle, so a remainder would mean a cut-off triangle.
			EXPECT_EQ(Model.accessors[Prim.indices].count % 3, 0u);
		}
	}
}
