/*
 * Checks how the self-check turns the characters of a script step into key events. Each test adds
 * steps to the student, calls PlayCheckKeys by hand and latches the controller, so that the sent
 * events show in its key state. The student's list of held keys is then compared with the
 * controller's view, both after a change of step and when the events have nowhere to go.
 */
#include "student/CampusSelfCheck.h"
#include "student/CampusStudent.h"

#include "CampusTestWorld.h"
#include "SelfCheckTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	// The controller's view after its next latch, as the input poll of the following frame will see it.
	void Latch(FCampusTestWorld& Test)
	{
		// Key events sent since the last call take effect here; without it the down and
		// just-pressed queries would still answer for the time before them.
		Test.Controller->ProcessPlayerInput(1.0f / 30.0f, false);
	}

	// Copied to an array so that the comparison covers order as well as content: the list must
	// follow the order of the step's characters.
	TArray<FKey> HeldInOrder(const ACampusStudent& Student)
	{
		TArray<FKey> Keys;
		for (const FKey& Key : Student.HeldCheckKeys)
		{
			Keys.Add(Key);
		}
		return Keys;
	}
} // namespace

// A key named by both steps stays down and is not pressed afresh: from "W" to "WW~" W is held once
// and Ctrl alone is new. Characters without a key, such as a lower-case w, are skipped, while the
// old E is still released.
TEST(SelfCheckKeys, StepChangeReleasesWhatGoesAndPressesWhatComes)
{
	struct FCase
	{
		const TCHAR* From;
		// Null: the change after the last step.
		const TCHAR* To;
		TArray<FKey> Held;
		// Checked through the Watched keys alone, so the case with every character lists just
		// those of its keys that are watched.
		TArray<FKey> Fresh;
	};
	const FCase Cases[] = {
		{TEXT(""), TEXT("W+"), {EKeys::W, EKeys::LeftShift}, {EKeys::W, EKeys::LeftShift}},
		{TEXT("W+"), TEXT("_"), {EKeys::SpaceBar}, {EKeys::SpaceBar}},
		{TEXT("!"), TEXT("@"), {EKeys::F2}, {EKeys::F2}},
		{TEXT("W+"), TEXT("+W"), {EKeys::LeftShift, EKeys::W}, {}},
		{TEXT("W"), TEXT("WW~"), {EKeys::W, EKeys::LeftControl}, {EKeys::LeftControl}},
		{TEXT(""),
		 TEXT("7?#0"),
		 {EKeys::Seven, EKeys::Tab, EKeys::F3, EKeys::Zero},
		 {EKeys::Seven, EKeys::Tab, EKeys::F3, EKeys::Zero}},
		{TEXT("E"), TEXT("wQ $é"), {}, {}},
		// Every character the script may use, in the order named.
		{TEXT(""),
		 TEXT("!@#+~_?ABCDEFGHMNRSVWXZ0123456789"),
		 {EKeys::F1,   EKeys::F2,  EKeys::F3,	 EKeys::LeftShift, EKeys::LeftControl, EKeys::SpaceBar, EKeys::Tab,
		  EKeys::A,	   EKeys::B,   EKeys::C,	 EKeys::D,		   EKeys::E,		   EKeys::F,		EKeys::G,
		  EKeys::H,	   EKeys::M,   EKeys::N,	 EKeys::R,		   EKeys::S,		   EKeys::V,		EKeys::W,
		  EKeys::X,	   EKeys::Z,   EKeys::Zero,	 EKeys::One,	   EKeys::Two,		   EKeys::Three,	EKeys::Four,
		  EKeys::Five, EKeys::Six, EKeys::Seven, EKeys::Eight,	   EKeys::Nine},
		 {EKeys::F1, EKeys::F2, EKeys::F3, EKeys::LeftShift, EKeys::LeftControl, EKeys::SpaceBar, EKeys::Tab, EKeys::E,
		  EKeys::W, EKeys::Zero, EKeys::Seven}},
		{TEXT("W+"), nullptr, {}, {}},
	};
	const FKey Watched[] = {EKeys::W, EKeys::LeftShift, EKeys::SpaceBar, EKeys::F1,	 EKeys::F2,			 EKeys::F3,
							EKeys::E, EKeys::Seven,		EKeys::Zero,	 EKeys::Tab, EKeys::LeftControl, EKeys::Q};
	for (const FCase& Case : Cases)
	{
		const std::string Name = FString(Case.From).ToUtf8() + " -> " + (Case.To ? FString(Case.To).ToUtf8() : "end");
		FCampusTestWorld Test;
		AddGameViewport(*Test.World);
		ACampusStudent& Student = *Test.Student;
		AddCheckStep(Student, Case.From, 1);
		if (Case.To != nullptr)
		{
			AddCheckStep(Student, Case.To, 1);
		}
		Student.PlayCheckKeys();
		Latch(Test);
		// Moved by hand, so frame counts play no part. With a null To there is one step, and index
		// 1 lies past the end, where all keys must be released.
		Student.CheckStep = 1;
		Student.PlayCheckKeys();
		Latch(Test);

		EXPECT_EQ(HeldInOrder(Student), Case.Held) << Name;
		for (const FKey& Key : Watched)
		{
			EXPECT_EQ(Test.Controller->IsInputKeyDown(Key), Case.Held.Contains(Key))
				<< Name << ": " << Key.ToString().ToUtf8();
			EXPECT_EQ(Test.Controller->WasInputKeyJustPressed(Key), Case.Fresh.Contains(Key))
				<< Name << ": " << Key.ToString().ToUtf8();
		}
	}
}

TEST(SelfCheckKeys, WithoutAPlayerOrAViewportNothingIsSent)
{
	struct FCase
	{
		const char* Name;
		bool bViewport;
		bool bPossessed;
	};
	const FCase Cases[] = {{"no game viewport", false, true}, {"no controller", true, false}};
	for (const FCase& Case : Cases)
	{
		FCampusTestWorld Test;
		if (Case.bViewport)
		{
			AddGameViewport(*Test.World);
		}
		if (!Case.bPossessed)
		{
			Test.Controller->UnPossess();
		}
		ACampusStudent& Student = *Test.Student;
		AddCheckStep(Student, TEXT("E"), 1);
		// W is held but the step asks for E. The list must stay as it is, neither dropping W nor
		// adding E, because no event could be sent to match the change.
		Student.HeldCheckKeys.Add(EKeys::W);
		Student.PlayCheckKeys();
		Latch(Test);
		EXPECT_EQ(HeldInOrder(Student), TArray<FKey>({EKeys::W})) << Case.Name;
		EXPECT_FALSE(Test.Controller->IsInputKeyDown(EKeys::E)) << Case.Name;
	}
}
