#include "StaticMeshGltf.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_USE_CPP14
#include <tiny_gltf.h>

#include <array>
#include <cmath>
#include <cstring>

namespace
{
	// A glTF node matrix, column-major as glTF stores it.
	using FGltfMatrix = std::array<double, 16>;

	constexpr FGltfMatrix IdentityMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
	// The limits of the header, beyond which a file is refused.
	constexpr int32 MaxJsonDepth = 64;
	constexpr int32 MaxNodeDepth = 64;
	constexpr int32 MaxNodeVisits = 65536;
	constexpr uint64 MaxElements = 1u << 24;
	constexpr double MaxCoordinate = 1e7;

	// Whether the JSON chunk nests deeper than MaxJsonDepth, looked at before the parser sees it: the parser
	// walks nested values by recursion, so deep nesting would overflow the stack.
	bool NestsTooDeeply(const TArray<uint8>& Bytes)
	{
		// The file header (12 bytes), then the JSON chunk's length and type.
		constexpr int64 JsonStart = 20;
		if (Bytes.Num() < JsonStart)
		{
			return false;
		}
		uint32 JsonLength = 0;
		std::memcpy(&JsonLength, Bytes.GetData() + 12, sizeof(JsonLength));
		const int64 End = FMath::Min<int64>(JsonStart + JsonLength, Bytes.Num());
		int32 Depth = 0;
		bool bInString = false;
		for (int64 At = JsonStart; At < End; ++At)
		{
			const uint8 Byte = Bytes[static_cast<int32>(At)];
			if (bInString)
			{
				At += Byte == '\\' ? 1 : 0;
				bInString = Byte != '"';
			}
			else if (Byte == '"')
			{
				bInString = true;
			}
			else if ((Byte == '[' || Byte == '{') && ++Depth > MaxJsonDepth)
			{
				return true;
			}
			else if (Byte == ']' || Byte == '}')
			{
				Depth = FMath::Max(Depth - 1, 0);
			}
		}
		return false;
	}

	// Element (Row, Column) is stored at Column * 4 + Row. The product applies B first and then A,
	// so a parent goes on the left.
	FGltfMatrix Multiply(const FGltfMatrix& A, const FGltfMatrix& B)
	{
		FGltfMatrix Out{};
		for (int Column = 0; Column < 4; ++Column)
		{
			for (int Row = 0; Row < 4; ++Row)
			{
				double Sum = 0.0;
				for (int K = 0; K < 4; ++K)
				{
					Sum += A[K * 4 + Row] * B[Column * 4 + K];
				}
				Out[Column * 4 + Row] = Sum;
			}
		}
		return Out;
	}

	FGltfMatrix LocalMatrix(const tinygltf::Node& Node)
	{
		// A full matrix takes precedence over separate translation, rotation and scale.
		if (Node.matrix.size() == 16)
		{
			FGltfMatrix Out;
			std::copy(Node.matrix.begin(), Node.matrix.end(), Out.begin());
			return Out;
		}
		FGltfMatrix Out = IdentityMatrix;
		// Missing parts keep their neutral values: no rotation, scale 1 and no offset.
		double Qx = 0, Qy = 0, Qz = 0, Qw = 1;
		if (Node.rotation.size() == 4)
		{
			Qx = Node.rotation[0];
			Qy = Node.rotation[1];
			Qz = Node.rotation[2];
			Qw = Node.rotation[3];
		}
		// Listed column by column, to match the matrix layout. A quarter turn about Z has Qz = Qw
		// = 0.7071, so the first column becomes (0, 1, 0): X turns to Y.
		const double Rotation[9] = {
			1 - 2 * (Qy * Qy + Qz * Qz), 2 * (Qx * Qy + Qz * Qw),	  2 * (Qx * Qz - Qy * Qw),
			2 * (Qx * Qy - Qz * Qw),	 1 - 2 * (Qx * Qx + Qz * Qz), 2 * (Qy * Qz + Qx * Qw),
			2 * (Qx * Qz + Qy * Qw),	 2 * (Qy * Qz - Qx * Qw),	  1 - 2 * (Qx * Qx + Qy * Qy)};
		const double Scale[3] = {Node.scale.size() == 3 ? Node.scale[0] : 1.0,
								 Node.scale.size() == 3 ? Node.scale[1] : 1.0,
								 Node.scale.size() == 3 ? Node.scale[2] : 1.0};
		for (int Column = 0; Column < 3; ++Column)
		{
			for (int Row = 0; Row < 3; ++Row)
			{
				// Scaling whole columns means the scale acts before the rotation.
				Out[Column * 4 + Row] = Rotation[Column * 3 + Row] * Scale[Column];
			}
		}
		if (Node.translation.size() == 3)
		{
			// Elements 12 to 14 are the fourth column, which holds the translation.
			Out[12] = Node.translation[0];
			Out[13] = Node.translation[1];
			Out[14] = Node.translation[2];
		}
		return Out;
	}

	// Determinant of the upper-left 3x3 part; a negative value means the transform mirrors.
	double Determinant3(const FGltfMatrix& M)
	{
		return M[0] * (M[5] * M[10] - M[9] * M[6]) - M[4] * (M[1] * M[10] - M[9] * M[2]) +
			   M[8] * (M[1] * M[6] - M[5] * M[2]);
	}

	// glTF metres (+Y up, +Z front, -X right) to engine centimetres.
	FVector ToEngine(double X, double Y, double Z)
	{
		// The point (1, 2, 3) becomes (300, -100, 200). The mapping also changes from right-handed
		// to left-handed axes, which is why cross products for outward normals are taken in
		// swapped order later on.
		return FVector(100.0 * Z, -100.0 * X, 100.0 * Y);
	}

	class FGltfMeshReader
	{
	public:
		FGltfMeshReader(const tinygltf::Model& InModel, FStaticMeshRenderData& InRender,
						FStaticMeshCollision& InCollision)
			: Model(InModel), Render(InRender), Collision(InCollision)
		{
		}

		bool ReadScene(FString& OutError)
		{
			if (Model.scenes.empty())
			{
				// A file without scenes still holds its meshes; take the first as it stands.
				if (!Model.meshes.empty() && !ReadMesh(Model.meshes[0], IdentityMatrix))
				{
					OutError = Error;
					return false;
				}
			}
			else
			{
				// A default scene that is absent or out of range falls back to the first scene.
				const int32 SceneIndex =
					Model.defaultScene >= 0 && Model.defaultScene < static_cast<int32>(Model.scenes.size())
						? Model.defaultScene
						: 0;
				for (int NodeIndex : Model.scenes[SceneIndex].nodes)
				{
					if (!ReadNode(NodeIndex, IdentityMatrix, 0))
					{
						OutError = Error;
						return false;
					}
				}
			}
			// A file that parses but yields no triangle counts as a failure, for instance if it
			// holds only lines.
			if (Render.Indices.IsEmpty())
			{
				OutError = TEXT("the file holds no triangles");
				return false;
			}
			return true;
		}

	private:
		const tinygltf::Model& Model;
		FStaticMeshRenderData& Render;
		FStaticMeshCollision& Collision;
		FString Error;
		int32 NodeVisits = 0;

		bool Fail(const TCHAR* Reason)
		{
			Error = Reason;
			return false;
		}

		bool ReadNode(int NodeIndex, const FGltfMatrix& Parent, int32 Depth)
		{
			if (NodeIndex < 0 || NodeIndex >= static_cast<int>(Model.nodes.size()))
			{
				return Fail(TEXT("a node index is out of range"));
			}
			if (Depth > MaxNodeDepth || ++NodeVisits > MaxNodeVisits)
			{
				return Fail(TEXT("the nodes nest too deeply, form a loop or place too many copies"));
			}
			const tinygltf::Node& Node = Model.nodes[NodeIndex];
			const FGltfMatrix World = Multiply(Parent, LocalMatrix(Node));
			if (Node.mesh >= 0)
			{
				if (Node.mesh >= static_cast<int>(Model.meshes.size()))
				{
					return Fail(TEXT("a mesh index is out of range"));
				}
				if (!ReadMesh(Model.meshes[Node.mesh], World))
				{
					return false;
				}
			}
			for (int Child : Node.children)
			{
				if (!ReadNode(Child, World, Depth + 1))
				{
					return false;
				}
			}
			return true;
		}

		// The accessor's elements as doubles, after checking that every byte read lies inside its buffer.
		bool ReadAccessor(int AccessorIndex, int ExpectedType, TArray<double>& Out, int32& OutCount)
		{
			if (AccessorIndex < 0 || AccessorIndex >= static_cast<int>(Model.accessors.size()))
			{
				return Fail(TEXT("an accessor index is out of range"));
			}
			const tinygltf::Accessor& Accessor = Model.accessors[AccessorIndex];
			if (Accessor.sparse.isSparse)
			{
				return Fail(TEXT("sparse accessors are not supported"));
			}
			if (ExpectedType >= 0 && Accessor.type != ExpectedType)
			{
				return Fail(TEXT("an accessor has the wrong element type"));
			}
			const int32 Components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(Accessor.type));
			const int32 ComponentSize =
				tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(Accessor.componentType));
			if (Components <= 0 || ComponentSize <= 0 || Accessor.bufferView < 0 ||
				Accessor.bufferView >= static_cast<int>(Model.bufferViews.size()))
			{
				return Fail(TEXT("an accessor is malformed"));
			}
			const tinygltf::BufferView& View = Model.bufferViews[Accessor.bufferView];
			if (View.buffer < 0 || View.buffer >= static_cast<int>(Model.buffers.size()))
			{
				return Fail(TEXT("a buffer view is malformed"));
			}
			const std::vector<unsigned char>& Buffer = Model.buffers[View.buffer].data;
			const uint64 ElementSize = static_cast<uint64>(Components) * static_cast<uint64>(ComponentSize);
			const uint64 Stride = View.byteStride != 0 ? View.byteStride : ElementSize;
			const uint64 Count = Accessor.count;
			// Each length is checked against what is left before it is added, so that no offset can wrap around. The
			// count and the stride (at most 252, as the parser checked) are small enough for their product.
			if (Count == 0 || Count > MaxElements || Stride < ElementSize || View.byteOffset > Buffer.size() ||
				View.byteLength > Buffer.size() - View.byteOffset || Accessor.byteOffset > View.byteLength ||
				(Count - 1) * Stride + ElementSize > View.byteLength - Accessor.byteOffset)
			{
				return Fail(TEXT("an accessor reaches outside its buffer"));
			}
			const uint64 Start = static_cast<uint64>(View.byteOffset) + static_cast<uint64>(Accessor.byteOffset);
			OutCount = static_cast<int32>(Count);
			Out.Reset();
			Out.Reserve(static_cast<int32>(Count) * Components);
			for (uint64 Element = 0; Element < Count; ++Element)
			{
				const unsigned char* Data = Buffer.data() + Start + Element * Stride;
				for (int32 Component = 0; Component < Components; ++Component)
				{
					const unsigned char* Value = Data + Component * ComponentSize;
					Out.Add(ReadComponent(Value, Accessor.componentType));
				}
			}
			return true;
		}

		// Gives the raw value as a double, which holds each of these types exactly. Unsupported
		// types give NaN, which the index check and the position check then refuse.
		static double ReadComponent(const unsigned char* Value, int ComponentType)
		{
			switch (ComponentType)
			{
				case TINYGLTF_COMPONENT_TYPE_FLOAT:
				{
					float F;
					// Copied bytewise because the data may not be aligned for the type.
					std::memcpy(&F, Value, sizeof(F));
					return F;
				}
				case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
				{
					uint32 U;
					std::memcpy(&U, Value, sizeof(U));
					return U;
				}
				case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
				{
					uint16 U;
					std::memcpy(&U, Value, sizeof(U));
					return U;
				}
				case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
					return *Value;
				default:
					return std::nan("");
			}
		}

		// A primitive without a usable material or colour factor is drawn white.
		FLinearColor MaterialColor(int MaterialIndex) const
		{
			if (MaterialIndex < 0 || MaterialIndex >= static_cast<int>(Model.materials.size()))
			{
				return FLinearColor::White;
			}
			const std::vector<double>& Factor = Model.materials[MaterialIndex].pbrMetallicRoughness.baseColorFactor;
			if (Factor.size() != 4)
			{
				return FLinearColor::White;
			}
			return FLinearColor(static_cast<float>(Factor[0]), static_cast<float>(Factor[1]),
								static_cast<float>(Factor[2]), static_cast<float>(Factor[3]));
		}

		bool ReadMesh(const tinygltf::Mesh& Mesh, const FGltfMatrix& World)
		{
			for (const tinygltf::Primitive& Primitive : Mesh.primitives)
			{
				// The value -1 stands for a mode the file did not set, which glTF defines as
				// triangles. Points, lines, strips and fans are skipped without an error.
				if (Primitive.mode != TINYGLTF_MODE_TRIANGLES && Primitive.mode != -1)
				{
					continue;
				}
				if (!ReadPrimitive(Primitive, World))
				{
					return false;
				}
			}
			return true;
		}

		bool ReadPrimitive(const tinygltf::Primitive& Primitive, const FGltfMatrix& World)
		{
			const auto Position = Primitive.attributes.find("POSITION");
			if (Position == Primitive.attributes.end())
			{
				return Fail(TEXT("a primitive has no positions"));
			}
			TArray<double> Positions;
			int32 NumVertices = 0;
			if (!ReadAccessor(Position->second, TINYGLTF_TYPE_VEC3, Positions, NumVertices))
			{
				return false;
			}
			TArray<double> Normals;
			const auto Normal = Primitive.attributes.find("NORMAL");
			int32 NumNormals = 0;
			const bool bHasNormals = Normal != Primitive.attributes.end() &&
									 ReadAccessor(Normal->second, TINYGLTF_TYPE_VEC3, Normals, NumNormals) &&
									 NumNormals == NumVertices;
			TArray<uint32> Local;
			if (Primitive.indices >= 0)
			{
				TArray<double> Values;
				int32 NumIndices = 0;
				if (!ReadAccessor(Primitive.indices, TINYGLTF_TYPE_SCALAR, Values, NumIndices))
				{
					return false;
				}
				for (double Value : Values)
				{
					if (!(Value >= 0.0 && Value < NumVertices))
					{
						return Fail(TEXT("a triangle refers to a missing vertex"));
					}
					Local.Add(static_cast<uint32>(Value));
				}
			}
			else
			{
				for (int32 Index = 0; Index < NumVertices; ++Index)
				{
					Local.Add(static_cast<uint32>(Index));
				}
			}
			const int32 NumTriangleIndices = Local.Num() / 3 * 3;
			if (NumTriangleIndices == 0)
			{
				return true;
			}
			if (static_cast<uint64>(Render.Positions.Num()) + NumVertices > MaxElements ||
				static_cast<uint64>(Render.Indices.Num()) + NumTriangleIndices > MaxElements)
			{
				return Fail(TEXT("the mesh holds more vertices or triangles than a mesh may"));
			}

			// Normals turn with the inverse transpose, which is the cofactor matrix over the determinant; only its
			// sign matters once normalised.
			const FGltfMatrix& M = World;
			const double Sign = Determinant3(M) < 0.0 ? -1.0 : 1.0;
			const double NormalMatrix[9] = {Sign * (M[5] * M[10] - M[9] * M[6]), Sign * (M[9] * M[2] - M[1] * M[10]),
											Sign * (M[1] * M[6] - M[5] * M[2]),	 Sign * (M[8] * M[6] - M[4] * M[10]),
											Sign * (M[0] * M[10] - M[8] * M[2]), Sign * (M[4] * M[2] - M[0] * M[6]),
											Sign * (M[4] * M[9] - M[8] * M[5]),	 Sign * (M[8] * M[1] - M[0] * M[9]),
											Sign * (M[0] * M[5] - M[4] * M[1])};
			const uint32 FirstVertex = static_cast<uint32>(Render.Positions.Num());
			for (int32 Vertex = 0; Vertex < NumVertices; ++Vertex)
			{
				const double X = Positions[Vertex * 3], Y = Positions[Vertex * 3 + 1], Z = Positions[Vertex * 3 + 2];
				const FVector Point =
					ToEngine(M[0] * X + M[4] * Y + M[8] * Z + M[12], M[1] * X + M[5] * Y + M[9] * Z + M[13],
							 M[2] * X + M[6] * Y + M[10] * Z + M[14]);
				if (!(FMath::Abs(Point.X) <= MaxCoordinate && FMath::Abs(Point.Y) <= MaxCoordinate &&
					  FMath::Abs(Point.Z) <= MaxCoordinate))
				{
					return Fail(TEXT("a vertex lies more than 100 km from the origin or is not a number"));
				}
				Render.Positions.Add(FVector3f(Point));
				Collision.Vertices.Add(Point);
				Render.Bounds += Point;
				FVector Direction = FVector::ZeroVector;
				if (bHasNormals)
				{
					const double Nx = Normals[Vertex * 3], Ny = Normals[Vertex * 3 + 1], Nz = Normals[Vertex * 3 + 2];
					Direction = ToEngine(NormalMatrix[0] * Nx + NormalMatrix[1] * Ny + NormalMatrix[2] * Nz,
										 NormalMatrix[3] * Nx + NormalMatrix[4] * Ny + NormalMatrix[5] * Nz,
										 NormalMatrix[6] * Nx + NormalMatrix[7] * Ny + NormalMatrix[8] * Nz)
									.GetSafeNormal();
				}
				Render.Normals.Add(FVector3f(Direction));
			}
			// A mirroring node turns the triangles inside out; swapping two corners keeps their outer side.
			const bool bMirrored = Sign < 0.0;
			FStaticMeshRenderData::FSection Section;
			Section.FirstIndex = static_cast<uint32>(Render.Indices.Num());
			Section.NumIndices = static_cast<uint32>(NumTriangleIndices);
			Section.Color = MaterialColor(Primitive.material);
			for (int32 Corner = 0; Corner < NumTriangleIndices; Corner += 3)
			{
				const uint32 A = FirstVertex + Local[Corner];
				const uint32 B = FirstVertex + Local[Corner + 1];
				const uint32 C = FirstVertex + Local[Corner + 2];
				for (uint32 Index : {A, bMirrored ? C : B, bMirrored ? B : C})
				{
					Render.Indices.Add(Index);
					Collision.Indices.Add(Index);
				}
			}
			Render.Sections.Add(Section);
			if (!bHasNormals)
			{
				FillFlatNormals(FirstVertex);
			}
			return true;
		}

		// Without normals in the file, each vertex takes the normal of a triangle it belongs to.
		void FillFlatNormals(uint32 FirstVertex)
		{
			const FStaticMeshRenderData::FSection& Section = Render.Sections.Last();
			for (uint32 Corner = Section.FirstIndex; Corner < Section.FirstIndex + Section.NumIndices; Corner += 3)
			{
				// The collision vertices hold the same points in double precision.
				const FVector A = Collision.Vertices[Render.Indices[Corner]];
				const FVector B = Collision.Vertices[Render.Indices[Corner + 1]];
				const FVector C = Collision.Vertices[Render.Indices[Corner + 2]];
				// Counter-clockwise seen from outside in the engine's left-handed axes.
				const FVector3f Face(((C - A) ^ (B - A)).GetSafeNormal());
				for (uint32 Offset = 0; Offset < 3; ++Offset)
				{
					// A vertex shared by several triangles keeps the normal of the last one
					// written.
					Render.Normals[Render.Indices[Corner + Offset]] = Face;
				}
			}
		}
	};

	// A mesh file carries its own data; buffers named by a path are not looked up on disk. Every path counts as
	// there, so that reading it is what fails, with the reason.
	bool AnyExternalFile(const std::string&, void*)
	{
		return true;
	}
	std::string KeepPath(const std::string& Path, void*)
	{
		return Path;
	}
	bool RefuseExternalFile(std::vector<unsigned char>*, std::string* Error, const std::string& Path, void*)
	{
		if (Error)
		{
			*Error += "outside files are not read: a mesh file must hold its own data";
		}
		return false;
	}

	bool IgnoreImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
					 void*)
	{
		// Meshes are coloured by their materials' base colours; images are not read.
		return true;
	}
} // namespace

bool ReadGltfStaticMesh(const TArray<uint8>& Bytes, FStaticMeshRenderData& OutRenderData,
						FStaticMeshCollision& OutCollision, FString& OutError)
{
	OutRenderData = FStaticMeshRenderData();
	OutCollision = FStaticMeshCollision();
	tinygltf::Model Model;
	std::string Error;
	std::string Warning;
	bool bParsed = false;
	try
	{
		tinygltf::TinyGLTF Loader;
		Loader.SetImageLoader(&IgnoreImage, nullptr);
		Loader.SetFsCallbacks(
			tinygltf::FsCallbacks{&AnyExternalFile, &KeepPath, &RefuseExternalFile, nullptr, nullptr});
		if (NestsTooDeeply(Bytes))
		{
			Error = "its JSON nests deeper than " + std::to_string(MaxJsonDepth) + " levels";
		}
		else
		{
			bParsed = !Bytes.IsEmpty() && Loader.LoadBinaryFromMemory(&Model, &Error, &Warning, Bytes.GetData(),
																	  static_cast<unsigned int>(Bytes.Num()));
		}
	}
	catch (const std::exception& Exception)
	{
		Error = Exception.what();
	}
	if (!bParsed)
	{
		// The parser's first complaint is enough for a one-line message.
		const std::string Reason = Error.substr(0, Error.find('\n'));
		OutError = FString(TEXT("not a readable glTF binary file")) +
				   (Reason.empty() ? FString() : FString(TEXT(" (")) + FString(Reason.c_str()) + TEXT(")"));
		return false;
	}
	FGltfMeshReader Reader(Model, OutRenderData, OutCollision);
	if (!Reader.ReadScene(OutError))
	{
		OutRenderData = FStaticMeshRenderData();
		OutCollision = FStaticMeshCollision();
		return false;
	}
	const tinygltf::Value& Extras = Model.meshes.empty() ? tinygltf::Value() : Model.meshes[0].extras;
	OutCollision.bSimpleBox = Extras.IsObject() && Extras.Has("SimpleCollision") &&
							  Extras.Get("SimpleCollision").IsString() &&
							  Extras.Get("SimpleCollision").Get<std::string>() == "Box";
	OutCollision.SimpleBox = OutRenderData.Bounds;
	return true;
}
