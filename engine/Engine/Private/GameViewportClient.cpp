/*
 * Owns the game viewport and forwards key and axis input to the world's first player controller.
 * Without a world or a controller the input is reported as not handled.
 */
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "InputKeyEventArgs.h"

IMPLEMENT_CLASS(UGameViewportClient, TEXT("/Script/Engine"), TEXT("GameViewportClient"), CLASS_Transient) {}

UGameViewportClient::UGameViewportClient(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer), OwnedViewport(std::make_unique<FViewport>(this))
{
	// A plain pointer to the viewport that OwnedViewport owns, so it is valid only as long as this
	// client lives.
	Viewport = OwnedViewport.get();
}

UGameViewportClient::~UGameViewportClient() = default;

bool UGameViewportClient::InputKey(const FInputKeyEventArgs& EventArgs)
{
	// Looked up on each call, so a replaced controller receives input at once.
	APlayerController* Controller = World != nullptr ? World->GetFirstPlayerController() : nullptr;
	return Controller != nullptr && Controller->InputKey(EventArgs);
}

bool UGameViewportClient::InputAxis(FViewport* InViewport, int32 ControllerId, FKey Key, float Delta, float DeltaTime,
									int32 NumSamples, bool bGamepad)
{
	APlayerController* Controller = World != nullptr ? World->GetFirstPlayerController() : nullptr;
	return Controller != nullptr && Controller->InputAxis(Key, Delta, DeltaTime, NumSamples, bGamepad);
}
