/*
 * Implements comparing, searching, slicing and formatting for wide strings. Equals, StartsWith and
 * EndsWith come down to Compare, while Split and Replace build on Find, so a change to case
 * handling in those two reaches the rest. Left, Right and Mid clamp their arguments, which lets
 * callers pass counts that run past the end. Positions are int32 indices, with INDEX_NONE for no
 * match.
 */
#include "Containers/UnrealString.h"

#include <clocale>
#include <cstdarg>
#include <cwchar>
#include <cwctype>
#include <locale.h>

namespace
{
	// Maps one character to one character by the current C locale. Folded text therefore keeps its
	// length, and an index found in it also holds for the original.
	wchar_t FoldCase(wchar_t Char)
	{
		return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(Char)));
	}

	std::wstring Folded(const std::wstring& Text)
	{
		std::wstring Out = Text;
		for (wchar_t& Char : Out)
		{
			Char = FoldCase(Char);
		}
		return Out;
	}

	// The engine's %s takes a wide string; glibc's wide printf wants %ls for that.
	std::wstring WidenFormat(const TCHAR* Format)
	{
		// Puts an l before a plain s or c conversion, so "%-8s" becomes "%-8ls". Conversions with
		// their own length modifier, such as %ls or %lld, pass through unchanged.
		std::wstring Out;
		for (const TCHAR* Cursor = Format; *Cursor; ++Cursor)
		{
			Out += *Cursor;
			if (*Cursor != L'%')
			{
				continue;
			}
			++Cursor;
			if (*Cursor == L'%')
			{
				Out += *Cursor;
				continue;
			}
			// wcschr also finds the terminator, so *Cursor is tested first; otherwise the scan
			// would run past the end of the format.
			while (*Cursor && std::wcschr(L"-+ #0123456789.*", *Cursor))
			{
				Out += *Cursor++;
			}
			if (*Cursor == L's' || *Cursor == L'c')
			{
				Out += L'l';
			}
			// Stops on a format that ends inside a conversion, since the loop's own ++Cursor would
			// step over the terminator.
			if (!*Cursor)
			{
				break;
			}
			Out += *Cursor;
		}
		return Out;
	}

	locale_t ClassicLocale()
	{
		// Created on the first call and kept for the life of the process, so callers must not free
		// it.
		static locale_t Locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
		return Locale;
	}
} // namespace

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	return Compare(Other, SearchCase) == 0;
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		return Data.compare(Other.Data);
	}
	// Orders by character value after folding, not by the rules of a language.
	return Folded(Data).compare(Folded(Other.Data));
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	return Prefix.Len() <= Len() && Left(Prefix.Len()).Equals(Prefix, SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	return Suffix.Len() <= Len() && Right(Suffix.Len()).Equals(Suffix, SearchCase);
}

int32 FString::Find(const FString& Sub, ESearchCase::Type SearchCase, ESearchDir::Type Dir, int32 StartPosition) const
{
	// Both strings are folded, so the needle's own case does not matter either.
	const std::wstring Haystack = SearchCase == ESearchCase::IgnoreCase ? Folded(Data) : Data;
	const std::wstring Needle = SearchCase == ESearchCase::IgnoreCase ? Folded(Sub.Data) : Sub.Data;
	size_t Found;
	if (Dir == ESearchDir::FromStart)
	{
		Found = Haystack.find(Needle, StartPosition == INDEX_NONE ? 0 : static_cast<size_t>(StartPosition));
	}
	else
	{
		// rfind takes the last match that starts at or before StartPosition: "ab" in "abab" from 1
		// is found at 0.
		Found = Haystack.rfind(Needle,
							   StartPosition == INDEX_NONE ? std::wstring::npos : static_cast<size_t>(StartPosition));
	}
	return Found == std::wstring::npos ? INDEX_NONE : static_cast<int32>(Found);
}

bool FString::FindChar(TCHAR Char, int32& OutIndex) const
{
	const size_t Found = Data.find(Char);
	OutIndex = Found == std::wstring::npos ? INDEX_NONE : static_cast<int32>(Found);
	return Found != std::wstring::npos;
}

bool FString::Split(const FString& Separator, FString* LeftPart, FString* RightPart, ESearchCase::Type SearchCase) const
{
	const int32 At = Find(Separator, SearchCase);
	// When the separator is absent, neither output is written.
	if (At == INDEX_NONE)
	{
		return false;
	}
	if (LeftPart)
	{
		*LeftPart = Left(At);
	}
	if (RightPart)
	{
		*RightPart = Mid(At + Separator.Len());
	}
	return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Separator, bool bCullEmpty) const
{
	OutArray.Reset();
	const std::wstring Sep = Separator;
	size_t Start = 0;
	// An empty separator would match at Start forever, so it yields an empty array instead. With
	// "," the text ",a," gives "", "a" and "", or just "a" when empty pieces are culled.
	while (!Sep.empty())
	{
		const size_t At = Data.find(Sep, Start);
		const std::wstring Piece = Data.substr(Start, At == std::wstring::npos ? std::wstring::npos : At - Start);
		if (!bCullEmpty || !Piece.empty())
		{
			OutArray.Add(FString(Piece));
		}
		if (At == std::wstring::npos)
		{
			break;
		}
		// Start can reach the end of the text but not pass it, which substr still accepts; that is
		// how a trailing separator produces a last empty piece.
		Start = At + Sep.size();
	}
	return OutArray.Num();
}

FString FString::Left(int32 Count) const
{
	Count = Count < 0 ? 0 : (Count > Len() ? Len() : Count);
	return FString(Data.substr(0, static_cast<size_t>(Count)));
}

FString FString::Right(int32 Count) const
{
	Count = Count < 0 ? 0 : (Count > Len() ? Len() : Count);
	return FString(Data.substr(Data.size() - static_cast<size_t>(Count)));
}

FString FString::Mid(int32 Start, int32 Count) const
{
	if (Start < 0)
	{
		// The part of the range before the text uses up Count: Mid(-2, 5) returns the first 3
		// characters.
		Count += Start;
		Start = 0;
	}
	if (Start >= Len() || Count <= 0)
	{
		return FString();
	}
	return FString(Data.substr(static_cast<size_t>(Start), static_cast<size_t>(Count)));
}

FString FString::ToUpper() const
{
	std::wstring Out = Data;
	for (wchar_t& Char : Out)
	{
		Char = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(Char)));
	}
	return FString(Out);
}

FString FString::ToLower() const
{
	return FString(Folded(Data));
}

FString FString::TrimStartAndEnd() const
{
	const size_t First = Data.find_first_not_of(L" \t\r\n");
	// Blank or empty text has no first character to keep, and must leave before npos is used as an
	// offset.
	if (First == std::wstring::npos)
	{
		return FString();
	}
	const size_t Last = Data.find_last_not_of(L" \t\r\n");
	return FString(Data.substr(First, Last - First + 1));
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	const FString Needle(From);
	// An empty needle would match without moving Start, and the loop would never end.
	if (Needle.IsEmpty())
	{
		return *this;
	}
	FString Out;
	int32 Start = 0;
	while (true)
	{
		const int32 At = Find(Needle, SearchCase, ESearchDir::FromStart, Start);
		if (At == INDEX_NONE)
		{
			Out += Mid(Start);
			return Out;
		}
		Out += Mid(Start, At - Start);
		Out += To;
		// The search goes on in the source text, so replacements are not searched again: "aaa"
		// with "aa" replaced by "a" gives "aa".
		Start = At + Needle.Len();
	}
}

// Accepts a leading sign, at most one dot and at least one digit: "-.5" and "5." pass, "." and
// "1e5" do not.
bool FString::IsNumeric() const
{
	if (Data.empty())
	{
		return false;
	}
	size_t I = (Data[0] == L'-' || Data[0] == L'+') ? 1 : 0;
	bool bDigits = false;
	bool bDot = false;
	for (; I < Data.size(); ++I)
	{
		if (std::iswdigit(static_cast<wint_t>(Data[I])))
		{
			bDigits = true;
		}
		else if (Data[I] == L'.' && !bDot)
		{
			bDot = true;
		}
		else
		{
			return false;
		}
	}
	return bDigits;
}

FString operator/(const FString& A, const FString& B)
{
	// Returning B as it is keeps a relative path from gaining a leading slash.
	if (A.IsEmpty())
	{
		return B;
	}
	std::wstring Out = A.Data;
	const bool bSlashA = Out.back() == L'/' || Out.back() == L'\\';
	const bool bSlashB = !B.Data.empty() && B.Data.front() == L'/';
	if (bSlashA && bSlashB)
	{
		// Leaves one separator at the joint: "a/" and "/b" give "a/b".
		Out.pop_back();
	}
	else if (!bSlashA && !bSlashB)
	{
		Out += L'/';
	}
	return FString(Out + B.Data);
}

FString FString::Printf(const TCHAR* Format, ...)
{
	const std::wstring WideFormat = WidenFormat(Format);
	// Switches this thread alone to the "C" locale so that decimals use '.'; the previous locale
	// must be put back before returning.
	const locale_t Previous = uselocale(ClassicLocale());
	std::wstring Buffer(256, L'\0');
	while (true)
	{
		va_list Args;
		// vswprintf consumes the argument list, so each attempt has to start it afresh.
		va_start(Args, Format);
		const int Written = std::vswprintf(Buffer.data(), Buffer.size(), WideFormat.c_str(), Args);
		va_end(Args);
		if (Written >= 0 && static_cast<size_t>(Written) < Buffer.size())
		{
			Buffer.resize(static_cast<size_t>(Written));
			break;
		}
		// vswprintf returns a negative number both for a short buffer and for a real error,
		// without the size it needs. The buffer therefore doubles, and after a failed try at 2^25
		// characters the result is empty.
		if (Buffer.size() > (1u << 24))
		{
			Buffer.clear();
			break;
		}
		Buffer.resize(Buffer.size() * 2);
	}
	uselocale(Previous);
	return FString(Buffer);
}

FString FString::FromInt(int32 Value)
{
	return FString(std::to_wstring(Value));
}

FString FString::SanitizeFloat(double Value, int32 MinFractionalDigits)
{
	// Starts from six decimals, then strips zeros down to MinFractionalDigits: 3.0 gives "3.0"
	// with a minimum of 1 and "3" with 0. A minimum above six adds no digits.
	FString Text = Printf(TEXT("%f"), Value);
	int32 Dot = INDEX_NONE;
	// Infinities and NaN print without a dot and are returned as they are.
	if (!Text.FindChar(L'.', Dot))
	{
		return Text;
	}
	int32 End = Text.Len();
	while (End > Dot + 1 + MinFractionalDigits && Text[End - 1] == L'0')
	{
		--End;
	}
	if (End == Dot + 1)
	{
		--End;
	}
	return Text.Left(End);
}

FString FString::Join(const TArray<FString>& Items, const TCHAR* Separator)
{
	FString Out;
	for (int32 I = 0; I < Items.Num(); ++I)
	{
		if (I > 0)
		{
			Out += Separator;
		}
		Out += Items[I];
	}
	return Out;
}

uint32 GetTypeHash(const FString& Text)
{
	// std::hash may give other values with another standard library, so the result is not fit for
	// storing.
	return static_cast<uint32>(std::hash<std::wstring>{}(Text.GetStdString()));
}
