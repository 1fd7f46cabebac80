#pragma once

#include "CanvasDrawList.h"
#include "Fonts/SlateFontInfo.h"

#include <optional>

class UFont;
class UTexture2D;

// How an item's colour meets what is already on the canvas.
enum ESimpleElementBlendMode : uint8
{
	SE_BLEND_Opaque,
	SE_BLEND_Masked,
	SE_BLEND_Translucent,
	SE_BLEND_Additive,
};

// Something drawn on the canvas in one call, at a position in canvas pixels (origin top left, y down). Items
// record themselves into the canvas's draw list; later items paint over earlier ones and nothing is clipped.
class FCanvasItem
{
public:
	explicit FCanvasItem(const FVector2D& InPosition) : Position(InPosition) {}
	virtual ~FCanvasItem() = default;

	virtual void Draw(FCanvasDrawList& DrawList) const = 0;
	void SetColor(const FLinearColor& InColor) { Color = InColor; }

	FVector2D Position;
	// Linear colour; alpha below 1 blends over what is drawn already.
	FLinearColor Color = FLinearColor::White;
	ESimpleElementBlendMode BlendMode = SE_BLEND_Translucent;
};

// A filled rectangle, or a texture stretched over one.
class FCanvasTileItem : public FCanvasItem
{
public:
	FCanvasTileItem(const FVector2D& InPosition, const FVector2D& InSize, const FLinearColor& InColor);
	FCanvasTileItem(const FVector2D& InPosition, UTexture2D* InTexture, const FVector2D& InSize, const FVector2D& InUV0,
					const FVector2D& InUV1, const FLinearColor& InColor);

	void Draw(FCanvasDrawList& DrawList) const override;

	FVector2D Size;
	UTexture2D* Texture = nullptr;
	// Texture coordinates of the top left and bottom right corners.
	FVector2D UV0 = FVector2D(0.0, 0.0);
	FVector2D UV1 = FVector2D(1.0, 1.0);
	// Clockwise on screen, in degrees, about PivotPoint (a fraction of the size).
	float Rotation = 0.0f;
	FVector2D PivotPoint = FVector2D(0.5, 0.5);
};

class FCanvasLineItem : public FCanvasItem
{
public:
	FCanvasLineItem(const FVector2D& InPosition, const FVector2D& InEndPos) : FCanvasItem(InPosition), EndPos(InEndPos)
	{
	}

	void Draw(FCanvasDrawList& DrawList) const override;

	FVector2D EndPos;
	// In pixels; 0 draws the thinnest line, one pixel wide.
	float LineThickness = 0.0f;
};

// One line of text in the interface font. The font is SlateFontInfo when set, else Font's typeface and size.
// With bCentreX the measured width is centred on Position.x, else the text starts there; with bCentreY the
// font's line height (not the ink) is centred on Position.y, else its top is there.
class FCanvasTextItem : public FCanvasItem
{
public:
	FCanvasTextItem(const FVector2D& InPosition, const FText& InText, const UFont* InFont, const FLinearColor& InColor);
	FCanvasTextItem(const FVector2D& InPosition, const FText& InText, const FSlateFontInfo& InFontInfo,
					const FLinearColor& InColor);

	void Draw(FCanvasDrawList& DrawList) const override;

	FText Text;
	const UFont* Font = nullptr;
	std::optional<FSlateFontInfo> SlateFontInfo;
	bool bCentreX = false;
	bool bCentreY = false;
};
