/*
 * Builds a world of its own, then times the movement component's tick alone; the world itself is
 * not ticked. Each step adds its input before the tick that uses it, and the world is destroyed
 * once the loop is over.
 */
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <benchmark/benchmark.h>

namespace
{
	UBoxComponent* AddBox(UWorld* World, const FVector& Center, const FVector& HalfExtent)
	{
		AActor* Actor = World->SpawnActor<AActor>(Center, FRotator::ZeroRotator);
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor, TEXT("Box"));
		Box->InitBoxExtent(HalfExtent);
		Box->SetCollisionProfileName(TEXT("BlockAll"));
		Actor->SetRootComponent(Box);
		Box->SetWorldLocation(Center);
		Box->RegisterComponent();
		return Box;
	}
} // namespace

// One movement tick of a character walking through a yard of about 3000 boxes: posts, kerbs low enough to step
// onto, and the floor tiles under them.
static void BM_CharacterMovementTick(benchmark::State& State)
{
	UWorld* World = UWorld::CreateWorld();
	World->BeginPlay();
	constexpr int32 Side = 32;
	constexpr double Spacing = 300.0;
	for (int32 X = 0; X < Side; ++X)
	{
		for (int32 Y = 0; Y < Side; ++Y)
		{
			const FVector Cell(X * Spacing, Y * Spacing, 0.0);
			// Half extents of half the spacing make the tiles meet edge to edge, with their tops
			// at Z = 0.
			AddBox(World, Cell + FVector(0.0, 0.0, -20.0), FVector(Spacing * 0.5, Spacing * 0.5, 20.0));
			AddBox(World, Cell + FVector(60.0, 60.0, 100.0), FVector(15.0, 15.0, 100.0));
			// 20 high, under the MaxStepHeight of 32 set below; raising it past that would turn
			// the kerbs into walls.
			AddBox(World, Cell + FVector(-80.0, 40.0, 10.0), FVector(40.0, 60.0, 10.0));
		}
	}
	// The centre of cell (16, 16), clear of its post and kerb. With a half height of 88 the
	// capsule starts 2.2 above the floor.
	const FVector Start(Side * Spacing * 0.5, Side * Spacing * 0.5, 90.2);
	ACharacter* Character = World->SpawnActor<ACharacter>(Start, FRotator::ZeroRotator);
	Character->GetCapsuleComponent()->SetCapsuleSize(31.0f, 88.0f);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Movement->MaxWalkSpeed = 850.0f;
	Movement->MaxAcceleration = 3500.0f;
	Movement->MaxStepHeight = 32.0f;
	Movement->bOrientRotationToMovement = true;
	Movement->SetMovementMode(MOVE_Walking);

	int64 Tick = 0;
	for (auto _ : State)
	{
		// A slow circle, so that the walk keeps meeting posts, kerbs and seams.
		const double Heading = static_cast<double>(Tick++) * 0.01;
		// 0.01 radians a tick is a full turn in about 628 ticks. At 850 units a second an
		// unhindered circle has a radius of about 1417, which stays inside the 9600-wide yard.
		Character->AddMovementInput(FVector(std::cos(Heading), std::sin(Heading), 0.0));
		Movement->TickComponent(1.0f / 60.0f, LEVELTICK_All, &Movement->PrimaryComponentTick);
	}
	State.counters["boxes"] = static_cast<double>(Side * Side * 3);
	benchmark::DoNotOptimize(Character->GetActorLocation());
	World->DestroyWorld();
}
BENCHMARK(BM_CharacterMovementTick);
