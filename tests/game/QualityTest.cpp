/*
 * Checks that applying a quality preset writes seven console variables in a fixed order, and that
 * announcing it puts a label on screen for two seconds. The expected strings are built from one
 * name table and a column of values per preset, then compared with the console manager's write
 * log. That manager is a singleton shared by the tests, so they reset it before relying on its log
 * or values. Presets are reached by direct calls to ApplyQuality and through the function keys of
 * a test world.
 */
#include "HAL/IConsoleManager.h"
#include "InputCoreTypes.h"
#include "student/CampusQuality.h"
#include "student/CampusStudent.h"

#include "CampusTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	// The order is part of the expectation: PresetWrites pairs entry n with entry n of a case's
	// Values, and the log is compared as a sequence.
	const TCHAR* const PresetVariables[7] = {
		TEXT("r.ScreenPercentage"),	   TEXT("r.SecondaryScreenPercentage.GameViewport"),
		TEXT("r.Tonemapper.Sharpen"),  TEXT("r.MaxAnisotropy"),
		TEXT("r.Streaming.PoolSize"),  TEXT("r.MotionBlurQuality"),
		TEXT("r.DepthOfFieldQuality"),
	};

	// The accepted writes since the log was last cleared, as "name=value".
	TArray<FString> AcceptedWrites()
	{
		TArray<FString> Writes;
		for (const FConsoleVariableWrite& Write : IConsoleManager::Get().GetWriteLog())
		{
			// Refused writes and writes made at another priority are dropped here, so a caller
			// that wants to rule them out must also check the length of the raw log.
			if (Write.bAccepted && Write.SetBy == ECVF_SetByCode)
			{
				Writes.Add(Write.Name + TEXT("=") + Write.Value);
			}
		}
		return Writes;
	}

	TArray<FString> PresetWrites(const TCHAR* const (&Values)[7])
	{
		TArray<FString> Writes;
		for (int32 Index = 0; Index < 7; ++Index)
		{
			Writes.Add(FString(PresetVariables[Index]) + TEXT("=") + Values[Index]);
		}
		return Writes;
	}

	// The second frame lets the student see the key up, so that a later press of the same key
	// counts as a new one.
	void PressFor(FCampusTestWorld& Test, const FKey& Key)
	{
		Test.Press(Key);
		Test.Frame();
		Test.Release(Key);
		Test.Frame();
	}
} // namespace

TEST(Quality, PresetsWriteTheirColumnInOrderAndAnnounceIt)
{
	struct FCase
	{
		int32 Preset;
		const TCHAR* Values[7];
		const TCHAR* Label;
	};
	const FCase Cases[] = {
		{1,
		 {TEXT("125"), TEXT("100"), TEXT("0.95"), TEXT("16"), TEXT("2304"), TEXT("0"), TEXT("0")},
		 TEXT("超清  ·  125%")},
		{2,
		 {TEXT("100"), TEXT("100"), TEXT("0.9"), TEXT("16"), TEXT("1600"), TEXT("0"), TEXT("0")},
		 TEXT("原生  ·  100%")},
		{3,
		 {TEXT("80"), TEXT("100"), TEXT("0.8"), TEXT("16"), TEXT("1152"), TEXT("0"), TEXT("0")},
		 TEXT("流畅  ·  80%")},
		// Any other number is the native preset.
		{0,
		 {TEXT("100"), TEXT("100"), TEXT("0.9"), TEXT("16"), TEXT("1600"), TEXT("0"), TEXT("0")},
		 TEXT("原生  ·  100%")},
		{7,
		 {TEXT("100"), TEXT("100"), TEXT("0.9"), TEXT("16"), TEXT("1600"), TEXT("0"), TEXT("0")},
		 TEXT("原生  ·  100%")},
	};
	FCampusTestWorld Test;
	ACampusStudent& Student = *Test.Student;
	for (const FCase& Case : Cases)
	{
		// The previous case ended with seven silent writes in the log, so the count of exactly 7
		// below relies on this reset emptying the log too.
		IConsoleManager::Get().ResetToDefaults();
		// A text and time that differ from the expected label and 2.0 show that the announcement
		// replaced both.
		Student.ShowHint(TEXT("before"), 0.5f);
		Student.ApplyQuality(Case.Preset, true);
		EXPECT_EQ(AcceptedWrites(), PresetWrites(Case.Values)) << Case.Preset;
		EXPECT_EQ(IConsoleManager::Get().GetWriteLog().Num(), 7);
		EXPECT_EQ(Student.HintText, FString(Case.Label));
		EXPECT_EQ(Student.HintTime, 2.0f);

		// Silently, the same values and no hint.
		IConsoleManager::Get().ClearWriteLog();
		Student.ShowHint(TEXT("before"), 0.5f);
		Student.ApplyQuality(Case.Preset, false);
		EXPECT_EQ(AcceptedWrites(), PresetWrites(Case.Values));
		EXPECT_EQ(Student.HintText, FString(TEXT("before")));
	}
	IConsoleManager::Get().ResetToDefaults();
}

TEST(Quality, FunctionKeysPickPresets)
{
	IConsoleManager::Get().ResetToDefaults();
	FCampusTestWorld Test;
	Test.Frame();
	PressFor(Test, EKeys::F1);
	PressFor(Test, EKeys::F2);
	IConsoleManager& Console = IConsoleManager::Get();
	// F2 came last, so its column must have replaced F1's: 125 became 100, 0.95 became 0.9 and
	// 2304 became 1600.
	EXPECT_EQ(Console.FindConsoleVariable(TEXT("r.ScreenPercentage"))->GetFloat(), 100.0f);
	EXPECT_EQ(Console.FindConsoleVariable(TEXT("r.Tonemapper.Sharpen"))->GetFloat(), 0.9f);
	EXPECT_EQ(Console.FindConsoleVariable(TEXT("r.Streaming.PoolSize"))->GetFloat(), 1600.0f);
	EXPECT_EQ(Test.Student->HintText, FString(TEXT("原生  ·  100%")));

	// Pressing F3 again writes again and restarts the hint's two seconds.
	PressFor(Test, EKeys::F3);
	// Lets the hint run down, so that a time of exactly 2.0 afterwards can only come from a
	// restart.
	Test.Frames(10);
	Console.ClearWriteLog();
	Test.Press(EKeys::F3);
	Test.Frame();
	EXPECT_EQ(AcceptedWrites().Num(), 7);
	EXPECT_EQ(Test.Student->HintText, FString(TEXT("流畅  ·  80%")));
	EXPECT_EQ(Test.Student->HintTime, 2.0f);
	EXPECT_EQ(Console.FindConsoleVariable(TEXT("r.ScreenPercentage"))->GetFloat(), 80.0f);
	Console.ResetToDefaults();
}

TEST(Quality, UnknownVariableIsSkipped)
{
	IConsoleManager& Console = IConsoleManager::Get();
	Console.ResetToDefaults();
	// An unregistered name must be neither logged nor created by the attempt to set it.
	SetConsoleFloat(TEXT("r.NoSuchSetting"), 1.0f);
	EXPECT_EQ(Console.GetWriteLog().Num(), 0);
	EXPECT_EQ(Console.FindConsoleVariable(TEXT("r.NoSuchSetting")), nullptr);
}
