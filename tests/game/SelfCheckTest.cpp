/*
 * Checks the self-check from its command-line switch to its report. Once armed, the run counts
 * frames, moves through the script's steps, collects quality bits and remembers blocked frames;
 * after the last step it writes one report line and asks the engine to exit. Some tests drive
 * whole frames with short scripts of their own, others set the student's state and look at the
 * verdict and the text alone. Exit request, time step and screen percentage are global to the
 * process, not part of one test world.
 */
#include "GameFramework/CharacterMovementComponent.h"
#include "student/CampusSelfCheck.h"
#include "student/CampusStudent.h"

#include "CampusTestWorld.h"
#include "SelfCheckTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace
{
	// Console variables outlive a test world, so a case has to set the value it depends on rather
	// than expect a default.
	void SetScreenPercentage(const TCHAR* Value)
	{
		IConsoleManager::Get().FindConsoleVariable(TEXT("r.ScreenPercentage"))->Set(Value);
	}

	// A state that meets every term of the pass condition.
	void SetPassingState(ACampusStudent& Student)
	{
		Student.MountCount = 1;
		Student.DismountCount = 1;
		Student.bCheckBlocked = false;
		Student.CurrentPlace = 22;
		// Above the 121 that still fails, and with more decimals than the report prints: 127.1049
		// becomes 127.10.
		Student.RideDistance = 127.1049;
		Student.WalkDistance = 38.0;
		Student.DoorLeaves.SetNum(82);
		Student.DoorsOpened = 4;
		Student.QualityBits = 7;
		Student.bMapTextureLoaded = true;
		Student.CheckFrames = 761;
	}
} // namespace

TEST(SelfCheck, WithoutTheSwitchNothingIsArmedOrWritten)
{
	// Neither a longer switch that begins with the same letters nor the bare word without its dash
	// may arm the check.
	FScopedSelfCheckEnvironment Environment(TEXT("-CampusCheckX CampusCheck"));
	// Cleared first because the flag is global: left on by an earlier test, it would look as if
	// this world had set it.
	FApp::SetUseFixedTimeStep(false);
	FCampusTestWorld Test;
	AddGameViewport(*Test.World);
	Test.Frames(3);

	EXPECT_FALSE(Test.Student->bCheckMode);
	EXPECT_FALSE(Test.Student->bCheckRunning);
	EXPECT_EQ(Test.Student->CheckSteps.Num(), 0);
	EXPECT_EQ(Test.Student->CheckFrames, 0);
	EXPECT_FALSE(FApp::UseFixedTimeStep());
	EXPECT_FALSE(Environment.HasReport());
	EXPECT_FALSE(IsEngineExitRequested());
}

// The lower-case switch must arm the check too. The script's keys and timing are pinned here, so a
// change to any step has to be repeated in the expected values below.
TEST(SelfCheck, TheSwitchArmsTheScript)
{
	FScopedSelfCheckEnvironment Environment(TEXT("-campuscheck"));
	FCampusTestWorld Test;
	Test.BeginPlay();
	const ACampusStudent& Student = *Test.Student;

	EXPECT_TRUE(Student.bCheckMode);
	EXPECT_TRUE(Student.bCheckRunning);
	EXPECT_TRUE(FApp::UseFixedTimeStep());
	EXPECT_EQ(FApp::GetFixedDeltaTime(), 1.0 / 30.0);

	// The keys of every step, and the run frame in which each step ends.
	FString Keys;
	TArray<int32> Ends;
	int32 End = 0;
	for (const TSharedPtr<FJsonValue>& Step : Student.CheckSteps)
	{
		// The bar closes each step, so a step without keys shows as an empty place: "W||M|" is W,
		// a pause, then M.
		Keys += GetCheckStepKeys(Step) + TEXT("|");
		End += GetCheckStepFrames(Step);
		Ends.Add(End);
	}
	EXPECT_EQ(Keys, TEXT("|!|@|#|7|E|W+|_|E|M|?|6|W||M|?|7|W||"));
	// Running totals, so changing one step shifts all later entries. The boosted ride lasts 285 -
	// 72 = 213 frames and the braking 337 - 285 = 52, the same counts that the campus ride test
	// holds its keys for.
	const TArray<int32> ExpectedEnds = {24,	 32,  40,  48,	63,	 72,  285, 337, 347, 357,
										365, 377, 502, 538, 545, 553, 567, 716, 761};
	EXPECT_EQ(Ends, ExpectedEnds);
	EXPECT_EQ(Student.CheckStep, 0);
	EXPECT_EQ(Student.HeldCheckKeys.Num(), 0);
}

TEST(SelfCheck, StepsEndByFrameCountAndTheReportIsWrittenOnce)
{
	FScopedSelfCheckEnvironment Environment;
	FCampusTestWorld Test;
	AddGameViewport(*Test.World);
	ACampusStudent& Student = *Test.Student;
	// Set directly, so the run plays the four short steps added below.
	Student.bCheckRunning = true;
	AddCheckStep(Student, TEXT(""), 3);
	AddCheckStep(Student, TEXT("W"), 2);
	// A step of no frames ends in its first frame, like a step of one.
	AddCheckStep(Student, TEXT(""), 0);
	AddCheckStep(Student, TEXT(""), 1);

	struct FExpected
	{
		int32 Step;
		// As the input poll of that frame saw it: a step's keys go down at the end of the frame the step before
		// ended in, so the poll first sees them in the next frame.
		bool bWHeld;
	};
	// Steps of 3, 2, 0 and 1 frames end in frames 3, 5, 6 and 7, the empty one still using up a
	// frame. W goes down at the end of frame 3 and up at the end of frame 5, so the poll sees it
	// in frames 4 and 5.
	const FExpected Frames[] = {{0, false}, {0, false}, {1, false}, {1, true}, {2, true}, {3, false}, {4, false}};
	for (int32 Frame = 1; Frame <= 7; ++Frame)
	{
		Test.Frame();
		const FExpected& Expected = Frames[Frame - 1];
		EXPECT_EQ(Student.CheckFrames, Frame);
		EXPECT_EQ(Student.CheckStep, Expected.Step) << "frame " << Frame;
		EXPECT_EQ(Test.Controller->IsInputKeyDown(EKeys::W), Expected.bWHeld) << "frame " << Frame;
		EXPECT_EQ(Environment.HasReport(), Frame == 7) << "frame " << Frame;
		EXPECT_EQ(IsEngineExitRequested(), Frame == 7) << "frame " << Frame;
	}
	EXPECT_TRUE(Environment.ReadReport().ends_with(" frames=7"));
	EXPECT_EQ(Student.HeldCheckKeys.Num(), 0);

	// The frames left before the engine exits change nothing and write nothing.
	IFileManager::Get().Delete(*GetCheckReportPath());
	// The report was deleted just above, so a second write would bring it back and be noticed.
	Test.Frames(3);
	EXPECT_EQ(Student.CheckFrames, 7);
	EXPECT_EQ(Student.CheckStep, 4);
	EXPECT_FALSE(Environment.HasReport());
}

TEST(SelfCheck, ReportLineIsExactlyTheFormatAndReplacesTheFile)
{
	FScopedSelfCheckEnvironment Environment;
	FCampusTestWorld Test;
	ACampusStudent& Student = *Test.Student;
	SetPassingState(Student);

	const std::string Line = "ok=1 mounted=1 exited=1 travel=127.10 walk=38.00 block=0 station=22 leaves=82 "
							 "opened=4 quality=7 map=1 frames=761";
	EXPECT_EQ(FormatCheckReport(Student), FString(Line.c_str()));
	WriteCheckReport(Student);
	EXPECT_EQ(Environment.ReadReport(), Line) << "plain ASCII, no byte-order mark, no line end";

	// The second line is two characters shorter than the first, so text left over from the old
	// report would show, as would an appended line. The tiny walk prints as 0.00 and fails the
	// run.
	Student.CheckFrames = 12;
	Student.WalkDistance = 0.004;
	WriteCheckReport(Student);
	EXPECT_EQ(Environment.ReadReport(), "ok=0 mounted=1 exited=1 travel=127.10 walk=0.00 block=0 station=22 "
										"leaves=82 opened=4 quality=7 map=1 frames=12");
}

// Each case spoils one part of a passing state. Limits are strict, so exactly 121 ridden or 35
// walked fails, and counts must match exactly: two mounts with two dismounts fail although they
// balance, and so does a fifth opened door.
TEST(SelfCheck, EveryFailedTermFailsTheRunAndIsStillReported)
{
	struct FCase
	{
		const char* Field;
		std::function<void(ACampusStudent&)> Break;
	};
	const FCase Cases[] = {
		{"mounted=2 exited=2",
		 [](ACampusStudent& S)
		 {
			 S.MountCount = 2;
			 S.DismountCount = 2;
		 }},
		{"mounted=0 exited=0",
		 [](ACampusStudent& S)
		 {
			 S.MountCount = 0;
			 S.DismountCount = 0;
		 }},
		{"exited=0",
		 [](ACampusStudent& S)
		 {
			 S.DismountCount = 0;
		 }},
		{"travel=121.00",
		 [](ACampusStudent& S)
		 {
			 S.RideDistance = 121.0;
		 }},
		{"walk=35.00",
		 [](ACampusStudent& S)
		 {
			 S.WalkDistance = 35.0;
		 }},
		{"block=1",
		 [](ACampusStudent& S)
		 {
			 S.bCheckBlocked = true;
		 }},
		{"station=21",
		 [](ACampusStudent& S)
		 {
			 S.CurrentPlace = 21;
		 }},
		{"leaves=81",
		 [](ACampusStudent& S)
		 {
			 S.DoorLeaves.SetNum(81);
		 }},
		{"opened=5",
		 [](ACampusStudent& S)
		 {
			 S.DoorsOpened = 5;
		 }},
		{"quality=6",
		 [](ACampusStudent& S)
		 {
			 S.QualityBits = 6;
		 }},
		{"map=0",
		 [](ACampusStudent& S)
		 {
			 S.bMapTextureLoaded = false;
		 }},
	};
	FCampusTestWorld Test;
	for (const FCase& Case : Cases)
	{
		// All cases share one student, so the whole state is restored before each. The assertion
		// below then ties the failure to this case's change and not to one left from the case
		// before.
		SetPassingState(*Test.Student);
		ASSERT_TRUE(IsCheckPassed(*Test.Student));
		Case.Break(*Test.Student);
		const std::string Line = FormatCheckReport(*Test.Student).ToUtf8();
		EXPECT_FALSE(IsCheckPassed(*Test.Student)) << Case.Field;
		EXPECT_TRUE(Line.starts_with("ok=0 ")) << Line;
		EXPECT_NE(Line.find(Case.Field), std::string::npos) << Line;
	}
}

TEST(SelfCheck, ABlockedRideOrAFallInAnyFrameFailsTheRun)
{
	struct FCase
	{
		const char* Name;
		std::function<void(ACampusStudent&)> Start;
		std::function<void(ACampusStudent&)> Stop;
	};
	const FCase Cases[] = {
		{"blocked ride", [](ACampusStudent& S) { S.bBlocked = true; },
		 [](ACampusStudent& S)
		 {
			 S.bBlocked = false;
		 }},
		{"fall", [](ACampusStudent& S) { S.SetActorLocation(S.GetActorLocation() + FVector(0.0, 0.0, 300.0)); },
		 [](ACampusStudent&) {
		 }},
	};
	for (const FCase& Case : Cases)
	{
		FScopedSelfCheckEnvironment Environment;
		FCampusTestWorld Test;
		ACampusStudent& Student = *Test.Student;
		// Far longer than the 62 frames run below, so the script cannot end and stop the checking
		// in the middle of the test.
		AddCheckStep(Student, TEXT(""), 1000);
		// Land at place 0 first; the run starts once the student stands.
		Test.Frames(30);
		ASSERT_TRUE(Student.GetCharacterMovement()->IsMovingOnGround()) << Case.Name;
		Student.bCheckRunning = true;
		// One undisturbed frame first, to show that the mark comes from the disturbance and not
		// from standing on the floor.
		Test.Frame();
		EXPECT_FALSE(Student.bCheckBlocked) << Case.Name;

		Case.Start(Student);
		Test.Frame();
		EXPECT_TRUE(Student.bCheckBlocked) << Case.Name;
		Case.Stop(Student);
		// Long enough for the 300 cm fall to end on the ground. The cause is then gone in both
		// cases, and the mark must still stand.
		Test.Frames(60);
		EXPECT_TRUE(Student.GetCharacterMovement()->IsMovingOnGround()) << Case.Name;
		EXPECT_TRUE(Student.bCheckBlocked) << Case.Name << " is remembered for the whole run";
	}
}

TEST(SelfCheck, PresetStepsAreVerifiedByTheScreenPercentageTheyLeave)
{
	// Without a game viewport no key is pressed, so the variable is set here in place of the preset keys.
	struct FCase
	{
		const TCHAR* Keys;
		const TCHAR* ScreenPercentage;
		// The bits add up and are never taken back: F1 at 125 earns 1, F2 at 100 earns 2 and F3 at
		// 80 earns 4, so 1, 3, 7. A near value such as 99.5 earns nothing, nor does a step that
		// names two presets.
		int32 BitsAfter;
	};
	// Two runs: one that verifies the presets in turn, and one in which the first never is, so that each of the
	// others shows the one bit it earns.
	const std::vector<FCase> Runs[] = {
		{
			{TEXT("!"), TEXT("125"), 1},
			{TEXT("@"), TEXT("99.5"), 1},
			{TEXT("@"), TEXT("100"), 3},
			{TEXT("#!"), TEXT("80"), 3},
			{TEXT("W"), TEXT("80"), 3},
			{TEXT("#"), TEXT("80"), 7},
			{TEXT("!"), TEXT("100"), 7},
		},
		{
			{TEXT("W"), TEXT("125"), 0},
			{TEXT("@"), TEXT("100"), 2},
			{TEXT("E"), TEXT("100"), 2},
			{TEXT("#"), TEXT("80"), 6},
		},
	};
	for (const std::vector<FCase>& Cases : Runs)
	{
		FScopedSelfCheckEnvironment Environment;
		FCampusTestWorld Test;
		ACampusStudent& Student = *Test.Student;
		Student.bCheckRunning = true;
		for (const FCase& Case : Cases)
		{
			// One frame per step, so each frame below ends exactly one step and judges it by the
			// value set just before.
			AddCheckStep(Student, Case.Keys, 1);
		}
		for (const FCase& Case : Cases)
		{
			SetScreenPercentage(Case.ScreenPercentage);
			Test.Frame();
			EXPECT_EQ(Student.QualityBits, Case.BitsAfter)
				<< "\"" << FString(Case.Keys).ToUtf8() << "\" at " << FString(Case.ScreenPercentage).ToUtf8();
		}
		EXPECT_TRUE(Environment.HasReport()) << "the script still ends and reports without key presses";
	}
}

TEST(SelfCheck, PresetKeysOfTheScriptSelectAndVerifyAllThree)
{
	FScopedSelfCheckEnvironment Environment;
	FCampusTestWorld Test;
	AddGameViewport(*Test.World);
	ACampusStudent& Student = *Test.Student;
	Student.bCheckRunning = true;
	// The first preset key goes down at the end of this empty step and is seen by the next frame's
	// poll, inside its own step.
	AddCheckStep(Student, TEXT(""), 1);
	AddCheckStep(Student, TEXT("!"), 3);
	AddCheckStep(Student, TEXT("@"), 3);
	AddCheckStep(Student, TEXT("#"), 3);
	// 1 + 3 + 3 + 3 frames play the whole script, which leaves CheckStep at 4, one past the last
	// index.
	Test.Frames(10);
	EXPECT_EQ(Student.QualityBits, 7);
	EXPECT_EQ(Student.CheckStep, 4);
}

// A run that cannot save its report must still ask for the exit, or the program would go on
// running with its script finished.
TEST(SelfCheck, AReportThatCannotBeSavedStillEndsTheRun)
{
	struct FCase
	{
		const char* Name;
		std::function<void(const std::filesystem::path&)> Spoil;
	};
	const FCase Cases[] = {
		{"saved directory under a file",
		 [](const std::filesystem::path& SavedDir)
		 {
			 // A plain file now stands where a parent directory is needed, so the saved directory
			 // below it cannot be created.
			 FFileHelper::SaveStringToFile(TEXT("x"), *FString((SavedDir / "file").c_str()));
			 FPaths::SetProjectSavedDir(FString((SavedDir / "file" / "Saved").c_str()));
		 }},
		{"directory in the report's place",
		 [](const std::filesystem::path& SavedDir)
		 {
			 // The inner directory keeps the one in the report's place from being empty, so it
			 // cannot simply be removed to make room for the file.
			 std::filesystem::create_directories(SavedDir / "CampusCheck06.txt" / "inside");
		 }},
	};
	for (const FCase& Case : Cases)
	{
		FScopedSelfCheckEnvironment Environment;
		// Has to come after the environment has chosen its saved directory and before the frame
		// that writes the report.
		Case.Spoil(Environment.SavedDir);
		FCampusTestWorld Test;
		ACampusStudent& Student = *Test.Student;
		Student.bCheckRunning = true;
		AddCheckStep(Student, TEXT(""), 1);

		// The file helper names the file and the reason; the engine then says that the run has no result.
		testing::internal::CaptureStderr();
		// The script is one step of one frame, so this single frame ends the run and tries to
		// save, and the captured text covers just that.
		Test.Frame();
		const std::string Messages = testing::internal::GetCapturedStderr();
		EXPECT_NE(Messages.find("Cannot save"), std::string::npos) << Case.Name;
		EXPECT_NE(Messages.find("CampusCheck06.txt"), std::string::npos) << Case.Name;
		EXPECT_FALSE(Environment.HasReport()) << Case.Name;
		EXPECT_TRUE(IsEngineExitRequested()) << Case.Name;
	}
}
