#pragma once

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

// A small level built in code for the movement tests: boxes, and characters with the student's movement
// settings, advanced frame by frame through the world's own tick.
class FMovementTestWorld
{
public:
	static constexpr float FrameTime = 1.0f / 30.0f;
	static constexpr double CapsuleRadius = 31.0;
	static constexpr double CapsuleHalfHeight = 88.0;
	// Where a standing capsule's centre is above its floor: the half height and the floor gap of a teleport.
	static constexpr double StandingHeight = 90.2;

	FMovementTestWorld()
	{
		World = UWorld::CreateWorld();
		World->BeginPlay();
	}
	~FMovementTestWorld() { World->DestroyWorld(); }
	FMovementTestWorld(const FMovementTestWorld&) = delete;
	FMovementTestWorld& operator=(const FMovementTestWorld&) = delete;

	// A solid box blocking everything, centred at Center.
	UBoxComponent* AddBox(const FVector& Center, const FVector& HalfExtent,
						  const FRotator& Rotation = FRotator::ZeroRotator)
	{
		AActor* Actor = World->SpawnActor<AActor>(Center, Rotation);
		UBoxComponent* Box = NewObject<UBoxComponent>(Actor, TEXT("Box"));
		Box->InitBoxExtent(HalfExtent);
		Box->SetCollisionProfileName(TEXT("BlockAll"));
		Actor->SetRootComponent(Box);
		Box->SetWorldLocationAndRotation(Center, Rotation);
		Box->RegisterComponent();
		return Box;
	}

	// A wide flat floor whose top is at TopZ.
	UBoxComponent* AddFloor(double TopZ = 0.0, double MinX = -5000.0, double MaxX = 5000.0)
	{
		return AddBox(FVector((MinX + MaxX) * 0.5, 0.0, TopZ - 200.0), FVector((MaxX - MinX) * 0.5, 5000.0, 200.0));
	}

	// A character standing at Location (the capsule centre) with the student's movement settings.
	ACharacter* AddCharacter(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		ACharacter* Character = World->SpawnActor<ACharacter>(Location, Rotation);
		Character->GetCapsuleComponent()->SetCapsuleSize(static_cast<float>(CapsuleRadius),
														 static_cast<float>(CapsuleHalfHeight));
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Movement->bOrientRotationToMovement = false;
		Movement->MaxStepHeight = 32.0f;
		Movement->JumpZVelocity = 394.0f;
		Movement->MaxWalkSpeed = 420.0f;
		Movement->MaxAcceleration = 3500.0f;
		Movement->BrakingDecelerationWalking = 3350.0f;
		Movement->AirControl = 0.45f;
		Movement->RotationRate = FRotator(0.0, 630.0, 0.0);
		Movement->SetMovementMode(MOVE_Walking);
		return Character;
	}

	void Tick(float DeltaSeconds = FrameTime) { World->Tick(LEVELTICK_All, DeltaSeconds); }

	UWorld* World = nullptr;
};
