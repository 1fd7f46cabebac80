/*
 * Times line traces, line tests, capsule sweeps and capsule overlaps against one level, which is
 * built on first use and then shared by the cases. Each loop cycles through the same 1024
 * precomputed points, so no random numbers are drawn while the clock runs. Because the level is
 * shared, the case that moves a box has to put it back when its loop ends.
 */
#include "Components/BoxComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"

#include <benchmark/benchmark.h>
#include <random>

// Collision queries on a campus-sized level: a floor and about 3000 solids on a 100 m square, half of them box
// components and half box meshes (queried by their triangles), as the game's queries run.

namespace
{
	// 55 x 55 gives 3025 solids: 1513 box components and 1512 meshes. The side is odd, so GridSize
	// / 2 = 27 puts the middle cell on the origin.
	constexpr int32 GridSize = 55;
	// Wide enough that turned neighbours never touch: their corners reach at most 50 and 57 from
	// their centres, which leaves a gap of about 73.
	constexpr double Spacing = 180.0;

	struct FBenchLevel
	{
		UWorld* World = nullptr;
		TArray<UBoxComponent*> Boxes;
		TArray<FVector> Points;

		FBenchLevel()
		{
			World = UWorld::CreateWorld();
			World->BeginPlay();
			// The top of the floor lies at Z = 0, where the 120-high solids stand. It reaches 9900
			// each way, well past the outermost cells at 4860. Its box is not added to Boxes.
			AddBox(FVector(0.0, 0.0, -50.0), FVector(GridSize * Spacing, GridSize * Spacing, 50.0),
				   FRotator::ZeroRotator);
			UStaticMesh* Crate = UStaticMesh::MakeBox(TEXT("SM_BenchCrate"), FVector(40.0, 40.0, 60.0));
			// A fixed seed repeats the same yaws and points from run to run, so timings can be
			// compared.
			std::mt19937 Random(7);
			std::uniform_real_distribution<double> Yaw(-180.0, 180.0);
			for (int32 Row = 0; Row < GridSize; ++Row)
			{
				for (int32 Column = 0; Column < GridSize; ++Column)
				{
					const FVector Location((Column - GridSize / 2) * Spacing, (Row - GridSize / 2) * Spacing, 60.0);
					const FRotator Rotation(0.0, Yaw(Random), 0.0);
					if ((Row + Column) % 2 == 0)
					{
						Boxes.Add(AddBox(Location, FVector(40.0, 30.0, 60.0), Rotation));
					}
					else
					{
						AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>(AStaticMeshActor::StaticClass(),
																					  FTransform(Rotation, Location));
						Actor->GetStaticMeshComponent()->SetStaticMesh(Crate);
					}
				}
			}
			std::uniform_real_distribution<double> Coordinate(-GridSize * Spacing * 0.5, GridSize * Spacing * 0.5);
			// The count is a power of two, so the loops can wrap their index with & 1023; change
			// both together.
			for (int32 Index = 0; Index < 1024; ++Index)
			{
				Points.Add(FVector(Coordinate(Random), Coordinate(Random), 91.0));
			}
			// Build the scene before timing.
			World->LineTestByChannel(FVector(0.0, 0.0, 500.0), FVector(0.0, 0.0, -500.0), ECC_Visibility);
		}

		// Registers the component last, once its extent, profile and transform are set.
		UBoxComponent* AddBox(const FVector& Center, const FVector& HalfExtent, const FRotator& Rotation)
		{
			AActor* Actor = World->SpawnActor<AActor>(Center, Rotation);
			UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
			Box->InitBoxExtent(HalfExtent);
			Box->SetCollisionProfileName(TEXT("BlockAll"));
			Actor->SetRootComponent(Box);
			Box->SetWorldLocationAndRotation(Center, Rotation);
			Box->RegisterComponent();
			return Box;
		}
	};

	// The level is built by the first call, so each case calls this before its loop to keep the
	// building out of the timing.
	FBenchLevel& Level()
	{
		static FBenchLevel Instance;
		return Instance;
	}

	const FCollisionQueryParams& GameParams()
	{
		static const FCollisionQueryParams Params(TEXT("CampusGround"), true);
		return Params;
	}
} // namespace

static void BM_CollisionLineTraceDown(benchmark::State& State)
{
	FBenchLevel& Bench = Level();
	int32 Index = 0;
	for (auto _ : State)
	{
		const FVector& P = Bench.Points[Index++ & 1023];
		FHitResult Hit;
		// Runs from Z = 171, above the solids, down to Z = -89, so each trace crosses the floor's
		// top even where it misses a solid.
		benchmark::DoNotOptimize(Bench.World->LineTraceSingleByChannel(
			Hit, P + FVector(0.0, 0.0, 80.0), P - FVector(0.0, 0.0, 180.0), ECC_Visibility, GameParams()));
	}
}
BENCHMARK(BM_CollisionLineTraceDown);

static void BM_CollisionLineTestAcross(benchmark::State& State)
{
	FBenchLevel& Bench = Level();
	int32 Index = 0;
	for (auto _ : State)
	{
		const FVector& P = Bench.Points[Index++ & 1023];
		// A level line about 206 long at Z = 91: below the tops of the solids and clear of the
		// floor, so it may hit nothing.
		benchmark::DoNotOptimize(
			Bench.World->LineTestByChannel(P, P + FVector(200.0, 50.0, 0.0), ECC_Visibility, GameParams()));
	}
}
BENCHMARK(BM_CollisionLineTestAcross);

static void BM_CollisionCapsuleSweep(benchmark::State& State)
{
	FBenchLevel& Bench = Level();
	const FCollisionShape Bike = FCollisionShape::MakeCapsule(24.0f, 64.0f);
	int32 Index = 0;
	for (auto _ : State)
	{
		const FVector& P = Bench.Points[Index++ & 1023];
		FHitResult Hit;
		benchmark::DoNotOptimize(Bench.World->SweepSingleByChannel(Hit, P, P + FVector(146.0, 0.0, 0.0),
																   FQuat::Identity, ECC_Pawn, Bike, GameParams()));
	}
}
BENCHMARK(BM_CollisionCapsuleSweep);

static void BM_CollisionCapsuleOverlap(benchmark::State& State)
{
	FBenchLevel& Bench = Level();
	// Centred at Z = 91 the capsule spans 3.5 to 178.5, so the floor is not touched and only
	// solids can block it.
	const FCollisionShape Standing = FCollisionShape::MakeCapsule(31.0f, 87.5f);
	int32 Index = 0;
	for (auto _ : State)
	{
		const FVector& P = Bench.Points[Index++ & 1023];
		benchmark::DoNotOptimize(
			Bench.World->OverlapBlockingTestByChannel(P, FQuat::Identity, ECC_Pawn, Standing, GameParams()));
	}
}
BENCHMARK(BM_CollisionCapsuleOverlap);

// A moved solid is rebuilt before the next query: the cost of a ride moving every frame.
static void BM_CollisionMoveThenTrace(benchmark::State& State)
{
	FBenchLevel& Bench = Level();
	// The first grid box, in the corner cell at (-4860, -4860), not the floor.
	UBoxComponent* Moving = Bench.Boxes[0];
	const FVector Home = Moving->GetComponentLocation();
	int32 Index = 0;
	for (auto _ : State)
	{
		// Steps through offsets 0 to 63, so the location differs from one iteration to the next.
		Moving->SetWorldLocation(Home + FVector(static_cast<double>(Index & 63), 0.0, 0.0));
		const FVector& P = Bench.Points[Index++ & 1023];
		FHitResult Hit;
		benchmark::DoNotOptimize(Bench.World->LineTraceSingleByChannel(
			Hit, P + FVector(0.0, 0.0, 80.0), P - FVector(0.0, 0.0, 180.0), ECC_Visibility, GameParams()));
	}
	Moving->SetWorldLocation(Home);
}
BENCHMARK(BM_CollisionMoveThenTrace);
