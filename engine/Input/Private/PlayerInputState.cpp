/*
 * Keeps two sides for each key: what events have reported so far, and what the current frame sees.
 * InputKey, InputAxis and FlushPressedKeys write the event side, ProcessInput copies it across,
 * and the queries read only the latched side.
 */
#include "PlayerInputState.h"

bool FPlayerInputState::InputKey(const FKey& Key, EInputEvent Event)
{
	if (!Key.IsValid() || Key.IsAxis1D())
	{
		return false;
	}
	FKeyState& State = States.FindOrAdd(Key);
	switch (Event)
	{
		case IE_Pressed:
		case IE_DoubleClick:
			if (State.bEventDown)
			{
				return false;
			}
			State.bEventDown = true;
			// Kept apart from bEventDown so that a release before the next latch does not erase
			// the press.
			State.bPressedSinceLatch = true;
			return true;
		case IE_Released:
			if (!State.bEventDown)
			{
				return false;
			}
			State.bEventDown = false;
			return true;
		default:
			return false;
	}
}

bool FPlayerInputState::InputAxis(const FKey& Key, float Delta)
{
	if (!Key.IsAxis1D())
	{
		return false;
	}
	// Adds up: deltas of 3 and -1 between latches read as 2.
	States.FindOrAdd(Key).AxisSinceLatch += Delta;
	return true;
}

void FPlayerInputState::ProcessInput()
{
	for (auto& Pair : States)
	{
		FKeyState& State = Pair.Value;
		State.bDown = State.bEventDown;
		State.bJustPressed = State.bPressedSinceLatch;
		State.Axis = State.AxisSinceLatch;
		// Cleared only after copying; bEventDown stays, since a held key remains down across
		// frames.
		State.bPressedSinceLatch = false;
		State.AxisSinceLatch = 0.0f;
	}
}

void FPlayerInputState::FlushPressedKeys()
{
	for (auto& Pair : States)
	{
		// Queries still report the key as down until the next ProcessInput.
		Pair.Value.bEventDown = false;
	}
}

bool FPlayerInputState::IsKeyDown(const FKey& Key) const
{
	const FKeyState* State = States.Find(Key);
	return State && State->bDown;
}

bool FPlayerInputState::WasJustPressed(const FKey& Key) const
{
	const FKeyState* State = States.Find(Key);
	return State && State->bJustPressed;
}

float FPlayerInputState::GetAxisValue(const FKey& Key) const
{
	const FKeyState* State = States.Find(Key);
	return State ? State->Axis : 0.0f;
}
