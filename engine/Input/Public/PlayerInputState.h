#pragma once

#include "InputCoreTypes.h"
#include "InputMode.h"

// The keyboard and mouse state of one player controller (APlayerController::PlayerInput). Events, from the
// window or injected, arrive at any time through InputKey and InputAxis; ProcessInput, called once a frame
// before the actors tick, latches them. Every query then gives the same answer for the whole frame, and an
// event that arrives during frame N is first seen in frame N+1.
class FPlayerInputState
{
public:
	// A press of a key that is already down (key repeat) is not a new press; a release of a key that is up is
	// ignored. Returns whether the event was taken.
	bool InputKey(const FKey& Key, EInputEvent Event);
	// Movement of an axis key, summed until the next latch. Mouse units: one unit per relative mouse count,
	// MouseX positive to the right, MouseY positive away from the user.
	bool InputAxis(const FKey& Key, float Delta);
	void ProcessInput();
	// Releases every held key, as if the player let go of all of them (the window lost the keyboard).
	void FlushPressedKeys();

	bool IsKeyDown(const FKey& Key) const;
	// True in exactly the one frame whose latch saw the key go down. A key pressed and released between two
	// latches (a wheel notch) reads just pressed in that frame and not held.
	bool WasJustPressed(const FKey& Key) const;
	float GetAxisValue(const FKey& Key) const;

	EInputModeKind GetInputMode() const { return InputMode; }
	void SetInputMode(EInputModeKind InMode) { InputMode = InMode; }

private:
	struct FKeyState
	{
		// Up to the latest event.
		bool bEventDown = false;
		bool bPressedSinceLatch = false;
		float AxisSinceLatch = 0.0f;
		// As latched for the current frame.
		bool bDown = false;
		bool bJustPressed = false;
		float Axis = 0.0f;
	};

	TMap<FKey, FKeyState> States;
	EInputModeKind InputMode = EInputModeKind::GameOnly;
};
