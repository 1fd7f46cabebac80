#include "Components/BoxComponent.h"
#include "Engine/World.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>

// Shutting a level down: a ground under everything and N blocks that touch their neighbours, all in the
// collision scene, then the world destroyed. The time per actor should not grow with the level's size.
static void BM_WorldTeardown(benchmark::State& State)
{
	const int32 NumActors = static_cast<int32>(State.range(0));
	const int32 Side = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(NumActors))));
	constexpr double Spacing = 200.0;
	auto AddBox = [](UWorld* World, const FVector& Center, const FVector& HalfExtent)
	{
		AActor* Actor = World->SpawnActor<AActor>(Center, FRotator::ZeroRotator);
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
		Box->InitBoxExtent(HalfExtent);
		Box->SetCollisionProfileName(TEXT("BlockAll"));
		Actor->SetRootComponent(Box);
		Box->SetWorldLocation(Center);
		Box->RegisterComponent();
	};
	for (auto _ : State)
	{
		State.PauseTiming();
		UWorld* World = UWorld::CreateWorld();
		World->BeginPlay();
		AddBox(World, FVector(Side * Spacing * 0.5, Side * Spacing * 0.5, -10.0),
			   FVector(Side * Spacing * 0.5, Side * Spacing * 0.5, 10.0));
		for (int32 Index = 1; Index < NumActors; ++Index)
		{
			const FVector Cell((Index % Side) * Spacing, (Index / Side) * Spacing, 50.0);
			AddBox(World, Cell, FVector(Spacing * 0.55, Spacing * 0.55, 50.0));
		}
		// The scene is built on the first query.
		World->LineTestByChannel(FVector(0.0, 0.0, 500.0), FVector(0.0, 0.0, -500.0), ECC_Visibility);
		State.ResumeTiming();
		const auto Start = std::chrono::steady_clock::now();
		World->DestroyWorld();
		State.counters["us_per_actor"] =
			std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count() / NumActors;
	}
}
BENCHMARK(BM_WorldTeardown)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(1);
