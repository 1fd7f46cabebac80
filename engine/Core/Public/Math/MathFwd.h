#pragma once

#include "Math/Box.h"
#include "Math/Color.h"
#include "Math/Transform.h"
#include "Math/Vector2D.h"
