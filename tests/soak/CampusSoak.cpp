// The campus played headless by a random player: keys held and tapped, mouse flicks, wheel notches and frame
// times from 1/240 s to 0.25 s, all drawn from one seed. After every frame the game must still be sane.
//   TavrineSoak [--frames=N] [--seed=S]   (3000 frames, seed 1 by default)
#include "Camera/CameraComponent.h"
#include "EngineLoop.h"
#include "GameFramework/PlayerController.h"
#include "HAL/PlatformMisc.h"
#include "InputKeyEventArgs.h"
#include "Misc/App.h"
#include "campus/CampusPlaces.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
	int32 SoakFrames = 3000;
	uint64 SoakSeed = 1;

	// The box the game keeps the student in (ACampusStudent::IsOutOfWorld), widened by what one frame can carry
	// anyone past it before the game brings them back: 0.25 s at the 4000 cm/s of a fall. Nothing may rise higher
	// than a jump from the campus's tallest roof.
	constexpr double WorldX = 160000.0 + 1000.0;
	constexpr double WorldY = 156000.0 + 1000.0;
	constexpr double WorldBottom = -90.0 - 1000.0;
	constexpr double WorldTop = 10000.0;

	// Function-local, as the engine's key names do not exist yet while statics start.
	// Held for a while, as a player walks, rides, runs or brakes.
	const TArray<FKey>& HeldKeys()
	{
		static const TArray<FKey> Keys = {EKeys::W,			EKeys::A,		   EKeys::S,		   EKeys::D,
										  EKeys::Up,		EKeys::Down,	   EKeys::Left,		   EKeys::Right,
										  EKeys::LeftShift, EKeys::RightShift, EKeys::LeftControl, EKeys::SpaceBar};
		return Keys;
	}

	// Tapped, each with its chance in a frame: getting on and off and the wheel about once in 30 frames, each
	// toggle, panel and preset key once in 250, the place keys together once in 200, so that the player rides as
	// well as walks, and travels as well as teleports.
	const TArray<TPair<FKey, double>>& TappedKeys()
	{
		static const TArray<TPair<FKey, double>> Keys = []
		{
			TArray<TPair<FKey, double>> Out;
			for (const FKey& Key : {EKeys::E, EKeys::MouseScrollUp, EKeys::MouseScrollDown})
			{
				Out.Add({Key, 0.03});
			}
			for (const FKey& Key :
				 {EKeys::F, EKeys::R, EKeys::M, EKeys::Tab, EKeys::H, EKeys::F1, EKeys::F2, EKeys::F3, EKeys::Escape})
			{
				Out.Add({Key, 0.004});
			}
			for (const FKey& Key : {EKeys::One, EKeys::Two, EKeys::Three, EKeys::Four, EKeys::Five, EKeys::Six,
									EKeys::Seven, EKeys::Eight, EKeys::Nine, EKeys::Zero, EKeys::Z, EKeys::X, EKeys::C,
									EKeys::V, EKeys::B, EKeys::N, EKeys::G})
			{
				Out.Add({Key, 0.0003});
			}
			return Out;
		}();
		return Keys;
	}

	class FRandomPlayer
	{
	public:
		explicit FRandomPlayer(uint64 Seed) : Random(Seed), bHeld(HeldKeys().Num(), false) {}

		// Events for the next frame, and its length.
		double Play(APlayerController& Controller)
		{
			for (int32 Index = 0; Index < HeldKeys().Num(); ++Index)
			{
				if (Chance(bHeld[Index] ? 0.08 : 0.03))
				{
					bHeld[Index] = !bHeld[Index];
					Send(Controller, HeldKeys()[Index], bHeld[Index] ? IE_Pressed : IE_Released);
				}
			}
			for (const TPair<FKey, double>& Tap : TappedKeys())
			{
				if (Chance(Tap.Value))
				{
					Send(Controller, Tap.Key, IE_Pressed);
					Send(Controller, Tap.Key, IE_Released);
				}
			}
			// Mostly small movements, now and then a flick across the desk.
			const double Spread = Chance(0.02) ? 3000.0 : 15.0;
			std::normal_distribution<double> Mouse(0.0, Spread);
			Controller.InputAxis(EKeys::MouseX, static_cast<float>(Mouse(Random)), 0.0f, 1, false);
			Controller.InputAxis(EKeys::MouseY, static_cast<float>(Mouse(Random)), 0.0f, 1, false);
			// Frame times spread evenly over their logarithm, so that short and long frames are both common.
			std::uniform_real_distribution<double> LogTime(std::log(1.0 / 240.0), std::log(0.25));
			return std::exp(LogTime(Random));
		}

	private:
		bool Chance(double Probability)
		{
			return std::uniform_real_distribution<double>(0.0, 1.0)(Random) < Probability;
		}
		static void Send(APlayerController& Controller, const FKey& Key, EInputEvent Event)
		{
			Controller.InputKey(FInputKeyEventArgs(nullptr, 0, Key, Event, Event == IE_Pressed ? 1.0f : 0.0f));
		}

		std::mt19937_64 Random;
		std::vector<bool> bHeld;
	};

	void CheckPlace(std::ostringstream& Problems, const char* What, const FVector& Location, const FRotator& Rotation,
					const FVector& Velocity)
	{
		if (Location.ContainsNaN() || Rotation.ContainsNaN() || Velocity.ContainsNaN())
		{
			Problems << What << " is not a number: at " << Location.ToString().ToUtf8() << " turned "
					 << Rotation.ToString().ToUtf8() << " moving " << Velocity.ToString().ToUtf8() << "; ";
		}
		else if (std::abs(Location.X) > WorldX || std::abs(Location.Y) > WorldY || Location.Z < WorldBottom ||
				 Location.Z > WorldTop)
		{
			Problems << What << " is outside the world at " << Location.ToString().ToUtf8() << "; ";
		}
	}

	// Everything that is wrong with the game after a frame; empty when nothing is.
	std::string FindProblems(const ACampusStudent* Student)
	{
		if (Student == nullptr)
		{
			return "the player has no student";
		}
		std::ostringstream Problems;
		CheckPlace(Problems, "the student", Student->GetActorLocation(), Student->GetActorRotation(),
				   Student->GetVelocity());
		const UCameraComponent* Eye = Student->GetEye();
		CheckPlace(Problems, "the camera", Eye->GetComponentLocation(), Eye->GetComponentRotation(),
				   FVector::ZeroVector);
		const TArray<TObjectPtr<ACampusRide>>& Fleet = Student->GetFleet();
		if (Fleet.Num() != 31)
		{
			Problems << "the fleet holds " << Fleet.Num() << " rides; ";
		}
		for (int32 Index = 0; Index < Fleet.Num(); ++Index)
		{
			const ACampusRide* Ride = Fleet[Index];
			if (!IsValid(Ride))
			{
				Problems << "ride " << Index << " is gone; ";
				continue;
			}
			const std::string What = "ride " + std::to_string(Index);
			CheckPlace(Problems, What.c_str(), Ride->GetActorLocation(), Ride->GetActorRotation(), Ride->GetVelocity());
		}
		if (Student->CurrentPlace < 0 || Student->CurrentPlace >= GetCampusPlaces().Num())
		{
			Problems << "the current place is " << Student->CurrentPlace << "; ";
		}
		if (Student->GetRiding() != nullptr && Student->GetNear() != nullptr)
		{
			Problems << "a ride is near while riding; ";
		}
		if (!(Student->HintTime >= 0.0f))
		{
			Problems << "the hint time is " << Student->HintTime << "; ";
		}
		return Problems.str();
	}
} // namespace

TEST(CampusSoak, RandomPlayKeepsTheCampusSane)
{
	const std::filesystem::path SavedDir =
		std::filesystem::temp_directory_path() / ("TavrineSoak_" + std::to_string(getpid()));
	FLaunchOptions Options;
	Options.bNullRHI = true;
	Options.SavedDir = FString(SavedDir.string().c_str());
	FEngineLoop Loop;
	ASSERT_EQ(Loop.Init(Options), 0);
	FApp::SetUseFixedTimeStep(true);
	FRandomPlayer Player(SoakSeed);
	APlayerController* Controller = Loop.GetPlayerController();
	ASSERT_NE(Controller, nullptr);

	int32 Rides = 0;
	for (int32 Frame = 1; Frame <= SoakFrames; ++Frame)
	{
		FApp::SetFixedDeltaTime(Player.Play(*Controller));
		Loop.Tick();
		// Escape with no panel open asks to quit; the soak plays on.
		ResetEngineExitRequest();
		const ACampusStudent* Student = Cast<ACampusStudent>(Controller->GetPawn());
		const std::string Problems = FindProblems(Student);
		ASSERT_EQ(Problems, "") << "frame " << Frame << " of seed " << SoakSeed;
		Rides += Student->GetRiding() != nullptr ? 1 : 0;
	}
	std::printf("%d frames of seed %llu, %d of them riding\n", SoakFrames, static_cast<unsigned long long>(SoakSeed),
				Rides);
	EXPECT_EQ(Loop.Exit(), 0);
	FApp::SetUseFixedTimeStep(false);
	std::filesystem::remove_all(SavedDir);
}

int main(int ArgC, char** ArgV)
{
	testing::InitGoogleTest(&ArgC, ArgV);
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		const std::string Argument = ArgV[Index];
		if (Argument.starts_with("--frames="))
		{
			SoakFrames = std::atoi(Argument.c_str() + 9);
		}
		else if (Argument.starts_with("--seed="))
		{
			SoakSeed = std::strtoull(Argument.c_str() + 7, nullptr, 10);
		}
		else
		{
			std::fprintf(stderr, "unknown argument %s; use --frames=N and --seed=S\n", Argument.c_str());
			return 2;
		}
	}
	return RUN_ALL_TESTS();
}
