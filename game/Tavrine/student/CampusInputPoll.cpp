#include "student/CampusStudent.h"

#include "GameFramework/PlayerController.h"
#include "Kismet/KismetSystemLibrary.h"

namespace
{
	// The place keys in the order of their labels "1234567890ZXCVBNG": the index is the label's.
	const TArray<FKey>& PlaceKeyTable()
	{
		static const TArray<FKey> Keys = {
			EKeys::One,	  EKeys::Two,	EKeys::Three, EKeys::Four, EKeys::Five, EKeys::Six,
			EKeys::Seven, EKeys::Eight, EKeys::Nine,  EKeys::Zero, EKeys::Z,	EKeys::X,
			EKeys::C,	  EKeys::V,		EKeys::B,	  EKeys::N,	   EKeys::G,
		};
		return Keys;
	}
} // namespace

void ACampusStudent::ReadInput(FCampusInput& Input, APlayerController* Controller)
{
	auto Held = [Controller](const FKey& Key)
	{
		return Controller->IsInputKeyDown(Key);
	};
	auto Pressed = [Controller](const FKey& Key)
	{
		return Controller->WasInputKeyJustPressed(Key);
	};
	auto Axis = [](bool bPositive, bool bNegative)
	{
		return (bPositive ? 1.0f : 0.0f) - (bNegative ? 1.0f : 0.0f);
	};

	Input.MoveForward = Axis(Held(EKeys::W) || Held(EKeys::Up), Held(EKeys::S) || Held(EKeys::Down));
	Input.MoveRight = Axis(Held(EKeys::D) || Held(EKeys::Right), Held(EKeys::A) || Held(EKeys::Left));
	Controller->GetInputMouseDelta(Input.MouseX, Input.MouseY);
	// Each wheel notch arrives as a press, so at most one notch per direction counts in a frame.
	Input.Zoom = Axis(Pressed(EKeys::MouseScrollDown), Pressed(EKeys::MouseScrollUp));
	Input.bUsePressed = Pressed(EKeys::E);
	Input.bSpaceHeld = Held(EKeys::SpaceBar);
	Input.bJumpPressed = Pressed(EKeys::SpaceBar);
	Input.bSprintHeld = Held(EKeys::LeftShift) || Held(EKeys::RightShift);
	Input.bSlowHeld = Held(EKeys::LeftControl) || Held(EKeys::RightControl);
	Input.bViewPressed = Pressed(EKeys::F);
	Input.bReturnPressed = Pressed(EKeys::R);
	Input.bTabPressed = Pressed(EKeys::Tab);
	Input.bHidePressed = Pressed(EKeys::H);
	Input.bMapPressed = Pressed(EKeys::M);

	if (Pressed(EKeys::F1))
	{
		Input.QualityPreset = 1;
	}
	else if (Pressed(EKeys::F2))
	{
		Input.QualityPreset = 2;
	}
	else if (Pressed(EKeys::F3))
	{
		Input.QualityPreset = 3;
	}

	// Of several place keys in one frame the last in the table counts.
	const TArray<FKey>& PlaceKeys = PlaceKeyTable();
	for (int32 Index = 0; Index < PlaceKeys.Num(); ++Index)
	{
		if (Pressed(PlaceKeys[Index]))
		{
			Input.PlaceKey = Index;
		}
	}

	// Escape closes an open panel first; only with none open does it leave the game.
	if (Pressed(EKeys::Escape))
	{
		if (bMapOpen || bHelpOpen)
		{
			bMapOpen = false;
			bHelpOpen = false;
		}
		else
		{
			UKismetSystemLibrary::QuitGame(this, Controller, EQuitPreference::Quit, false);
		}
	}
}
