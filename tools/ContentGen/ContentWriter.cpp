/*
 * Turns the campus model into the content tree on disk: the meshes first, then the level that
 * refers to them, then the guide picture. File contents are built whole in memory and go out
 * through WriteFileAtomically, so each file is either replaced complete or left as it was. The
 * tree as a whole has no such guarantee: the first failure stops the run with its reason in Error,
 * and files replaced before it stay.
 */
#include "ContentWriter.h"

#include "GlbWriter.h"
#include "GuideImage.h"
#include "PartMeshes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace ContentGen
{
	namespace
	{
		nlohmann::json Vector(FVec3 Value)
		{
			return {Value.X, Value.Y, Value.Z};
		}

		// Under this (cm) a piece throws no shadow worth the shadow map's cost: a slab lying on the ground would
		// only rim itself, and a facade piece standing that little proud of its wall casts a hairline under it
		// that the shadow map cannot hold, so it shows as a dashed dark line.
		constexpr double MinShadowCasterThickness = 27.0;

		// Paved pieces are judged by height alone, facade pieces by their thinnest side. A window
		// band 8 cm deep throws no shadow, while a canopy 30 cm high does.
		bool CastsShadow(const FBlock& Block)
		{
			switch (Block.Kind)
			{
				case EBlockKind::Ground:
				case EBlockKind::Water:
					return false;
				case EBlockKind::Surface:
				case EBlockKind::Road:
					return Block.Size.Z >= MinShadowCasterThickness;
				case EBlockKind::Facade:
					return std::min({Block.Size.X, Block.Size.Y, Block.Size.Z}) >= MinShadowCasterThickness;
				default:
					return true;
			}
		}

		bool WriteMesh(const FMesh& Mesh, const std::filesystem::path& Root, std::string& Error)
		{
			const std::filesystem::path Folder = Root / "Campus" / Mesh.Folder;
			std::error_code Code;
			std::filesystem::create_directories(Folder, Code);
			if (Code)
			{
				Error = "cannot create " + Folder.string() + ": " + Code.message();
				return false;
			}
			return WriteFileAtomically((Folder / ("SM_" + Mesh.Name + ".glb")).string(), EncodeGlb(Mesh), Error);
		}
	} // namespace

	nlohmann::json LevelJson(const FCampusModel& Model)
	{
		nlohmann::json Actors = nlohmann::json::array();
		for (const FBlock& Block : Model.Blocks)
		{
			// Blocks are unit cubes of 100 cm, so a size in centimetres times 0.01 is the scale: a
			// trunk 36 cm wide gets 0.36. Yaw is the middle of the three rotation numbers.
			Actors.push_back({{"Class", "StaticMeshActor"},
							  {"Name", Block.Name},
							  {"Mesh", Block.MeshPath()},
							  {"Location", Vector(Block.Center)},
							  {"Rotation", {0.0, Block.Yaw, 0.0}},
							  {"Scale", Vector(Block.Size * 0.01)},
							  {"Collision", Block.bSolid ? "BlockAll" : "NoCollision"},
							  {"CastShadow", CastsShadow(Block)}});
		}
		for (const FDoorLeaf& Leaf : Model.Leaves)
		{
			// The leaf's pivot is its hinge, so the hinge serves as the location. Only X is
			// stretched, which sets the reach and keeps height and thickness: a leaf of 48 cm gets
			// 0.8.
			Actors.push_back({{"Class", "StaticMeshActor"},
							  {"Name", Leaf.Name},
							  {"Mesh", DoorLeafPath},
							  {"Location", Vector(Leaf.Hinge)},
							  {"Rotation", {0.0, Leaf.Yaw, 0.0}},
							  {"Scale", {Leaf.ScaleX, 1.0, 1.0}},
							  {"Collision", "NoCollision"},
							  {"CastShadow", true}});
		}
		return {{"Name", "Campus"},
				{"PlayerStart", {{"Location", Vector(Model.PlayerStart)}, {"Rotation", {0.0, Model.PlayerYaw, 0.0}}}},
				{"Sun", {{"Rotation", {-48.0, -35.0, 0.0}}, {"Intensity", 1.0}}},
				{"Actors", Actors}};
	}

	bool WriteFileAtomically(const std::string& Path, const std::string& Bytes, std::string& Error)
	{
		// Beside the target, so the rename stays in one folder and need not copy between file
		// systems.
		const std::string Temporary = Path + ".tmp";
		{
			// The inner block closes the stream before the rename. The explicit flush brings out
			// errors in buffered bytes while they can still be reported.
			std::ofstream File(Temporary, std::ios::binary | std::ios::trunc);
			if (!File || !File.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size())) || !File.flush())
			{
				Error = "cannot write " + Temporary;
				File.close();
				std::remove(Temporary.c_str());
				return false;
			}
		}
		std::error_code Code;
		std::filesystem::rename(Temporary, Path, Code);
		if (Code)
		{
			Error = "cannot replace " + Path + ": " + Code.message();
			std::remove(Temporary.c_str());
			return false;
		}
		return true;
	}

	bool WriteContent(const FCampusModel& Model, const std::string& OutputDir, std::string& Error)
	{
		const std::filesystem::path Root(OutputDir);
		std::error_code Code;
		// Folders that already exist are no error, so a run can write over an earlier tree.
		for (const char* Folder : {"Maps", "Guide"})
		{
			std::filesystem::create_directories(Root / Folder, Code);
			if (Code)
			{
				Error = "cannot create " + (Root / Folder).string() + ": " + Code.message();
				return false;
			}
		}

		std::vector<FMesh> Meshes = BuildRideMeshes();
		for (FMesh& Mesh : BuildStudentMeshes())
		{
			Meshes.push_back(std::move(Mesh));
		}
		Meshes.push_back(BuildDoorLeafMesh());
		for (FMesh& Mesh : BuildBlockMeshes(Model))
		{
			Meshes.push_back(std::move(Mesh));
		}
		for (const FMesh& Mesh : Meshes)
		{
			if (!WriteMesh(Mesh, Root, Error))
			{
				return false;
			}
		}

		if (!WriteFileAtomically((Root / "Maps" / "Campus.json").string(), LevelJson(Model).dump(1, '\t'), Error))
		{
			return false;
		}
		std::string Png;
		// The picture is encoded in memory first, so an encoding failure leaves the previous guide
		// file untouched.
		const FGuideImage Image = DrawGuideImage(Model, GuideImageSize);
		if (!EncodePng(Image, Model.Layout.MapCredit, Png, Error))
		{
			return false;
		}
		return WriteFileAtomically((Root / "Guide" / "Qinglan.png").string(), Png, Error);
	}
} // namespace ContentGen
