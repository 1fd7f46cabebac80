// The part meshes the game loads by name: their pivots and sizes, and the glTF files they are written to.
#include "GlbWriter.h"
#include "PartMeshes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <map>

using namespace ContentGen;

namespace
{
	std::map<std::string, FMesh> ByName(const std::vector<FMesh>& Meshes)
	{
		std::map<std::string, FMesh> Result;
		for (const FMesh& Mesh : Meshes)
		{
			Result.emplace(Mesh.Name, Mesh);
		}
		return Result;
	}

	struct FGlb
	{
		nlohmann::json Json;
		std::string Binary;
	};

	FGlb DecodeGlb(const std::string& Bytes)
	{
		auto Word = [&](size_t Offset)
		{
			uint32_t Value = 0;
			std::memcpy(&Value, Bytes.data() + Offset, 4);
			return Value;
		};
		EXPECT_EQ(Word(0), 0x46546C67u);
		EXPECT_EQ(Word(4), 2u);
		EXPECT_EQ(Word(8), Bytes.size());
		const uint32_t JsonLength = Word(12);
		EXPECT_EQ(Word(16), 0x4E4F534Au);
		EXPECT_EQ(JsonLength % 4, 0u);
		FGlb Result;
		Result.Json = nlohmann::json::parse(Bytes.substr(20, JsonLength));
		const size_t BinaryAt = 20 + JsonLength;
		EXPECT_EQ(Word(BinaryAt + 4), 0x004E4942u);
		Result.Binary = Bytes.substr(BinaryAt + 8, Word(BinaryAt));
		return Result;
	}

	FVec3 ReadVec3(const FGlb& Glb, int Accessor, size_t Index)
	{
		const nlohmann::json& A = Glb.Json["accessors"][Accessor];
		const nlohmann::json& View = Glb.Json["bufferViews"][A["bufferView"].get<int>()];
		float F[3];
		std::memcpy(F, Glb.Binary.data() + View["byteOffset"].get<size_t>() + Index * 12, 12);
		return {F[0], F[1], F[2]};
	}
} // namespace

TEST(PartMeshes, RidePartsHaveTheirPivotsAtTheAxlesAndTheWheelRadii)
{
	const std::map<std::string, FMesh> Rides = ByName(BuildRideMeshes());
	ASSERT_EQ(Rides.size(), 8u);
	struct FKind
	{
		const char* Name;
		double Radius;
		double FrontX;
		double RearX;
	};
	for (const FKind& Kind : {FKind{"Cycle", 30.2, 72.9, -46.3}, FKind{"Moped", 25.7, 73.5, -50.4}})
	{
		SCOPED_TRACE(Kind.Name);
		const std::string Name = Kind.Name;
		for (const char* Wheel : {"Front", "Rear"})
		{
			// Each wheel is centred on its pivot, round in x and z and narrow in y, so it spins about local y.
			FVec3 Min, Max;
			MeshBounds(Rides.at(Name + Wheel), Min, Max);
			EXPECT_NEAR(Max.Z, Kind.Radius, 0.5);
			EXPECT_NEAR(Min.Z, -Kind.Radius, 0.5);
			EXPECT_NEAR(Max.X, Kind.Radius, 0.5);
			EXPECT_LT(Max.Y - Min.Y, 12.0);
		}
		// The body stands on the ground plane between the axles; the steering unit hangs from the front axle
		// up to the grips.
		FVec3 Min, Max;
		MeshBounds(Rides.at(Name + "Body"), Min, Max);
		EXPECT_GE(Min.Z, 0.0);
		EXPECT_GT(Max.Z, 70.0);
		EXPECT_LT(Max.X, Kind.FrontX);
		EXPECT_GT(Min.X, Kind.RearX - Kind.Radius);
		MeshBounds(Rides.at(Name + "Steer"), Min, Max);
		EXPECT_GT(Max.Y, 29.0);
		EXPECT_GT(Max.Z + Kind.Radius, 100.0);
		EXPECT_LT(Min.Z, 5.0);
	}
}

TEST(PartMeshes, RideBodiesAndSteeringStayInsideTheParkingBox)
{
	// The box that stops a walking student at a parked ride: x -71 to 89, y -23 to 23, z 7 to 99 cm of the
	// ride's space. Only the wheels' ends (their axles and radius are the ride's) and the handlebar over the top
	// of the box reach out of it.
	const std::map<std::string, FMesh> Rides = ByName(BuildRideMeshes());
	const auto Inside = [](FVec3 P)
	{
		return P.X >= -71.0 && P.X <= 89.0 && std::abs(P.Y) <= 23.0 && P.Z <= 99.0;
	};
	for (const auto& [Kind, FrontAxle] : {std::pair{"Cycle", FVec3{72.9, 0, 30.2}}, {"Moped", FVec3{73.5, 0, 25.7}}})
	{
		SCOPED_TRACE(Kind);
		for (const FMeshPrimitive& Prim : Rides.at(std::string(Kind) + "Body").Primitives)
		{
			for (const FVec3& P : Prim.Positions)
			{
				ASSERT_TRUE(Inside(P)) << "the body reaches out to " << P.X << ", " << P.Y << ", " << P.Z;
			}
		}
		// The steering unit as parked: turned 5 degrees to the left about the front axle.
		for (const FMeshPrimitive& Prim : Rides.at(std::string(Kind) + "Steer").Primitives)
		{
			for (const FVec3& Local : Prim.Positions)
			{
				const FVec2 Turned = RotateYaw({Local.X, Local.Y}, -5.0);
				const FVec3 P = FrontAxle + FVec3{Turned.X, Turned.Y, Local.Z};
				ASSERT_TRUE(P.Z > 99.0 || Inside(P))
					<< "the steering reaches out to " << P.X << ", " << P.Y << ", " << P.Z;
			}
		}
	}
}

TEST(PartMeshes, StudentLimbsHangFromTheirUpperJoint)
{
	const std::map<std::string, FMesh> People = ByName(BuildStudentMeshes());
	ASSERT_EQ(People.size(), 13u);
	const std::pair<const char*, double> Limbs[] = {{"Arm", 28.4}, {"Fore", 31.0}, {"Thigh", 38.5}, {"Shin", 38.5}};
	for (const char* Side : {"L", "R"})
	{
		for (const auto& [Limb, SegmentLength] : Limbs)
		{
			const std::string Name = std::string("Student") + Limb + Side;
			SCOPED_TRACE(Name);
			ASSERT_TRUE(People.count(Name));
			FVec3 Min, Max;
			MeshBounds(People.at(Name), Min, Max);
			EXPECT_LT(Max.Z, 8.0);
			EXPECT_LE(Min.Z, -SegmentLength + 0.5);
			EXPECT_GT(Min.Z, -SegmentLength - 8.0);
		}
		// The shoe's pivot is the ankle, 9.1 cm above the sole the walking feet set down.
		FVec3 Min, Max;
		MeshBounds(People.at(std::string("StudentShoe") + Side), Min, Max);
		EXPECT_NEAR(Min.Z, -9.1, 0.01);
		EXPECT_GT(Max.X, 15.0);
	}
}

TEST(PartMeshes, DoorLeafReachesSixtyCentimetresAlongXFromItsHinge)
{
	const FMesh Leaf = BuildDoorLeafMesh();
	EXPECT_EQ("SM_" + Leaf.Name, std::string(DoorLeafMesh));
	EXPECT_EQ(Leaf.Folder, "Gates");
	FVec3 Min, Max;
	MeshBounds(Leaf, Min, Max);
	EXPECT_NEAR(Max.X, 60.0, 1e-9);
	EXPECT_GE(Min.X, -0.5);
	EXPECT_GE(Min.Z, 0.0);
	EXPECT_GT(Max.Z - Min.Z, 5.0 * (Max.Y - Min.Y)); // upright: tall and thin
}

TEST(PartMeshes, GlbHoldsConvertedAxesOutwardWindingAndBoxCollisionFlag)
{
	FMesh Mesh("Probe", "Blocks", true);
	Mesh.AddBox(Mesh.Paint({1.0, 0.5, 0.0}), {100, 0, 0}, {10, 20, 30});
	Mesh.AddCylinder(Mesh.Paint({0.2, 0.2, 0.2}), {0, 0, 0}, {0, 1, 0}, 25, 5);
	const FGlb Glb = DecodeGlb(EncodeGlb(Mesh));
	EXPECT_EQ(Glb.Json["asset"]["version"], "2.0");
	EXPECT_EQ(Glb.Json["meshes"][0]["extras"]["SimpleCollision"], "Box");
	ASSERT_EQ(Glb.Json["meshes"][0]["primitives"].size(), 2u);

	// The box's centre, 100 cm forward in the engine, lies at glTF z = 1 m.
	const nlohmann::json& Box = Glb.Json["meshes"][0]["primitives"][0];
	const nlohmann::json& Positions = Glb.Json["accessors"][Box["attributes"]["POSITION"].get<int>()];
	EXPECT_NEAR(Positions["min"][2].get<double>(), 0.9, 1e-6);
	EXPECT_NEAR(Positions["max"][2].get<double>(), 1.1, 1e-6);
	EXPECT_NEAR(Positions["max"][0].get<double>(), 0.2, 1e-6); // engine y ±20 cm becomes glTF x
	EXPECT_NEAR(Positions["max"][1].get<double>(), 0.3, 1e-6); // engine z becomes glTF y
	const double Colour = Glb.Json["materials"][0]["pbrMetallicRoughness"]["baseColorFactor"][1].get<double>();
	EXPECT_NEAR(Colour, SrgbToLinear(0.5), 1e-9);

	// Seen from outside every triangle runs counter-clockwise: its right-handed normal agrees with the stored one.
	for (const nlohmann::json& Prim : Glb.Json["meshes"][0]["primitives"])
	{
		const int P = Prim["attributes"]["POSITION"].get<int>();
		const int N = Prim["attributes"]["NORMAL"].get<int>();
		const nlohmann::json& Indices = Glb.Json["accessors"][Prim["indices"].get<int>()];
		const nlohmann::json& View = Glb.Json["bufferViews"][Indices["bufferView"].get<int>()];
		for (size_t Tri = 0; Tri < Indices["count"].get<size_t>(); Tri += 3)
		{
			uint32_t I[3];
			std::memcpy(I, Glb.Binary.data() + View["byteOffset"].get<size_t>() + Tri * 4, 12);
			const FVec3 A = ReadVec3(Glb, P, I[0]);
			const FVec3 Normal = Cross(ReadVec3(Glb, P, I[1]) - A, ReadVec3(Glb, P, I[2]) - A);
			const FVec3 Stored = ReadVec3(Glb, N, I[0]) + ReadVec3(Glb, N, I[1]) + ReadVec3(Glb, N, I[2]);
			ASSERT_GT(Dot(Normal, Stored), 0.0) << "triangle " << Tri / 3;
		}
	}
}

TEST(PartMeshes, AxisConversionRoundTrips)
{
	const FVec3 Engine{12.5, -40.0, 91.0};
	const FVec3 Gltf = EngineToGltf(Engine);
	EXPECT_DOUBLE_EQ(Gltf.X, 0.4);
	EXPECT_DOUBLE_EQ(Gltf.Y, 0.91);
	EXPECT_DOUBLE_EQ(Gltf.Z, 0.125);
	const FVec3 Back = GltfToEngine(Gltf);
	EXPECT_NEAR(Back.X, Engine.X, 1e-12);
	EXPECT_NEAR(Back.Y, Engine.Y, 1e-12);
	EXPECT_NEAR(Back.Z, Engine.Z, 1e-12);
}
