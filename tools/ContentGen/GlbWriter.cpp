/*
 * Packs a mesh into one binary glTF byte string. EncodeGlb walks the primitives, appends
 * positions, normals and indices to a shared binary buffer, and records matching views, accessors
 * and materials in JSON arrays that refer to one another by index. It then wraps the JSON and the
 * buffer as two length-prefixed chunks behind a header. Because the links are positions in those
 * arrays, the order of the pushes is part of the format.
 */
#include "GlbWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace ContentGen
{
	namespace
	{
		void AppendBytes(std::string& Buffer, const void* Data, size_t Size)
		{
			Buffer.append(static_cast<const char*>(Data), Size);
		}

		void AppendFloat3(std::string& Buffer, FVec3 Value)
		{
			const float Floats[3] = {static_cast<float>(Value.X), static_cast<float>(Value.Y),
									 static_cast<float>(Value.Z)};
			AppendBytes(Buffer, Floats, sizeof(Floats));
		}

		void AppendUint32(std::string& Buffer, uint32_t Value)
		{
			// Copies the value in the host's byte order. glTF is little-endian, so this relies on
			// a little-endian host, as AppendFloat3 does.
			AppendBytes(Buffer, &Value, sizeof(Value));
		}

		void PadTo4(std::string& Buffer, char Fill)
		{
			while (Buffer.size() % 4 != 0)
			{
				Buffer.push_back(Fill);
			}
		}
	} // namespace

	FVec3 EngineToGltf(FVec3 Engine)
	{
		// The engine point (100, 200, 300) becomes (-2, 3, 1), and GltfToEngine turns that back
		// into (100, 200, 300). The two must stay exact inverses.
		return {-Engine.Y / 100.0, Engine.Z / 100.0, Engine.X / 100.0};
	}
	FVec3 GltfToEngine(FVec3 Gltf)
	{
		return {100.0 * Gltf.Z, -100.0 * Gltf.X, 100.0 * Gltf.Y};
	}

	std::string EncodeGlb(const FMesh& Mesh)
	{
		using FJson = nlohmann::json;
		std::string Binary;
		FJson Views = FJson::array();
		FJson Accessors = FJson::array();
		FJson Materials = FJson::array();
		FJson Primitives = FJson::array();

		auto AddView = [&](size_t Offset, size_t Size, int Target)
		{
			Views.push_back({{"buffer", 0}, {"byteOffset", Offset}, {"byteLength", Size}, {"target", Target}});
			return static_cast<int>(Views.size() - 1);
		};

		for (const FMeshPrimitive& Prim : Mesh.Primitives)
		{
			// glTF allows no accessor with a count of zero, so a primitive without indices is left
			// out along with its material.
			if (Prim.Indices.empty())
			{
				continue;
			}
			FVec3 Min{1e30, 1e30, 1e30};
			FVec3 Max{-1e30, -1e30, -1e30};
			const size_t PositionOffset = Binary.size();
			for (const FVec3& Position : Prim.Positions)
			{
				const FVec3 G = EngineToGltf(Position);
				// The bounds are taken from the values after rounding to float, because glTF wants
				// min and max to match the stored data. Bounds from the unrounded doubles could
				// differ in the last digits.
				const FVec3 Stored{static_cast<float>(G.X), static_cast<float>(G.Y), static_cast<float>(G.Z)};
				Min = {std::min(Min.X, Stored.X), std::min(Min.Y, Stored.Y), std::min(Min.Z, Stored.Z)};
				Max = {std::max(Max.X, Stored.X), std::max(Max.Y, Stored.Y), std::max(Max.Z, Stored.Z)};
				AppendFloat3(Binary, G);
			}
			const int PositionView = AddView(PositionOffset, Binary.size() - PositionOffset, 34962);
			const size_t NormalOffset = Binary.size();
			for (const FVec3& Normal : Prim.Normals)
			{
				// Normals get the same axis change as positions but no division by 100, since a
				// direction must keep its length. There must be one normal per position, because
				// both accessors use VertexCount.
				AppendFloat3(Binary, {-Normal.Y, Normal.Z, Normal.X});
			}
			const int NormalView = AddView(NormalOffset, Binary.size() - NormalOffset, 34962);
			const size_t IndexOffset = Binary.size();
			// The axis change mirrors the mesh, so each triangle's winding is reversed to stay counter-clockwise.
			for (size_t Index = 0; Index + 2 < Prim.Indices.size(); Index += 3)
			{
				// Triangle (4, 5, 6) is stored as 4, 6, 5. The accessor below counts the whole
				// index list, so the list length must be a multiple of three.
				AppendUint32(Binary, Prim.Indices[Index]);
				AppendUint32(Binary, Prim.Indices[Index + 2]);
				AppendUint32(Binary, Prim.Indices[Index + 1]);
			}
			const int IndexView = AddView(IndexOffset, Binary.size() - IndexOffset, 34963);

			const size_t VertexCount = Prim.Positions.size();
			Accessors.push_back({{"bufferView", PositionView},
								 {"componentType", 5126},
								 {"count", VertexCount},
								 {"type", "VEC3"},
								 {"min", {Min.X, Min.Y, Min.Z}},
								 {"max", {Max.X, Max.Y, Max.Z}}});
			Accessors.push_back(
				{{"bufferView", NormalView}, {"componentType", 5126}, {"count", VertexCount}, {"type", "VEC3"}});
			Accessors.push_back({{"bufferView", IndexView},
								 {"componentType", 5125},
								 {"count", Prim.Indices.size()},
								 {"type", "SCALAR"}});
			// The three accessors just added are position, normal and index, in that order. For
			// the second primitive written the array holds six, so First is 3, the normals are 4
			// and the indices 5. Counting from the array size keeps this right when a primitive
			// was skipped.
			const int First = static_cast<int>(Accessors.size() - 3);

			Materials.push_back(
				{{"pbrMetallicRoughness",
				  {{"baseColorFactor", {Prim.Colour[0], Prim.Colour[1], Prim.Colour[2], Prim.Colour[3]}},
				   {"metallicFactor", 0.0},
				   {"roughnessFactor", 0.85}}}});
			Primitives.push_back({{"attributes", {{"POSITION", First}, {"NORMAL", First + 1}}},
								  {"indices", First + 2},
								  {"mode", 4},
								  {"material", static_cast<int>(Materials.size() - 1)}});
		}

		FJson MeshJson = {{"name", "SM_" + Mesh.Name}, {"primitives", Primitives}};
		if (Mesh.bSimpleBox)
		{
			MeshJson["extras"] = {{"SimpleCollision", "Box"}};
		}
		// The extra pair of braces around scenes, nodes and buffers makes each a one-element
		// array; without it the key and value pairs would form a bare object.
		FJson Document = {{"asset", {{"version", "2.0"}, {"generator", "TavrineContentGen"}}},
						  {"scene", 0},
						  {"scenes", {{{"nodes", {0}}}}},
						  {"nodes", {{{"mesh", 0}, {"name", "SM_" + Mesh.Name}}}},
						  {"meshes", {MeshJson}},
						  {"materials", Materials},
						  {"accessors", Accessors},
						  {"bufferViews", Views},
						  {"buffers", {{{"byteLength", Binary.size()}}}}};

		std::string Json = Document.dump();
		// GLB chunks must end on a 4-byte boundary, with spaces after JSON and zeros after binary
		// data. This has to come before the lengths are written. With 1001 bytes of JSON and 300
		// of binary, the JSON grows to 1004 and the total is 12 + 8 + 1004 + 8 + 300 = 1332.
		PadTo4(Json, ' ');
		PadTo4(Binary, '\0');
		std::string Out;
		AppendUint32(Out, 0x46546C67u);
		AppendUint32(Out, 2u);
		AppendUint32(Out, static_cast<uint32_t>(12 + 8 + Json.size() + 8 + Binary.size()));
		AppendUint32(Out, static_cast<uint32_t>(Json.size()));
		AppendUint32(Out, 0x4E4F534Au);
		Out += Json;
		AppendUint32(Out, static_cast<uint32_t>(Binary.size()));
		AppendUint32(Out, 0x004E4942u);
		Out += Binary;
		return Out;
	}

	bool WriteGlb(const std::string& Path, const FMesh& Mesh, std::string& Error)
	{
		// Opens Path itself and truncates it, whereas WriteContent hands the bytes of EncodeGlb to
		// WriteFileAtomically.
		const std::string Bytes = EncodeGlb(Mesh);
		std::ofstream File(Path, std::ios::binary | std::ios::trunc);
		if (!File || !File.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size())))
		{
			Error = "cannot write " + Path;
			return false;
		}
		return true;
	}
} // namespace ContentGen
