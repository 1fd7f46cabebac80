/*
 * Sizes the canvas, taking negative sizes as zero, and lets items record themselves into its draw
 * list.
 */
#include "Engine/Canvas.h"

#include "CanvasItem.h"

void UCanvas::Init(int32 InSizeX, int32 InSizeY)
{
	SizeX = FMath::Max(InSizeX, 0);
	SizeY = FMath::Max(InSizeY, 0);
	ClipX = static_cast<float>(SizeX);
	ClipY = static_cast<float>(SizeY);
	DrawList.Reset(SizeX, SizeY);
}

void UCanvas::DrawItem(FCanvasItem& Item)
{
	Item.Draw(DrawList);
}

void UCanvas::DrawItem(FCanvasItem& Item, const FVector2D& InPosition)
{
	// The caller's item keeps this position afterwards.
	Item.Position = InPosition;
	Item.Draw(DrawList);
}
