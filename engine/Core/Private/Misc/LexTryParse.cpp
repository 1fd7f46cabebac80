/*
 * Turns text into a double, float, int32 or bool, writing Out only on success. The double and
 * int32 overloads narrow the text to ASCII and require std::from_chars to consume all of it. The
 * float and bool overloads go through the double one, so its rules for blanks, signs and range
 * apply to them too.
 */
#include "Misc/LexTryParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace
{
	// Narrows to ASCII, dropping surrounding blanks and one leading '+'; false for any non-ASCII character.
	bool ToNumberText(const TCHAR* Text, std::string& Out)
	{
		if (!Text)
		{
			return false;
		}
		const FString Trimmed = FString(Text).TrimStartAndEnd();
		Out.clear();
		for (const TCHAR Char : Trimmed)
		{
			if (Char < 0 || Char > 0x7F)
			{
				return false;
			}
			Out += static_cast<char>(Char);
		}
		if (!Out.empty() && Out[0] == '+')
		{
			Out.erase(0, 1);
			// Without this test "+-5" would lose its plus and pass as "-5".
			if (!Out.empty() && (Out[0] == '-' || Out[0] == '+'))
			{
				return false;
			}
		}
		return !Out.empty();
	}
} // namespace

bool LexTryParseString(double& Out, const TCHAR* Text)
{
	std::string Narrow;
	if (!ToNumberText(Text, Narrow))
	{
		return false;
	}
	double Value = 0.0;
	const char* End = Narrow.data() + Narrow.size();
	const auto [Ptr, Error] = std::from_chars(Narrow.data(), End, Value);
	// Ptr short of End means trailing text, as in "12abc". from_chars also accepts "inf" and
	// "nan", which isfinite refuses.
	if (Error != std::errc() || Ptr != End || !std::isfinite(Value))
	{
		return false;
	}
	Out = Value;
	return true;
}

bool LexTryParseString(float& Out, const TCHAR* Text)
{
	double Value = 0.0;
	// 1e39 fits a double but not a float, so the range is tested before the cast.
	if (!LexTryParseString(Value, Text) || std::fabs(Value) > std::numeric_limits<float>::max())
	{
		return false;
	}
	Out = static_cast<float>(Value);
	return true;
}

bool LexTryParseString(int32& Out, const TCHAR* Text)
{
	std::string Narrow;
	if (!ToNumberText(Text, Narrow))
	{
		return false;
	}
	int32 Value = 0;
	const char* End = Narrow.data() + Narrow.size();
	const auto [Ptr, Error] = std::from_chars(Narrow.data(), End, Value);
	// "1.5" stops at the dot and "2147483648" reports a range error, so both fail.
	if (Error != std::errc() || Ptr != End)
	{
		return false;
	}
	Out = Value;
	return true;
}

bool LexTryParseString(bool& Out, const TCHAR* Text)
{
	if (!Text)
	{
		return false;
	}
	const FString Word = FString(Text).TrimStartAndEnd();
	for (const TCHAR* Yes : {TEXT("true"), TEXT("yes"), TEXT("on")})
	{
		if (Word.Equals(Yes, ESearchCase::IgnoreCase))
		{
			Out = true;
			return true;
		}
	}
	for (const TCHAR* No : {TEXT("false"), TEXT("no"), TEXT("off")})
	{
		if (Word.Equals(No, ESearchCase::IgnoreCase))
		{
			Out = false;
			return true;
		}
	}
	double Number = 0.0;
	if (!LexTryParseString(Number, *Word))
	{
		return false;
	}
	Out = Number != 0.0;
	return true;
}
