#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HAL/PlatformTime.h"
#include "InputKeyEventArgs.h"
#include "student/CampusSelfCheck.h"
#include "student/CampusStudent.h"

namespace
{
	const TArray<FKey>& GetDigitKeys()
	{
		static const TArray<FKey> Digits = {EKeys::Zero, EKeys::One, EKeys::Two,   EKeys::Three, EKeys::Four,
											EKeys::Five, EKeys::Six, EKeys::Seven, EKeys::Eight, EKeys::Nine};
		return Digits;
	}

	// The key a character of a step's text names; an empty, invalid key for any character the script does not
	// use. Only the keys the game polls can be named, and letters only in upper case.
	FKey GetCheckKey(TCHAR Character)
	{
		if (Character >= TEXT('0') && Character <= TEXT('9'))
		{
			return GetDigitKeys()[Character - TEXT('0')];
		}
		switch (Character)
		{
			case TEXT('!'):
				return EKeys::F1;
			case TEXT('@'):
				return EKeys::F2;
			case TEXT('#'):
				return EKeys::F3;
			case TEXT('+'):
				return EKeys::LeftShift;
			case TEXT('~'):
				return EKeys::LeftControl;
			case TEXT('_'):
				return EKeys::SpaceBar;
			case TEXT('?'):
				return EKeys::Tab;
			case TEXT('A'):
				return EKeys::A;
			case TEXT('B'):
				return EKeys::B;
			case TEXT('C'):
				return EKeys::C;
			case TEXT('D'):
				return EKeys::D;
			case TEXT('E'):
				return EKeys::E;
			case TEXT('F'):
				return EKeys::F;
			case TEXT('G'):
				return EKeys::G;
			case TEXT('H'):
				return EKeys::H;
			case TEXT('M'):
				return EKeys::M;
			case TEXT('N'):
				return EKeys::N;
			case TEXT('R'):
				return EKeys::R;
			case TEXT('S'):
				return EKeys::S;
			case TEXT('V'):
				return EKeys::V;
			case TEXT('W'):
				return EKeys::W;
			case TEXT('X'):
				return EKeys::X;
			case TEXT('Z'):
				return EKeys::Z;
			default:
				return FKey();
		}
	}

	// One event from the local keyboard, as the viewport would hand it to the controller.
	void SendCheckKey(APlayerController& Controller, FViewport* Viewport, const FKey& Key, EInputEvent Event)
	{
		FInputKeyEventArgs Args(Viewport, FInputDeviceId::CreateFromInternalId(0), Key, Event,
								Event == IE_Pressed ? 1.0f : 0.0f, false);
		Args.EventTimestamp = FPlatformTime::Cycles64();
		Controller.InputKey(Args);
	}
} // namespace

void ACampusStudent::PlayCheckKeys()
{
	APlayerController* PlayerController = Cast<APlayerController>(GetController());
	const UWorld* World = GetWorld();
	const UGameViewportClient* ViewportClient = World != nullptr ? World->GetGameViewport() : nullptr;
	// Without a player's controller and viewport there is nobody to press keys for; the script goes on.
	if (PlayerController == nullptr || ViewportClient == nullptr)
	{
		return;
	}

	const FString Keys = CheckSteps.IsValidIndex(CheckStep) ? GetCheckStepKeys(CheckSteps[CheckStep]) : FString();
	TSet<FKey> NewKeys;
	for (const TCHAR Character : Keys)
	{
		const FKey Key = GetCheckKey(Character);
		if (Key.IsValid())
		{
			NewKeys.Add(Key);
		}
	}

	// All releases first; a key both steps name stays down and is not pressed afresh.
	for (const FKey& Key : HeldCheckKeys)
	{
		if (!NewKeys.Contains(Key))
		{
			SendCheckKey(*PlayerController, ViewportClient->Viewport, Key, IE_Released);
		}
	}
	for (const FKey& Key : NewKeys)
	{
		if (!HeldCheckKeys.Contains(Key))
		{
			SendCheckKey(*PlayerController, ViewportClient->Viewport, Key, IE_Pressed);
		}
	}
	HeldCheckKeys = NewKeys;
}
