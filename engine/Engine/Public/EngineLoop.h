#pragma once

#include "CoreMinimal.h"
#include "LaunchOptions.h"
#include <memory>

class APlayerController;
class IGamePlatform;
class UCanvas;
class UWorld;

// The program's life: start-up (paths, configuration, modules, platform, the start map, the game mode and the
// local player), frames, and shut-down (end play for every actor, then everything is freed).
//
// A frame: platform events -> the player's input is latched -> the world ticks (movement before its owner,
// actors in level order, then the spring arms) -> the HUD draws on a canvas of the viewport's size -> the
// platform presents scene and canvas (or, while the window is minimised or hidden, the loop waits for events
// instead) -> the safe point frees destroyed objects. The loop ends after the frame in which -ExitAfterFrames is
// reached, an exit was requested or the window closed.
class FEngineLoop
{
public:
	FEngineLoop();
	~FEngineLoop();

	// 0 when the engine runs; otherwise the exit code, after a message on stderr.
	int32 Init(const FLaunchOptions& Options);
	void Tick();
	bool ShouldExit() const;
	// Ends play and frees the world; returns the exit code: non-zero when the screenshot failed, or in a report
	// run (FRunReport) that played but left no passing report.
	int32 Exit();

	int32 GetFrameCount() const { return FrameCount; }
	UWorld* GetWorld() const { return World; }
	APlayerController* GetPlayerController() const { return PlayerController; }
	IGamePlatform* GetPlatform() const { return Platform.get(); }

	// Main: the switches from argv (2 when one is bad or not UTF-8), then Init, frames until ShouldExit, Exit.
	// Report is the program's report run, if it offers one.
	static int32 Run(int32 ArgC, char** ArgV, const FRunReport* Report = nullptr);

private:
	void DrawHUD();

	FLaunchOptions Options;
	std::unique_ptr<IGamePlatform> Platform;
	UWorld* World = nullptr;
	APlayerController* PlayerController = nullptr;
	UCanvas* Canvas = nullptr;
	int32 FrameCount = 0;
	double LastFrameSeconds = 0.0;
	bool bInitialized = false;
	// Init went all the way to begin play.
	bool bPlaying = false;
};
