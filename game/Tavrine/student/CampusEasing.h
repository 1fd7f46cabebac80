#pragma once

#include "CoreMinimal.h"

// The game's easing of one float: Current moves by the fraction clamp(DeltaTime x Speed, 0, 1) of its way to
// Target. It lands on Target once within 0.0001 of it, and at once when Speed is not positive.
float InterpTo(float Current, float Target, float DeltaTime, float Speed);
