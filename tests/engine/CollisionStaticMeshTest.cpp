#include "CollisionTestLevel.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

// Static meshes: loading from the content directory, sharing, bad files, and meshes built in code.

namespace
{
	const nlohmann::json LiftedNode = {{"mesh", 0}, {"translation", {0.0, 0.5, 0.0}}, {"scale", {2.0, 1.0, 1.0}}};

	// A binary glTF file: the JSON text, then the binary chunk.
	std::string EncodeGlb(std::string Text, std::string Binary)
	{
		Text.resize((Text.size() + 3) / 4 * 4, ' ');
		Binary.resize((Binary.size() + 3) / 4 * 4, '\0');
		std::string File;
		const auto Word = [&File](uint32 Value)
		{
			File.append(reinterpret_cast<const char*>(&Value), 4);
		};
		Word(0x46546C67);
		Word(2);
		Word(static_cast<uint32>(12 + 8 + Text.size() + 8 + Binary.size()));
		Word(static_cast<uint32>(Text.size()));
		Word(0x4E4F534A);
		File += Text;
		Word(static_cast<uint32>(Binary.size()));
		Word(0x004E4942);
		File += Binary;
		return File;
	}

	// The data of one square: four positions, four normals, six 16-bit indices.
	std::string SquareBinary()
	{
		const float Positions[] = {0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1};
		const float Normals[] = {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
		const uint16 Indices[] = {0, 3, 1, 1, 3, 2};
		std::string Binary(reinterpret_cast<const char*>(Positions), sizeof(Positions));
		Binary.append(reinterpret_cast<const char*>(Normals), sizeof(Normals));
		Binary.append(reinterpret_cast<const char*>(Indices), sizeof(Indices));
		return Binary;
	}

	// The glTF JSON of one square, 1 m in glTF x and z, facing +Y (up), placed by Node (by default lifted 0.5 m
	// and stretched twice along x). With a BufferUri its data is said to lie in another file.
	nlohmann::json SquareJson(bool bSimpleBox, int32 PositionCount = 4, const nlohmann::json& Node = LiftedNode,
							  const char* BufferUri = nullptr)
	{
		nlohmann::json Json = {
			{"asset", {{"version", "2.0"}}},
			{"scene", 0},
			{"scenes", {{{"nodes", {0}}}}},
			{"nodes", {Node}},
			{"meshes",
			 {{{"primitives", {{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}}}, {"indices", 2}, {"material", 0}}}}}}},
			{"materials", {{{"pbrMetallicRoughness", {{"baseColorFactor", {0.25, 0.5, 0.75, 1.0}}}}}}},
			{"buffers", {{{"byteLength", SquareBinary().size()}}}},
			{"bufferViews",
			 {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 48}},
			  {{"buffer", 0}, {"byteOffset", 48}, {"byteLength", 48}},
			  {{"buffer", 0}, {"byteOffset", 96}, {"byteLength", 12}}}},
			{"accessors",
			 {{{"bufferView", 0}, {"componentType", 5126}, {"count", PositionCount}, {"type", "VEC3"}},
			  {{"bufferView", 1}, {"componentType", 5126}, {"count", 4}, {"type", "VEC3"}},
			  {{"bufferView", 2}, {"componentType", 5123}, {"count", 6}, {"type", "SCALAR"}}}},
		};
		if (BufferUri)
		{
			Json["buffers"][0]["uri"] = BufferUri;
		}
		if (bSimpleBox)
		{
			Json["meshes"][0]["extras"] = {{"SimpleCollision", "Box"}};
		}
		return Json;
	}

	std::string MakeSquareGlb(bool bSimpleBox, int32 PositionCount = 4, const nlohmann::json& Node = LiftedNode,
							  const char* BufferUri = nullptr)
	{
		return EncodeGlb(SquareJson(bSimpleBox, PositionCount, Node, BufferUri).dump(), SquareBinary());
	}

	// A project directory of its own with a Content/Campus/Test folder, for the length of one test.
	class FTempContent
	{
	public:
		FTempContent()
			: SavedProjectDir(FPaths::ProjectDir()),
			  Root(std::filesystem::temp_directory_path() /
				   ("CollisionStaticMeshTest_" + std::to_string(reinterpret_cast<uintptr_t>(this))))
		{
			std::filesystem::create_directories(Root / "Content" / "Campus" / "Test");
			FPaths::SetProjectDir(FString(Root.string().c_str()));
		}
		~FTempContent()
		{
			FPaths::SetProjectDir(SavedProjectDir);
			std::filesystem::remove_all(Root);
		}

		// Writes Content/Campus/Test/<Name>.glb and returns its full path.
		std::string Write(const std::string& Name, const std::string& Bytes, const char* Extension = ".glb") const
		{
			const std::filesystem::path File = Root / "Content" / "Campus" / "Test" / (Name + Extension);
			std::ofstream(File, std::ios::binary) << Bytes;
			return File.string();
		}

	private:
		FString SavedProjectDir;
		std::filesystem::path Root;
	};

	UStaticMesh* LoadTestMesh(const std::string& Name)
	{
		const FString Path =
			FString::Printf(TEXT("/Game/Campus/Test/%s.%s"), *FString(Name.c_str()), *FString(Name.c_str()));
		return LoadObject<UStaticMesh>(nullptr, *Path);
	}
} // namespace

TEST(CollisionStaticMesh, LoadsAGltfFileOnceIntoEngineSpace)
{
	FTempContent Content;
	Content.Write("SM_LoadSquare", MakeSquareGlb(false));
	UStaticMesh* Mesh = LoadTestMesh("SM_LoadSquare");
	ASSERT_NE(Mesh, nullptr);
	EXPECT_EQ(Mesh->GetFName(), FName(TEXT("SM_LoadSquare")));
	EXPECT_EQ(LoadTestMesh("SM_LoadSquare"), Mesh);

	// glTF (x, y, z) metres become engine (100 z, -100 x, 100 y) centimetres, after the node's transform.
	const FStaticMeshRenderData& Data = Mesh->GetRenderData();
	ASSERT_EQ(Data.Positions.Num(), 4);
	const FVector Expected[] = {{0, 0, 50}, {0, -200, 50}, {100, -200, 50}, {100, 0, 50}};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		const FVector3f& P = Data.Positions[Index];
		EXPECT_TRUE(FVector(P.X, P.Y, P.Z).Equals(Expected[Index], 1e-4)) << Index;
		EXPECT_TRUE(FVector(Data.Normals[Index].X, Data.Normals[Index].Y, Data.Normals[Index].Z)
						.Equals(FVector(0, 0, 1), 1e-6));
	}
	EXPECT_EQ(Data.Indices, (TArray<uint32>{0, 3, 1, 1, 3, 2}));
	ASSERT_EQ(Data.Sections.Num(), 1);
	EXPECT_EQ(Data.Sections[0].NumIndices, 6u);
	EXPECT_FLOAT_EQ(Data.Sections[0].Color.G, 0.5f);
	EXPECT_FLOAT_EQ(Data.Sections[0].Color.B, 0.75f);
	EXPECT_TRUE(Data.Bounds.Min.Equals(FVector(0, -200, 50), 1e-4));
	EXPECT_TRUE(Data.Bounds.Max.Equals(FVector(100, 0, 50), 1e-4));
	EXPECT_FALSE(Mesh->GetCollision().bSimpleBox);

	// It collides on its upper side only, where the file's winding says it faces.
	FCollisionTestLevel Level;
	Level.AddMesh(Mesh, FVector(1000.0, 0.0, 0.0));
	FHitResult Hit;
	ASSERT_TRUE(Level.TraceDown(Hit, 1050.0, -100.0, 200.0, 0.0));
	EXPECT_NEAR(Hit.ImpactPoint.Z, 50.0, 1e-4);
	EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(0, 0, 1), 1e-6));
	EXPECT_FALSE(
		Level.World->LineTestByChannel(FVector(1050.0, -100.0, 0.0), FVector(1050.0, -100.0, 200.0), ECC_Visibility));

	Content.Write("SM_LoadSquareBox", MakeSquareGlb(true));
	UStaticMesh* Boxed = LoadTestMesh("SM_LoadSquareBox");
	ASSERT_NE(Boxed, nullptr);
	EXPECT_TRUE(Boxed->GetCollision().bSimpleBox);
}

TEST(CollisionStaticMesh, TurnedAndMirroredNodesKeepNormalsAndWindingTogether)
{
	// A node turned 90 degrees about glTF z (as rotation or as matrix) makes the square face glTF -x, engine +y;
	// one mirrored in x still faces up. Either way the triangles keep facing where the normals point.
	FTempContent Content;
	const double Half = std::sqrt(0.5);
	const std::pair<nlohmann::json, FVector> Cases[] = {
		{{{"mesh", 0}, {"rotation", {0.0, 0.0, Half, Half}}}, FVector(0, 1, 0)},
		{{{"mesh", 0}, {"scale", {-1.0, 1.0, 1.0}}}, FVector(0, 0, 1)},
		{{{"mesh", 0}, {"matrix", {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}}, FVector(0, 1, 0)},
	};
	int32 Number = 0;
	for (const auto& [Node, Facing] : Cases)
	{
		const std::string Name = "SM_Node" + std::to_string(Number++);
		Content.Write(Name, MakeSquareGlb(false, 4, Node));
		UStaticMesh* Mesh = LoadTestMesh(Name);
		ASSERT_NE(Mesh, nullptr) << Name;
		const FStaticMeshRenderData& Data = Mesh->GetRenderData();
		for (const FVector3f& Normal : Data.Normals)
		{
			EXPECT_TRUE(FVector(Normal.X, Normal.Y, Normal.Z).Equals(Facing, 1e-6)) << Name;
		}
		const TArray<FVector>& Points = Mesh->GetCollision().Vertices;
		for (int32 Corner = 0; Corner < Data.Indices.Num(); Corner += 3)
		{
			const FVector A = Points[Data.Indices[Corner]];
			const FVector B = Points[Data.Indices[Corner + 1]];
			const FVector C = Points[Data.Indices[Corner + 2]];
			EXPECT_TRUE(((C - A) ^ (B - A)).GetSafeNormal().Equals(Facing, 1e-6)) << Name;
		}
	}
}

TEST(CollisionStaticMesh, MissingOrBrokenFilesGiveNullAndOneMessage)
{
	FTempContent Content;
	const std::string Good = MakeSquareGlb(false);
	// The square's own data (the file's last 108 bytes), readable on its own.
	const std::string Outside = Content.Write("SM_BadOutsideData", Good.substr(Good.size() - 108), ".bin");
	struct FCase
	{
		const char* Name;
		std::string Bytes;
		bool bWrite;
		// What the message must say about it.
		const char* Reason = "";
	};
	// Sizes that the collision world cannot take, an offset that wraps around, JSON that nests deep enough to
	// overflow the stack, nodes that would be walked 2^60 times.
	nlohmann::json Offset = SquareJson(false);
	Offset["bufferViews"][0]["byteOffset"] = std::numeric_limits<uint64>::max() - 40;
	std::string Deep = SquareJson(false).dump();
	Deep.insert(1, "\"extras\": " + std::string(200000, '[') + std::string(200000, ']') + ", ");
	nlohmann::json Copies = SquareJson(false);
	for (int32 Node = 0; Node < 60; ++Node)
	{
		Copies["nodes"][Node] = {{"children", {Node + 1, Node + 1}}};
	}
	Copies["nodes"][60] = {{"mesh", 0}};
	const FCase Cases[] = {
		{"SM_BadMissing", "", false},
		{"SM_BadEmpty", "", true},
		{"SM_BadText", "solid cube\nfacet normal 0 0 1\n", true},
		{"SM_BadTruncated", Good.substr(0, Good.size() - 7), true},
		{"SM_BadHeaderOnly", Good.substr(0, 12), true},
		// Four positions claimed to be forty: the accessor reaches past its buffer.
		{"SM_BadAccessor", MakeSquareGlb(false, 40), true},
		// Three positions for indices up to 3.
		{"SM_BadIndex", MakeSquareGlb(false, 3), true},
		// Its data in another file, even a good one: a mesh file must be whole.
		{"SM_BadOutside", MakeSquareGlb(false, 4, LiftedNode, Outside.c_str()), true, "outside files are not read"},
		{"SM_BadFarMatrix",
		 MakeSquareGlb(false, 4, {{"mesh", 0}, {"matrix", {1e300, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}}), true,
		 "more than 100 km from the origin"},
		{"SM_BadFarNode", MakeSquareGlb(false, 4, {{"mesh", 0}, {"translation", {0.0, 0.0, 100001.0}}}), true,
		 "more than 100 km from the origin"},
		{"SM_BadWrappingOffset", EncodeGlb(Offset.dump(), SquareBinary()), true, "reaches outside its buffer"},
		{"SM_BadDeepJson", EncodeGlb(Deep, SquareBinary()), true, "nests deeper than 64 levels"},
		{"SM_BadCopies", EncodeGlb(Copies.dump(), SquareBinary()), true, "too many copies"},
	};
	for (const FCase& Case : Cases)
	{
		if (Case.bWrite)
		{
			Content.Write(Case.Name, Case.Bytes);
		}
		testing::internal::CaptureStderr();
		EXPECT_EQ(LoadTestMesh(Case.Name), nullptr) << Case.Name;
		EXPECT_EQ(LoadTestMesh(Case.Name), nullptr) << Case.Name;
		const std::string Messages = testing::internal::GetCapturedStderr();
		EXPECT_EQ(std::count(Messages.begin(), Messages.end(), '\n'), 1) << Case.Name << ": " << Messages;
		EXPECT_NE(Messages.find(Case.Name), std::string::npos) << Messages;
		EXPECT_NE(Messages.find(Case.Reason), std::string::npos) << Messages;
	}
}

TEST(CollisionStaticMesh, NoByteStringCrashesTheReader)
{
	// Every prefix of a good file and every single flipped byte of it: null or a mesh, never a crash.
	FTempContent Content;
	const std::string Good = MakeSquareGlb(true);
	testing::internal::CaptureStderr();
	for (size_t Step = 0; Step < Good.size() * 2; ++Step)
	{
		std::string Bytes = Good;
		const bool bTruncated = Step < Good.size();
		if (bTruncated)
		{
			Bytes.resize(Step);
		}
		else
		{
			Bytes[Step - Good.size()] ^= 0x5A;
		}
		const std::string Name = "SM_Fuzz" + std::to_string(Step);
		Content.Write(Name, Bytes);
		UStaticMesh* Mesh = LoadTestMesh(Name);
		if (bTruncated)
		{
			EXPECT_EQ(Mesh, nullptr) << "cut at " << Step;
		}
	}
	testing::internal::GetCapturedStderr();
}

TEST(CollisionStaticMesh, ObjectPathsMapIntoTheContentDirectory)
{
	const FString Content = FPaths::ProjectContentDir();
	const std::pair<const TCHAR*, FString> Cases[] = {
		{TEXT("/Game/Campus/Rides/SM_MopedSteer.SM_MopedSteer"), Content / TEXT("Campus/Rides/SM_MopedSteer.glb")},
		{TEXT("/Game/Campus/People/SM_StudentShoeL.SM_StudentShoeL"),
		 Content / TEXT("Campus/People/SM_StudentShoeL.glb")},
		{TEXT("/Game/SM_Ground"), Content / TEXT("SM_Ground.glb")},
		{TEXT("/Game/../Secrets/SM_X.SM_X"), FString()},
		{TEXT("/Game/Campus//SM_X.SM_X"), FString()},
		{TEXT("/Engine/BasicShapes/Cube.Cube"), FString()},
	};
	for (const auto& [Path, Expected] : Cases)
	{
		EXPECT_EQ(UStaticMesh::GetContentFilename(Path), Expected) << TCHAR_TO_UTF8(Path);
	}
	testing::internal::CaptureStderr();
	EXPECT_EQ(LoadObject<UStaticMesh>(nullptr, TEXT("/Game/../Secrets/SM_X.SM_X")), nullptr);
	testing::internal::GetCapturedStderr();
}

TEST(CollisionStaticMesh, BoxMeshesWindOutwardAndCollide)
{
	const FVector Center(10.0, -20.0, 30.0);
	UStaticMesh* Mesh = UStaticMesh::MakeBox(TEXT("SM_CollisionTestWinding"), FVector(40.0, 50.0, 60.0), Center, true);
	const FStaticMeshRenderData& Data = Mesh->GetRenderData();
	ASSERT_EQ(Data.Indices.Num(), 36);
	for (int32 Corner = 0; Corner < Data.Indices.Num(); Corner += 3)
	{
		auto At = [&Data](uint32 Index)
		{
			return FVector(Data.Positions[Index].X, Data.Positions[Index].Y, Data.Positions[Index].Z);
		};
		const FVector A = At(Data.Indices[Corner]);
		const FVector B = At(Data.Indices[Corner + 1]);
		const FVector C = At(Data.Indices[Corner + 2]);
		// Counter-clockwise seen from outside in the engine's axes.
		EXPECT_GT(((C - A) ^ (B - A)) | ((A + B + C) / 3.0 - Center), 0.0) << "triangle " << Corner / 3;
	}
	EXPECT_TRUE(Data.Bounds.Min.Equals(Center - FVector(40.0, 50.0, 60.0)));
	EXPECT_TRUE(Mesh->GetCollision().bSimpleBox);

	FCollisionTestLevel Level;
	Level.AddMesh(Mesh, FVector::ZeroVector, FRotator(0.0, 90.0, 0.0), FVector(2.0, 1.0, 1.0));
	for (const bool bComplex : {false, true})
	{
		FHitResult Hit;
		ASSERT_TRUE(Level.World->LineTraceSingleByChannel(Hit, FVector(20.0, 0.0, 500.0), FVector(20.0, 0.0, -500.0),
														  ECC_Visibility, FCollisionQueryParams(NAME_None, bComplex)));
		EXPECT_NEAR(Hit.ImpactPoint.Z, 90.0, 1e-4);
		// Yawed 90 with x stretched twice: the box's long side now lies along world y, from -60 to 100 cm.
		EXPECT_FALSE(Level.World->LineTestByChannel(FVector(20.0, 110.0, 500.0), FVector(20.0, 110.0, -500.0),
													ECC_Visibility, FCollisionQueryParams(NAME_None, bComplex)));
		EXPECT_TRUE(Level.World->LineTestByChannel(FVector(20.0, 90.0, 500.0), FVector(20.0, 90.0, -500.0),
												   ECC_Visibility, FCollisionQueryParams(NAME_None, bComplex)));
	}
}
