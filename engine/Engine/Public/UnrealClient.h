#pragma once

#include "CoreMinimal.h"

class UGameViewportClient;

// The surface the game is shown on: its size in pixels and the client that takes its input. Headless it has
// the configured size all the same.
class FViewport
{
public:
	explicit FViewport(UGameViewportClient* InClient) : ViewportClient(InClient) {}

	FIntPoint GetSizeXY() const { return SizeXY; }
	void SetSizeXY(FIntPoint InSizeXY) { SizeXY = InSizeXY; }
	UGameViewportClient* GetClient() const { return ViewportClient; }

private:
	UGameViewportClient* ViewportClient;
	FIntPoint SizeXY = FIntPoint(1440, 810);
};
