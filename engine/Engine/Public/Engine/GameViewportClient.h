#pragma once

#include "CoreUObject.h"
#include "UnrealClient.h"
#include <memory>

class UWorld;
struct FInputKeyEventArgs;
struct FKey;

// The game's side of the viewport: it owns the viewport and passes key and axis events to the world's first
// player controller.
class UGameViewportClient : public UObject
{
	DECLARE_CLASS_BODY(UGameViewportClient, UObject)

public:
	explicit UGameViewportClient(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~UGameViewportClient() override;

	FViewport* Viewport = nullptr;
	UWorld* GetWorld() const override { return World; }
	void SetWorld(UWorld* InWorld) { World = InWorld; }

	// False when no player controller takes the event.
	virtual bool InputKey(const FInputKeyEventArgs& EventArgs);
	virtual bool InputAxis(FViewport* InViewport, int32 ControllerId, FKey Key, float Delta, float DeltaTime,
						   int32 NumSamples = 1, bool bGamepad = false);

private:
	std::unique_ptr<FViewport> OwnedViewport;
	UWorld* World = nullptr;
};
