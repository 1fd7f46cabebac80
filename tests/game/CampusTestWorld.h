#pragma once

#include "Components/BoxComponent.h"
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "InputKeyEventArgs.h"
#include "student/CampusStudent.h"

// A small world for the game's tests: a floor slab, the student and the controller that possesses it. Frame()
// runs one engine frame the way the loop does: input latched, then the world ticked.
struct FCampusTestWorld
{
	UWorld* World = nullptr;
	APlayerController* Controller = nullptr;
	ACampusStudent* Student = nullptr;

	explicit FCampusTestWorld(const FVector& StudentLocation = FVector(0.0, 0.0, 92.2), bool bLocalPlayer = true)
	{
		World = UWorld::CreateWorld(TEXT("CampusTestWorld"));
		AddBlock(FVector(0.0, 0.0, -50.0), FVector(50000.0, 50000.0, 50.0));
		Controller = World->SpawnActor<APlayerController>();
		Controller->SetAsLocalPlayerController(bLocalPlayer);
		Student = World->SpawnActor<ACampusStudent>(StudentLocation, FRotator::ZeroRotator);
		Controller->Possess(Student);
	}

	~FCampusTestWorld()
	{
		World->DestroyWorld();
		CollectGarbage();
	}

	FCampusTestWorld(const FCampusTestWorld&) = delete;
	FCampusTestWorld& operator=(const FCampusTestWorld&) = delete;

	// A solid box that blocks every channel, centred at Center with the given half-size.
	AActor* AddBlock(const FVector& Center, const FVector& Extent, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		AActor* Block = World->SpawnActor<AActor>(Center, Rotation);
		UBoxComponent* Box = NewObject<UBoxComponent>(Block);
		Box->SetBoxExtent(Extent);
		Box->SetCollisionProfileName(TEXT("BlockAll"));
		Block->SetRootComponent(Box);
		Box->RegisterComponent();
		Block->SetActorLocationAndRotation(Center, Rotation);
		return Block;
	}

	void BeginPlay() { World->BeginPlay(); }

	void Frame(float DeltaSeconds = 1.0f / 30.0f)
	{
		if (!World->HasBegunPlay())
		{
			BeginPlay();
		}
		Controller->ProcessPlayerInput(DeltaSeconds, false);
		World->Tick(LEVELTICK_All, DeltaSeconds);
	}

	void Frames(int32 Count, float DeltaSeconds = 1.0f / 30.0f)
	{
		for (int32 I = 0; I < Count; ++I)
		{
			Frame(DeltaSeconds);
		}
	}

	void Press(const FKey& Key) { Controller->InputKey(FInputKeyEventArgs(nullptr, 0, Key, IE_Pressed)); }
	void Release(const FKey& Key) { Controller->InputKey(FInputKeyEventArgs(nullptr, 0, Key, IE_Released)); }
};
