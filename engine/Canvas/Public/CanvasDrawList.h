#pragma once

#include "CoreMinimal.h"

class UTexture2D;

// One frame of HUD drawing in canvas pixels (origin top left, y down), in the order it was drawn. The HUD records
// into it headless and in the window alike; the renderer replays it over the scene.
namespace ECanvasElement
{
	enum Type : uint8
	{
		Rect,
		Line,
		Texture,
		Text,
	};
}

namespace ECanvasBlendMode
{
	enum Type : uint8
	{
		Opaque,
		Masked,
		Translucent,
		Additive,
	};
}

// A glyph laid out in pixels, with its place on the font atlas in texels; its atlas rectangle has the glyph's
// size. In a draw list the glyph's X and Y are canvas pixels, on whole pixels.
struct FCanvasGlyphQuad
{
	float X = 0.0f;
	float Y = 0.0f;
	float Width = 0.0f;
	float Height = 0.0f;
	int32 AtlasX = 0;
	int32 AtlasY = 0;
};

struct FCanvasElement
{
	ECanvasElement::Type Kind = ECanvasElement::Rect;
	FLinearColor Color = FLinearColor::White;
	// Rect and Texture: the pixel rectangle. Line: start (X, Y) and end (X2, Y2). Text: the top left of the
	// text's line box after centring, and the measured size of the whole text (advance width, the font's line
	// height) in Width and Height.
	float X = 0.0f;
	float Y = 0.0f;
	float Width = 0.0f;
	float Height = 0.0f;
	float X2 = 0.0f;
	float Y2 = 0.0f;
	float Thickness = 1.0f;
	// Texture: the texture, its coordinates (0..1), blend mode and rotation in degrees about Pivot (0..1 of the
	// rectangle).
	UTexture2D* Texture = nullptr;
	float U = 0.0f;
	float V = 0.0f;
	float UL = 1.0f;
	float VL = 1.0f;
	ECanvasBlendMode::Type BlendMode = ECanvasBlendMode::Translucent;
	float Rotation = 0.0f;
	FVector2D Pivot = FVector2D(0.5, 0.5);
	// Text: the string, its typeface and pixel size, and its glyphs on the atlas.
	FString Text;
	FName Typeface;
	int32 FontSize = 0;
	float PixelSize = 0.0f;
	TArray<FCanvasGlyphQuad> Glyphs;
};

// Single-channel coverage atlas that glyphs are rasterised into on first use. Revision grows whenever texels
// change, so the renderer re-uploads only then.
struct FFontAtlas
{
	int32 Width = 0;
	int32 Height = 0;
	TArray<uint8> Coverage;
	uint32 Revision = 0;
};

struct FCanvasDrawList
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	TArray<FCanvasElement> Elements;
	const FFontAtlas* Atlas = nullptr;

	void Reset(int32 InSizeX, int32 InSizeY)
	{
		SizeX = InSizeX;
		SizeY = InSizeY;
		Elements.Reset();
	}

	// A filled rectangle; a texture, its coordinates and a rotation are the caller's to add.
	FCanvasElement& AddRect(const FLinearColor& Color, float X, float Y, float Width, float Height,
							ECanvasBlendMode::Type BlendMode)
	{
		FCanvasElement& Element = Elements.Emplace_GetRef();
		Element.Kind = ECanvasElement::Rect;
		Element.Color = Color;
		Element.X = X;
		Element.Y = Y;
		Element.Width = Width;
		Element.Height = Height;
		Element.BlendMode = BlendMode;
		return Element;
	}
};
