/*
 * Declares the wide string used across the engine, a wrapper over std::wstring with int32 lengths
 * and indices. Narrow text is converted from UTF-8 on the way in and back by ToUtf8 on the way
 * out. Most editing methods return a new string, while the Append family changes this one. Watch
 * the default case rules: Equals, Compare and the operators are case-sensitive, but prefix, suffix
 * and search methods ignore case unless told otherwise.
 */
#pragma once

#include "Containers/Array.h"
#include "Containers/StringConv.h"
#include "Templates/TypeHash.h"
#include <string>

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

// The engine's wide string. operator* gives a null-terminated TCHAR pointer that lives as long as the string.
class FString
{
public:
	FString() = default;
	// A null pointer gives an empty string, since std::wstring must not be built from null.
	FString(const TCHAR* Text) : Data(Text ? Text : L"") {}
	FString(const ANSICHAR* Text) : Data(StringConv::FromUtf8(Text ? Text : "")) {}
	// Takes exactly Count characters and needs no terminator, so Text must hold at least that
	// many.
	FString(int32 Count, const TCHAR* Text) : Data(Text, static_cast<size_t>(Count)) {}
	// Explicit, so a std::wstring does not turn into an FString unnoticed.
	explicit FString(std::wstring Text) : Data(std::move(Text)) {}

	// Any change to the string may invalidate the pointer. Taken from a temporary, as in
	// *FString(...), it lasts only to the end of the full expression.
	const TCHAR* operator*() const { return Data.c_str(); }
	// Counts wide characters, not UTF-8 bytes.
	int32 Len() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	void Empty() { Data.clear(); }
	void Reset() { Data.clear(); }
	void Reserve(int32 Count) { Data.reserve(static_cast<size_t>(Count)); }

	// The terminator is out of range here: Index must be below Len().
	TCHAR& operator[](int32 Index)
	{
		check(Index >= 0 && Index < Len());
		return Data[static_cast<size_t>(Index)];
	}
	TCHAR operator[](int32 Index) const
	{
		check(Index >= 0 && Index < Len());
		return Data[static_cast<size_t>(Index)];
	}

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	int32 Find(const FString& Sub, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
			   ESearchDir::Type Dir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	bool Contains(const FString& Sub, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return Find(Sub, SearchCase) != INDEX_NONE;
	}
	bool FindChar(TCHAR Char, int32& OutIndex) const;
	bool Split(const FString& Separator, FString* Left, FString* Right,
			   ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Separator, bool bCullEmpty = true) const;

	FString Left(int32 Count) const;
	FString Right(int32 Count) const;
	// The default Count is the largest int32, so leaving it out asks for everything from Start
	// onward.
	FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
	// Removes Count characters from the end: "file.txt" with 4 asks for Left(4), "file".
	FString LeftChop(int32 Count) const { return Left(Len() - Count); }
	// Removes Count characters from the start by relying on Mid's default Count.
	FString RightChop(int32 Count) const { return Mid(Count); }
	FString ToUpper() const;
	FString ToLower() const;
	FString TrimStartAndEnd() const;
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool IsNumeric() const;

	FString& Append(const FString& Text)
	{
		Data += Text.Data;
		return *this;
	}
	FString& AppendChar(TCHAR Char)
	{
		Data += Char;
		return *this;
	}
	FString& operator+=(const FString& Text) { return Append(Text); }
	// Goes through the FString constructor, so a null Text appends nothing.
	FString& operator+=(const TCHAR* Text) { return Append(FString(Text)); }
	FString& operator+=(TCHAR Char) { return AppendChar(Char); }

	friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
	// Here the raw pointer goes straight to std::wstring, so unlike += it must not be null. The
	// overload below has the same rule.
	friend FString operator+(const FString& A, const TCHAR* B) { return FString(A.Data + B); }
	friend FString operator+(const TCHAR* A, const FString& B) { return FString(A + B.Data); }

	// Path join: exactly one slash between the parts.
	friend FString operator/(const FString& A, const FString& B);
	friend FString operator/(const FString& A, const TCHAR* B) { return A / FString(B); }

	// Exact, case-sensitive comparison, as the standard containers expect.
	friend bool operator==(const FString& A, const FString& B) { return A.Data == B.Data; }
	friend bool operator!=(const FString& A, const FString& B) { return A.Data != B.Data; }
	// B must not be null, because std::wstring reads it up to its terminator.
	friend bool operator==(const FString& A, const TCHAR* B) { return A.Data == B; }
	friend bool operator!=(const FString& A, const TCHAR* B) { return A.Data != B; }
	// Orders by character value, not by language rules, so "Z" sorts before "a".
	friend bool operator<(const FString& A, const FString& B) { return A.Data < B.Data; }

	// printf-style formatting in the "C" locale whatever the process locale is; %s takes a TCHAR string.
	static FString Printf(const TCHAR* Format, ...);
	static FString FromInt(int32 Value);
	static FString SanitizeFloat(double Value, int32 MinFractionalDigits = 1);
	static FString Chr(TCHAR Char) { return FString(std::wstring(1, Char)); }
	static FString Join(const TArray<FString>& Items, const TCHAR* Separator);

	// Refers to the string's own storage, so copy it if it must outlive this object.
	const std::wstring& GetStdString() const { return Data; }
	std::string ToUtf8() const { return StringConv::ToUtf8(Data); }

	auto begin() const { return Data.begin(); }
	auto end() const { return Data.end(); }

private:
	std::wstring Data;
};

// Strings equal under operator== must hash alike for hashed containers to find them; since == is
// case-sensitive, "Key" and "key" are different keys.
uint32 GetTypeHash(const FString& Text);
