/*
 * Looks up switches and their values in a command line. Each lookup splits the stream into words
 * afresh, strips one leading switch mark and compares without regard to case, so nothing is cached
 * between calls. Text values are returned as found, while numbers go on through the strict
 * LexTryParseString. A null stream has no words, and a null or empty name matches nothing.
 */
#include "Misc/Parse.h"

#include "Misc/LexTryParse.h"

#include <cwctype>

namespace
{
	bool IsBlank(TCHAR Char)
	{
		return std::iswspace(static_cast<wint_t>(Char)) != 0;
	}

	// Splits at blanks outside double quotes and takes the quotes out. Backslashes before a quote are halved and an
	// odd one left over makes the quote part of the word, as FCommandLine::BuildFromArgV writes them; other
	// backslashes stay as they are.
	TArray<FString> SplitWords(const TCHAR* Stream)
	{
		TArray<FString> Words;
		if (!Stream)
		{
			return Words;
		}
		FString Word;
		bool bInQuotes = false;
		for (const TCHAR* Cursor = Stream; *Cursor; ++Cursor)
		{
			if (*Cursor == L'\\')
			{
				const TCHAR* Run = Cursor;
				while (*Cursor == L'\\')
				{
					++Cursor;
				}
				const int32 Backslashes = static_cast<int32>(Cursor - Run);
				if (*Cursor != L'"')
				{
					Word += FString(Backslashes, Run);
					// The loop's own increment would otherwise skip the character after the run,
					// or step past the terminator when the text ends in backslashes.
					--Cursor;
					continue;
				}
				// Three backslashes and a quote give one backslash and a literal quote; two give
				// one backslash, and the quote then opens or closes a group below.
				Word += FString(Backslashes / 2, Run);
				if (Backslashes % 2 == 1)
				{
					Word += L'"';
					continue;
				}
			}
			if (*Cursor == L'"')
			{
				bInQuotes = !bInQuotes;
				continue;
			}
			if (!bInQuotes && IsBlank(*Cursor))
			{
				// Repeated blanks make no empty words, and neither does a bare "".
				if (!Word.IsEmpty())
				{
					Words.Add(Word);
					Word.Empty();
				}
				continue;
			}
			Word += *Cursor;
		}
		// The last word has no blank after it; an unclosed quote also ends here, with the blanks
		// it took in.
		if (!Word.IsEmpty())
		{
			Words.Add(Word);
		}
		return Words;
	}

	// Takes off one mark only, so "--x" becomes "-x".
	FString WithoutSwitchMark(const FString& Word)
	{
		return (Word.StartsWith(TEXT("-")) || Word.StartsWith(TEXT("/"))) ? Word.Mid(1) : Word;
	}

	// The first matching word decides, even if its value is empty or later fails to parse as a
	// number. Match should carry its '=': "Res" would also match "ResX=1280" and yield "X=1280".
	bool FindValueText(const TCHAR* Stream, const TCHAR* Match, FString& Out)
	{
		if (!Match || !*Match)
		{
			return false;
		}
		const FString Key(Match);
		for (const FString& Word : SplitWords(Stream))
		{
			const FString Body = WithoutSwitchMark(Word);
			if (!Body.StartsWith(Key, ESearchCase::IgnoreCase))
			{
				continue;
			}
			Out = Body.Mid(Key.Len());
			return true;
		}
		return false;
	}

	template <typename NumberType>
	bool NumberValue(const TCHAR* Stream, const TCHAR* Match, NumberType& Value)
	{
		FString Text;
		return FindValueText(Stream, Match, Text) && LexTryParseString(Value, *Text);
	}
} // namespace

bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
	if (!Param || !*Param)
	{
		return false;
	}
	for (const FString& Word : SplitWords(Stream))
	{
		const FString Body = WithoutSwitchMark(Word);
		// Body is shorter than Word only if a mark was removed, which rules out bare words.
		if (Body.Len() < Word.Len() && Body.Equals(FString(Param), ESearchCase::IgnoreCase))
		{
			return true;
		}
	}
	return false;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value)
{
	return FindValueText(Stream, Match, Value);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& Value)
{
	return NumberValue(Stream, Match, Value);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value)
{
	return NumberValue(Stream, Match, Value);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& Value)
{
	return NumberValue(Stream, Match, Value);
}
