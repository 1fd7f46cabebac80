#pragma once

#include "CoreMinimal.h"
#include "HeldKeyFilter.h"

class APlayerController;

// Turns the window's events into the player controller's key and axis input. Keys already down when the window
// gets the keyboard are not presses (FHeldKeyFilter). Key repeats are dropped, each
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
	// Takes note of the keys held when the keyboard arrives.
	void NoteKeyboardFocus();
	void UpdateMouseCapture(const APlayerController* Controller);

	bool bCloseRequested = false;
	bool bHasFocus = true;
	bool bMouseCaptured = false;
	bool bHadKeyboard = false;
	FHeldKeyFilter HeldKeys;
};
