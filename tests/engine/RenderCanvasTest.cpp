/*
 * Draws small canvas frames on the shared render test window and compares single pixels with
 * expected sRGB codes. Each test fills an FCanvasDrawList with elements, passes it to
 * FRenderTestWindow::Get().Render and looks up positions in the returned bytes through PixelAt.
 * The helpers build the rectangles, the quadrant picture and the textured squares, and the sample
 * positions rest on their sizes. Two tests also change an atlas or texture after drawing it and
 * render again, to show that a raised revision reaches the screen.
 */
#include "Engine/Texture2D.h"
#include "RenderTestSupport.h"

namespace
{
	// The coordinates below are written for this size: four 40 pixel columns fill its width, and
	// TextureBlendModes spells out its 160 x 100 backdrop.
	constexpr FIntPoint CanvasSize(160, 100);

	FCanvasElement MakeRect(float X, float Y, float W, float H, const FLinearColor& Color)
	{
		FCanvasElement Element;
		Element.Kind = ECanvasElement::Rect;
		Element.X = X;
		Element.Y = Y;
		Element.Width = W;
		Element.Height = H;
		Element.Color = Color;
		return Element;
	}

	// An 8 x 8 picture in four 4 x 4 blocks: red, green / blue, white, rows from the top.
	FImageRGBA8 MakeQuadrantImage(uint8 Alpha = 255)
	{
		FImageRGBA8 Image;
		Image.Width = Image.Height = 8;
		for (int32 Y = 0; Y < 8; ++Y)
		{
			for (int32 X = 0; X < 8; ++X)
			{
				// Integer division picks the block: texel (5, 2) gives 0 * 2 + 1 = 1, green, and
				// texel (1, 6) gives 1 * 2 + 0 = 2, blue.
				const int32 Block = (Y / 4) * 2 + X / 4;
				const uint8 Colors[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
				Image.Pixels.Append({Colors[Block][0], Colors[Block][1], Colors[Block][2], Alpha});
			}
		}
		return Image;
	}

	// Starts from a white rectangle covering 20 to 60 on both axes, so the picture's blocks are 20
	// pixels wide with centres at 30 and 50. The texture tests sample there, away from edges where
	// filtering could mix colours.
	FCanvasElement MakeTextureElement(UTexture2D* Texture, ECanvasBlendMode::Type Blend, float Rotation = 0.0f)
	{
		FCanvasElement Element = MakeRect(20, 20, 40, 40, FLinearColor::White);
		Element.Kind = ECanvasElement::Texture;
		Element.Texture = Texture;
		Element.BlendMode = Blend;
		Element.Rotation = Rotation;
		return Element;
	}
} // namespace

// Canvas colours are linear and must come out as their sRGB codes.
TEST(RenderCanvas, OpaqueRectanglesShowTheirSRGBCodes)
{
	SKIP_WITHOUT_DISPLAY();
	struct FCase
	{
		FLinearColor Linear;
		FColor Code;
	};
	// Linear 0.6724432 encodes to 214 (0xD6), where plain scaling by 255 would give about 171. The
	// red value 0.002428216 lies on the curve's straight part near black: 12.92 * 0.002428216 *
	// 255 is 8.
	const FCase Cases[] = {
		{{0.6724432f, 0.1195384f, 0.02732089f}, FColor(0xD6, 0x61, 0x2E)},
		{{0.002428216f, 0.1746474f, 0.1441285f}, FColor(0x08, 0x74, 0x6A)},
		{{1.0f, 0.6307572f, 0.1620294f}, FColor(0xFF, 0xD0, 0x70)},
		{{0.008568126f, 0.03310477f, 0.03688945f}, FColor(0x17, 0x33, 0x36)},
	};
	FCanvasDrawList List;
	List.Reset(CanvasSize.X, CanvasSize.Y);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		List.Elements.Add(MakeRect(Index * 40.0f, 0.0f, 40.0f, 100.0f, Cases[Index].Linear));
	}
	const TArray<uint8> Pixels = FRenderTestWindow::Get().Render(nullptr, List, CanvasSize);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		ExpectPixelNear(PixelAt(Pixels, CanvasSize, Index * 40 + 20, 50), Cases[Index].Code, "rectangle centre");
		ExpectPixelNear(PixelAt(Pixels, CanvasSize, Index * 40, 0), Cases[Index].Code, "rectangle's top left pixel");
	}
}

// Translucent shapes blend in linear light, in drawing order, and fractional rows leave no gaps.
TEST(RenderCanvas, TranslucentRectanglesBlendInLinearLight)
{
	SKIP_WITHOUT_DISPLAY();
	FCanvasDrawList List;
	List.Reset(CanvasSize.X, CanvasSize.Y);
	List.Elements.Add(MakeRect(0, 0, 80, 100, FLinearColor(1, 1, 1, 0.5f)));
	// Rows of 1.08 pixels one pixel apart, as filled discs are drawn.
	for (int32 Row = 0; Row < 20; ++Row)
	{
		// The last rectangle spans 59 to 60.08. Pixel row 60 has its centre at 60.5, outside it,
		// and must stay black, while rows 40 to 59 have their centres covered. The blue is opaque,
		// so the overlaps of 0.08 do not change it.
		List.Elements.Add(MakeRect(100.3f, 40.0f + Row, 30.4f, 1.08f, FLinearColor(0, 0, 1, 1)));
	}
	const TArray<uint8> Pixels = FRenderTestWindow::Get().Render(nullptr, List, CanvasSize);
	// Half of white over black is linear 0.5, code 188 (not 128).
	ExpectPixelNear(PixelAt(Pixels, CanvasSize, 40, 50), FColor(188, 188, 188), "half white over black");
	for (int32 Row = 40; Row < 60; ++Row)
	{
		ExpectPixelNear(PixelAt(Pixels, CanvasSize, 110, Row), FColor(0, 0, 255), "disc row");
	}
	ExpectPixelNear(PixelAt(Pixels, CanvasSize, 110, 60), FColor(0, 0, 0), "below the last row");
}

TEST(RenderCanvas, LinesHaveTheirThicknessAndAHairlineAtZero)
{
	SKIP_WITHOUT_DISPLAY();
	FCanvasDrawList List;
	List.Reset(CanvasSize.X, CanvasSize.Y);
	FCanvasElement Line;
	Line.Kind = ECanvasElement::Line;
	Line.Color = FLinearColor::White;
	Line.X = 10;
	Line.Y = 20;
	Line.X2 = 150;
	Line.Y2 = 20;
	// Centred on y = 20, a thickness of 4 covers 18 to 22, that is pixel rows 18 to 21.
	Line.Thickness = 4;
	List.Elements.Add(Line);
	// The list keeps its own copy of the first line, so the variable can be reused. 60.5 is the
	// centre of pixel row 60; at a whole number the hairline would lie on the border between two
	// rows.
	Line.Y = Line.Y2 = 60.5f;
	Line.Thickness = 0;
	List.Elements.Add(Line);
	const TArray<uint8> Pixels = FRenderTestWindow::Get().Render(nullptr, List, CanvasSize);
	int32 ThickRows = 0, ThinRows = 0;
	for (int32 Y = 0; Y < CanvasSize.Y; ++Y)
	{
		const bool bLit = PixelAt(Pixels, CanvasSize, 80, Y).R > 128;
		(Y < 40 ? ThickRows : ThinRows) += bLit ? 1 : 0;
	}
	EXPECT_EQ(ThickRows, 4);
	EXPECT_EQ(ThinRows, 1);
	EXPECT_LT(PixelAt(Pixels, CanvasSize, 5, 20).R, 10) << "nothing before the start";
}

// Glyphs take their shape from the atlas coverage and their colour from the text.
TEST(RenderCanvas, TextGlyphsAreTintedAtlasCoverage)
{
	SKIP_WITHOUT_DISPLAY();
	FFontAtlas Atlas;
	Atlas.Width = 16;
	Atlas.Height = 16;
	Atlas.Coverage.SetNum(16 * 16);
	// A 4 x 4 glyph at (2, 2) whose left half is ink.
	for (int32 Y = 2; Y < 6; ++Y)
	{
		Atlas.Coverage[Y * 16 + 2] = Atlas.Coverage[Y * 16 + 3] = 255;
	}
	Atlas.Revision = 1;
	FCanvasDrawList List;
	List.Reset(CanvasSize.X, CanvasSize.Y);
	// The list holds a pointer, so the atlas has to outlive both renders, and the second one sees
	// the later edits through the same list.
	List.Atlas = &Atlas;
	FCanvasElement Text;
	Text.Kind = ECanvasElement::Text;
	Text.Color = FLinearColor(0.6724432f, 0.1195384f, 0.02732089f);
	// Position and size on the canvas, then the glyph's corner in the atlas. Drawn one to one,
	// pixel (40, 31) shows atlas texel (2, 3), which is ink, and pixel (43, 31) shows texel (5,
	// 3), empty until the second render.
	Text.Glyphs.Add({40.0f, 30.0f, 4.0f, 4.0f, 2, 2});
	List.Elements.Add(Text);
	const TArray<uint8> Pixels = FRenderTestWindow::Get().Render(nullptr, List, CanvasSize);
	ExpectPixelNear(PixelAt(Pixels, CanvasSize, 40, 31), FColor(0xD6, 0x61, 0x2E), "inked texel");
	ExpectPixelNear(PixelAt(Pixels, CanvasSize, 43, 31), FColor(0, 0, 0), "empty texel");

	// New glyphs raise the revision; the renderer must upload them.
	for (int32 Y = 2; Y < 6; ++Y)
	{
		Atlas.Coverage[Y * 16 + 5] = 255;
	}
	++Atlas.Revision;
	const TArray<uint8> Updated = FRenderTestWindow::Get().Render(nullptr, List, CanvasSize);
	ExpectPixelNear(PixelAt(Updated, CanvasSize, 43, 31), FColor(0xD6, 0x61, 0x2E), "texel inked later");
}

// The whole picture is stretched onto the rectangle; rotation turns it about its pivot, clockwise on screen.
TEST(RenderCanvas, TexturedQuadsStretchRotateAndFollowTheirRevision)
{
	SKIP_WITHOUT_DISPLAY();
	UTexture2D* Texture = NewObject<UTexture2D>();
	ASSERT_TRUE(Texture);
	Texture->SetImage(MakeQuadrantImage());
	const FColor Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255), White(255, 255, 255);
	struct FCase
	{
		float Rotation;
		FColor TopLeft, TopRight, BottomLeft, BottomRight;
	};
	// Turned by 90 degrees about its centre (40, 40), the square keeps its outline and the colours
	// move one quadrant on: blue from bottom left to top left, red from top left to top right.
	const FCase Cases[] = {{0.0f, Red, Green, Blue, White}, {90.0f, Blue, Red, White, Green}};
	for (const FCase& Case : Cases)
	{
		FCanvasDrawList List;
		List.Reset(CanvasSize.X, CanvasSize.Y);
		List.Elements.Add(MakeTextureElement(Texture, ECanvasBlendMode::Opaque, Case.Rotation));
		const TArray<uint8> Pixels = FRenderTestWindow::Get().Render(nullptr, List, CanvasSize);
		ExpectPixelNear(PixelAt(Pixels, CanvasSize, 30, 30), Case.TopLeft, "top left");
		ExpectPixelNear(PixelAt(Pixels, CanvasSize, 50, 30), Case.TopRight, "top right");
		ExpectPixelNear(PixelAt(Pixels, CanvasSize, 30, 50), Case.BottomLeft, "bottom left");
		ExpectPixelNear(PixelAt(Pixels, CanvasSize, 50, 50), Case.BottomRight, "bottom right");
	}

	// New pixels raise the revision and replace the upload.
	FImageRGBA8 Grey;
	// The new image also differs in size, 2 x 2 after 8 x 8, so the replacement cannot keep the
	// old upload's dimensions.
	Grey.Width = Grey.Height = 2;
	Grey.Pixels = {128, 128, 128, 255, 128, 128, 128, 255, 128, 128, 128, 255, 128, 128, 128, 255};
	Texture->SetImage(Grey);
	FCanvasDrawList List;
	List.Reset(CanvasSize.X, CanvasSize.Y);
	List.Elements.Add(MakeTextureElement(Texture, ECanvasBlendMode::Opaque));
	const TArray<uint8> Pixels = FRenderTestWindow::Get().Render(nullptr, List, CanvasSize);
	ExpectPixelNear(PixelAt(Pixels, CanvasSize, 30, 30), FColor(128, 128, 128), "after the new image");
}

TEST(RenderCanvas, TextureBlendModes)
{
	SKIP_WITHOUT_DISPLAY();
	UTexture2D* Texture = NewObject<UTexture2D>();
	// Texels a quarter opaque: code 64 alpha.
	Texture->SetImage(MakeQuadrantImage(64));
	// Alpha 64 / 255 is 0.251. Translucent gives 0.5 * 0.749 + 1 * 0.251 = 0.6255 linear, code
	// 207; additive gives 0.5 + 0.251 = 0.751, code 225. Masked finds 0.251 below one half and
	// leaves the backdrop's 188.
	struct FCase
	{
		ECanvasBlendMode::Type Blend;
		FColor TopLeft;
		const char* What;
	};
	// Underneath lies linear red 0.5 (code 188); the texel is red.
	const FCase Cases[] = {
		{ECanvasBlendMode::Opaque, FColor(255, 0, 0), "opaque ignores alpha"},
		{ECanvasBlendMode::Masked, FColor(188, 0, 0), "masked drops texels below half alpha"},
		{ECanvasBlendMode::Translucent, FColor(207, 0, 0), "translucent mixes by alpha"},
		{ECanvasBlendMode::Additive, FColor(225, 0, 0), "additive adds alpha-weighted light"},
	};
	for (const FCase& Case : Cases)
	{
		FCanvasDrawList List;
		List.Reset(CanvasSize.X, CanvasSize.Y);
		List.Elements.Add(MakeRect(0, 0, 160, 100, FLinearColor(0.5f, 0, 0)));
		List.Elements.Add(MakeTextureElement(Texture, Case.Blend));
		const TArray<uint8> Pixels = FRenderTestWindow::Get().Render(nullptr, List, CanvasSize);
		ExpectPixelNear(PixelAt(Pixels, CanvasSize, 30, 30), Case.TopLeft, Case.What);
	}
}

// Pictures, shapes and text are drawn in runs of their own; whatever the runs, a later element paints over an
// earlier one.
TEST(RenderCanvas, LaterElementsPaintOverEarlierOnesOfAnyKind)
{
	SKIP_WITHOUT_DISPLAY();
	UTexture2D* Texture = NewObject<UTexture2D>();
	Texture->SetImage(MakeQuadrantImage());
	FFontAtlas Atlas;
	Atlas.Width = Atlas.Height = 16;
	Atlas.Coverage.SetNum(16 * 16);
	// A 4 x 4 glyph at (2, 2), all ink.
	for (int32 Y = 2; Y < 6; ++Y)
	{
		for (int32 X = 2; X < 6; ++X)
		{
			Atlas.Coverage[Y * 16 + X] = 255;
		}
	}
	Atlas.Revision = 1;
	FCanvasDrawList List;
	List.Reset(CanvasSize.X, CanvasSize.Y);
	List.Atlas = &Atlas;
	// Extents on both axes: picture 20 to 60, green rectangle 30 to 40, glyph 32 to 36, white
	// rectangle 34 to 38, second picture 37 to 45. Grouping the elements by kind would break this
	// order.
	List.Elements.Add(MakeTextureElement(Texture, ECanvasBlendMode::Opaque));
	List.Elements.Add(MakeRect(30, 30, 10, 10, FLinearColor(0, 1, 0)));
	FCanvasElement Text;
	Text.Kind = ECanvasElement::Text;
	Text.Color = FLinearColor(0, 0, 1);
	Text.Glyphs.Add({32.0f, 32.0f, 4.0f, 4.0f, 2, 2});
	List.Elements.Add(Text);
	List.Elements.Add(MakeRect(34, 34, 4, 4, FLinearColor::White));
	FCanvasElement Again = MakeTextureElement(Texture, ECanvasBlendMode::Opaque);
	Again.X = Again.Y = 37;
	Again.Width = Again.Height = 8;
	List.Elements.Add(Again);
	const TArray<uint8> Pixels = FRenderTestWindow::Get().Render(nullptr, List, CanvasSize);
	ExpectPixelNear(PixelAt(Pixels, CanvasSize, 25, 25), FColor(255, 0, 0), "the picture");
	ExpectPixelNear(PixelAt(Pixels, CanvasSize, 31, 31), FColor(0, 255, 0), "a rectangle over the picture");
	ExpectPixelNear(PixelAt(Pixels, CanvasSize, 32, 33), FColor(0, 0, 255), "text over the rectangle");
	ExpectPixelNear(PixelAt(Pixels, CanvasSize, 35, 35), FColor(255, 255, 255), "a rectangle over the text");
	// Pixel 38 is just past the white rectangle but still inside the green one, so red here comes
	// from the second picture's top left block, 37 to 41.
	ExpectPixelNear(PixelAt(Pixels, CanvasSize, 38, 38), FColor(255, 0, 0), "the picture again, over them all");
}

// A picture drawn smaller than its texels shows their average in linear light (a black and white checker reads
// as sRGB 188, not 128), including an odd-sized one; drawn at its own size afterwards it is sharp again.
TEST(RenderCanvas, PicturesDrawnSmallShowTheAverageOfTheirTexels)
{
	SKIP_WITHOUT_DISPLAY();
	for (const int32 Size : {64, 63})
	{
		FImageRGBA8 Checker;
		Checker.Width = Checker.Height = Size;
		for (int32 Y = 0; Y < Size; ++Y)
		{
			for (int32 X = 0; X < Size; ++X)
			{
				// Texel (10, 10) has an even sum and is black, while (11, 10) is white; the full
				// size checks below rely on this.
				const uint8 Value = (X + Y) % 2 ? 255 : 0;
				Checker.Pixels.Append({Value, Value, Value, 255});
			}
		}
		UTexture2D* Texture = NewObject<UTexture2D>();
		Texture->SetImage(Checker);
		FCanvasDrawList List;
		List.Reset(CanvasSize.X, CanvasSize.Y);
		FCanvasElement Small = MakeTextureElement(Texture, ECanvasBlendMode::Opaque);
		Small.Width = Small.Height = 16;
		List.Elements.Add(Small);
		TArray<uint8> Pixels = FRenderTestWindow::Get().Render(nullptr, List, CanvasSize);
		// A 63 x 63 checker has 1985 black and 1984 white texels, still close to linear 0.5. The
		// tolerance of 4 leaves room for uneven averaging, since 63 does not divide by 16.
		EXPECT_NEAR(PixelAt(Pixels, CanvasSize, 28, 28).R, 188, 4) << Size << " texels drawn on 16 pixels";

		List.Reset(CanvasSize.X, CanvasSize.Y);
		FCanvasElement Full = MakeTextureElement(Texture, ECanvasBlendMode::Opaque);
		// At the origin and at its own size, canvas pixel (x, y) falls on texel (x, y), which the
		// exact comparisons need.
		Full.X = Full.Y = 0;
		Full.Width = Full.Height = static_cast<float>(Size);
		List.Elements.Add(Full);
		Pixels = FRenderTestWindow::Get().Render(nullptr, List, CanvasSize);
		EXPECT_EQ(PixelAt(Pixels, CanvasSize, 10, 10).R, 0) << Size << " texels at their own size";
		EXPECT_EQ(PixelAt(Pixels, CanvasSize, 11, 10).R, 255) << Size << " texels at their own size";
	}
}
