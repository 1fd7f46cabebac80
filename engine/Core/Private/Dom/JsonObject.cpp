/*
 * Gives typed access to the named values of a JSON object. Typed reads fetch the value through
 * TryGetField and ask it to convert itself, so the value's class decides which conversions
 * succeed. Typed writes wrap their argument in the matching value class and store it through
 * SetField. The Try methods return false for a missing field or a refused conversion; callers that
 * must tell a missing field from an empty or zero one need those rather than the Get methods.
 */
#include "Dom/JsonObject.h"

#include "Math/UnrealMathUtility.h"

#include <cmath>

TSharedPtr<FJsonValue> FJsonObject::TryGetField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Found = Values.Find(FieldName);
	// The caller gets its own shared reference, so the value survives even if the field is
	// replaced later.
	return Found ? *Found : nullptr;
}

void FJsonObject::SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value)
{
	// As usual for a map, adding under an existing name replaces the earlier value.
	Values.Add(FieldName, Value);
}

FString FJsonObject::GetStringField(const FString& FieldName) const
{
	FString Out;
	// The result can be ignored because Out already holds the answer for a missing field.
	TryGetStringField(FieldName, Out);
	return Out;
}

bool FJsonObject::TryGetStringField(const FString& FieldName, FString& OutString) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field && Field->TryGetString(OutString);
}

void FJsonObject::SetStringField(const FString& FieldName, const FString& StringValue)
{
	SetField(FieldName, TSharedPtr<FJsonValue>(MakeShared<FJsonValueString>(StringValue)));
}

double FJsonObject::GetNumberField(const FString& FieldName) const
{
	double Out = 0.0;
	TryGetNumberField(FieldName, Out);
	return Out;
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, double& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, int32& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	// Range and rounding are left to the value here, whereas GetIntegerField clamps and truncates
	// by itself.
	return Field && Field->TryGetNumber(OutNumber);
}

int32 FJsonObject::GetIntegerField(const FString& FieldName) const
{
	const double Number = GetNumberField(FieldName);
	// NaN has to be caught first, as clamping does not reliably remove it and converting it to
	// int32 is undefined.
	if (std::isnan(Number))
	{
		return 0;
	}
	// Clamping comes before the cast because an out-of-range conversion is undefined: 3e9 gives
	// 2147483647, and -2.7 gives -2.
	return static_cast<int32>(std::trunc(FMath::Clamp(Number, -2147483648.0, 2147483647.0)));
}

void FJsonObject::SetNumberField(const FString& FieldName, double Number)
{
	SetField(FieldName, TSharedPtr<FJsonValue>(MakeShared<FJsonValueNumber>(Number)));
}

bool FJsonObject::GetBoolField(const FString& FieldName) const
{
	bool bOut = false;
	TryGetBoolField(FieldName, bOut);
	return bOut;
}

bool FJsonObject::TryGetBoolField(const FString& FieldName, bool& OutBool) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field && Field->TryGetBool(OutBool);
}

void FJsonObject::SetBoolField(const FString& FieldName, bool bValue)
{
	SetField(FieldName, TSharedPtr<FJsonValue>(MakeShared<FJsonValueBoolean>(bValue)));
}

const TArray<TSharedPtr<FJsonValue>>& FJsonObject::GetArrayField(const FString& FieldName) const
{
	// Static, so that the returned reference stays valid after the call when there is no array.
	static const TArray<TSharedPtr<FJsonValue>> Empty;
	const TArray<TSharedPtr<FJsonValue>>* Out = nullptr;
	return TryGetArrayField(FieldName, Out) ? *Out : Empty;
}

bool FJsonObject::TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	// OutArray is a pointer, not a copy, and Field is released on return. It stays usable only
	// while this object or another owner keeps the value.
	return Field && Field->TryGetArray(OutArray);
}

void FJsonObject::SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Array)
{
	SetField(FieldName, TSharedPtr<FJsonValue>(MakeShared<FJsonValueArray>(Array)));
}

TSharedPtr<FJsonObject> FJsonObject::GetObjectField(const FString& FieldName) const
{
	const TSharedPtr<FJsonObject>* Out = nullptr;
	// Copies the shared pointer, so this result, unlike the reference from GetArrayField, keeps
	// its object alive.
	return TryGetObjectField(FieldName, Out) ? *Out : nullptr;
}

bool FJsonObject::TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field && Field->TryGetObject(OutObject);
}

void FJsonObject::SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& JsonObject)
{
	SetField(FieldName, TSharedPtr<FJsonValue>(MakeShared<FJsonValueObject>(JsonObject)));
}
