/*
 * Pins the behaviour of strings, UTF-8 conversion and names, mostly by tables of input and
 * expected text. Two pieces of process-wide state matter. The numeric locale is switched by
 * FScopedCommaLocale and put back when that object goes. The first spelling of a name is kept for
 * the later ones, so the name test needs a spelling that nothing earlier in the process has used.
 */
#include "CoreMinimal.h"
#include "CoreTestLocale.h"

#include <gtest/gtest.h>

namespace
{
	void ExpectLocaleFreeFormatting()
	{
		EXPECT_EQ(FString::Printf(TEXT("travel=%.2f walk=%.2f"), 127.126, 38.0), TEXT("travel=127.13 walk=38.00"));
		// 0.95f widened to double is slightly below 0.95; %g keeps six significant digits, so it
		// still prints as 0.95.
		EXPECT_EQ(FString::Printf(TEXT("%g|%g|%g|%g"), static_cast<double>(0.95f), 125.0, 2304.0, 0.0),
				  TEXT("0.95|125|2304|0"));
		EXPECT_EQ(FString::Printf(TEXT("%d %02d %s%%"), -7, 5, TEXT("澄湾 · ©")), TEXT("-7 05 澄湾 · ©%"));
	}
} // namespace

TEST(CoreString, PrintfIgnoresTheProcessLocale)
{
	ExpectLocaleFreeFormatting();
	FScopedCommaLocale Comma;
	// The pass under the starting locale has already run by now, so a skip gives up the second
	// pass alone.
	if (!Comma.Active())
	{
		GTEST_SKIP() << "no decimal-comma locale on this machine";
	}
	// Proves that the C library really uses a comma at this point; otherwise the second pass would
	// show nothing new.
	ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
	ExpectLocaleFreeFormatting();
}

TEST(CoreString, EqualsAndCompareCase)
{
	struct FCase
	{
		const TCHAR* A;
		const TCHAR* B;
		ESearchCase::Type Case;
		bool bEqual;
	};
	const FCase Cases[] = {
		{TEXT("西区餐厅"), TEXT("西区餐厅"), ESearchCase::CaseSensitive, true},
		{TEXT("CampusBike"), TEXT("campusbike"), ESearchCase::IgnoreCase, true},
		{TEXT("CampusBike"), TEXT("campusbike"), ESearchCase::CaseSensitive, false},
		{TEXT("abc"), TEXT("abcd"), ESearchCase::IgnoreCase, false},
		{TEXT(""), TEXT(""), ESearchCase::IgnoreCase, true},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FString(Case.A).Equals(Case.B, Case.Case), Case.bEqual) << FString(Case.A).ToUtf8();
	}
	// operator== is exact, as the containers need.
	EXPECT_FALSE(FString(TEXT("A")) == TEXT("a"));
}

TEST(CoreString, PathJoinPutsOneSeparator)
{
	struct FCase
	{
		const TCHAR* Dir;
		const TCHAR* File;
		const TCHAR* Joined;
	};
	// One separator results whether neither, one or both sides bring it, and a backslash counts as
	// one. An empty directory adds none, since "/b" would be an absolute path.
	const FCase Cases[] = {
		{TEXT("/build/Saved"), TEXT("CampusCheck06.txt"), TEXT("/build/Saved/CampusCheck06.txt")},
		{TEXT("/build/Saved/"), TEXT("CampusCheck06.txt"), TEXT("/build/Saved/CampusCheck06.txt")},
		{TEXT("C:\\Saved\\"), TEXT("CampusCheck06.txt"), TEXT("C:\\Saved\\CampusCheck06.txt")},
		{TEXT("a/"), TEXT("/b"), TEXT("a/b")},
		{TEXT(""), TEXT("b"), TEXT("b")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FString(Case.Dir) / Case.File, Case.Joined) << FString(Case.Dir).ToUtf8();
	}
}

TEST(CoreString, LeftMidRightClampTheirRanges)
{
	// 17 characters, so the valid indices run from 0 to 16, and 99 is far past the end.
	const FString Text(TEXT("1234567890ZXCVBNG"));
	struct FCase
	{
		FString Got;
		const TCHAR* Expected;
	};
	// Mid(-2, 3) covers positions -2, -1 and 0, of which one exists, so it gives "1" and not
	// "123". Negative counts give an empty string, and LeftChop(15) leaves 17 - 15 = 2 characters.
	const FCase Cases[] = {
		{Text.Left(3), TEXT("123")},	 {Text.Left(-1), TEXT("")},		   {Text.Left(99), *Text},
		{Text.Right(3), TEXT("BNG")},	 {Text.Right(-2), TEXT("")},	   {Text.Right(99), *Text},
		{Text.Mid(10, 1), TEXT("Z")},	 {Text.Mid(16, 5), TEXT("G")},	   {Text.Mid(17, 1), TEXT("")},
		{Text.Mid(-2, 3), TEXT("1")},	 {Text.Mid(3, -1), TEXT("")},	   {Text.Mid(15), TEXT("NG")},
		{Text.LeftChop(15), TEXT("12")}, {Text.RightChop(15), TEXT("NG")}, {Text.LeftChop(99), TEXT("")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Got, Case.Expected);
	}
}

TEST(CoreString, Utf8RoundTrip)
{
	const FString Text(TEXT("澄湾大学  ·  青岚路 © ok \U0001F6B2"));
	const std::string Utf8 = Text.ToUtf8();
	// From C++20 on, a u8 literal is made of char8_t, which does not compare with std::string,
	// hence the cast.
	EXPECT_EQ(Utf8, reinterpret_cast<const char*>(u8"澄湾大学  ·  青岚路 © ok \U0001F6B2"));
	EXPECT_EQ(FString(Utf8.c_str()), Text);
}

TEST(CoreString, MalformedUtf8BecomesReplacementCharacters)
{
	struct FCase
	{
		// A hex escape runs on for as long as hex digits follow, so a new case must not put a
		// letter from a to f straight after one.
		const char* Bytes;
		const wchar_t* Expected;
	};
	// Each byte that does not begin a well-formed sequence reads as one U+FFFD; the text around it survives.
	const FCase Cases[] = {
		{"a\x80z", L"a\xFFFDz"},						   // stray continuation byte
		{"a\xE6\xBE", L"a\xFFFD\xFFFD"},				   // sequence cut off at the end
		{"\xE6(\xBE", L"\xFFFD(\xFFFD"},				   // continuation missing
		{"..\xC0\xAF..", L"..\xFFFD\xFFFD.."},			   // overlong '/'
		{"\xE0\x80\xAF", L"\xFFFD\xFFFD\xFFFD"},		   // overlong '/' in three bytes
		{"\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"},		   // UTF-16 surrogate
		{"\xF4\x90\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD"}, // beyond U+10FFFF
		{"\xFF\xC2\xB7", L"\xFFFD\x00B7"},				   // invalid lead byte, then a valid "·"
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(StringConv::FromUtf8(Case.Bytes), std::wstring(Case.Expected)) << Case.Bytes;
	}
}

TEST(CoreName, IgnoresCaseAndKeepsTheFirstSpelling)
{
	// Must be made before Second, because the spelling seen first is the one both names print.
	const FName First(TEXT("SM_SwingWing27_NameTest"));
	const FName Second(TEXT("sm_swingwing27_nametest"));
	EXPECT_EQ(First, Second);
	EXPECT_EQ(Second.ToString(), TEXT("SM_SwingWing27_NameTest"));
	EXPECT_NE(First, FName(TEXT("SM_SwingWing28_NameTest")));
	// Names that compare equal must hash alike, or a lookup under another spelling would miss its
	// entry.
	EXPECT_EQ(GetTypeHash(First), GetTypeHash(Second));
}

TEST(CoreName, NoneIsTheEmptyName)
{
	EXPECT_TRUE(NAME_None.IsNone());
	EXPECT_EQ(FName(), NAME_None);
	// The empty text and the word "none" in whatever case both lead to the default name, which
	// prints as "None" and not as an empty string.
	EXPECT_EQ(FName(TEXT("")), NAME_None);
	EXPECT_EQ(FName(TEXT("none")), NAME_None);
	EXPECT_EQ(NAME_None.ToString(), TEXT("None"));
	EXPECT_FALSE(FName(TEXT("CampusOff")).IsNone());
}
