#pragma once

#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"

// Indented with tabs, one value a line.
template <typename CharType = TCHAR>
struct TPrettyJsonPrintPolicy
{
	static constexpr bool bPretty = true;
};

// No blanks at all.
template <typename CharType = TCHAR>
struct TCondensedJsonPrintPolicy
{
	static constexpr bool bPretty = false;
};

// Where FJsonSerializer::Serialize puts its text: the string given to the factory, replaced whole.
template <typename CharType = TCHAR, typename PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriter
{
public:
	explicit TJsonWriter(FString* InOutput) : Output(InOutput) {}

	FString* GetOutput() const { return Output; }

private:
	FString* Output;
};

template <typename CharType = TCHAR, typename PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
struct TJsonWriterFactory
{
	static TSharedRef<TJsonWriter<CharType, PrintPolicy>> Create(FString* const Output)
	{
		return MakeShared<TJsonWriter<CharType, PrintPolicy>>(Output);
	}
};
