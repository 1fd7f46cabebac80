#pragma once

#include "CoreTypes.h"

// An enumeration value stored in one byte, as reflected fields keep old-style enums.
template <typename TEnum>
class TEnumAsByte
{
public:
	TEnumAsByte() = default;
	TEnumAsByte(TEnum InValue) : Value(static_cast<uint8>(InValue)) {}

	operator TEnum() const { return static_cast<TEnum>(Value); }
	TEnum GetValue() const { return static_cast<TEnum>(Value); }
	bool operator==(TEnum Other) const { return GetValue() == Other; }
	bool operator!=(TEnum Other) const { return GetValue() != Other; }

private:
	uint8 Value = 0;
};
