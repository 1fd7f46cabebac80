#pragma once

#include "Containers/UnrealString.h"

// Strict text-to-value parsing: the whole text (surrounding blanks allowed) must be the value, numbers use '.'
// whatever the process locale is, and non-finite or out-of-range numbers are refused. Out is untouched on failure.
bool LexTryParseString(double& Out, const TCHAR* Text);
bool LexTryParseString(float& Out, const TCHAR* Text);
// Whole numbers only; "16.5" is refused.
bool LexTryParseString(int32& Out, const TCHAR* Text);
// "true", "false", "yes", "no", "on", "off" in any case, or a number (non-zero is true).
bool LexTryParseString(bool& Out, const TCHAR* Text);
