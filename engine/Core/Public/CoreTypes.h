#pragma once

// Fixed-width integer names, the wide character type and the assertion macros of the engine.
#include <cassert>
#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using SIZE_T = std::size_t;

// Engine text is wide; on Linux wchar_t holds one UTF-32 code point.
using TCHAR = wchar_t;
using ANSICHAR = char;
using UTF8CHAR = char;

#define TEXT_PASTE(x) L##x
#define TEXT(x) TEXT_PASTE(x)

#define check(expr) assert(expr)
#define checkf(expr, ...) assert(expr)
#define ensure(expr) (expr)

#define FORCEINLINE inline
#define UE_ARRAY_COUNT(Array) (sizeof(Array) / sizeof((Array)[0]))

#ifndef UE_BUILD_SHIPPING
#define UE_BUILD_SHIPPING 0
#endif
