/*
 * Checks how key and mouse state becomes the input record that the student acts on. Keys are
 * pressed on the controller, latched by its input processing and then read into a fresh record,
 * mostly without running the student's frame. Polling a second time with nothing new separates
 * what lasts while a key is held from what is reported on the press alone. The Escape test is the
 * exception and runs whole frames, since closing panels and quitting happen there.
 */
#include "HAL/PlatformMisc.h"
#include "student/CampusStudent.h"

#include "StudentTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	// Latches the keys the way the engine loop does and polls them, without running the student's frame.
	FCampusInput Poll(FCampusTestWorld& Test)
	{
		Test.Controller->ProcessPlayerInput(1.0f / 30.0f, false);
		FCampusInput Input;
		Test.Student->ReadInput(Input, Test.Controller);
		return Input;
	}

	// The keys are not released here, so a later Poll on the same world sees them as held rather
	// than newly pressed.
	FCampusInput PollHeld(FCampusTestWorld& Test, const TArray<FKey>& Keys)
	{
		for (const FKey& Key : Keys)
		{
			Test.Press(Key);
		}
		return Poll(Test);
	}
} // namespace

TEST(StudentInput, MoveAxesCancelAndDoNotAdd)
{
	struct FCase
	{
		TArray<FKey> Keys;
		float Forward;
		float Right;
	};
	// Two keys for one direction count as one, so W with Up gives 1 and not 2. Opposite keys
	// cancel even across the two sets: Up with S gives 0.
	const FCase Cases[] = {
		{{EKeys::W}, 1.0f, 0.0f},
		{{EKeys::W, EKeys::S}, 0.0f, 0.0f},
		{{EKeys::W, EKeys::Up}, 1.0f, 0.0f},
		{{EKeys::Down}, -1.0f, 0.0f},
		{{EKeys::Up, EKeys::S}, 0.0f, 0.0f},
		{{EKeys::D, EKeys::Right}, 0.0f, 1.0f},
		{{EKeys::A, EKeys::D}, 0.0f, 0.0f},
		{{EKeys::Left, EKeys::W}, 1.0f, -1.0f},
	};
	for (const FCase& Case : Cases)
	{
		FStudentTestWorld Test;
		const FCampusInput Input = PollHeld(Test, Case.Keys);
		EXPECT_EQ(Input.MoveForward, Case.Forward);
		EXPECT_EQ(Input.MoveRight, Case.Right);
	}
}

TEST(StudentInput, WheelNotchesCountOncePerDirection)
{
	struct FCase
	{
		int32 Down;
		int32 Up;
		float Zoom;
	};
	// Zoom is the sign of the scrolling and not its amount: two notches down still give 1, and one
	// each way gives 0. Positive zoom lengthens the camera arm.
	const FCase Cases[] = {{1, 0, 1.0f}, {0, 1, -1.0f}, {1, 1, 0.0f}, {2, 0, 1.0f}, {0, 2, -1.0f}};
	for (const FCase& Case : Cases)
	{
		FStudentTestWorld Test;
		// A notch is a press and a release between two frames.
		for (int32 I = 0; I < Case.Down; ++I)
		{
			Test.Press(EKeys::MouseScrollDown);
			Test.Release(EKeys::MouseScrollDown);
		}
		for (int32 I = 0; I < Case.Up; ++I)
		{
			Test.Press(EKeys::MouseScrollUp);
			Test.Release(EKeys::MouseScrollUp);
		}
		EXPECT_EQ(Poll(Test).Zoom, Case.Zoom) << Case.Down << " down, " << Case.Up << " up";
		// The notches were used up by the first poll, so a second one without scrolling must not
		// zoom again.
		EXPECT_EQ(Poll(Test).Zoom, 0.0f);
	}
}

TEST(StudentInput, HighestPlaceKeyAndLowestPresetWin)
{
	struct FCase
	{
		TArray<FKey> Keys;
		int32 PlaceKey;
		int32 Preset;
	};
	// Place keys give a zero-based index, so Nine is 8 and Zero follows as 9. With One and G
	// together the higher index, 16, wins. Presets go the other way: F1 with F3 gives 1. A value
	// of -1 means that no such key was pressed.
	const FCase Cases[] = {
		{{EKeys::One, EKeys::G}, 16, -1}, {{EKeys::Zero}, 9, -1},		   {{EKeys::Z, EKeys::B}, 14, -1},
		{{EKeys::F1, EKeys::F3}, -1, 1},  {{EKeys::F3, EKeys::F2}, -1, 2}, {{EKeys::F3}, -1, 3},
		{{EKeys::Nine, EKeys::F2}, 8, 2},
	};
	for (const FCase& Case : Cases)
	{
		FStudentTestWorld Test;
		const FCampusInput Input = PollHeld(Test, Case.Keys);
		EXPECT_EQ(Input.PlaceKey, Case.PlaceKey);
		EXPECT_EQ(Input.QualityPreset, Case.Preset);
		// Held, they are not pressed again.
		const FCampusInput Later = Poll(Test);
		EXPECT_EQ(Later.PlaceKey, -1);
		EXPECT_EQ(Later.QualityPreset, -1);
	}
}

TEST(StudentInput, SpacePressFrameThenHeldOnly)
{
	FStudentTestWorld Test;
	const FCampusInput Press = PollHeld(Test, {EKeys::SpaceBar});
	EXPECT_TRUE(Press.bSpaceHeld);
	EXPECT_TRUE(Press.bJumpPressed);
	// Jumping depends on the press and not on the hold, so a space bar kept down must report the
	// hold alone from the second poll on.
	for (int32 Frame = 0; Frame < 3; ++Frame)
	{
		const FCampusInput Held = Poll(Test);
		EXPECT_TRUE(Held.bSpaceHeld);
		EXPECT_FALSE(Held.bJumpPressed);
	}
	Test.Release(EKeys::SpaceBar);
	EXPECT_FALSE(Poll(Test).bSpaceHeld);
}

TEST(StudentInput, EveryFlagFromItsOwnKey)
{
	FStudentTestWorld Test;
	const FCampusInput Input = PollHeld(
		Test, {EKeys::E, EKeys::RightShift, EKeys::LeftControl, EKeys::F, EKeys::Tab, EKeys::M, EKeys::H, EKeys::R});
	EXPECT_TRUE(Input.bUsePressed);
	EXPECT_TRUE(Input.bSprintHeld);
	EXPECT_TRUE(Input.bSlowHeld);
	EXPECT_TRUE(Input.bViewPressed);
	EXPECT_TRUE(Input.bTabPressed);
	EXPECT_TRUE(Input.bMapPressed);
	EXPECT_TRUE(Input.bHidePressed);
	EXPECT_TRUE(Input.bReturnPressed);
	EXPECT_FALSE(Input.bSpaceHeld);
	EXPECT_FALSE(Input.bJumpPressed);

	// Sprint and slow follow the key for as long as it is down. The other six flags act as
	// switches, and would flip back and forth if they were repeated while held.
	const FCampusInput Held = Poll(Test);
	EXPECT_TRUE(Held.bSprintHeld);
	EXPECT_TRUE(Held.bSlowHeld);
	EXPECT_FALSE(Held.bUsePressed || Held.bViewPressed || Held.bTabPressed || Held.bMapPressed || Held.bHidePressed ||
				 Held.bReturnPressed);
}

TEST(StudentInput, QuietFrameGivesTheFreshRecord)
{
	FStudentTestWorld Test;
	// Mouse movement reaches the record unscaled, and the next poll must start from zero or the
	// view would keep turning.
	Test.Controller->InputAxis(EKeys::MouseX, 3.5f, 1.0f / 30.0f, 1, false);
	Test.Controller->InputAxis(EKeys::MouseY, -2.0f, 1.0f / 30.0f, 1, false);
	const FCampusInput Moved = Poll(Test);
	EXPECT_EQ(Moved.MouseX, 3.5f);
	EXPECT_EQ(Moved.MouseY, -2.0f);

	const FCampusInput Quiet = Poll(Test);
	const FCampusInput Fresh;
	EXPECT_EQ(Quiet.MoveForward, Fresh.MoveForward);
	EXPECT_EQ(Quiet.MoveRight, Fresh.MoveRight);
	EXPECT_EQ(Quiet.MouseX, 0.0f);
	EXPECT_EQ(Quiet.MouseY, 0.0f);
	EXPECT_EQ(Quiet.Zoom, 0.0f);
	EXPECT_FALSE(Quiet.bUsePressed || Quiet.bSpaceHeld || Quiet.bSprintHeld || Quiet.bSlowHeld || Quiet.bJumpPressed ||
				 Quiet.bViewPressed || Quiet.bTabPressed || Quiet.bMapPressed || Quiet.bHidePressed ||
				 Quiet.bReturnPressed);
	EXPECT_EQ(Quiet.PlaceKey, -1);
	EXPECT_EQ(Quiet.QualityPreset, -1);
}

TEST(StudentInput, EscapeClosesPanelsBeforeQuitting)
{
	struct FCase
	{
		bool bMapOpen;
		bool bHelpOpen;
	};
	for (const FCase& Case : {FCase{true, false}, FCase{false, true}})
	{
		// The exit request belongs to the process and outlives the test world, so it is cleared
		// before each case and once more at the end. Otherwise the check after the first Escape
		// could see the request left by the previous case.
		ResetEngineExitRequest();
		FStudentTestWorld Test;
		Test.Frame();
		Test.Student->bMapOpen = Case.bMapOpen;
		Test.Student->bHelpOpen = Case.bHelpOpen;

		Test.Press(EKeys::Escape);
		Test.Frame();
		Test.Release(EKeys::Escape);
		EXPECT_FALSE(Test.Student->bMapOpen);
		EXPECT_FALSE(Test.Student->bHelpOpen);
		EXPECT_FALSE(IsEngineExitRequested());

		// A frame with Escape up lets the release register, so that the next press counts as a new
		// one. With the panels already closed, that press asks to quit.
		Test.Frame();
		Test.Press(EKeys::Escape);
		Test.Frame();
		EXPECT_TRUE(IsEngineExitRequested());
	}
	ResetEngineExitRequest();
}
