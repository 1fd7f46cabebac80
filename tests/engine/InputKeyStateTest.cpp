/*
 * Checks key identity and the key state of one player directly, with no world or controller.
 * FPlayerInputState takes events through InputKey, whose result tells whether the event was
 * accepted, and answers polls from its last ProcessInput call. The state tests therefore send,
 * latch and then poll, except where they check that nothing shows before the latch.
 */
#include "PlayerInputState.h"

#include <gtest/gtest.h>

TEST(InputKeys, NamesValidityEqualityAndHashing)
{
	EXPECT_FALSE(FKey().IsValid());
	EXPECT_FALSE(EKeys::Invalid.IsValid());
	// Having a name is not enough: a key is valid only if the name is a known one.
	EXPECT_FALSE(FKey(TEXT("NotAKey")).IsValid());
	EXPECT_TRUE(EKeys::SpaceBar.IsValid());
	EXPECT_EQ(EKeys::SpaceBar.GetFName(), FName(TEXT("SpaceBar")));
	EXPECT_EQ(FKey(TEXT("LeftShift")), EKeys::LeftShift);
	EXPECT_NE(EKeys::LeftShift, EKeys::RightShift);
	// Equal keys must hash alike, or a set could hold the same key twice.
	EXPECT_EQ(GetTypeHash(FKey(TEXT("Zero"))), GetTypeHash(EKeys::Zero));

	TSet<FKey> Held;
	Held.Add(EKeys::W);
	Held.Add(FKey(TEXT("W")));
	Held.Add(EKeys::LeftShift);
	// Three adds leave two entries, because the W built from its name equals the predefined W.
	EXPECT_EQ(Held.Num(), 2);

	EXPECT_TRUE(EKeys::MouseX.IsAxis1D());
	// Wheel notches count as presses, so they go through InputKey and not through InputAxis.
	EXPECT_FALSE(EKeys::MouseScrollUp.IsAxis1D());
}

// Every key the game polls or the self-check injects exists under its engine name.
TEST(InputKeys, PolledKeysAreDefined)
{
	const TCHAR* Names[] = {TEXT("W"),
							TEXT("S"),
							TEXT("A"),
							TEXT("D"),
							TEXT("Up"),
							TEXT("Down"),
							TEXT("Left"),
							TEXT("Right"),
							TEXT("MouseScrollUp"),
							TEXT("MouseScrollDown"),
							TEXT("E"),
							TEXT("SpaceBar"),
							TEXT("LeftShift"),
							TEXT("RightShift"),
							TEXT("LeftControl"),
							TEXT("RightControl"),
							TEXT("F"),
							TEXT("R"),
							TEXT("Tab"),
							TEXT("H"),
							TEXT("M"),
							TEXT("F1"),
							TEXT("F2"),
							TEXT("F3"),
							TEXT("Zero"),
							TEXT("One"),
							TEXT("Nine"),
							TEXT("Z"),
							TEXT("X"),
							TEXT("C"),
							TEXT("V"),
							TEXT("B"),
							TEXT("N"),
							TEXT("G"),
							TEXT("Escape"),
							TEXT("MouseX"),
							TEXT("MouseY"),
							TEXT("Enter")};
	for (const TCHAR* Name : Names)
	{
		// One expectation serves the whole list, so the message carries the name that failed.
		EXPECT_TRUE(FKey(Name).IsValid()) << StringConv::ToUtf8(Name);
	}
}

TEST(InputKeyState, PressIsJustPressedInExactlyOneFrame)
{
	FPlayerInputState Input;
	EXPECT_TRUE(Input.InputKey(EKeys::SpaceBar, IE_Pressed));
	EXPECT_FALSE(Input.IsKeyDown(EKeys::SpaceBar)) << "an event is seen only after the next latch";
	EXPECT_FALSE(Input.WasJustPressed(EKeys::SpaceBar));

	Input.ProcessInput();
	EXPECT_TRUE(Input.IsKeyDown(EKeys::SpaceBar));
	EXPECT_TRUE(Input.WasJustPressed(EKeys::SpaceBar));

	// Held for several frames, with key repeat from the window: no fresh press.
	for (int32 Frame = 0; Frame < 3; ++Frame)
	{
		// While the key is down, both a repeat and a second press are refused. If either were
		// accepted, the next latch could report a fresh press for a key that was never let go.
		EXPECT_FALSE(Input.InputKey(EKeys::SpaceBar, IE_Repeat));
		EXPECT_FALSE(Input.InputKey(EKeys::SpaceBar, IE_Pressed));
		Input.ProcessInput();
		EXPECT_TRUE(Input.IsKeyDown(EKeys::SpaceBar));
		EXPECT_FALSE(Input.WasJustPressed(EKeys::SpaceBar));
	}

	EXPECT_TRUE(Input.InputKey(EKeys::SpaceBar, IE_Released));
	EXPECT_TRUE(Input.IsKeyDown(EKeys::SpaceBar)) << "still held until the next latch";
	Input.ProcessInput();
	EXPECT_FALSE(Input.IsKeyDown(EKeys::SpaceBar));

	// A second press is a new press.
	Input.InputKey(EKeys::SpaceBar, IE_Pressed);
	Input.ProcessInput();
	EXPECT_TRUE(Input.WasJustPressed(EKeys::SpaceBar));
}

TEST(InputKeyState, KeysAreIndependent)
{
	FPlayerInputState Input;
	Input.InputKey(EKeys::W, IE_Pressed);
	Input.ProcessInput();
	Input.InputKey(EKeys::LeftShift, IE_Pressed);
	// This second latch ends the just-pressed state of W but leaves it held. Only the left shift
	// key, pressed between the two latches, is fresh now.
	Input.ProcessInput();
	EXPECT_TRUE(Input.IsKeyDown(EKeys::W));
	EXPECT_FALSE(Input.WasJustPressed(EKeys::W));
	EXPECT_TRUE(Input.WasJustPressed(EKeys::LeftShift));
	EXPECT_FALSE(Input.IsKeyDown(EKeys::RightShift));
	EXPECT_FALSE(Input.WasJustPressed(EKeys::S));
}

TEST(InputKeyState, RejectsWhatIsNotAKeyEvent)
{
	FPlayerInputState Input;
	EXPECT_FALSE(Input.InputKey(FKey(), IE_Pressed));
	EXPECT_FALSE(Input.InputKey(FKey(TEXT("NotAKey")), IE_Pressed));
	EXPECT_FALSE(Input.InputKey(EKeys::MouseX, IE_Pressed)) << "axes move, they are not pressed";
	EXPECT_FALSE(Input.InputKey(EKeys::E, IE_Released)) << "release of a key that is up";
	EXPECT_FALSE(Input.InputKey(EKeys::E, IE_Axis));
	// A value outside the named events must be refused like the others.
	EXPECT_FALSE(Input.InputKey(EKeys::E, static_cast<EInputEvent>(77)));
	EXPECT_FALSE(Input.InputAxis(EKeys::E, 1.0f));
	// The latch matters here: a refused event that had been recorded all the same would show only
	// after it.
	Input.ProcessInput();
	EXPECT_FALSE(Input.IsKeyDown(EKeys::E));
	EXPECT_FALSE(Input.WasJustPressed(EKeys::E));
}

TEST(InputKeyState, FlushReleasesHeldKeys)
{
	FPlayerInputState Input;
	Input.InputKey(EKeys::W, IE_Pressed);
	Input.ProcessInput();
	Input.FlushPressedKeys();
	// Polled after a latch, so the test settles the state from the next latch on, not what a poll
	// right after the flush returns.
	Input.ProcessInput();
	EXPECT_FALSE(Input.IsKeyDown(EKeys::W));
	Input.InputKey(EKeys::W, IE_Pressed);
	Input.ProcessInput();
	EXPECT_TRUE(Input.WasJustPressed(EKeys::W)) << "pressing again after the flush is a fresh press";
}
