#pragma once

#include "InputCoreTypes.h"
#include <SDL_keyboard.h>

// The engine key for a keyboard key, by the character it types (so letters follow the keyboard layout), or an
// invalid key for keys the engine does not name.
FKey KeyFromSdl(const SDL_Keysym& Key);
