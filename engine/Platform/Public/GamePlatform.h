#pragma once

#include "CoreMinimal.h"
#include <memory>

class APlayerController;
class UWorld;
struct FCanvasDrawList;

struct FPlatformSettings
{
	int32 ResX = 1440;
	int32 ResY = 810;
	bool bWindowed = true;
	// Rasterise nothing (-nullrhi): no window, no GL; the HUD still records.
	bool bNullRHI = false;
	// SaveScreenshot will be asked for, so every frame is kept readable (which costs a copy per frame).
	bool bKeepLastFrame = false;
};

// What the main loop needs of the machine: events in, pictures out.
class IGamePlatform
{
public:
	virtual ~IGamePlatform() = default;

	// False, after one clear message on stderr, when the platform cannot start (no display, no GL 3.3).
	virtual bool Initialize(const FPlatformSettings& Settings) = 0;
	// Feeds this frame's keyboard, mouse and wheel events to the controller (which may be null).
	virtual void PumpEvents(APlayerController* Controller) = 0;
	// The window was closed.
	virtual bool WantsQuit() const = 0;
	// The canvas size in pixels for this frame.
	virtual FIntPoint GetViewportSize() const = 0;
	// Draws the world from the controller's view, then the canvas over it, and shows the frame.
	virtual void Present(UWorld* World, APlayerController* ViewController, const FCanvasDrawList& Canvas) = 0;
	// Writes the last presented frame as PNG; false with a message when there is none or the file fails.
	virtual bool SaveScreenshot(const FString& Path) = 0;
	// False while the window is minimised or hidden: nobody would see a picture.
	virtual bool IsShown() const = 0;
	// Sleeps until an event arrives or MaxSeconds have passed.
	virtual void WaitForEvents(double MaxSeconds) = 0;
	// Draw calls the last presented frame took; 0 when nothing is drawn.
	virtual int32 GetLastDrawCalls() const = 0;
};

// The headless platform (-nullrhi) and the SDL2/OpenGL one.
std::unique_ptr<IGamePlatform> CreateNullPlatform();
std::unique_ptr<IGamePlatform> CreateWindowPlatform();
