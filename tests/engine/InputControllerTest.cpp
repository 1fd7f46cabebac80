/*
 * Checks when a player controller's polls begin to see key, wheel and mouse events. Events go in
 * through the controller or the viewport client at any moment, but polls answer from the last call
 * to ProcessPlayerInput, which latches what has arrived. FInputWorld sets up a world with one
 * local controller and a viewport client, and runs a frame as a latch followed by a world tick.
 * AKeyScriptActor polls and sends from inside that tick, so its own events show up one frame
 * later.
 */
#include "Engine/GameViewportClient.h"
#include "GameFramework/PlayerController.h"
#include "HAL/PlatformTime.h"
#include "InputKeyEventArgs.h"
#include "UObject/ClassRegistration.h"
#include "WorldTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	struct FPoll
	{
		bool bWHeld = false;
		bool bSpaceHeld = false;
		bool bSpaceJustPressed = false;
	};
} // namespace

// Plays a key script from its tick, as the self-check does: the events of frame N go in during the actor's
// tick, through the controller's key-event entry, and the polls of the same tick record what the game sees.
class AKeyScriptActor : public AActor
{
	DECLARE_CLASS_BODY(AKeyScriptActor, AActor)

public:
	explicit AKeyScriptActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: AActor(ObjectInitializer)
	{
		PrimaryActorTick.bCanEverTick = true;
	}

	void Tick(float DeltaSeconds) override
	{
		Super::Tick(DeltaSeconds);
		APlayerController* Controller = GetWorld()->GetFirstPlayerController();
		// The values follow FPoll's field order. They are taken before this tick sends anything,
		// so entry N - 1 is what frame N saw.
		Polls.Add({Controller->IsInputKeyDown(EKeys::W), Controller->IsInputKeyDown(EKeys::SpaceBar),
				   Controller->WasInputKeyJustPressed(EKeys::SpaceBar)});
		// Counted after the add, so frames are numbered from 1: the keys go down in the first tick
		// and up in the third.
		const int32 Frame = Polls.Num();
		if (Frame == 1)
		{
			Send(EKeys::W, IE_Pressed);
			Send(EKeys::SpaceBar, IE_Pressed);
		}
		else if (Frame == 3)
		{
			Send(EKeys::W, IE_Released);
			Send(EKeys::SpaceBar, IE_Released);
		}
	}

	TArray<FPoll> Polls;

private:
	void Send(const FKey& Key, EInputEvent Event)
	{
		UGameViewportClient* ViewportClient = GetWorld()->GetGameViewport();
		FInputKeyEventArgs Args(ViewportClient->Viewport, FInputDeviceId::CreateFromInternalId(0), Key, Event,
								Event == IE_Pressed ? 1.0f : 0.0f, false);
		// The constructor is given no time, so the stamp is set by hand before the event goes in.
		Args.EventTimestamp = FPlatformTime::Cycles64();
		GetWorld()->GetFirstPlayerController()->InputKey(Args);
	}
};

IMPLEMENT_CLASS(AKeyScriptActor, TEXT("/Script/InputControllerTest"), TEXT("KeyScriptActor")) {}

namespace
{
	struct FInputWorld
	{
		FTestWorld World;
		APlayerController* Controller = nullptr;
		UGameViewportClient* ViewportClient = nullptr;

		FInputWorld()
		{
			// AKeyScriptActor looks up the controller and the viewport client through the world
			// and uses both without a check, so both must be in place before the first frame.
			Controller = World->SpawnActor<APlayerController>();
			Controller->SetAsLocalPlayerController(true);
			ViewportClient = NewObject<UGameViewportClient>();
			ViewportClient->SetWorld(World.Get());
			World->SetGameViewport(ViewportClient);
		}

		// The engine's order within a frame: latch the input, then tick the actors.
		void Frame()
		{
			Controller->ProcessPlayerInput(1.0f / 30.0f, false);
			World->Tick(LEVELTICK_All, 1.0f / 30.0f);
		}

		FInputKeyEventArgs Event(const FKey& Key, EInputEvent Kind) const
		{
			return FInputKeyEventArgs(ViewportClient->Viewport, FInputDeviceId::CreateFromInternalId(0), Key, Kind);
		}
	};
} // namespace

// Frame 1 polls and then presses, frame 2 is the first to see the keys down, frame 3 still sees
// them down and then releases them, and frames 4 and 5 see them up.
TEST(InputController, KeysInjectedDuringAFrameAreSeenFromTheNext)
{
	FInputWorld Input;
	AKeyScriptActor* Script = Input.World->SpawnActor<AKeyScriptActor>();
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		Input.Frame();
	}
	// Stops the test on a wrong count, because the loop below indexes five entries.
	ASSERT_EQ(Script->Polls.Num(), 5);
	struct FExpected
	{
		// Stands for the space bar as well, since the script presses and releases both keys in the
		// same ticks.
		bool bWHeld;
		bool bSpaceJustPressed;
	};
	// Pressed in frame 1, released in frame 3.
	const FExpected Expected[] = {{false, false}, {true, true}, {true, false}, {false, false}, {false, false}};
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		EXPECT_EQ(Script->Polls[Frame].bWHeld, Expected[Frame].bWHeld) << "frame " << Frame + 1;
		EXPECT_EQ(Script->Polls[Frame].bSpaceHeld, Expected[Frame].bWHeld) << "frame " << Frame + 1;
		EXPECT_EQ(Script->Polls[Frame].bSpaceJustPressed, Expected[Frame].bSpaceJustPressed) << "frame " << Frame + 1;
	}
}

TEST(InputController, WheelNotchesAndMouseMovement)
{
	FInputWorld Input;
	APlayerController* Controller = Input.Controller;
	// Two notches towards the user and some movement, as the window reports them between two frames.
	for (int32 Notch = 0; Notch < 2; ++Notch)
	{
		// A notch is a press and a release with no latch between them. The second press is
		// accepted too, because the release before it has already put the key up again.
		EXPECT_TRUE(Controller->InputKey(Input.Event(EKeys::MouseScrollDown, IE_Pressed)));
		EXPECT_TRUE(Controller->InputKey(Input.Event(EKeys::MouseScrollDown, IE_Released)));
	}
	// Movement between two latches adds up: 4.0 + 2.5 gives the 6.5 expected below.
	EXPECT_TRUE(Controller->InputAxis(EKeys::MouseX, 4.0f, 0.01f, 1, false));
	EXPECT_TRUE(Controller->InputAxis(EKeys::MouseX, 2.5f, 0.01f, 1, false));
	EXPECT_TRUE(Controller->InputAxis(EKeys::MouseY, -3.0f, 0.01f, 1, false));
	Input.Frame();

	// A key that went down and up again before the latch must still read as just pressed, though
	// it is not held; otherwise wheel notches would be lost.
	EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::MouseScrollDown));
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::MouseScrollDown));
	EXPECT_FALSE(Controller->WasInputKeyJustPressed(EKeys::MouseScrollUp));
	float DeltaX = 0.0f;
	float DeltaY = 0.0f;
	Controller->GetInputMouseDelta(DeltaX, DeltaY);
	EXPECT_FLOAT_EQ(DeltaX, 6.5f);
	EXPECT_FLOAT_EQ(DeltaY, -3.0f);

	// One notch each way in the next frame: both read just pressed.
	Controller->InputKey(Input.Event(EKeys::MouseScrollUp, IE_Pressed));
	Controller->InputKey(Input.Event(EKeys::MouseScrollUp, IE_Released));
	Controller->InputKey(Input.Event(EKeys::MouseScrollDown, IE_Pressed));
	Controller->InputKey(Input.Event(EKeys::MouseScrollDown, IE_Released));
	Input.Frame();
	EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::MouseScrollUp));
	EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::MouseScrollDown));

	// No events arrive before this latch, so it must clear both the presses and the movement.
	Input.Frame();
	EXPECT_FALSE(Controller->WasInputKeyJustPressed(EKeys::MouseScrollDown));
	EXPECT_FALSE(Controller->WasInputKeyJustPressed(EKeys::MouseScrollUp));
	// The two variables still hold 6.5 and -3.0 from the first read, so the call has to write
	// zeros for the checks to pass.
	Controller->GetInputMouseDelta(DeltaX, DeltaY);
	EXPECT_EQ(DeltaX, 0.0f);
	EXPECT_EQ(DeltaY, 0.0f);
}

TEST(InputController, ViewportPassesEventsToThePlayer)
{
	FInputWorld Input;
	EXPECT_TRUE(Input.ViewportClient->InputKey(Input.Event(EKeys::Tab, IE_Pressed)));
	EXPECT_FALSE(Input.ViewportClient->InputKey(Input.Event(FKey(), IE_Pressed))) << "an empty key is no event";
	Input.Frame();
	EXPECT_TRUE(Input.Controller->WasInputKeyJustPressed(EKeys::Tab));
}

TEST(InputController, InputModeIsKeptForTheWindow)
{
	FInputWorld Input;
	Input.Controller->SetInputMode(FInputModeUIOnly());
	EXPECT_EQ(Input.Controller->PlayerInput.GetInputMode(), EInputModeKind::UIOnly);
	// The second call must replace the stored mode, not add to it.
	Input.Controller->SetInputMode(FInputModeGameOnly());
	EXPECT_EQ(Input.Controller->PlayerInput.GetInputMode(), EInputModeKind::GameOnly);
	EXPECT_FALSE(Input.Controller->bShowMouseCursor);
}
