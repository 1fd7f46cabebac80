/*
 * Checks how one frame's input switches the interface panels, the first-person view and the place
 * view, and how a teleport pushes all other input aside. The panel test sends real key presses
 * through a frame, while the others fill an FCampusInput and call UpdateMovement directly, so
 * exactly one input step is measured. Several switches can fall in the same frame, and the
 * expected results depend on the order in which the student handles them, not on the order of the
 * keys.
 */
#include "GameFramework/CharacterMovementComponent.h"
#include "campus/CampusPlaces.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include "CampusStudentTestAccess.h"
#include "StudentTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	// The interface state the toggles switch.
	struct FPanels
	{
		// The cases fill these by position, so the order hidden, map, page 2, help must stay as it
		// is.
		bool bUiHidden = false;
		bool bMapOpen = false;
		bool bMapPage2 = false;
		bool bHelpOpen = false;

		// EXPECT_EQ compares whole panel states through this operator; a new field has to be added
		// here or it goes unchecked.
		bool operator==(const FPanels& Other) const
		{
			return bUiHidden == Other.bUiHidden && bMapOpen == Other.bMapOpen && bMapPage2 == Other.bMapPage2 &&
				   bHelpOpen == Other.bHelpOpen;
		}
	};

	// GoogleTest finds this function through the type's namespace and uses it to print both states
	// when a comparison fails.
	void PrintTo(const FPanels& Panels, std::ostream* Out)
	{
		*Out << "hidden=" << Panels.bUiHidden << " map=" << Panels.bMapOpen << " page2=" << Panels.bMapPage2
			 << " help=" << Panels.bHelpOpen;
	}

	// Presses the keys together for one frame.
	void Tap(FCampusTestWorld& Test, const TArray<FKey>& Keys)
	{
		for (const FKey& Key : Keys)
		{
			Test.Press(Key);
		}
		// All the keys are down before the single frame runs, so the student sees them as pressed
		// together. They are released afterwards without another frame.
		Test.Frame();
		for (const FKey& Key : Keys)
		{
			Test.Release(Key);
		}
	}
} // namespace

TEST(StudentToggles, SameFrameCombinations)
{
	struct FCase
	{
		const char* Name;
		FPanels Before;
		TArray<FKey> Keys;
		FPanels After;
	};
	// Each switch works on what the one before it left. With H and M, H hides the interface, then
	// M opens the map and shows it again; with M and Tab, the map opens on page 1 and Tab turns it
	// to page 2. Hiding with H closes the map but keeps its page, whereas M starts from page 1.
	const FCase Cases[] = {
		{"H then M: M opens the map and shows the interface", {}, {EKeys::H, EKeys::M}, {false, true, false, false}},
		{"H with the map open", {false, true, true, false}, {EKeys::H}, {true, false, true, false}},
		{"M with help open opens the map on page 1",
		 {false, false, false, true},
		 {EKeys::M},
		 {false, true, false, false}},
		{"M on page 2 closes the map", {false, true, true, false}, {EKeys::M}, {false, false, false, false}},
		{"M on a hidden interface", {true, false, false, false}, {EKeys::M}, {false, true, false, false}},
		{"Tab on the map turns the page", {false, true, false, false}, {EKeys::Tab}, {false, true, true, false}},
		{"Tab on page 2 turns back", {false, true, true, false}, {EKeys::Tab}, {false, true, false, false}},
		{"Tab without the map opens help", {true, false, false, false}, {EKeys::Tab}, {false, false, false, true}},
		{"Tab closes help", {false, false, false, true}, {EKeys::Tab}, {false, false, false, false}},
		{"M then Tab in one frame", {}, {EKeys::M, EKeys::Tab}, {false, true, true, false}},
		{"H then Tab in one frame", {}, {EKeys::H, EKeys::Tab}, {false, false, false, true}},
		{"Escape closes the map, M opens it again",
		 {false, true, true, false},
		 {EKeys::Escape, EKeys::M},
		 {false, true, false, false}},
	};
	for (const FCase& Case : Cases)
	{
		FStudentTestWorld Test;
		Test.Frame();
		ACampusStudent& Student = *Test.Student;
		Student.bUiHidden = Case.Before.bUiHidden;
		Student.bMapOpen = Case.Before.bMapOpen;
		Student.bMapPage2 = Case.Before.bMapPage2;
		Student.bHelpOpen = Case.Before.bHelpOpen;

		Tap(Test, Case.Keys);
		// The extra parentheses are needed because the macro would otherwise split its arguments
		// at the commas inside the braces.
		EXPECT_EQ((FPanels{Student.bUiHidden, Student.bMapOpen, Student.bMapPage2, Student.bHelpOpen}), Case.After)
			<< Case.Name;
	}
}

TEST(StudentToggles, FirstPersonTurnsPitchHeadAndFacing)
{
	FStudentTestWorld Test;
	Test.Frame();
	ACampusStudent& Student = *Test.Student;
	UCharacterMovementComponent* Movement = Student.GetCharacterMovement();
	USceneComponent* Head = Student.GetParts()[1];
	USceneComponent* Eyes = Student.GetParts()[2];

	FCampusInput View;
	// The same input is passed to every call below, so each call acts as one more press of the
	// view key.
	View.bViewPressed = true;
	Student.ViewPitch = 30.0f;
	Student.UpdateMovement(View, 0.1f);
	EXPECT_TRUE(Student.bFirstPerson);
	// Entering first person replaces the pitch of 30 by -4; leaving it, further down, keeps the
	// pitch as it was.
	EXPECT_EQ(Student.ViewPitch, -4.0f);
	EXPECT_FALSE(Head->GetVisibleFlag());
	EXPECT_FALSE(Eyes->GetVisibleFlag());
	EXPECT_FALSE(Movement->bOrientRotationToMovement);

	Student.ViewPitch = 30.0f;
	Student.UpdateMovement(View, 0.1f);
	EXPECT_FALSE(Student.bFirstPerson);
	EXPECT_EQ(Student.ViewPitch, 30.0f);
	EXPECT_TRUE(Head->GetVisibleFlag());
	EXPECT_TRUE(Eyes->GetVisibleFlag());
	EXPECT_TRUE(Movement->bOrientRotationToMovement);

	// A ridden ride steers the student, in either view.
	FCampusStudentTestAccess::Riding(Student) = Test.World->SpawnActor<ACampusRide>();
	// Start from false, because the second switch left it true: on a ride, neither change of view
	// may turn it back on.
	Movement->bOrientRotationToMovement = false;
	for (const bool bFirstPerson : {true, false})
	{
		Student.UpdateMovement(View, 0.1f);
		EXPECT_EQ(Student.bFirstPerson, bFirstPerson);
		EXPECT_FALSE(Movement->bOrientRotationToMovement);
	}
}

TEST(StudentToggles, PlaceViewEndsOnDeliberateInputOnly)
{
	struct FCase
	{
		const char* Name;
		FCampusInput Input;
		bool bMapOpen;
		bool bEnds;
	};
	// Builds an otherwise empty input with a single change, so that each case tests one cause
	// alone.
	auto With = [](auto Set)
	{
		FCampusInput Input;
		Set(Input);
		return Input;
	};
	// The mouse counts by the sum of both absolute movements, which must exceed 0.1: 0.06 and
	// -0.05 make 0.11 and end the view, although neither would do so alone, while 0.05 and 0.05
	// only reach the limit. Holding Space or Shift does not end it, and an open map does not
	// shield it from E or W.
	const FCase Cases[] = {
		{"quiet frame", {}, false, false},
		{"F", With([](FCampusInput& In) { In.bViewPressed = true; }), false, true},
		{"E with the map open", With([](FCampusInput& In) { In.bUsePressed = true; }), true, true},
		{"Space press", With([](FCampusInput& In) { In.bJumpPressed = true; }), false, true},
		{"Space held only", With([](FCampusInput& In) { In.bSpaceHeld = true; }), false, false},
		{"wheel", With([](FCampusInput& In) { In.Zoom = -1.0f; }), false, true},
		{"W with the map open", With([](FCampusInput& In) { In.MoveForward = 1.0f; }), true, true},
		{"D alone", With([](FCampusInput& In) { In.MoveRight = 1.0f; }), false, true},
		{"mouse past 0.1",
		 With(
			 [](FCampusInput& In)
			 {
				 In.MouseX = 0.06f;
				 In.MouseY = -0.05f;
			 }),
		 false, true},
		{"mouse at 0.1",
		 With(
			 [](FCampusInput& In)
			 {
				 In.MouseX = 0.05f;
				 In.MouseY = 0.05f;
			 }),
		 false, false},
		{"Shift held", With([](FCampusInput& In) { In.bSprintHeld = true; }), false, false},
	};
	for (const FCase& Case : Cases)
	{
		FStudentTestWorld Test;
		Test.Frame();
		Test.Student->bPlaceView = true;
		Test.Student->bMapOpen = Case.bMapOpen;
		Test.Student->UpdateMovement(Case.Input, 0.1f);
		EXPECT_EQ(Test.Student->bPlaceView, !Case.bEnds) << Case.Name;
	}
}

TEST(StudentToggles, TeleportFrameGoesToTheKeysPlaceAndDoesNothingElse)
{
	struct FCase
	{
		const char* Name;
		// Counted from 0, so key 7 is 6; -1 means that no place key was pressed.
		int32 PlaceKey;
		bool bReturn;
		bool bMapOpen;
		bool bMapPage2;
		int32 Place;
	};
	// Page 2 matters only while the map is open: with the map closed, key 7 still leads to place
	// 6. Its places are not one fixed step away from those of page 1, as key 1 gives 17 but key 7
	// gives 22. A place key wins over R.
	const FCase Cases[] = {
		{"key 7 with the map closed", 6, false, false, true, 6},
		{"key 7 on map page 1", 6, false, true, false, 6},
		{"key 7 on map page 2", 6, false, true, true, 22},
		{"key 4", 3, false, false, false, 3},
		{"key 1", 0, false, false, false, 0},
		{"key 1 on map page 2", 0, false, true, true, 17},
		{"R alone", -1, true, false, false, 5},
		{"R with key 4", 3, true, false, false, 3},
	};
	for (const FCase& Case : Cases)
	{
		FStudentTestWorld Test;
		Test.Frame();
		ACampusStudent& Student = *Test.Student;
		// R alone goes back to the current place, so this is the 5 expected in that case.
		Student.CurrentPlace = 5;
		Student.bMapOpen = Case.bMapOpen;
		Student.bMapPage2 = Case.bMapPage2;
		Student.IdleTime = 2.0f;

		FCampusInput Input;
		Input.PlaceKey = Case.PlaceKey;
		Input.bReturnPressed = Case.bReturn;
		// Everything from here on would change something in an ordinary frame, which is how the
		// checks below can tell that the teleport cut it off.
		Input.bMapPressed = true;
		Input.bViewPressed = true;
		Input.MouseX = 40.0f;
		Input.Zoom = 1.0f;
		Input.MoveForward = 1.0f;
		Student.UpdateMovement(Input, 0.1f);

		const FCampusPlace& Place = GetCampusPlaces()[Case.Place];
		EXPECT_EQ(Student.CurrentPlace, Case.Place) << Case.Name;
		// The hint follows R and not the destination: with R and key 4 together the student goes
		// to place 3 but still gets the return text.
		EXPECT_EQ(Student.HintText == TEXT("已回到停靠点"), Case.bReturn) << Case.Name;
		// The arrival view stands although the mouse moved, and no toggle, look, zoom or walk ran.
		EXPECT_EQ(Student.ViewYaw, Place.Yaw) << Case.Name;
		EXPECT_EQ(Student.bPlaceView, Case.Place == 6 || Case.Place >= 17) << Case.Name;
		// The map ends up closed even where it was open before, and the map key pressed in the
		// same frame does not open it.
		EXPECT_FALSE(Student.bMapOpen) << Case.Name;
		EXPECT_FALSE(Student.bFirstPerson) << Case.Name;
		EXPECT_EQ(Student.ArmLength, 403.0f) << Case.Name;
		EXPECT_EQ(Student.IdleTime, 2.0f) << Case.Name;
		EXPECT_EQ(Student.GetCharacterMovement()->GetPendingInputVector(), FVector::ZeroVector) << Case.Name;
	}
}
