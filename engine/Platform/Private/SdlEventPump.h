#pragma once

#include "CoreMinimal.h"

class APlayerController;

// Turns the window's events into the player controller's key and axis input. Key repeats are dropped, each
// wheel notch is a press and release of MouseScrollUp or MouseScrollDown, and mouse motion reaches the axes in
// relative counts (MouseY positive away from the user) while the game holds the mouse.
class FSdlEventPump
{
public:
	// Drains the event queue. Events with no controller to take them are dropped.
	void Pump(APlayerController* Controller);
	bool WasCloseRequested() const { return bCloseRequested; }

private:
	// The game holds the mouse in game-only input with the cursor hidden, while the window has the focus.
	bool WantsMouse(const APlayerController* Controller) const;
	void UpdateMouseCapture(const APlayerController* Controller);

	bool bCloseRequested = false;
	bool bHasFocus = true;
	bool bMouseCaptured = false;
};
