/*
 * Forwards the player controller's input calls to its PlayerInput, which holds all the state.
 * Events change what the next latch will see, while polls read what ProcessPlayerInput latched
 * last.
 */
#include "GameFramework/PlayerController.h"
#include "InputKeyEventArgs.h"

bool APlayerController::IsInputKeyDown(FKey Key) const
{
	return PlayerInput.IsKeyDown(Key);
}

bool APlayerController::WasInputKeyJustPressed(FKey Key) const
{
	return PlayerInput.WasJustPressed(Key);
}

void APlayerController::GetInputMouseDelta(float& DeltaX, float& DeltaY) const
{
	// Both outputs are always written; an axis that has not moved gives 0.
	DeltaX = PlayerInput.GetAxisValue(EKeys::MouseX);
	DeltaY = PlayerInput.GetAxisValue(EKeys::MouseY);
}

// Real keys from the window and injected ones take the same way in.
bool APlayerController::InputKey(const FInputKeyEventArgs& Params)
{
	return PlayerInput.InputKey(Params.Key, Params.Event);
}

bool APlayerController::InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
	return PlayerInput.InputAxis(Key, Delta);
}

void APlayerController::ProcessPlayerInput(const float DeltaTime, const bool bGamePaused)
{
	PlayerInput.ProcessInput();
}

void APlayerController::SetInputMode(const FInputModeDataBase& InData)
{
	// Only the kind is kept, so InData need not outlive the call.
	PlayerInput.SetInputMode(InData.GetKind());
}
