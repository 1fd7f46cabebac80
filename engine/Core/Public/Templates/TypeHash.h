#pragma once

#include "CoreTypes.h"
#include <functional>
#include <type_traits>

// GetTypeHash is the engine's hashing hook; containers find it by argument-dependent lookup.
inline uint32 HashCombine(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9u + (A << 6) + (A >> 2));
}

template <typename T>
inline std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, uint32> GetTypeHash(T Value)
{
	return static_cast<uint32>(std::hash<uint64>{}(static_cast<uint64>(Value)));
}

template <typename T>
inline uint32 GetTypeHash(T* Pointer)
{
	return static_cast<uint32>(std::hash<const void*>{}(Pointer));
}

inline uint32 GetTypeHash(float Value)
{
	return static_cast<uint32>(std::hash<float>{}(Value));
}

inline uint32 GetTypeHash(double Value)
{
	return static_cast<uint32>(std::hash<double>{}(Value));
}

// Adapter so that standard containers can hash by GetTypeHash.
struct FTypeHasher
{
	template <typename T>
	size_t operator()(const T& Value) const
	{
		return GetTypeHash(Value);
	}
};
