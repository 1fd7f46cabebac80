/*
 * Turns tile, line and text items into elements of a canvas draw list; nothing is rendered here.
 * Draw only records: a tile goes through the list's AddRect, while lines and text append an
 * element and fill it in directly. Positions are narrowed from double to float on the way, and
 * text is also laid out by the shared font cache, so its element carries finished glyph quads.
 */
#include "CanvasItem.h"

#include "Engine/Font.h"
#include "Fonts/FontCache.h"

namespace
{
	ECanvasBlendMode::Type ToCanvasBlendMode(ESimpleElementBlendMode BlendMode)
	{
		switch (BlendMode)
		{
			case SE_BLEND_Opaque:
				return ECanvasBlendMode::Opaque;
			case SE_BLEND_Masked:
				return ECanvasBlendMode::Masked;
			case SE_BLEND_Additive:
				return ECanvasBlendMode::Additive;
			// Modes without a case of their own are drawn translucent.
			default:
				return ECanvasBlendMode::Translucent;
		}
	}

	const FName RegularTypeface(TEXT("Regular"));
	constexpr float DefaultFontSize = 12.0f;
} // namespace

FCanvasTileItem::FCanvasTileItem(const FVector2D& InPosition, const FVector2D& InSize, const FLinearColor& InColor)
	: FCanvasItem(InPosition), Size(InSize)
{
	Color = InColor;
}

FCanvasTileItem::FCanvasTileItem(const FVector2D& InPosition, UTexture2D* InTexture, const FVector2D& InSize,
								 const FVector2D& InUV0, const FVector2D& InUV1, const FLinearColor& InColor)
	: FCanvasItem(InPosition), Size(InSize), Texture(InTexture), UV0(InUV0), UV1(InUV1)
{
	Color = InColor;
}

void FCanvasTileItem::Draw(FCanvasDrawList& DrawList) const
{
	// The reference points into the list, so it must be filled in before another element is added,
	// which may move the storage.
	FCanvasElement& Element =
		DrawList.AddRect(Color, static_cast<float>(Position.X), static_cast<float>(Position.Y),
						 static_cast<float>(Size.X), static_cast<float>(Size.Y), ToCanvasBlendMode(BlendMode));
	Element.Kind = Texture ? ECanvasElement::Texture : ECanvasElement::Rect;
	Element.Texture = Texture;
	Element.U = static_cast<float>(UV0.X);
	Element.V = static_cast<float>(UV0.Y);
	// The element holds a start and an extent, not two corners: UV0.X 0.25 with UV1.X 0.75 gives U
	// 0.25 and UL 0.5.
	Element.UL = static_cast<float>(UV1.X - UV0.X);
	Element.VL = static_cast<float>(UV1.Y - UV0.Y);
	Element.Rotation = Rotation;
	Element.Pivot = PivotPoint;
}

void FCanvasLineItem::Draw(FCanvasDrawList& DrawList) const
{
	FCanvasElement& Element = DrawList.Elements.Emplace_GetRef();
	Element.Kind = ECanvasElement::Line;
	Element.Color = Color;
	Element.X = static_cast<float>(Position.X);
	Element.Y = static_cast<float>(Position.Y);
	Element.X2 = static_cast<float>(EndPos.X);
	Element.Y2 = static_cast<float>(EndPos.Y);
	// A zero or negative thickness becomes 1.
	Element.Thickness = LineThickness > 0.0f ? LineThickness : 1.0f;
	Element.BlendMode = ToCanvasBlendMode(BlendMode);
}

FCanvasTextItem::FCanvasTextItem(const FVector2D& InPosition, const FText& InText, const UFont* InFont,
								 const FLinearColor& InColor)
	: FCanvasItem(InPosition), Text(InText), Font(InFont)
{
	Color = InColor;
}

FCanvasTextItem::FCanvasTextItem(const FVector2D& InPosition, const FText& InText, const FSlateFontInfo& InFontInfo,
								 const FLinearColor& InColor)
	: FCanvasItem(InPosition), Text(InText), SlateFontInfo(InFontInfo)
{
	Color = InColor;
}

void FCanvasTextItem::Draw(FCanvasDrawList& DrawList) const
{
	FName Typeface = RegularTypeface;
	float Size = DefaultFontSize;
	// Slate font info wins over a UFont; with neither, the text is Regular at 12.
	if (SlateFontInfo)
	{
		Typeface = SlateFontInfo->TypefaceFontName.IsNone() ? RegularTypeface : SlateFontInfo->TypefaceFontName;
		Size = SlateFontInfo->Size;
	}
	else if (Font)
	{
		Typeface = Font->LegacyFontName;
		Size = static_cast<float>(Font->LegacyFontSize);
	}

	FFontCache& Fonts = FFontCache::Get();
	FTextLayout Layout = Fonts.LayoutText(Text.ToString(), Typeface, Size);
	// Centring moves the start back by half the measured size: X 100 with a width of 40 starts at
	// 80.
	const float Left = static_cast<float>(Position.X) - (bCentreX ? Layout.Width * 0.5f : 0.0f);
	const float Top = static_cast<float>(Position.Y) - (bCentreY ? Layout.Height * 0.5f : 0.0f);

	FCanvasElement& Element = DrawList.Elements.Emplace_GetRef();
	Element.Kind = ECanvasElement::Text;
	Element.Color = Color;
	Element.X = Left;
	Element.Y = Top;
	Element.Width = Layout.Width;
	Element.Height = Layout.Height;
	Element.BlendMode = ToCanvasBlendMode(BlendMode);
	Element.Text = Text.ToString();
	Element.Typeface = Typeface;
	// Only this field is rounded; PixelSize comes from the unrounded size.
	Element.FontSize = FMath::RoundToInt(Size);
	Element.PixelSize = FFontCache::PointsToPixels(Size);
	// Glyphs land on whole pixels so that they are drawn texel for texel, crisp.
	Element.Glyphs = std::move(Layout.Glyphs);
	// Quads arrive relative to the text's corner. The sum is rounded, not its parts: Left 10.3
	// plus 2.4 lands on 13, where separate rounding would give 12.
	for (FCanvasGlyphQuad& Quad : Element.Glyphs)
	{
		Quad.X = FMath::FloorToFloat(Left + Quad.X + 0.5f);
		Quad.Y = FMath::FloorToFloat(Top + Quad.Y + 0.5f);
	}
	// The list keeps a pointer, so the cache's atlas must outlive its use.
	DrawList.Atlas = &Fonts.GetAtlas();
}
