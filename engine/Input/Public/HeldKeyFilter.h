#pragma once

#include "InputCoreTypes.h"

// A key that is already down when the window gets the keyboard (it opens, or the focus comes back) was pressed
// for some other window: it is not a press here. The window system may still report it going down, once when
// the focus arrives and again with each key repeat; those events are dropped until the key is let go, and the
// release is dropped with them. Later presses of the key pass as usual.
class FHeldKeyFilter
{
public:
	// The keyboard has arrived with these keys down; replaces what was held before.
	void KeyboardArrived(const TArray<FKey>& HeldKeys);
	// Whether an event of the key reaches the game.
	bool Passes(const FKey& Key, EInputEvent Event);

private:
	TSet<FKey> Held;
};
