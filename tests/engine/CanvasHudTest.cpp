/*
 * Checks that draw calls made through a HUD or a canvas end up as the expected elements in a draw
 * list. The tests that need a HUD build an FHudFixture, draw, and read the recorded elements back
 * through Elements(); the font test draws one item straight into a list of its own. The checks
 * compare recorded fields, not pixels, so order, position, colour and blend mode can be tested
 * exactly.
 */
#include "CanvasItem.h"
#include "Engine/Canvas.h"
#include "Engine/Engine.h"
#include "Engine/Font.h"
#include "Engine/Texture2D.h"
#include "GameFramework/HUD.h"
#include "Styling/CoreStyle.h"
#include "WorldTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	const FLinearColor MapShadeColor(0.001821162f, 0.01370208f, 0.02121901f, 0.62f);
	const FLinearColor MarkerColor(0.6724432f, 0.1195384f, 0.02732089f, 1.0f);

	// A HUD spawned in its own test world and joined to a canvas by hand. HUD and Canvas are plain
	// pointers that the fixture never deletes.
	struct FHudFixture
	{
		FTestWorld World;
		AHUD* HUD = nullptr;
		UCanvas* Canvas = nullptr;

		// The default size puts the middle of the canvas at (720, 405), the point the label test
		// centres on.
		FHudFixture(int32 SizeX = 1440, int32 SizeY = 810)
		{
			HUD = World->SpawnActor<AHUD>();
			Canvas = NewObject<UCanvas>();
			Canvas->Init(SizeX, SizeY);
			HUD->Canvas = Canvas;
		}
		// Reads through the fixture's own Canvas, not HUD->Canvas, so it still works after a test
		// clears the HUD's pointer.
		const TArray<FCanvasElement>& Elements() const { return Canvas->GetDrawList().Elements; }
	};
} // namespace

TEST(CanvasHud, CanvasTakesTheViewportSizeAndStartsEmptyEachFrame)
{
	FHudFixture Fixture(1920, 1080);
	EXPECT_EQ(Fixture.Canvas->SizeX, 1920);
	EXPECT_EQ(Fixture.Canvas->SizeY, 1080);
	Fixture.HUD->DrawRect(MapShadeColor, 0, 0, 1920, 1080);
	ASSERT_EQ(Fixture.Elements().Num(), 1);

	// A second Init stands for the next frame: it must drop the rectangle recorded above as well
	// as take the new size.
	Fixture.Canvas->Init(720, 405);
	EXPECT_TRUE(Fixture.Elements().IsEmpty());
	EXPECT_EQ(Fixture.Canvas->GetDrawList().SizeX, 720);
	EXPECT_EQ(Fixture.Canvas->GetDrawList().SizeY, 405);
}

// What the guide map draws: a shade, a picture square, a thick line and a label, recorded in order with the
// arguments it gave.
TEST(CanvasHud, RecordsDrawCallsInOrder)
{
	FHudFixture Fixture;
	UTexture2D* Picture = NewObject<UTexture2D>();
	// Two pixels in one row, four bytes each: opaque red, then opaque blue.
	Picture->SetImage(FImageRGBA8{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}});

	Fixture.HUD->DrawRect(MapShadeColor, 0, 0, 1440, 810);
	// The square is centred vertically: 69 + 672 + 69 = 810.
	Fixture.HUD->DrawTexture(Picture, 200, 69, 672, 672, 0, 0, 1, 1, FLinearColor::White, BLEND_Opaque, 1.0f, false,
							 0.0f, FVector2D(0, 0));
	Fixture.HUD->DrawLine(590.5f, 400.25f, 609.5f, 400.25f, MarkerColor, 4.0f);
	FCanvasTextItem Label(FVector2D(720, 405), FText::FromString(TEXT("东门")),
						  FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), 11), MarkerColor);
	// A competing font on purpose: the medium font's typeface is Regular, so finding Bold at size
	// 11 below shows that the style given to the constructor wins.
	Label.Font = UEngine::GetMediumFont();
	Label.bCentreX = true;
	Label.bCentreY = true;
	Fixture.Canvas->DrawItem(Label);

	const TArray<FCanvasElement>& Elements = Fixture.Elements();
	ASSERT_EQ(Elements.Num(), 4);
	EXPECT_EQ(Elements[0].Kind, ECanvasElement::Rect);
	EXPECT_EQ(Elements[0].Color, MapShadeColor);
	EXPECT_EQ(Elements[0].BlendMode, ECanvasBlendMode::Translucent);

	const FCanvasElement& Texture = Elements[1];
	EXPECT_EQ(Texture.Kind, ECanvasElement::Texture);
	EXPECT_EQ(Texture.Texture, Picture);
	EXPECT_EQ(Texture.BlendMode, ECanvasBlendMode::Opaque);
	EXPECT_EQ(Texture.Color, FLinearColor::White);
	EXPECT_FLOAT_EQ(Texture.X, 200.0f);
	EXPECT_FLOAT_EQ(Texture.Y, 69.0f);
	EXPECT_FLOAT_EQ(Texture.Width, 672.0f);
	EXPECT_FLOAT_EQ(Texture.Height, 672.0f);
	EXPECT_FLOAT_EQ(Texture.U, 0.0f);
	EXPECT_FLOAT_EQ(Texture.UL, 1.0f);
	EXPECT_FLOAT_EQ(Texture.VL, 1.0f);
	EXPECT_FLOAT_EQ(Texture.Rotation, 0.0f);

	EXPECT_EQ(Elements[2].Kind, ECanvasElement::Line);
	EXPECT_FLOAT_EQ(Elements[2].Thickness, 4.0f);
	// X2 is the line's end point, not its length, which is 19.
	EXPECT_FLOAT_EQ(Elements[2].X2, 609.5f);

	// The slate font decides; the font object is carried along.
	EXPECT_EQ(Elements[3].Kind, ECanvasElement::Text);
	EXPECT_EQ(Elements[3].Typeface, FName(TEXT("Bold")));
	EXPECT_EQ(Elements[3].FontSize, 11);
	// Centring shifts the recorded corner by half the text's size, so the check adds that half
	// back and holds for whatever width the text measures. A width of 22 would give X = 709.
	EXPECT_NEAR(Elements[3].X + Elements[3].Width / 2, 720.0f, 1e-3f);
	EXPECT_NEAR(Elements[3].Y + Elements[3].Height / 2, 405.0f, 1e-3f);
}

// The HUD records its rectangles without making a tile item; what it records is what the item would.
TEST(CanvasHud, RectanglesRecordWhatATileItemRecords)
{
	FHudFixture Fixture;
	Fixture.HUD->DrawRect(MarkerColor, 97.17157f, 203.0f, 5.656854f, 1.08f);
	FCanvasTileItem Tile(FVector2D(97.17157f, 203.0f), FVector2D(5.656854f, 1.08f), MarkerColor);
	Fixture.Canvas->DrawItem(Tile);

	const TArray<FCanvasElement>& Elements = Fixture.Elements();
	ASSERT_EQ(Elements.Num(), 2);
	const FCanvasElement& Drawn = Elements[0];
	const FCanvasElement& Item = Elements[1];
	EXPECT_EQ(Drawn.Kind, Item.Kind);
	EXPECT_EQ(Drawn.Color, Item.Color);
	EXPECT_EQ(Drawn.BlendMode, Item.BlendMode);
	// Both arrays must list the same fields in the same order, and the loop's bound must match
	// their length. Exact comparison works because both paths start from the same float values.
	const float FromHud[] = {Drawn.X,		  Drawn.Y, Drawn.Width, Drawn.Height, Drawn.X2, Drawn.Y2,
							 Drawn.Thickness, Drawn.U, Drawn.V,		Drawn.UL,	  Drawn.VL, Drawn.Rotation};
	const float FromItem[] = {Item.X,		  Item.Y, Item.Width, Item.Height, Item.X2, Item.Y2,
							  Item.Thickness, Item.U, Item.V,	  Item.UL,	   Item.VL, Item.Rotation};
	for (int32 Index = 0; Index < 12; ++Index)
	{
		EXPECT_EQ(FromHud[Index], FromItem[Index]) << "field " << Index;
	}
	EXPECT_EQ(Drawn.Pivot, Item.Pivot);
	EXPECT_EQ(Drawn.Texture, nullptr);
}

TEST(CanvasHud, TexturePartsScaleAndRotation)
{
	FHudFixture Fixture;
	UTexture2D* Picture = NewObject<UTexture2D>();
	// With position scaling on, a scale of 2 turns (10, 20) into (20, 40) and 30 x 40 into 60 x
	// 80; the texture coordinates stay as given.
	Fixture.HUD->DrawTexture(Picture, 10, 20, 30, 40, 0.25f, 0.5f, 0.5f, 0.25f, MarkerColor, BLEND_Translucent, 2.0f,
							 true, 90.0f, FVector2D(0.5, 0.5));
	// With position scaling off, only the size doubles: X stays 10 while the width still becomes
	// 60.
	Fixture.HUD->DrawTexture(Picture, 10, 20, 30, 40, 0, 0, 1, 1, FLinearColor::White, BLEND_Additive, 2.0f, false);

	const TArray<FCanvasElement>& Elements = Fixture.Elements();
	ASSERT_EQ(Elements.Num(), 2);
	const FCanvasElement& Scaled = Elements[0];
	EXPECT_FLOAT_EQ(Scaled.X, 20.0f);
	EXPECT_FLOAT_EQ(Scaled.Y, 40.0f);
	EXPECT_FLOAT_EQ(Scaled.Width, 60.0f);
	EXPECT_FLOAT_EQ(Scaled.Height, 80.0f);
	EXPECT_FLOAT_EQ(Scaled.U, 0.25f);
	EXPECT_FLOAT_EQ(Scaled.V, 0.5f);
	EXPECT_FLOAT_EQ(Scaled.UL, 0.5f);
	EXPECT_FLOAT_EQ(Scaled.VL, 0.25f);
	EXPECT_FLOAT_EQ(Scaled.Rotation, 90.0f);
	EXPECT_EQ(Scaled.Pivot, FVector2D(0.5, 0.5));
	EXPECT_EQ(Scaled.Color, MarkerColor);
	EXPECT_FLOAT_EQ(Elements[1].X, 10.0f) << "position not scaled";
	EXPECT_FLOAT_EQ(Elements[1].Width, 60.0f);
	EXPECT_EQ(Elements[1].BlendMode, ECanvasBlendMode::Additive);
}

TEST(CanvasHud, NothingIsDrawnWithoutACanvasOrATexture)
{
	FHudFixture Fixture;
	Fixture.HUD->DrawTexture(nullptr, 0, 0, 10, 10, 0, 0, 1, 1);
	UTexture2D* Destroyed = NewObject<UTexture2D>();
	// The pointer is still non-null here, so a plain null check would not be enough to skip this
	// texture.
	Destroyed->MarkAsGarbage();
	Fixture.HUD->DrawTexture(Destroyed, 0, 0, 10, 10, 0, 0, 1, 1);
	EXPECT_TRUE(Fixture.Elements().IsEmpty());

	Fixture.HUD->Canvas = nullptr;
	Fixture.HUD->DrawRect(MarkerColor, 0, 0, 1, 1);
	Fixture.HUD->DrawLine(0, 0, 1, 1, MarkerColor, 2.0f);
	// The texture is valid, so only the missing canvas can stop this call.
	Fixture.HUD->DrawTexture(NewObject<UTexture2D>(), 0, 0, 10, 10, 0, 0, 1, 1);
	EXPECT_TRUE(Fixture.Elements().IsEmpty());
}

TEST(CanvasHud, MediumFontIsTheRegularInterfaceFont)
{
	UFont* Font = UEngine::GetMediumFont();
	ASSERT_NE(Font, nullptr);
	// Repeated calls must return the same font object.
	EXPECT_EQ(Font, UEngine::GetMediumFont());
	FCanvasDrawList DrawList;
	// Built from a font object instead of a slate style, so typeface and size must come from that
	// font.
	FCanvasTextItem Item(FVector2D(0, 0), FText::FromString(TEXT("操作")), Font, FLinearColor::White);
	Item.Draw(DrawList);
	EXPECT_EQ(DrawList.Elements[0].Typeface, FName(TEXT("Regular")));
	EXPECT_EQ(DrawList.Elements[0].FontSize, Font->LegacyFontSize);
}
