#pragma once

#include "Containers/UnrealString.h"

// The shortest text that reads back as the same double, with '.' whatever the locale: 24 -> "24", 0.95 -> "0.95".
FString JsonNumberToString(double Number);
