#pragma once

#include "Dom/JsonObject.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonWriter.h"

// Between JSON text and FJsonObject trees. Numbers are written and read with '.' whatever the locale.
class FJsonSerializer
{
public:
	// False, with the reason in the reader, for text that is not JSON, nests deeper than 256 levels, or (for the
	// object form) whose top value is not an object.
	static bool Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonObject>& OutObject);
	static bool Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonValue>& OutValue);

	// False, with a message, for a tree that nests deeper than 256 levels (or holds itself) or holds a number
	// that is not finite, or for a writer with no output string; the output is then untouched.
	template <typename CharType, typename PrintPolicy>
	static bool Serialize(const TSharedRef<FJsonObject>& Object,
						  const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer)
	{
		return WriteObject(*Object, Writer->GetOutput(), PrintPolicy::bPretty);
	}

private:
	static bool WriteObject(const FJsonObject& Object, FString* Output, bool bPretty);
};
