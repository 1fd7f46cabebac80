/*
 * Exercises the console variable manager: defaults, lookup, parsing from text, write priorities,
 * the write log and registration. The manager is one shared object, so the fixture resets it
 * around each test, and values set in one test do not reach the next. Tests reach existing
 * variables mostly through the fixture's Variable helper and then check value, type, flags or
 * text. Each variable remembers who set it last, and that decides whether a later write is
 * accepted.
 */
#include "CoreMinimal.h"
#include "CoreTestLocale.h"
#include "HAL/IConsoleManager.h"

#include <gtest/gtest.h>

namespace
{
	class CoreConsole : public testing::Test
	{
	protected:
		void SetUp() override { IConsoleManager::Get().ResetToDefaults(); }
		void TearDown() override { IConsoleManager::Get().ResetToDefaults(); }

		// Returns a reference, so a missing name cannot be passed on as null. It records a test
		// failure and hands back a spare variable, which lets the rest of the test run on.
		// ASSERT_NE would not compile here, because it needs a function returning void.
		static IConsoleVariable& Variable(const TCHAR* Name)
		{
			IConsoleVariable* Found = IConsoleManager::Get().FindConsoleVariable(Name);
			EXPECT_NE(Found, nullptr) << FString(Name).ToUtf8();
			static IConsoleVariable* Fallback =
				IConsoleManager::Get().RegisterConsoleVariable(TEXT("test.Fallback"), 0, TEXT(""));
			return Found ? *Found : *Fallback;
		}
	};
} // namespace

TEST_F(CoreConsole, EngineVariablesStartAtTheirDefaults)
{
	struct FCase
	{
		const TCHAR* Name;
		float Value;
	};
	const FCase Cases[] = {
		{TEXT("r.ScreenPercentage"), 100.0f},	 {TEXT("r.SecondaryScreenPercentage.GameViewport"), 0.0f},
		{TEXT("r.Tonemapper.Sharpen"), 0.0f},	 {TEXT("r.MaxAnisotropy"), 4.0f},
		{TEXT("r.Streaming.PoolSize"), 1000.0f}, {TEXT("r.MotionBlurQuality"), 4.0f},
		{TEXT("r.DepthOfFieldQuality"), 2.0f},
	};
	for (const FCase& Case : Cases)
	{
		IConsoleVariable& CVar = Variable(Case.Name);
		EXPECT_EQ(CVar.GetFloat(), Case.Value) << FString(Case.Name).ToUtf8();
		// The flags also hold the priority of the last write; the mask cuts that part out.
		// Constructor priority means nothing has been written since the reset.
		EXPECT_EQ(CVar.GetFlags() & ECVF_SetByMask, ECVF_SetByConstructor);
		EXPECT_FALSE(CVar.GetHelp().IsEmpty());
	}
	EXPECT_TRUE(IConsoleManager::Get().GetWriteLog().IsEmpty());
	EXPECT_EQ(Variable(TEXT("r.MaxAnisotropy")).GetType(), IConsoleVariable::EType::Int);
	EXPECT_EQ(Variable(TEXT("r.ScreenPercentage")).GetType(), IConsoleVariable::EType::Float);
}

TEST_F(CoreConsole, LookupIgnoresCaseAndUnknownNamesGiveNull)
{
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable(TEXT("R.SCREENPERCENTAGE")),
			  &Variable(TEXT("r.ScreenPercentage")));
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable(TEXT("r.NoSuchVariable")), nullptr);
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable(TEXT("")), nullptr);
	EXPECT_EQ(IConsoleManager::Get().FindConsoleVariable(nullptr), nullptr);
}

TEST_F(CoreConsole, SetFromTextReadsBackByType)
{
	// Float and Int are the two readings of one Text. The integer reading cuts the fraction off:
	// 0.95 gives 0, where rounding would give 1.
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Text;
		float Float;
		int32 Int;
	};
	// The texts a preset sends, and a few a person might type.
	const FCase Cases[] = {
		{TEXT("r.ScreenPercentage"), TEXT("125"), 125.0f, 125},
		{TEXT("r.ScreenPercentage"), TEXT("80"), 80.0f, 80},
		{TEXT("r.Tonemapper.Sharpen"), TEXT("0.95"), 0.95f, 0},
		{TEXT("r.Tonemapper.Sharpen"), TEXT(" 0.8 "), 0.8f, 0},
		{TEXT("r.Streaming.PoolSize"), TEXT("2304"), 2304.0f, 2304},
		{TEXT("r.MaxAnisotropy"), TEXT("16"), 16.0f, 16},
		{TEXT("r.MaxAnisotropy"), TEXT("8.0"), 8.0f, 8},
		{TEXT("r.MotionBlurQuality"), TEXT("0"), 0.0f, 0},
		{TEXT("r.DepthOfFieldQuality"), TEXT("1e+00"), 1.0f, 1},
	};
	// Runs twice, the second time under a locale with a decimal comma, to show that parsing does
	// not follow the locale. The second pass can overwrite the first because equal priority is
	// accepted.
	auto Check = [&]()
	{
		for (const FCase& Case : Cases)
		{
			IConsoleVariable& CVar = Variable(Case.Name);
			EXPECT_TRUE(CVar.Set(Case.Text, ECVF_SetByCode)) << FString(Case.Text).ToUtf8();
			EXPECT_EQ(CVar.GetFloat(), Case.Float) << FString(Case.Text).ToUtf8();
			EXPECT_EQ(CVar.GetInt(), Case.Int) << FString(Case.Text).ToUtf8();
		}
	};
	Check();
	FScopedCommaLocale Comma;
	if (Comma.Active())
	{
		Check();
		// Even in that locale a comma is no decimal mark, so the text is refused.
		EXPECT_FALSE(Variable(TEXT("r.Tonemapper.Sharpen")).Set(TEXT("0,5")));
	}
	// The last rows for these two names in Cases were 80 and 8.0. A float prints with a decimal
	// part and an integer without, and the comma locale, if active, is still in force here.
	EXPECT_EQ(Variable(TEXT("r.ScreenPercentage")).GetString(), TEXT("80.0"));
	EXPECT_EQ(Variable(TEXT("r.MaxAnisotropy")).GetString(), TEXT("8"));
}

TEST_F(CoreConsole, BadTextIsRefusedAndTheValueKept)
{
	IConsoleVariable& Percentage = Variable(TEXT("r.ScreenPercentage"));
	ASSERT_TRUE(Percentage.Set(TEXT("125")));
	// Trailing letters, NaN and infinity are refused as well as plain words; 1e999 is too large
	// for a double.
	for (const TCHAR* Bad : {TEXT("abc"), TEXT(""), TEXT("12abc"), TEXT("nan"), TEXT("inf"), TEXT("1e999")})
	{
		EXPECT_FALSE(Percentage.Set(Bad)) << FString(Bad).ToUtf8();
	}
	EXPECT_FALSE(Percentage.Set(nullptr));
	EXPECT_EQ(Percentage.GetFloat(), 125.0f);
	// 99999999999 exceeds the int32 maximum of 2147483647, so the default of 1000 stays instead of
	// a wrapped or clamped number.
	EXPECT_FALSE(Variable(TEXT("r.Streaming.PoolSize")).Set(TEXT("99999999999")));
	EXPECT_EQ(Variable(TEXT("r.Streaming.PoolSize")).GetInt(), 1000);
}

TEST_F(CoreConsole, LowerPriorityDoesNotOverwrite)
{
	IConsoleVariable& Percentage = Variable(TEXT("r.ScreenPercentage"));
	// Priorities rise from scalability through code to console. A write is accepted when its
	// priority is equal to or above that of the last accepted one.
	EXPECT_TRUE(Percentage.Set(TEXT("90"), ECVF_SetByScalability));
	EXPECT_TRUE(Percentage.Set(TEXT("125"), ECVF_SetByCode));
	EXPECT_FALSE(Percentage.Set(TEXT("70"), ECVF_SetByScalability));
	EXPECT_TRUE(Percentage.Set(TEXT("100"), ECVF_SetByCode)) << "the same priority may set again";
	EXPECT_EQ(Percentage.GetFloat(), 100.0f);
	EXPECT_EQ(Percentage.GetFlags() & ECVF_SetByMask, ECVF_SetByCode);
	EXPECT_TRUE(Percentage.Set(TEXT("50"), ECVF_SetByConsole));
	EXPECT_FALSE(Percentage.Set(TEXT("80"), ECVF_SetByCode));
	EXPECT_EQ(Percentage.GetFloat(), 50.0f);

	const TArray<FConsoleVariableWrite>& Log = IConsoleManager::Get().GetWriteLog();
	// The log keeps refused writes too: 90, 125, 70 (refused), 100, 50, 80 (refused). Index 2 is
	// therefore the 70 and index 3 the 100.
	ASSERT_EQ(Log.Num(), 6);
	EXPECT_EQ(Log[2].Value, TEXT("70"));
	EXPECT_EQ(Log[2].SetBy, ECVF_SetByScalability);
	EXPECT_FALSE(Log[2].bAccepted);
	EXPECT_TRUE(Log[3].bAccepted);
	EXPECT_EQ(Log[3].Name, TEXT("r.ScreenPercentage"));

	// A reset also drops the console priority, otherwise later writes by code would still be
	// refused. The reference taken earlier stays usable.
	IConsoleManager::Get().ResetToDefaults();
	EXPECT_EQ(Percentage.GetFloat(), 100.0f);
	EXPECT_EQ(Percentage.GetFlags() & ECVF_SetByMask, ECVF_SetByConstructor);
	EXPECT_TRUE(IConsoleManager::Get().GetWriteLog().IsEmpty());
}

TEST_F(CoreConsole, RegisteringTwiceKeepsTheFirstVariable)
{
	IConsoleManager& Manager = IConsoleManager::Get();
	IConsoleVariable* Existing = Manager.FindConsoleVariable(TEXT("r.MaxAnisotropy"));
	// Names clash regardless of case. The existing variable comes back and the new default of 8 is
	// discarded.
	EXPECT_EQ(Manager.RegisterConsoleVariable(TEXT("R.MaxAnisotropy"), 8, TEXT("again")), Existing);
	EXPECT_EQ(Existing->GetInt(), 4);

	IConsoleVariable* Text = Manager.RegisterConsoleVariable(TEXT("test.Greeting"), TEXT("你好"), TEXT("text"));
	ASSERT_NE(Text, nullptr);
	EXPECT_EQ(Text->GetType(), IConsoleVariable::EType::String);
	EXPECT_EQ(Text->GetString(), TEXT("你好"));
	IConsoleVariable* Flag = Manager.RegisterConsoleVariable(TEXT("test.Flag"), false, TEXT("flag"));
	EXPECT_TRUE(Flag->Set(TEXT("on")));
	EXPECT_TRUE(Flag->GetBool());
	EXPECT_FALSE(Flag->Set(TEXT("maybe")));
	EXPECT_EQ(Manager.RegisterConsoleVariable(TEXT(""), 1, TEXT("no name")), nullptr);
}
