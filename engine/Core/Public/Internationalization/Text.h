#pragma once

#include "Containers/UnrealString.h"

// Display text. There is no localisation here; the text is its source string.
class FText
{
public:
	FText() = default;
	static FText FromString(const FString& Text)
	{
		FText Out;
		Out.Source = Text;
		return Out;
	}
	static FText AsCultureInvariant(const FString& Text) { return FromString(Text); }
	static const FText& GetEmpty()
	{
		static const FText Empty;
		return Empty;
	}
	const FString& ToString() const { return Source; }
	bool IsEmpty() const { return Source.IsEmpty(); }

private:
	FString Source;
};
