#pragma once

#include "Containers/UnrealString.h"

// An interned name. Equality ignores letter case; the text keeps the case it was first made with.
class FName
{
public:
	FName() = default;
	FName(const TCHAR* Text);
	FName(const FString& Text) : FName(*Text) {}
	FName(const ANSICHAR* Text) : FName(FString(Text)) {}

	bool IsNone() const { return Index == 0; }
	FString ToString() const;
	int32 GetComparisonIndex() const { return Index; }

	friend bool operator==(const FName& A, const FName& B) { return A.Index == B.Index; }
	friend bool operator!=(const FName& A, const FName& B) { return A.Index != B.Index; }
	friend bool operator<(const FName& A, const FName& B) { return A.Index < B.Index; }

private:
	int32 Index = 0;
};

inline uint32 GetTypeHash(const FName& Name)
{
	return GetTypeHash(Name.GetComparisonIndex());
}

inline const FName NAME_None;
