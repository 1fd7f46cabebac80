// The game itself in a window on the generated campus, frame by frame: standing at place 0, walking from it,
// riding the self-check's ride from place 6 and with the guide map open, for each quality preset. Keys are
// played through the player controller as the self-check does, at its fixed frame time of 1/30 s, so every run
// takes the same route. Per case it prints wall-ms per frame (min / median / max), CPU-ms per frame of all the
// process' threads (the software rasteriser's included) and the draw calls of the last frame.
//
//   TavrineWindowBench [-Frames=N] [-Presets=213] [-Cases=stand,walk,ride,map] [-ResX=1440 -ResY=810]
#include "CoreMinimal.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "EngineLoop.h"
#include "GameFramework/PlayerController.h"
#include "GamePlatform.h"
#include "HAL/PlatformTime.h"
#include "InputKeyEventArgs.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace
{
	// Keys held during a number of frames; only the frames of a measured step are timed.
	struct FStep
	{
		std::vector<FKey> Keys;
		int32 Frames;
		bool bMeasured;
	};

	struct FCase
	{
		const char* Name;
		std::vector<FStep> Steps;
	};

	double CpuSeconds()
	{
		timespec Time;
		clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Time);
		return static_cast<double>(Time.tv_sec) + static_cast<double>(Time.tv_nsec) * 1e-9;
	}

	std::string LoadAverage()
	{
		std::ifstream File("/proc/loadavg");
		std::string One, Five, Fifteen;
		File >> One >> Five >> Fifteen;
		return One + " " + Five + " " + Fifteen;
	}

	class FBenchRun
	{
	public:
		explicit FBenchRun(FEngineLoop& InLoop) : Loop(InLoop) {}

		// Plays the steps; returns the wall and CPU seconds of each measured frame and the draw calls of the last.
		void Play(const std::vector<FStep>& Steps, std::vector<double>& OutWall, std::vector<double>& OutCpu,
				  int32& OutDrawCalls)
		{
			for (const FStep& Step : Steps)
			{
				Hold(Step.Keys);
				for (int32 Frame = 0; Frame < Step.Frames && !Loop.ShouldExit(); ++Frame)
				{
					const double WallStart = FPlatformTime::Seconds();
					const double CpuStart = CpuSeconds();
					Loop.Tick();
					if (Step.bMeasured)
					{
						OutWall.push_back(FPlatformTime::Seconds() - WallStart);
						OutCpu.push_back(CpuSeconds() - CpuStart);
						OutDrawCalls = Loop.GetPlatform()->GetLastDrawCalls();
					}
				}
			}
			Hold({});
		}

	private:
		void Send(const FKey& Key, EInputEvent Event)
		{
			APlayerController* Controller = Loop.GetPlayerController();
			const UGameViewportClient* Client = Loop.GetWorld() ? Loop.GetWorld()->GetGameViewport() : nullptr;
			if (Controller && Key.IsValid())
			{
				Controller->InputKey(FInputKeyEventArgs(Client ? Client->Viewport : nullptr,
														FInputDeviceId::CreateFromInternalId(0), Key, Event));
			}
		}

		// Releases the keys no longer named, then presses the new ones.
		void Hold(const std::vector<FKey>& Wanted)
		{
			for (const FKey& Key : Held)
			{
				if (std::find(Wanted.begin(), Wanted.end(), Key) == Wanted.end())
				{
					Send(Key, IE_Released);
				}
			}
			for (const FKey& Key : Wanted)
			{
				if (std::find(Held.begin(), Held.end(), Key) == Held.end())
				{
					Send(Key, IE_Pressed);
				}
			}
			Held = Wanted;
		}

		FEngineLoop& Loop;
		std::vector<FKey> Held;
	};

	double Percentile(std::vector<double> Values, double Fraction)
	{
		std::sort(Values.begin(), Values.end());
		return Values[static_cast<size_t>(Fraction * static_cast<double>(Values.size() - 1) + 0.5)];
	}

	bool IsListed(const FString& List, const char* Name)
	{
		TArray<FString> Names;
		List.ParseIntoArray(Names, TEXT(","), true);
		return Names.Contains(FString(Name));
	}
} // namespace

int main(int ArgC, char** ArgV)
{
	FCommandLine::Set(*FCommandLine::BuildFromArgV(nullptr, ArgC, ArgV, nullptr));
	const TCHAR* CommandLine = FCommandLine::Get();
	int32 Frames = 120;
	FString Presets = TEXT("213");
	FString Cases = TEXT("stand,walk,ride,map");
	FParse::Value(CommandLine, TEXT("Frames="), Frames);
	FParse::Value(CommandLine, TEXT("Presets="), Presets);
	FParse::Value(CommandLine, TEXT("Cases="), Cases);
	Frames = FMath::Clamp(Frames, 10, 10000);

	FLaunchOptions Options;
	FString Error;
	if (!FLaunchOptions::Parse(CommandLine, Options, Error))
	{
		std::fprintf(stderr, "TavrineWindowBench: %s\n", Error.ToUtf8().c_str());
		return 2;
	}
	Options.bWindowed = true;
	Options.bNullRHI = false;
	FEngineLoop Loop;
	if (Loop.Init(Options) != 0)
	{
		return 1;
	}
	// The self-check's frame time: every run walks and rides the same way, however fast frames are drawn.
	FApp::SetFixedDeltaTime(1.0 / 30.0);
	FApp::SetUseFixedTimeStep(true);

	// Place 0 is key 1 and place 6 key 7 while the map is closed; the ride is the self-check's, boost held.
	const FCase AllCases[] = {
		{"stand", {{{EKeys::One}, 65, false}, {{}, Frames, true}}},
		{"walk", {{{EKeys::One}, 65, false}, {{EKeys::W}, Frames, true}}},
		{"ride",
		 {{{EKeys::Seven}, 15, false},
		  {{EKeys::E}, 9, false},
		  {{EKeys::W, EKeys::LeftShift}, 213, true},
		  {{EKeys::SpaceBar}, 52, false},
		  {{EKeys::E}, 10, false}}},
		{"map", {{{EKeys::One}, 65, false}, {{EKeys::M}, Frames, true}, {{}, 1, false}, {{EKeys::M}, 2, false}}},
	};
	const FKey PresetKeys[] = {EKeys::F1, EKeys::F2, EKeys::F3};

	std::printf("%d x %d, load average %s\n", Loop.GetPlatform()->GetViewportSize().X,
				Loop.GetPlatform()->GetViewportSize().Y, LoadAverage().c_str());
	std::printf("preset case   frames  wall-ms min / median / max   fps (median)  CPU-ms/frame  draw calls\n");
	FBenchRun Run(Loop);
	for (const TCHAR Preset : Presets)
	{
		if (Preset < TEXT('1') || Preset > TEXT('3'))
		{
			continue;
		}
		std::vector<double> Unused, UnusedCpu;
		int32 UnusedCalls = 0;
		Run.Play({{{PresetKeys[Preset - TEXT('1')]}, 8, false}}, Unused, UnusedCpu, UnusedCalls);
		for (const FCase& Case : AllCases)
		{
			if (!IsListed(Cases, Case.Name))
			{
				continue;
			}
			std::vector<double> Wall, Cpu;
			int32 DrawCalls = 0;
			Run.Play(Case.Steps, Wall, Cpu, DrawCalls);
			if (Wall.empty())
			{
				break;
			}
			double CpuTotal = 0.0;
			for (double Seconds : Cpu)
			{
				CpuTotal += Seconds;
			}
			std::printf("%c      %-6s %6zu  %7.1f / %7.1f / %7.1f   %11.1f  %12.1f  %10d\n", static_cast<char>(Preset),
						Case.Name, Wall.size(), Percentile(Wall, 0.0) * 1e3, Percentile(Wall, 0.5) * 1e3,
						Percentile(Wall, 1.0) * 1e3, 1.0 / Percentile(Wall, 0.5),
						CpuTotal / static_cast<double>(Cpu.size()) * 1e3, DrawCalls);
			std::fflush(stdout);
		}
	}
	std::printf("load average %s\n", LoadAverage().c_str());
	return Loop.Exit();
}
