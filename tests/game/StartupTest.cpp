#include "Components/BoxComponent.h"
#include "HAL/IConsoleManager.h"
#include "Misc/CommandLine.h"
#include "campus/CampusPlaces.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include "CampusDoorTestLevel.h"
#include "CampusStudentTestAccess.h"
#include "CampusTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	// Gives the process a command line for one test, and the console variables their engine values around it.
	struct FScopedCommandLine
	{
		// Initialised before the constructor body runs, so it holds the old command line and not
		// the new one.
		FString Previous = FCommandLine::Get();

		explicit FScopedCommandLine(const TCHAR* CommandLine)
		{
			FCommandLine::Set(CommandLine);
			IConsoleManager::Get().ResetToDefaults();
		}
		~FScopedCommandLine()
		{
			FCommandLine::Set(*Previous);
			IConsoleManager::Get().ResetToDefaults();
		}
	};

	bool IsOnTheFloor(const FVector& Point)
	{
		// Predicts where the ground search succeeds: a spot counts as having ground when it is
		// less than 49000 cm from the origin on both axes.
		return FMath::Abs(Point.X) < 49000.0 && FMath::Abs(Point.Y) < 49000.0;
	}
} // namespace

TEST(Startup, StartPresetFromTheCommandLine)
{
	struct FCase
	{
		const TCHAR* CommandLine;
		// What the start-up writes to "r.ScreenPercentage"; null for no write at all.
		const TCHAR* ScreenPercentage;
	};
	// With both presets given, Ultra wins. A slash works like a dash and case does not matter, but
	// a longer name or a word without a prefix is ignored.
	const FCase Cases[] = {
		{TEXT(""), nullptr},
		{TEXT("-CampusUltra"), TEXT("125")},
		{TEXT("-CampusLite"), TEXT("80")},
		{TEXT("-CampusLite -CampusUltra"), TEXT("125")},
		{TEXT("/campusultra"), TEXT("125")},
		{TEXT("-CampusLiteX CampusUltra"), nullptr},
	};
	for (const FCase& Case : Cases)
	{
		// Created inside the loop, so each case begins from default console variables whatever the
		// one before it wrote.
		FScopedCommandLine CommandLine(Case.CommandLine);
		FCampusTestWorld Test;
		Test.Frame();
		const TArray<FConsoleVariableWrite>& Writes = IConsoleManager::Get().GetWriteLog();
		if (Case.ScreenPercentage == nullptr)
		{
			EXPECT_EQ(Writes.Num(), 0) << Case.CommandLine;
		}
		else
		{
			// A preset makes seven writes with the screen percentage first. The assertion also
			// protects the index used below.
			ASSERT_EQ(Writes.Num(), 7) << Case.CommandLine;
			EXPECT_EQ(Writes[0].Name, FString(TEXT("r.ScreenPercentage")));
			EXPECT_EQ(Writes[0].Value, FString(Case.ScreenPercentage)) << Case.CommandLine;
		}
		// The start preset is silent: the only hint is the arrival at place 0.
		EXPECT_EQ(Test.Student->HintText, GetCampusPlaces()[0].Name);
	}
}

TEST(Startup, FirstFrameSetsUpTheCampusAndEndsAtPlaceZero)
{
	FScopedCommandLine CommandLine(TEXT(""));
	FCampusTestWorld Test;
	AddDoorLeaf(Test.World, FVector(300.0, 0.0, 0.0), 0.0);
	// The input mode and the cursor are first put into the opposite state, so the set-up has to
	// change them to pass.
	Test.Controller->SetInputMode(FInputModeGameAndUI());
	Test.Controller->bShowMouseCursor = true;
	const float FrameTime = 1.0f / 30.0f;
	Test.Frame(FrameTime);

	ACampusStudent& Student = *Test.Student;
	EXPECT_TRUE(Student.bStarted);
	EXPECT_EQ(Student.DoorLeaves.Num(), 1);
	EXPECT_EQ(Test.Controller->PlayerInput.GetInputMode(), EInputModeKind::GameOnly);
	EXPECT_FALSE(Test.Controller->bShowMouseCursor);
	EXPECT_EQ(Student.GetFleet().Num(), 31);

	// Not at the level's start but on the ground at place 0, facing its way, its hint already counting down.
	const FCampusPlace& Place = GetCampusPlaces()[0];
	EXPECT_EQ(Student.CurrentPlace, 0);
	EXPECT_NEAR(Student.GetActorLocation().X, -9021.0, 1.0);
	EXPECT_NEAR(Student.GetActorLocation().Y, 10768.0, 1.0);
	EXPECT_NEAR(Student.GetActorLocation().Z, 90.2, 1.0);
	EXPECT_EQ(Student.ViewYaw, -79.0f);
	EXPECT_EQ(Student.HintText, Place.Name);
	// The hint starts at 2.2 s and the same frame already takes its time off, leaving about 2.167
	// s.
	EXPECT_FLOAT_EQ(Student.HintTime, 2.2f - FrameTime);

	// Once only.
	Test.Frames(3);
	EXPECT_EQ(Student.GetFleet().Num(), 31);
	int32 Rides = 0;
	for (const AActor* Actor : Test.World->GetActors())
	{
		// Counts the rides in the world itself, since a second round of spawning could leave extra
		// rides that the fleet list does not hold.
		Rides += IsValid(Actor) && Actor->IsA(ACampusRide::StaticClass()) ? 1 : 0;
	}
	EXPECT_EQ(Rides, 31);
}

TEST(Startup, EachPlaceGetsItsRideInPlaceOrder)
{
	FScopedCommandLine CommandLine(TEXT(""));
	FCampusTestWorld Test;
	Test.Frame();
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	const TArray<TObjectPtr<ACampusRide>>& Fleet = Test.Student->GetFleet();
	ASSERT_EQ(Fleet.Num(), Places.Num());
	for (int32 Index = 0; Index < Places.Num(); ++Index)
	{
		const FCampusPlace& Place = Places[Index];
		const ACampusRide* Ride = Fleet[Index];
		ASSERT_NE(Ride, nullptr) << Index;
		EXPECT_EQ(Ride->bCycle, Place.bCycle) << Index;
		// Without ground at either spot the ride stands at the fallback spot.
		const FVector Spot = GetRideParkingSpot(Place, GetRideParkingOffset(Index));
		const FVector Expected = IsOnTheFloor(Spot) ? Spot : GetRideParkingSpot(Place, RideFallbackParkingOffset);
		EXPECT_NEAR(Ride->GetActorLocation().X, Expected.X, 1e-6) << Index;
		EXPECT_NEAR(Ride->GetActorLocation().Y, Expected.Y, 1e-6) << Index;
		const double Yaw = static_cast<float>(Place.Yaw + Place.RideYaw);
		EXPECT_NEAR(FRotator::NormalizeAxis(Ride->GetActorRotation().Yaw - Yaw), 0.0, 1e-3) << Index;
		// Set on the ground in the parked pose: a fallback spot with no ground keeps the place's height.
		const double Ground = IsOnTheFloor(Spot) ? 0.0 : Place.Z * 100.0;
		EXPECT_NEAR(Ride->GetActorLocation().Z, Ground + 0.25, 1e-3) << Index;
		EXPECT_NEAR(Ride->GetActorRotation().Pitch, 0.0, 1e-6) << Index;
		EXPECT_EQ(Ride->SteerAngle, -5.0f) << Index;
		EXPECT_EQ(Ride->WheelSpin, 0.0) << Index;
	}
	EXPECT_NEAR(Fleet[17]->GetActorRotation().Yaw, 60.02, 1e-3);
	EXPECT_NEAR(Fleet[0]->GetActorRotation().Yaw, -79.0, 1e-3);
}

TEST(Startup, RideFallsBackWhenItsSpotHasNoRoomToStand)
{
	// Place 0 stands 13 cm up; its own parking spot and the fallback spot are 2.3 m apart, on the floor at 0.
	struct FCase
	{
		const char* Name;
		// Over the own spot: the bottom of a slab 10 cm thick.
		double SpotSlab;
		// At the fallback spot: the top of a table 10 cm thick, and the bottom of a slab over it; 0 for none.
		double FallbackTable;
		double FallbackSlab;
		bool bAtOwnSpot;
		double Z;
	};
	const FCase Cases[] = {
		{"a low ceiling over the spot", 120.0, 0.0, 0.0, false, 0.25},
		// The search for ground starts 80 cm over the spot: below the shelf, whose underside leaves no room.
		{"a shelf 85 cm over the spot", 98.0, 0.0, 0.0, false, 0.25},
		{"no shelf", 0.0, 0.0, 0.0, true, 0.25},
		{"a table at the fallback spot", 120.0, 60.0, 0.0, false, 60.25},
		// With no room at either spot the ride stands at the fallback spot at the place's height, and its wheels
		// find the floor under the table.
		{"a table with no room over it", 120.0, 60.0, 160.0, false, 0.25},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FScopedCommandLine CommandLine(TEXT(""));
		FCampusTestWorld Test;
		const FCampusPlace& Place = GetCampusPlaces()[0];
		const FVector Spot = GetRideParkingSpot(Place, GetRideParkingOffset(0));
		const FVector Fallback = GetRideParkingSpot(Place, RideFallbackParkingOffset);
		if (Case.SpotSlab != 0.0)
		{
			Test.AddBlock(FVector(Spot.X, Spot.Y, Case.SpotSlab + 5.0), FVector(40.0, 40.0, 5.0));
		}
		if (Case.FallbackTable != 0.0)
		{
			Test.AddBlock(FVector(Fallback.X, Fallback.Y, Case.FallbackTable - 5.0), FVector(100.0, 100.0, 5.0));
		}
		if (Case.FallbackSlab != 0.0)
		{
			Test.AddBlock(FVector(Fallback.X, Fallback.Y, Case.FallbackSlab + 5.0), FVector(100.0, 100.0, 5.0));
		}
		Test.Frame();

		const FVector Expected = Case.bAtOwnSpot ? Spot : Fallback;
		const ACampusRide* Ride = Test.Student->GetFleet()[0];
		EXPECT_NEAR(Ride->GetActorLocation().X, Expected.X, 1e-6);
		EXPECT_NEAR(Ride->GetActorLocation().Y, Expected.Y, 1e-6);
		EXPECT_NEAR(Ride->GetActorLocation().Z, Case.Z, 1e-3);
	}
}

TEST(Startup, RideOnASlopeTakesItsPitch)
{
	// A ramp rising 3 degrees eastward under place 4's spot; the place faces east, and so does its ride.
	FScopedCommandLine CommandLine(TEXT(""));
	FCampusTestWorld Test;
	const FVector Spot = GetRideParkingSpot(GetCampusPlaces()[4], GetRideParkingOffset(4));
	Test.AddBlock(FVector(Spot.X, Spot.Y, 20.0 - 50.0), FVector(300.0, 300.0, 50.0), FRotator(3.0, 0.0, 0.0));
	Test.Frame();
	const ACampusRide* Ride = Test.Student->GetFleet()[4];
	EXPECT_NEAR(Ride->GetActorRotation().Pitch, 3.0, 1e-3);
	EXPECT_NEAR(Ride->GetActorRotation().Yaw, 0.0, 1e-3);
}

TEST(Startup, FailedSpawnsLeaveNullEntriesInPlace)
{
	FScopedCommandLine CommandLine(TEXT(""));
	FCampusTestWorld Test;
	int32 RideSpawns = 0;
	Test.World->SpawnFailureHook = [&RideSpawns](const UClass* Class)
	{
		// Other classes spawn normally and are not counted, so the index is the number of the ride
		// alone.
		if (!Class->IsChildOf(ACampusRide::StaticClass()))
		{
			return false;
		}
		const int32 Index = RideSpawns++;
		return Index == 0 || Index == 5 || Index == 30;
	};
	Test.Frame();
	// Cleared so that later spawns succeed again and the hook no longer refers to the local
	// counter.
	Test.World->SpawnFailureHook = nullptr;

	const TArray<TObjectPtr<ACampusRide>>& Fleet = Test.Student->GetFleet();
	ASSERT_EQ(Fleet.Num(), 31);
	for (int32 Index = 0; Index < Fleet.Num(); ++Index)
	{
		const bool bFailed = Index == 0 || Index == 5 || Index == 30;
		EXPECT_EQ(Fleet[Index] == nullptr, bFailed) << Index;
		if (!bFailed)
		{
			// The rides that did spawn must still match their own places; a skipped entry would
			// shift all those after it.
			EXPECT_EQ(Fleet[Index]->bCycle, GetCampusPlaces()[Index].bCycle) << Index;
		}
	}
	// The game goes on: the student still arrives at place 0 and can go to another place without a ride.
	EXPECT_EQ(Test.Student->CurrentPlace, 0);
	EXPECT_EQ(Test.Student->HintText, GetCampusPlaces()[0].Name);
	// Place 5 is one of those whose ride failed, so this goes through the null entry.
	Test.Student->TeleportToPlace(5, false);
	EXPECT_EQ(Test.Student->CurrentPlace, 5);
	Test.Frames(3);
}
