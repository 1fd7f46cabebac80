#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "EngineLoop.h"
#include "GameFramework/PlayerController.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformMisc.h"
#include "InputKeyEventArgs.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "student/CampusStudent.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <unistd.h>
#include <vector>

// The game's own frame on the generated campus beside the benchmark (build/Content), headless as with -nullrhi:
// the player's input, the world's tick with the student's frame, and the HUD recorded on the headless canvas.
// Each frame is timed on its own; the counters give the median and the slowest frame.

namespace
{
	using FClock = std::chrono::steady_clock;

	double MicrosecondsSince(FClock::time_point Start)
	{
		return std::chrono::duration<double, std::micro>(FClock::now() - Start).count();
	}

	// The game started as `Tavrine -nullrhi <Switches>` would start it, with its reports in a folder of its own.
	class FHeadlessGame
	{
	public:
		explicit FHeadlessGame(const TCHAR* Switches)
		{
			std::filesystem::create_directories(SavedDir);
			FCommandLine::Set(*(FString(TEXT("-nullrhi ")) + Switches));
			IConsoleManager::Get().ResetToDefaults();
			ResetEngineExitRequest();
			FApp::SetFixedDeltaTime(1.0 / 60.0);
			FApp::SetUseFixedTimeStep(true);
			FLaunchOptions Options;
			FString Error;
			bStarted = FLaunchOptions::Parse(FCommandLine::Get(), Options, Error);
			Options.SavedDir = FString(SavedDir.c_str());
			bStarted = bStarted && Loop.Init(Options) == 0;
		}
		~FHeadlessGame()
		{
			Loop.Exit();
			FApp::SetUseFixedTimeStep(false);
			ResetEngineExitRequest();
			std::error_code Error;
			std::filesystem::remove_all(SavedDir, Error);
		}

		bool IsRunning() const { return bStarted && !Loop.ShouldExit(); }
		void Frame() { Loop.Tick(); }
		void Frames(int32 Count)
		{
			for (int32 Index = 0; Index < Count && IsRunning(); ++Index)
			{
				Frame();
			}
		}
		int32 Exit() { return Loop.Exit(); }

		ACampusStudent* GetStudent() const
		{
			APlayerController* Controller = Loop.GetPlayerController();
			return Controller ? Cast<ACampusStudent>(Controller->GetPawn()) : nullptr;
		}
		void Send(const FKey& Key, EInputEvent Event)
		{
			FViewport* Viewport = Loop.GetWorld()->GetGameViewport()->Viewport;
			Loop.GetPlayerController()->InputKey(FInputKeyEventArgs(Viewport, 0, Key, Event));
		}
		void Tap(const FKey& Key)
		{
			Send(Key, IE_Pressed);
			Frame();
			Send(Key, IE_Released);
		}
		void MouseX(float Delta)
		{
			Loop.GetPlayerController()->InputAxis(EKeys::MouseX, Delta, 1.0f / 60.0f, 1, false);
		}

	private:
		std::filesystem::path SavedDir =
			std::filesystem::temp_directory_path() / ("tavrine-bench-" + std::to_string(getpid()));
		FEngineLoop Loop;
		bool bStarted = false;
	};

	enum class ESituation
	{
		Standing,
		Walking,
		Riding,
		MapOpen,
	};

	// Sets the situation up from the start at place 0, where the student stands beside its parked ride on the
	// open lawn; walking and riding go round in a wide circle, so that they keep moving over open ground.
	void Prepare(FHeadlessGame& Game, ESituation Situation)
	{
		Game.Frames(30);
		switch (Situation)
		{
			case ESituation::Standing:
				break;
			case ESituation::Walking:
				Game.Send(EKeys::W, IE_Pressed);
				break;
			case ESituation::Riding:
				Game.Tap(EKeys::E);
				Game.Send(EKeys::W, IE_Pressed);
				Game.Send(EKeys::D, IE_Pressed);
				break;
			case ESituation::MapOpen:
				// The first frame with the map open reads the guide picture; that one is not the map's usual cost.
				Game.Tap(EKeys::M);
				break;
		}
		Game.Frames(60);
	}
} // namespace

// The whole headless self-check (-CampusCheck) from start-up to shut-down, each frame timed: the first frame
// sets the campus up, every later one should stay well inside a frame's budget. Registered first, so that its
// first run is the process's first start, with nothing loaded or cooked yet.
static void BM_SelfCheckRun(benchmark::State& State)
{
	int32 Frames = 0;
	double FirstFrameMs = 0.0;
	double SlowestLaterMs = 0.0;
	int32 SlowestLaterFrame = 0;
	double StartupMs = 0.0;
	double ShutdownMs = 0.0;
	for (auto _ : State)
	{
		FClock::time_point Start = FClock::now();
		FHeadlessGame Game(TEXT("-CampusCheck"));
		StartupMs = MicrosecondsSince(Start) * 1e-3;
		for (Frames = 0; Game.IsRunning(); ++Frames)
		{
			Start = FClock::now();
			Game.Frame();
			const double FrameMs = MicrosecondsSince(Start) * 1e-3;
			if (Frames == 0)
			{
				FirstFrameMs = FrameMs;
			}
			else if (FrameMs > SlowestLaterMs)
			{
				SlowestLaterMs = FrameMs;
				SlowestLaterFrame = Frames + 1;
			}
		}
		Start = FClock::now();
		Game.Exit();
		ShutdownMs = MicrosecondsSince(Start) * 1e-3;
	}
	State.counters["frames"] = Frames;
	State.counters["startup_ms"] = StartupMs;
	State.counters["first_ms"] = FirstFrameMs;
	State.counters["slowest_later_ms"] = SlowestLaterMs;
	State.counters["slowest_later_frame"] = SlowestLaterFrame;
	State.counters["shutdown_ms"] = ShutdownMs;
}
BENCHMARK(BM_SelfCheckRun)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_GameFrame(benchmark::State& State, ESituation Situation)
{
	FHeadlessGame Game(TEXT(""));
	Prepare(Game, Situation);
	ACampusStudent* Student = Game.GetStudent();
	if (!Game.IsRunning() || Student == nullptr)
	{
		State.SkipWithError("the game did not start on the generated campus");
		return;
	}
	std::vector<double> Frames;
	Frames.reserve(static_cast<size_t>(State.max_iterations));
	for (auto _ : State)
	{
		if (Situation == ESituation::Walking)
		{
			Game.MouseX(0.6f);
		}
		const FClock::time_point Start = FClock::now();
		Game.Frame();
		Frames.push_back(MicrosecondsSince(Start));
	}
	std::sort(Frames.begin(), Frames.end());
	State.counters["median_us"] = Frames[Frames.size() / 2];
	State.counters["max_us"] = Frames.back();
	// What the frames did, to see that the situation held: riding means a ride, walking means distance.
	State.counters["riding"] = Student->GetRiding() != nullptr ? 1.0 : 0.0;
	State.counters["walk_m"] = Student->WalkDistance;
	State.counters["ride_m"] = Student->RideDistance;
}
BENCHMARK_CAPTURE(BM_GameFrame, Standing, ESituation::Standing)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameFrame, Walking, ESituation::Walking)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameFrame, Riding, ESituation::Riding)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GameFrame, MapOpen, ESituation::MapOpen)->Iterations(3000)->Unit(benchmark::kMicrosecond);
