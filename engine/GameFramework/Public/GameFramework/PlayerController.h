#pragma once

#include "GameFramework/Controller.h"
#include "PlayerInputState.h"

class AHUD;
struct FInputKeyEventArgs;
struct FInputModeDataBase;

// The controller of a human player: keyboard and mouse state, the HUD and the view.
class APlayerController : public AController
{
	DECLARE_CLASS_BODY(APlayerController, AController)

public:
	explicit APlayerController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Local only when the engine made it for the player at this machine (the start-up does; tests may too).
	bool IsLocalController() const override { return bIsLocalPlayerController; }
	bool IsPlayerController() const override { return true; }
	void SetAsLocalPlayerController(bool bIsLocal) { bIsLocalPlayerController = bIsLocal; }

	// Input (the bodies live with the input code). Events arrive at any time; ProcessPlayerInput latches them
	// once a frame, so polls answer for the frame and an event of frame N is seen in frame N+1.
	bool IsInputKeyDown(FKey Key) const;
	bool WasInputKeyJustPressed(FKey Key) const;
	void GetInputMouseDelta(float& DeltaX, float& DeltaY) const;
	bool InputKey(const FInputKeyEventArgs& Params);
	bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);
	void ProcessPlayerInput(const float DeltaTime, const bool bGamePaused);
	void SetInputMode(const FInputModeDataBase& InData);
	FPlayerInputState PlayerInput;
	bool bShowMouseCursor = false;

	// The HUD made for this player.
	AHUD* GetHUD() const { return MyHUD; }
	void ClientSetHUD(TSubclassOf<AHUD> NewHUDClass);
	TObjectPtr<AHUD> MyHUD;

	// What the player sees through: the possessed pawn, else the controller itself.
	AActor* GetViewTarget() const;

	void Tick(float DeltaSeconds) override;

private:
	bool bIsLocalPlayerController = false;
};
