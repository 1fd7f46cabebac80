#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>

// A large level: a ground under everything and N blocks in rows, each overlapping its neighbours. Building its
// collision scene (the first query) and shutting it down should cost the same per actor at any size.

namespace
{
	// Blocks as a generated level has them: static meshes of one unit cube, scaled, with box collision for simple
	// queries and their triangles for complex ones, in rows in level order.
	UWorld* MakeBlockLevel(int32 NumActors)
	{
		static UStaticMesh* Cube =
			UStaticMesh::MakeBox(TEXT("SM_LargeLevelCube"), FVector(50.0), FVector::ZeroVector, true);
		const int32 Side = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(NumActors))));
		constexpr double Spacing = 150.0;
		UWorld* World = UWorld::CreateWorld();
		World->BeginPlay();
		auto AddBlock = [World](const FVector& Center, const FVector& Scale)
		{
			AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>(
				AStaticMeshActor::StaticClass(), FTransform(FRotator::ZeroRotator, Center, Scale));
			Actor->GetStaticMeshComponent()->SetStaticMesh(Cube);
			Actor->GetStaticMeshComponent()->SetCollisionProfileName(TEXT("BlockAll"));
		};
		AddBlock(FVector(Side * Spacing * 0.5, Side * Spacing * 0.5, -25.0),
				 FVector(Side * Spacing / 100.0, Side * Spacing / 100.0, 0.5));
		for (int32 Index = 1; Index < NumActors; ++Index)
		{
			AddBlock(FVector((Index % Side) * Spacing, (Index / Side) * Spacing, 50.0), FVector(1.6, 1.6, 1.0));
		}
		return World;
	}

	bool FirstQuery(const UWorld* World)
	{
		return World->LineTestByChannel(FVector(0.0, 0.0, 500.0), FVector(0.0, 0.0, -500.0), ECC_Visibility);
	}

	double MicrosecondsSince(std::chrono::steady_clock::time_point Start)
	{
		return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count();
	}
} // namespace

static void BM_LargeLevelFirstQuery(benchmark::State& State)
{
	const int32 NumActors = static_cast<int32>(State.range(0));
	for (auto _ : State)
	{
		State.PauseTiming();
		UWorld* World = MakeBlockLevel(NumActors);
		State.ResumeTiming();
		const auto Start = std::chrono::steady_clock::now();
		benchmark::DoNotOptimize(FirstQuery(World));
		State.counters["us_per_actor"] = MicrosecondsSince(Start) / NumActors;
		State.PauseTiming();
		World->DestroyWorld();
		State.ResumeTiming();
	}
}
BENCHMARK(BM_LargeLevelFirstQuery)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_LargeLevelTeardown(benchmark::State& State)
{
	const int32 NumActors = static_cast<int32>(State.range(0));
	for (auto _ : State)
	{
		State.PauseTiming();
		UWorld* World = MakeBlockLevel(NumActors);
		FirstQuery(World);
		State.ResumeTiming();
		const auto Start = std::chrono::steady_clock::now();
		World->DestroyWorld();
		State.counters["us_per_actor"] = MicrosecondsSince(Start) / NumActors;
	}
}
BENCHMARK(BM_LargeLevelTeardown)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(1);
