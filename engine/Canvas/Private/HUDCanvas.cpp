/*
 * Passes the HUD's draw calls on to its canvas, and does nothing while there is no canvas.
 * Rectangles go straight to the canvas, while lines and textures are first built as items on the
 * stack.
 */
#include "CanvasItem.h"
#include "Engine/Canvas.h"
#include "Engine/Texture2D.h"
#include "GameFramework/HUD.h"

namespace
{
	ESimpleElementBlendMode ToSimpleElementBlend(EBlendMode BlendMode)
	{
		switch (BlendMode)
		{
			case BLEND_Opaque:
				return SE_BLEND_Opaque;
			case BLEND_Masked:
				return SE_BLEND_Masked;
			case BLEND_Additive:
				return SE_BLEND_Additive;
			// Any blend mode not listed is drawn as translucent.
			default:
				return SE_BLEND_Translucent;
		}
	}
} // namespace

void AHUD::DrawRect(FLinearColor RectColor, float ScreenX, float ScreenY, float ScreenW, float ScreenH)
{
	if (!Canvas)
	{
		return;
	}
	Canvas->DrawRect(RectColor, ScreenX, ScreenY, ScreenW, ScreenH);
}

void AHUD::DrawLine(float StartScreenX, float StartScreenY, float EndScreenX, float EndScreenY, FLinearColor LineColor,
					float LineThickness)
{
	if (!Canvas)
	{
		return;
	}
	FCanvasLineItem Line(FVector2D(StartScreenX, StartScreenY), FVector2D(EndScreenX, EndScreenY));
	Line.SetColor(LineColor);
	Line.LineThickness = LineThickness;
	Canvas->DrawItem(Line);
}

void AHUD::DrawTexture(UTexture* Texture, float ScreenX, float ScreenY, float ScreenW, float ScreenH, float TextureU,
					   float TextureV, float TextureUWidth, float TextureVHeight, FLinearColor TintColor,
					   EBlendMode BlendMode, float Scale, bool bScalePosition, float Rotation, FVector2D RotPivot)
{
	// Only two-dimensional textures are drawn; another kind casts to null and is skipped without a
	// message.
	UTexture2D* Texture2D = Cast<UTexture2D>(Texture);
	if (!Canvas || !IsValid(Texture2D))
	{
		return;
	}
	FCanvasTileItem Tile(FVector2D(ScreenX, ScreenY), Texture2D, FVector2D(ScreenW, ScreenH) * Scale,
						 FVector2D(TextureU, TextureV), FVector2D(TextureU + TextureUWidth, TextureV + TextureVHeight),
						 TintColor);
	// Scale always applies to the size but to the position only on request: at scale 2, (10, 20)
	// becomes (20, 40).
	if (bScalePosition)
	{
		Tile.Position = Tile.Position * Scale;
	}
	Tile.Rotation = Rotation;
	// The pivot is a fraction of the size, so it needs no scaling.
	Tile.PivotPoint = RotPivot;
	Tile.BlendMode = ToSimpleElementBlend(BlendMode);
	Canvas->DrawItem(Tile);
}
