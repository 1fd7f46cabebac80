#pragma once

#include "InputCoreTypes.h"

struct SDL_Window;

// The keys down right now on the keyboard of the window's display, those pressed for other windows included.
TArray<FKey> GetKeysHeldNow(SDL_Window* Window);
