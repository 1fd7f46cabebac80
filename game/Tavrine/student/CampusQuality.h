#pragma once

#include "CoreMinimal.h"

// Writes one console variable as the engine would take it from the console ("%g" text, "Code" priority). A name
// the engine does not know is skipped.
void SetConsoleFloat(const TCHAR* Name, float Value);
