#pragma once

#include "CoreMinimal.h"
#include "Engine/LevelLoader.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "InputKeyEventArgs.h"
#include "Misc/Paths.h"
#include "campus/CampusPlaces.h"
#include "student/CampusStudent.h"

#include "GeneratedContent.h"

#include <gtest/gtest.h>

// The generated campus from the build's Content folder, with the student possessed and its first frame run:
// leaves collected, the 31 rides parked and the student standing at place 0, as when the game starts.
class FCampusContentTest : public ::testing::Test
{
protected:
	static constexpr float FrameTime = 1.0f / 30.0f;

	UWorld* World = nullptr;
	APlayerController* Controller = nullptr;
	ACampusStudent* Student = nullptr;

	void SetUp() override
	{
		ASSERT_TRUE(HasGeneratedContent(TEXT("Maps/Campus.json")));
		World = UWorld::CreateWorld(TEXT("CampusContentWorld"));
		const FString MapFile = FLevelLoader::MapPathToFile(TEXT("/Game/Maps/Campus"), FPaths::ProjectContentDir());
		FString Error;
		ASSERT_TRUE(FLevelLoader::LoadLevel(*World, MapFile, Error)) << "the generated campus: " << *Error;
		Controller = World->SpawnActor<APlayerController>();
		Controller->SetAsLocalPlayerController(true);
		Student = World->SpawnActor<ACampusStudent>(GetPlacePoint(0) + FVector(0.0, 0.0, 90.2), FRotator::ZeroRotator);
		Controller->Possess(Student);
		Frame();
	}

	void TearDown() override
	{
		// A missing campus stops the set-up before there is a world.
		if (World != nullptr)
		{
			World->DestroyWorld();
		}
		CollectGarbage();
	}

	void Frame()
	{
		if (!World->HasBegunPlay())
		{
			World->BeginPlay();
		}
		Controller->ProcessPlayerInput(FrameTime, false);
		World->Tick(LEVELTICK_All, FrameTime);
	}

	void Frames(int32 Count)
	{
		for (int32 I = 0; I < Count; ++I)
		{
			Frame();
		}
	}

	void Press(const FKey& Key) { Controller->InputKey(FInputKeyEventArgs(nullptr, 0, Key, IE_Pressed)); }
	void Release(const FKey& Key) { Controller->InputKey(FInputKeyEventArgs(nullptr, 0, Key, IE_Released)); }

	// A place's stored point in world cm.
	static FVector GetPlacePoint(int32 Index)
	{
		const FCampusPlace& Place = GetCampusPlaces()[Index];
		return FVector(Place.X * 100.0, Place.Y * 100.0, Place.Z * 100.0);
	}
};
