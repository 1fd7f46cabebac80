#pragma once

#include "CanvasDrawList.h"
#include "UObject/Object.h"

class FCanvasItem;

// The HUD's drawing surface for one frame, SizeX x SizeY pixels with no scaling of its own. It records every
// item into a draw list, headless and in the window alike; the renderer replays the list over the scene.
class UCanvas : public UObject
{
	DECLARE_CLASS_BODY(UCanvas, UObject)

public:
	UCanvas() = default;

	// Starts a frame: empties the draw list and takes the viewport's size.
	void Init(int32 InSizeX, int32 InSizeY);

	void DrawItem(FCanvasItem& Item);
	void DrawItem(FCanvasItem& Item, const FVector2D& InPosition);
	// A translucent filled rectangle, recorded as a tile item without a texture would record it, without making
	// one: the HUD draws hundreds of them a frame.
	void DrawRect(const FLinearColor& Color, float X, float Y, float Width, float Height)
	{
		DrawList.AddRect(Color, X, Y, Width, Height, ECanvasBlendMode::Translucent);
	}

	const FCanvasDrawList& GetDrawList() const { return DrawList; }

	int32 SizeX = 0;
	int32 SizeY = 0;
	float ClipX = 0.0f;
	float ClipY = 0.0f;

private:
	FCanvasDrawList DrawList;
};
