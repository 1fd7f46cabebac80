/*
 * Pins how switches are read from a command line held as one string, and how an argument vector is
 * turned into such a string. The first two tests parse literal lines with FParse, once for bare
 * switches and once for values. The last two build the line with FCommandLine::BuildFromArgV and
 * read it back with the same parser, so quoting and parsing are checked against each other. One
 * test also goes through the line that FCommandLine stores for the whole process.
 */
#include "CoreMinimal.h"
#include "CoreTestLocale.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <gtest/gtest.h>

TEST(CoreCommandLine, ParamNeedsAMarkAndAWholeWord)
{
	struct FCase
	{
		const TCHAR* Line;
		bool bHolds;
	};
	// A mark is '-' or '/' at the start of a word, and the name must run to a blank or the end, in
	// either case of letters. So "-CampusUltra=1" does not count as the bare switch, nor does
	// anything inside a quoted value.
	const FCase Cases[] = {
		{TEXT("-CampusUltra"), true},
		{TEXT("-campusultra"), true},
		{TEXT("/CampusUltra"), true},
		{TEXT("-nullrhi\t-CAMPUSULTRA -ResX=800"), true},
		{TEXT("-CampusUltraX"), false},
		{TEXT("CampusUltra"), false},
		{TEXT("-CampusUltra=1"), false},
		{TEXT("x-CampusUltra"), false},
		{TEXT("--CampusUltra"), false},
		{TEXT("-SavedDir=/tmp/CampusUltra"), false},
		{TEXT("-SavedDir=\"/tmp/a -CampusUltra\""), false},
		{TEXT(""), false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FParse::Param(Case.Line, TEXT("CampusUltra")), Case.bHolds) << FString(Case.Line).ToUtf8();
	}
	EXPECT_FALSE(FParse::Param(nullptr, TEXT("CampusUltra")));
	EXPECT_FALSE(FParse::Param(TEXT("- -"), TEXT("")));
}

TEST(CoreCommandLine, ValuesOfSwitches)
{
	const TCHAR* Line = TEXT("-nullrhi -resx=1280 -ResY=abc -ExitAfterFrames=12.5 -XScale=3 -Scale=0.95 "
							 "-SavedDir=\"/tmp/saved here\" -Screenshot=shot.png -ResX=640 -Empty=");
	int32 Number = -1;
	EXPECT_TRUE(FParse::Value(Line, TEXT("ResX="), Number));
	EXPECT_EQ(Number, 1280) << "the first occurrence counts";
	// An integer read refuses 12.5 rather than cutting it to 12, just as it refuses letters and an
	// empty value.
	EXPECT_FALSE(FParse::Value(Line, TEXT("ResY="), Number));
	EXPECT_FALSE(FParse::Value(Line, TEXT("ExitAfterFrames="), Number));
	EXPECT_FALSE(FParse::Value(Line, TEXT("Empty="), Number));
	EXPECT_FALSE(FParse::Value(Line, TEXT("Missing="), Number));
	EXPECT_EQ(Number, 1280) << "a failed read leaves the value alone";

	double Scale = 0.0;
	EXPECT_TRUE(FParse::Value(Line, TEXT("Scale="), Scale));
	EXPECT_EQ(Scale, 0.95) << "-XScale= is another switch";
	float Frames = 0.0f;
	EXPECT_TRUE(FParse::Value(Line, TEXT("ExitAfterFrames="), Frames));
	EXPECT_EQ(Frames, 12.5f);
	{
		// The inner block bounds the locale change: the destructor restores LC_NUMERIC before the
		// string reads below.
		FScopedCommaLocale Comma;
		float CommaScale = 0.0f;
		EXPECT_TRUE(FParse::Value(Line, TEXT("Scale="), CommaScale));
		EXPECT_EQ(CommaScale, 0.95f);
	}

	FString Text;
	EXPECT_TRUE(FParse::Value(Line, TEXT("SavedDir="), Text));
	EXPECT_EQ(Text, TEXT("/tmp/saved here"));
	EXPECT_TRUE(FParse::Value(Line, TEXT("Screenshot="), Text));
	EXPECT_EQ(Text, TEXT("shot.png"));
	// Empty text is a valid string though not a valid number; Text still holds "shot.png" here, so
	// the read must overwrite it.
	EXPECT_TRUE(FParse::Value(Line, TEXT("Empty="), Text));
	EXPECT_EQ(Text, TEXT(""));
	EXPECT_TRUE(FParse::Value(TEXT("-Name=\"unterminated value"), TEXT("Name="), Text));
	EXPECT_EQ(Text, TEXT("unterminated value"));
}

TEST(CoreCommandLine, ArgumentsSurviveTheTripThroughOneString)
{
	const char* Arguments[] = {"Tavrine", "-SavedDir=/tmp/a b", "-CampusCheck", "two words", "-ResX=800"};
	const FString Line = FCommandLine::BuildFromArgV(nullptr, 5, const_cast<char**>(Arguments), nullptr);
	// The program name is dropped. A switch gets its quotes after the '=', a bare argument with a
	// blank around the whole.
	EXPECT_EQ(Line, TEXT("-SavedDir=\"/tmp/a b\" -CampusCheck \"two words\" -ResX=800"));

	FCommandLine::Set(*Line);
	FCommandLine::Append(TEXT(" -CampusLite"));
	FString SavedDir;
	EXPECT_TRUE(FParse::Value(FCommandLine::Get(), TEXT("SavedDir="), SavedDir));
	EXPECT_EQ(SavedDir, TEXT("/tmp/a b"));
	EXPECT_TRUE(FParse::Param(FCommandLine::Get(), TEXT("CampusCheck")));
	EXPECT_TRUE(FParse::Param(FCommandLine::Get(), TEXT("CampusLite")));
	EXPECT_FALSE(FParse::Param(FCommandLine::Get(), TEXT("words")));

	// Set replaces the stored line, which also keeps this test's switches from later tests in the
	// process.
	FCommandLine::Set(TEXT(""));
	EXPECT_FALSE(FParse::Param(FCommandLine::Get(), TEXT("CampusCheck")));
}

TEST(CoreCommandLine, QuotesAndBackslashesInAnArgumentStayInItsValue)
{
	// Each value rides in one argument between two switches; both must still be read, and the value as given.
	const char* const Values[] = {
		"a\"b",		  "a\"b -nullrhi -ExitAfterFrames=5",
		"\"quoted\"", "a\\\"b",
		"a\\\\\"b",	  "C:\\Saved\\",
		"a b\\",	  "a b\\\\",
		"tab\there",  "\\\\server\\share",
		"plain",
	};
	for (const char* Value : Values)
	{
		// For a value such as "a b\" a closing quote follows the backslash; taken as escaped, it
		// would swallow -nullrhi.
		const std::string SavedDir = std::string("-SavedDir=") + Value;
		const std::string Bare = std::string("two \"") + Value + "\" words";
		const char* Arguments[] = {"Tavrine", SavedDir.c_str(), "-nullrhi", Bare.c_str(), "-ExitAfterFrames=5"};
		const FString Line = FCommandLine::BuildFromArgV(nullptr, 5, const_cast<char**>(Arguments), nullptr);
		FString Read;
		EXPECT_TRUE(FParse::Value(*Line, TEXT("SavedDir="), Read)) << Line.ToUtf8();
		EXPECT_EQ(Read, FString(Value)) << Line.ToUtf8();
		EXPECT_TRUE(FParse::Param(*Line, TEXT("nullrhi"))) << Line.ToUtf8();
		int32 Frames = 0;
		EXPECT_TRUE(FParse::Value(*Line, TEXT("ExitAfterFrames="), Frames)) << Line.ToUtf8();
		EXPECT_EQ(Frames, 5) << Line.ToUtf8();
		EXPECT_FALSE(FParse::Param(*Line, TEXT("words"))) << Line.ToUtf8();
	}
}
