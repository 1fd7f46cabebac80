/*
 * Reads a JSON value as whatever type the caller asks for. Each kind of value overrides the TryGet
 * methods it can satisfy, with strings, numbers and booleans converting among themselves where the
 * content allows. The As methods call the matching TryGet method and, when it fails, log a warning
 * and return an empty, zero, false or null result instead.
 */
#include "Dom/JsonValue.h"

#include "Dom/JsonNumberText.h"
#include "Dom/JsonObject.h"
#include "Logging/LogMacros.h"
#include "Misc/LexTryParse.h"

#include <charconv>
#include <cmath>

DEFINE_LOG_CATEGORY_STATIC(LogJson, Log, All);

namespace
{
	const TCHAR* KindName(EJson Type)
	{
		switch (Type)
		{
			case EJson::Null:
				return TEXT("null");
			case EJson::String:
				return TEXT("a string");
			case EJson::Number:
				return TEXT("a number");
			case EJson::Boolean:
				return TEXT("a boolean");
			case EJson::Array:
				return TEXT("an array");
			case EJson::Object:
				return TEXT("an object");
			default:
				return TEXT("no value");
		}
	}

	void WarnKind(EJson Type, const TCHAR* Wanted)
	{
		UE_LOG(LogJson, Warning, TEXT("A JSON value that is %s was read as %s"), KindName(Type), Wanted);
	}
} // namespace

// Without a precision argument, to_chars gives the shortest text that reads back as the same
// double: 5.0 becomes "5" and 0.1 becomes "0.1". It writes no terminator, so the text is cut at
// End.
FString JsonNumberToString(double Number)
{
	char Buffer[64];
	const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof(Buffer), Number);
	return Error == std::errc() ? FString(std::string(Buffer, End).c_str()) : FString(TEXT("0"));
}

bool FJsonValue::TryGetNumber(int32& OutNumber) const
{
	double Number = 0.0;
	// The limits lie one beyond int32 because the fraction is cut afterwards: 2147483647.9 passes
	// and becomes 2147483647. Writing the range test as a negated "inside" makes NaN fail too.
	if (!TryGetNumber(Number) || !(Number > -2147483649.0 && Number < 2147483648.0))
	{
		return false;
	}
	OutNumber = static_cast<int32>(std::trunc(Number));
	return true;
}

FString FJsonValue::AsString() const
{
	FString Out;
	if (!TryGetString(Out))
	{
		WarnKind(Type, TEXT("a string"));
	}
	return Out;
}

double FJsonValue::AsNumber() const
{
	double Out = 0.0;
	if (!TryGetNumber(Out))
	{
		WarnKind(Type, TEXT("a number"));
	}
	return Out;
}

bool FJsonValue::AsBool() const
{
	bool bOut = false;
	if (!TryGetBool(bOut))
	{
		WarnKind(Type, TEXT("a boolean"));
	}
	return bOut;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonValue::AsArray() const
{
	// Static, so the reference returned on failure outlives the call.
	static const TArray<TSharedPtr<FJsonValue>> Empty;
	const TArray<TSharedPtr<FJsonValue>>* Out = nullptr;
	if (!TryGetArray(Out))
	{
		WarnKind(Type, TEXT("an array"));
		return Empty;
	}
	return *Out;
}

TSharedPtr<FJsonObject> FJsonValue::AsObject() const
{
	const TSharedPtr<FJsonObject>* Out = nullptr;
	if (!TryGetObject(Out))
	{
		WarnKind(Type, TEXT("an object"));
		return nullptr;
	}
	return *Out;
}

bool FJsonValueString::TryGetString(FString& OutString) const
{
	OutString = Value;
	return true;
}

bool FJsonValueString::TryGetNumber(double& OutNumber) const
{
	return LexTryParseString(OutNumber, *Value);
}

bool FJsonValueString::TryGetBool(bool& OutBool) const
{
	// Only these two words count, in any letter case. Other text, such as "1", returns false and
	// leaves OutBool untouched.
	if (Value.Equals(TEXT("true"), ESearchCase::IgnoreCase) || Value.Equals(TEXT("false"), ESearchCase::IgnoreCase))
	{
		OutBool = Value.Equals(TEXT("true"), ESearchCase::IgnoreCase);
		return true;
	}
	return false;
}

bool FJsonValueNumber::TryGetString(FString& OutString) const
{
	OutString = JsonNumberToString(Value);
	return true;
}

bool FJsonValueNumber::TryGetNumber(double& OutNumber) const
{
	OutNumber = Value;
	return true;
}

bool FJsonValueNumber::TryGetBool(bool& OutBool) const
{
	OutBool = Value != 0.0;
	return true;
}

bool FJsonValueBoolean::TryGetString(FString& OutString) const
{
	OutString = bValue ? TEXT("true") : TEXT("false");
	return true;
}

bool FJsonValueBoolean::TryGetNumber(double& OutNumber) const
{
	OutNumber = bValue ? 1.0 : 0.0;
	return true;
}

bool FJsonValueBoolean::TryGetBool(bool& OutBool) const
{
	OutBool = bValue;
	return true;
}

bool FJsonValueArray::TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
	// Hands out a pointer to the member, not a copy, so it is valid only while this value lives.
	OutArray = &Value;
	return true;
}

bool FJsonValueObject::TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const
{
	OutObject = &Value;
	return true;
}
