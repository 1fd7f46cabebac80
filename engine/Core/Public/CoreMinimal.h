#pragma once

// The basic types every engine and game file uses.
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Internationalization/Text.h"
#include "Logging/LogMacros.h"
#include "Math/MathFwd.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"
