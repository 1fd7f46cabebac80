/*
 * Draws text, tile and line items into a canvas draw list and checks the recorded elements against
 * geometry worked out by hand or measured. Text cases go through one helper, which draws a single
 * item into a fresh list and hands back its element. The expected text positions come from laying
 * out the same string through the shared font cache. Tiles and lines are drawn straight into one
 * list and read back by index, in the order they were drawn.
 */
#include "CanvasItem.h"
#include "Fonts/FontCache.h"
#include "Styling/CoreStyle.h"

#include <gtest/gtest.h>

namespace
{
	const FLinearColor InkColor(0.008568126f, 0.03310477f, 0.03688945f, 1.0f);

	FCanvasElement DrawText(const TCHAR* Text, FVector2D Position, const TCHAR* Typeface, float Size, bool bCentreX,
							bool bCentreY)
	{
		FCanvasTextItem Item(Position, FText::FromString(Text), FCoreStyle::GetDefaultFontStyle(Typeface, Size),
							 InkColor);
		Item.bCentreX = bCentreX;
		Item.bCentreY = bCentreY;
		FCanvasDrawList DrawList;
		Item.Draw(DrawList);
		// EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions that
		// return void.
		EXPECT_EQ(DrawList.Elements.Num(), 1);
		EXPECT_EQ(DrawList.Atlas, &FFontCache::Get().GetAtlas());
		// Returned by value, since the list that holds the element ends with this call.
		return DrawList.Elements[0];
	}
} // namespace

TEST(CanvasItem, TextCentresItsWidthAndTheFontsLineHeight)
{
	const FVector2D At(600.5, 300.25);
	// String, typeface and size must match the DrawText call in the loop, as every expected value
	// derives from this layout.
	const FTextLayout Measured = FFontCache::Get().LayoutText(TEXT("骑上电动踏板"), TEXT("Bold"), 13.0f);

	struct FCase
	{
		bool bCentreX;
		bool bCentreY;
		// Expected top left corner of the text box. With a measured width of 80, centring on x
		// would give 600.5 - 40 = 560.5.
		float ExpectedX;
		float ExpectedY;
	};
	const FCase Cases[] = {
		{false, false, 600.5f, 300.25f},
		{true, false, 600.5f - Measured.Width / 2, 300.25f},
		{false, true, 600.5f, 300.25f - Measured.Height / 2},
		{true, true, 600.5f - Measured.Width / 2, 300.25f - Measured.Height / 2},
	};
	for (const FCase& Case : Cases)
	{
		const FCanvasElement Text =
			DrawText(TEXT("骑上电动踏板"), At, TEXT("Bold"), 13.0f, Case.bCentreX, Case.bCentreY);
		EXPECT_EQ(Text.Kind, ECanvasElement::Text);
		EXPECT_FLOAT_EQ(Text.X, Case.ExpectedX) << Case.bCentreX << Case.bCentreY;
		EXPECT_FLOAT_EQ(Text.Y, Case.ExpectedY) << Case.bCentreX << Case.bCentreY;
		EXPECT_FLOAT_EQ(Text.Width, Measured.Width);
		EXPECT_FLOAT_EQ(Text.Height, Measured.Height);
		// One glyph for each of the six characters.
		ASSERT_EQ(Text.Glyphs.Num(), 6);
		for (const FCanvasGlyphQuad& Glyph : Text.Glyphs)
		{
			// The box keeps its fractional position while the glyphs inside it are snapped, so the
			// bounds below allow one pixel of slack on each side.
			EXPECT_EQ(Glyph.X, std::floor(Glyph.X)) << "glyphs sit on whole pixels";
			EXPECT_GE(Glyph.X, Text.X - 1.0f);
			EXPECT_LE(Glyph.X + Glyph.Width, Text.X + Text.Width + 1.0f);
			EXPECT_GE(Glyph.Y, Text.Y - 1.0f);
			EXPECT_LE(Glyph.Y + Glyph.Height, Text.Y + Text.Height + 1.0f);
		}
	}

	// Centred on y, a short Latin text and a Chinese one share their line box: the ink does not move it.
	const FCanvasElement Latin = DrawText(TEXT("km/h"), At, TEXT("Regular"), 13.0f, false, true);
	const FCanvasElement Chinese = DrawText(TEXT("加速"), At, TEXT("Regular"), 13.0f, false, true);
	EXPECT_FLOAT_EQ(Latin.Y, Chinese.Y);
	EXPECT_FLOAT_EQ(Latin.Height, Chinese.Height);
}

TEST(CanvasItem, TextRecordsItsFont)
{
	const FCanvasElement Text = DrawText(TEXT("N"), FVector2D(10, 10), TEXT("Bold"), 12.0f, true, true);
	EXPECT_EQ(Text.Text, FString(TEXT("N")));
	EXPECT_EQ(Text.Typeface, FName(TEXT("Bold")));
	EXPECT_EQ(Text.FontSize, 12);
	// Size 12 becomes 16 pixels, the 4/3 ratio of points to pixels at 96 dots per inch.
	EXPECT_FLOAT_EQ(Text.PixelSize, 16.0f);
	EXPECT_EQ(Text.Color, InkColor);

	// Without a typeface the text is set in Regular.
	EXPECT_EQ(DrawText(TEXT("N"), FVector2D(10, 10), TEXT(""), 12.0f, false, false).Typeface, FName(TEXT("Regular")));
}

TEST(CanvasItem, RectanglesAndLinesKeepFractionalGeometry)
{
	FCanvasDrawList DrawList;
	// One row of a filled disc: fractional x, width and a height just over a pixel.
	FCanvasTileItem Row(FVector2D(97.1715728752538, 203.0), FVector2D(5.656854249492381, 1.08), InkColor);
	Row.Draw(DrawList);
	FCanvasLineItem Line(FVector2D(1.5, 2.5), FVector2D(30.25, 40.75));
	Line.LineThickness = 2.5f;
	Line.SetColor(InkColor);
	Line.Draw(DrawList);
	FCanvasLineItem Hairline(FVector2D(0, 0), FVector2D(10, 0));
	Hairline.Draw(DrawList);

	// Stops the test here on a wrong count, because the checks below index elements 0 to 2.
	ASSERT_EQ(DrawList.Elements.Num(), 3);
	const FCanvasElement& Rect = DrawList.Elements[0];
	EXPECT_EQ(Rect.Kind, ECanvasElement::Rect);
	EXPECT_FLOAT_EQ(Rect.X, 97.1715728752538f);
	EXPECT_FLOAT_EQ(Rect.Width, 5.656854249492381f);
	EXPECT_FLOAT_EQ(Rect.Height, 1.08f);
	EXPECT_EQ(Rect.BlendMode, ECanvasBlendMode::Translucent);
	EXPECT_EQ(Rect.Color, InkColor);

	const FCanvasElement& Thick = DrawList.Elements[1];
	EXPECT_EQ(Thick.Kind, ECanvasElement::Line);
	// X2 and Y2 hold the end point itself, not an offset from the start.
	EXPECT_FLOAT_EQ(Thick.X2, 30.25f);
	EXPECT_FLOAT_EQ(Thick.Y2, 40.75f);
	EXPECT_FLOAT_EQ(Thick.Thickness, 2.5f);
	EXPECT_FLOAT_EQ(DrawList.Elements[2].Thickness, 1.0f) << "thickness 0 is the thinnest line, one pixel";
}
