/*
 * Drains SDL's event queue in Pump and turns it into key and axis events on the player controller.
 * Keyboard focus is examined first, so keys already down are in the filter before their events are
 * read. Key, button and wheel events are then forwarded one by one, while mouse motion is summed
 * and sent once at the end. Mouse capture is updated last, from the focus, cursor and input mode
 * as they then stand.
 */
#include "SdlEventPump.h"

#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "InputKeyEventArgs.h"
#include "SdlHeldKeys.h"
#include "SdlKeyMap.h"
#include <SDL.h>

namespace
{
	FViewport* ViewportOf(const APlayerController& Controller)
	{
		const UWorld* World = Controller.GetWorld();
		const UGameViewportClient* Client = World ? World->GetGameViewport() : nullptr;
		return Client ? Client->Viewport : nullptr;
	}

	void SendKey(APlayerController& Controller, const FKey& Key, EInputEvent Event)
	{
		// Mouse buttons without a mapping arrive here as a nameless key and are dropped.
		if (Key.IsValid())
		{
			Controller.InputKey(
				FInputKeyEventArgs(ViewportOf(Controller), FInputDeviceId::CreateFromInternalId(0), Key, Event));
		}
	}

	FKey MouseButtonKey(uint8 Button)
	{
		switch (Button)
		{
			case SDL_BUTTON_LEFT:
				return EKeys::LeftMouseButton;
			case SDL_BUTTON_RIGHT:
				return EKeys::RightMouseButton;
			case SDL_BUTTON_MIDDLE:
				return EKeys::MiddleMouseButton;
			default:
				return FKey();
		}
	}
} // namespace

bool FSdlEventPump::WantsMouse(const APlayerController* Controller) const
{
	return Controller && bHasFocus && !Controller->bShowMouseCursor &&
		   Controller->PlayerInput.GetInputMode() == EInputModeKind::GameOnly;
}

void FSdlEventPump::UpdateMouseCapture(const APlayerController* Controller)
{
	const bool bWantCapture = WantsMouse(Controller);
	if (bWantCapture != bMouseCaptured)
	{
		// Without relative mode (some X servers) SDL warps the pointer instead; either way deltas keep coming.
		SDL_SetRelativeMouseMode(bWantCapture ? SDL_TRUE : SDL_FALSE);
		SDL_ShowCursor(bWantCapture ? SDL_DISABLE : SDL_ENABLE);
		bMouseCaptured = bWantCapture;
	}
}

// Takes the held keys only when focus goes from absent to present. Doing so on every pump would
// put a key freshly pressed for the game into the filter and swallow that press.
void FSdlEventPump::NoteKeyboardFocus()
{
	// Gathers pending input without taking events off the queue, so SDL's focus is current before
	// the poll loop starts.
	SDL_PumpEvents();
	SDL_Window* Focus = SDL_GetKeyboardFocus();
	if (Focus && !bHadKeyboard)
	{
		HeldKeys.KeyboardArrived(GetKeysHeldNow(Focus));
	}
	bHadKeyboard = Focus != nullptr;
}

void FSdlEventPump::Pump(APlayerController* Controller)
{
	NoteKeyboardFocus();
	int32 MouseX = 0, MouseY = 0;
	SDL_Event Event;
	while (SDL_PollEvent(&Event))
	{
		switch (Event.type)
		{
			case SDL_QUIT:
				bCloseRequested = true;
				break;
			case SDL_WINDOWEVENT:
				if (Event.window.event == SDL_WINDOWEVENT_CLOSE)
				{
					bCloseRequested = true;
				}
				else if (Event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
				{
					// Keys let go of in another window never send their release here.
					bHasFocus = false;
					if (Controller)
					{
						Controller->PlayerInput.FlushPressedKeys();
					}
				}
				else if (Event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
				{
					bHasFocus = true;
				}
				break;
			case SDL_KEYDOWN:
			case SDL_KEYUP:
				if (Event.key.repeat == 0)
				{
					const FKey Key = KeyFromSdl(Event.key.keysym);
					const EInputEvent KeyEvent = Event.type == SDL_KEYDOWN ? IE_Pressed : IE_Released;
					// Passes is asked before Controller is tested, so a release clears the key
					// from the filter even when there is no controller.
					if (HeldKeys.Passes(Key, KeyEvent) && Controller)
					{
						SendKey(*Controller, Key, KeyEvent);
					}
				}
				break;
			case SDL_MOUSEBUTTONDOWN:
			case SDL_MOUSEBUTTONUP:
				if (Controller)
				{
					SendKey(*Controller, MouseButtonKey(Event.button.button),
							Event.type == SDL_MOUSEBUTTONDOWN ? IE_Pressed : IE_Released);
				}
				break;
			case SDL_MOUSEWHEEL:
				if (Controller)
				{
					// A flipped y of -2 gives 2 notches, sent as two press and release pairs of
					// MouseScrollUp; 0 sends nothing.
					const int32 Notches =
						Event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -Event.wheel.y : Event.wheel.y;
					const FKey& Key = Notches > 0 ? EKeys::MouseScrollUp : EKeys::MouseScrollDown;
					for (int32 Notch = 0; Notch < FMath::Abs(Notches); ++Notch)
					{
						SendKey(*Controller, Key, IE_Pressed);
						SendKey(*Controller, Key, IE_Released);
					}
				}
				break;
			case SDL_MOUSEMOTION:
				// Tested per event: after a focus loss earlier in the queue, later motion is
				// ignored at once.
				if (WantsMouse(Controller))
				{
					MouseX += Event.motion.xrel;
					MouseY += Event.motion.yrel;
				}
				break;
			default:
				break;
		}
	}
	// Motions of (3, -1) and (2, -2) become one MouseX of 5 and one MouseY of 3.
	if (Controller && (MouseX != 0 || MouseY != 0))
	{
		// The window's y grows downwards; the engine's mouse Y is positive away from the user.
		Controller->InputAxis(EKeys::MouseX, static_cast<float>(MouseX), 0.0f, 1, false);
		Controller->InputAxis(EKeys::MouseY, static_cast<float>(-MouseY), 0.0f, 1, false);
	}
	// Changing the capture drops SDL's queued motion, so it happens only once the queue is drained.
	UpdateMouseCapture(Controller);
}
