/*
 * Draws parts of the on-screen interface into a recording canvas and checks the elements that come
 * out. Some tests go through the overlay's DrawHUD or the test world's Draw, others use
 * FCampusOverlayFrame directly. A frame used directly needs SetCanvasSize before it draws, because
 * that sets the scale from design units to pixels; positions and sizes are then given in design
 * units and recorded in pixels. The pure calculations, such as the nearest place, map points and
 * palette colours, are compared with worked values.
 */
#include "GameFramework/SpectatorPawn.h"
#include "overlay/CampusOverlayFrame.h"
#include "overlay/CampusOverlayPalette.h"

#include "OverlayTestWorld.h"

#include <gtest/gtest.h>

#include <functional>

TEST(OverlayFrame, DrawsNothingWithoutACanvasAStudentOrAShownInterface)
{
	struct FCase
	{
		const char* Name;
		// Takes away one thing the overlay needs before the frame is drawn.
		std::function<void(FOverlayTestWorld&)> Arrange;
	};
	const FCase Cases[] = {
		{"no owner",
		 [](FOverlayTestWorld& Test)
		 {
			 Test.Overlay->PlayerOwner = nullptr;
		 }},
		{"no pawn",
		 [](FOverlayTestWorld& Test)
		 {
			 Test.Controller->UnPossess();
		 }},
		{"a spectator pawn",
		 [](FOverlayTestWorld& Test)
		 {
			 // There is a pawn, but not a student, so checking for a missing pawn alone would not
			 // be enough.
			 Test.Controller->Possess(Test.World->SpawnActor<ASpectatorPawn>());
		 }},
		{"interface hidden",
		 [](FOverlayTestWorld& Test)
		 {
			 Test.Student->bUiHidden = true;
		 }},
		{"empty canvas",
		 [](FOverlayTestWorld& Test)
		 {
			 Test.Canvas->Init(0, 0);
		 }},
		{"canvas without height",
		 [](FOverlayTestWorld& Test)
		 {
			 // Width alone must not be enough to start drawing.
			 Test.Canvas->Init(1440, 0);
		 }},
	};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		Case.Arrange(Test);
		// The map is open, so a drawn frame would also look for the picture.
		Test.Student->bMapOpen = true;
		Test.Student->bHelpOpen = true;
		Test.Overlay->DrawHUD();
		EXPECT_TRUE(Test.Canvas->GetDrawList().Elements.IsEmpty()) << Case.Name;
		// An early exit has to come before the picture is looked for, or a frame that shows
		// nothing would already use up the load attempt.
		EXPECT_FALSE(Test.Overlay->bMapLoadTried) << Case.Name;
	}

	FOverlayTestWorld Test;
	Test.Student->bMapOpen = true;
	// Drawing must survive a null canvas. Only the load flag is checked, as nothing can reach the
	// canvas the test world still holds.
	Test.Overlay->Canvas = nullptr;
	Test.Overlay->DrawHUD();
	EXPECT_FALSE(Test.Overlay->bMapLoadTried) << "no canvas";
}

TEST(OverlayFrame, DesignSpaceKeepsTheShortSideAndWidensTheOther)
{
	struct FCase
	{
		int32 SizeX;
		int32 SizeY;
		float UiScale;
		float DesignWidth;
		float DesignHeight;
	};
	// The scale is the smaller of width/1440 and height/810, and both sizes are divided by it. For
	// 2560x1080 that is the smaller of 1.778 and 1.333, so the design space is 1920x810; for
	// 1024x768 it is 0.711, giving 1440x1080.
	const FCase Cases[] = {
		{1440, 810, 1.0f, 1440.0f, 810.0f},			{1920, 1080, 4.0f / 3.0f, 1440.0f, 810.0f},
		{2560, 1080, 1.3333334f, 1920.0f, 810.0f},	{1024, 768, 0.7111111f, 1440.0f, 1080.0f},
		{1280, 1024, 0.8888889f, 1440.0f, 1152.0f}, {720, 405, 0.5f, 1440.0f, 810.0f},
	};
	FOverlayTestWorld Test;
	for (const FCase& Case : Cases)
	{
		FCampusOverlayFrame Frame(*Test.Overlay);
		ASSERT_TRUE(Frame.SetCanvasSize(Case.SizeX, Case.SizeY));
		EXPECT_NEAR(Frame.UiScale, Case.UiScale, 1e-6f) << Case.SizeX << "x" << Case.SizeY;
		EXPECT_NEAR(Frame.DesignWidth, Case.DesignWidth, 1e-3f) << Case.SizeX << "x" << Case.SizeY;
		EXPECT_NEAR(Frame.DesignHeight, Case.DesignHeight, 1e-3f) << Case.SizeX << "x" << Case.SizeY;
	}
	FCampusOverlayFrame Frame(*Test.Overlay);
	// A zero or negative side is refused, which also keeps a useless scale out of the divisions.
	EXPECT_FALSE(Frame.SetCanvasSize(0, 810));
	EXPECT_FALSE(Frame.SetCanvasSize(1440, -1));
}

TEST(OverlayFrame, NearestPlaceIgnoresHeightAndKeepsTheEarlierOfEqualDistances)
{
	TArray<FCampusPlace> Places;
	Places.Add(FCampusPlace{TEXT("A"), 10.0, 0.0, 0.0});
	Places.Add(FCampusPlace{TEXT("B"), 0.0, 10.0, 0.0});
	Places.Add(FCampusPlace{TEXT("C"), -10.0, 0.0, 500.0});
	double Distance = 0.0;
	// All three places are 10 away horizontally, so the first one wins; C's height of 500 plays no
	// part.
	EXPECT_EQ(FCampusOverlayFrame::FindNearestPlace(Places, 0.0, 0.0, Distance), 0);
	EXPECT_DOUBLE_EQ(Distance, 10.0);
	// C is 6 and 3 away, the root of 45 or about 6.71. B comes to about 8.06 and A to about 14.3.
	EXPECT_EQ(FCampusOverlayFrame::FindNearestPlace(Places, -4.0, 3.0, Distance), 2);
	EXPECT_DOUBLE_EQ(Distance, 6.7082039324993694);

	// What the frame reads of the student: its point on the campus in metres, and its horizontal speed.
	FOverlayTestWorld Test;
	Test.MoveStudentTo(12);
	// Horizontally this is 500 cm/s, or 5 m/s, which is the 18 km/h expected below. Counting the
	// vertical 900 would give far more.
	Test.Student->GetMovementComponent()->Velocity = FVector(300.0, -400.0, 900.0);
	FCampusOverlayFrame Frame(*Test.Overlay);
	Frame.ReadStudent(*Test.Student);
	EXPECT_EQ(Frame.NearestPlace, 12);
	EXPECT_NEAR(Frame.NearestDistance, 0.0, 1e-9);
	EXPECT_NEAR(Frame.StudentX, GetCampusPlaces()[12].X, 1e-9);
	EXPECT_FLOAT_EQ(Frame.SpeedKmh, 18.0f);
}

TEST(OverlayFrame, TextSizeFollowsTheScaleWithAMinimum)
{
	struct FCase
	{
		int32 SizeX;
		int32 SizeY;
		int32 Size;
		int32 FontSize;
	};
	// Font size is the design size times the scale times 0.75, rounded, and not below 7. 19 gives
	// 14.25 and so 14; 41 at 4/3 gives 41; 16 at half scale gives 6 and is raised to 7.
	const FCase Cases[] = {
		{1440, 810, 16, 12}, {1440, 810, 19, 14},  {1440, 810, 14, 11}, // 10.5 goes up
		{720, 405, 16, 7},	 {1920, 1080, 41, 41}, {1024, 768, 17, 9},
	};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test(Case.SizeX, Case.SizeY);
		FCampusOverlayFrame Frame(*Test.Overlay);
		ASSERT_TRUE(Frame.SetCanvasSize(Case.SizeX, Case.SizeY));
		Frame.DrawCanvasText(TEXT("骑行"), 100.0f, 50.0f, Case.Size, MintColor, false, false);
		const FCanvasElement& Text = Test.Canvas->GetDrawList().Elements.Last();
		EXPECT_EQ(Text.FontSize, Case.FontSize) << "size " << Case.Size << " at " << Case.SizeX;
	}
}

TEST(OverlayFrame, TextAnchorsTypefaceAndColour)
{
	FOverlayTestWorld Test(1920, 1080);
	FCampusOverlayFrame Frame(*Test.Overlay);
	ASSERT_TRUE(Frame.SetCanvasSize(1920, 1080));
	// With both flags false the text is Regular and x is its left edge; with both true it is Bold
	// and x is its centre. In either case y is the vertical centre.
	Frame.DrawCanvasText(TEXT("地图"), 300.0f, 60.0f, 17, LightColor, false, false);
	Frame.DrawCanvasText(TEXT("N"), 273.0f, 53.0f, 11, AmberColor, true, true);

	const TArray<FCanvasElement>& Elements = Test.Canvas->GetDrawList().Elements;
	ASSERT_EQ(Elements.Num(), 2);
	EXPECT_EQ(Elements[0].Typeface, FName(TEXT("Regular")));
	EXPECT_EQ(Elements[0].Color, LightColor);
	// The scale is 4/3 here, so 300 becomes 400 and 60 becomes 80.
	EXPECT_NEAR(Elements[0].X, 400.0f, 1e-3f);
	EXPECT_NEAR(TextCentreY(Elements[0]), 80.0f, 1e-3f);
	EXPECT_EQ(Elements[1].Typeface, FName(TEXT("Bold")));
	EXPECT_NEAR(TextCentreX(Elements[1]), 364.0f, 1e-3f);
	EXPECT_NEAR(TextCentreY(Elements[1]), 70.6667f, 1e-3f);
}

TEST(OverlayFrame, FillCircleDrawsRowsSlightlyOverAPixelHigh)
{
	FOverlayTestWorld Test;
	FCampusOverlayFrame Frame(*Test.Overlay);
	ASSERT_TRUE(Frame.SetCanvasSize(1440, 810));
	// Radius 1.5 is raised to 3 pixels; the centre rounds to the nearest pixel.
	Frame.FillCircle(10.5f, 20.4f, 1.5f, InkColor);
	const TArray<FCanvasElement>& Rows = Test.Canvas->GetDrawList().Elements;
	// A radius of 3 gives one row for each pixel from 3 above the centre to 2 below it.
	ASSERT_EQ(Rows.Num(), 6);
	for (int32 Index = 0; Index < Rows.Num(); ++Index)
	{
		const int32 Row = Index - 3;
		// The width is taken at the middle of the row, hence the half. The top row lies 2.5 from
		// the centre and gets the root of 9 - 6.25, about 1.66, on each side.
		const double HalfWidth = std::sqrt(9.0 - (Row + 0.5) * (Row + 0.5));
		EXPECT_FLOAT_EQ(Rows[Index].Y, 20.0f + Row);
		// The extra 0.08 makes each row overlap the next one slightly.
		EXPECT_FLOAT_EQ(Rows[Index].Height, 1.08f);
		// The centre 10.5 rounds up to 11, while 20.4 goes down to 20.
		EXPECT_NEAR(Rows[Index].X, 11.0 - HalfWidth, 1e-5);
		EXPECT_NEAR(Rows[Index].Width, 2.0 * HalfWidth, 1e-5);
		EXPECT_EQ(Rows[Index].Color, InkColor);
	}

	// Larger discs scale with the screen: radius 15 at 4/3 is 20 pixels.
	FCampusOverlayFrame Scaled(*Test.Overlay);
	ASSERT_TRUE(Scaled.SetCanvasSize(1920, 1080));
	// Init also empties the draw list; otherwise the six rows from the small disc would be counted
	// with the 40 below.
	Test.Canvas->Init(1920, 1080);
	Scaled.FillCircle(100.0f, 100.0f, 15.0f, LightColor);
	EXPECT_EQ(Test.Canvas->GetDrawList().Elements.Num(), 40);
	// The centre is 133.3 pixels and rounds to 133, so the first row starts 20 above it, at 113.
	EXPECT_FLOAT_EQ(Test.Canvas->GetDrawList().Elements[0].Y, 113.0f);
}

TEST(OverlayFrame, KeyBadgeIsABoxWithItsLabelCentred)
{
	FOverlayTestWorld Test;
	FCampusOverlayFrame Frame(*Test.Overlay);
	ASSERT_TRUE(Frame.SetCanvasSize(1440, 810));
	Frame.DrawKeyBadge(TEXT("TAB"), 100.0f, 200.0f, 44.0f, PaleTealColor, InkColor);
	const TArray<FCanvasElement>& Elements = Test.Canvas->GetDrawList().Elements;
	ASSERT_EQ(Elements.Num(), 2);
	EXPECT_EQ(Elements[0].Color, PaleTealColor);
	EXPECT_FLOAT_EQ(Elements[0].X, 100.0f);
	// The given y is the middle of the badge: a box 26 high starts 13 above 200.
	EXPECT_FLOAT_EQ(Elements[0].Y, 187.0f);
	EXPECT_FLOAT_EQ(Elements[0].Width, 44.0f);
	EXPECT_FLOAT_EQ(Elements[0].Height, 26.0f);
	EXPECT_EQ(Elements[1].Text, TEXT("TAB"));
	EXPECT_EQ(Elements[1].Typeface, FName(TEXT("Bold")));
	EXPECT_EQ(Elements[1].FontSize, 12);
	// Half the width of 44 past the left edge at 100.
	EXPECT_NEAR(TextCentreX(Elements[1]), 122.0f, 1e-3f);
	EXPECT_NEAR(TextCentreY(Elements[1]), 200.0f, 1e-3f);
}

TEST(OverlayFrame, MapPointSpansTheCampusSquare)
{
	struct FCase
	{
		double X;
		double Y;
		float MapX;
		float MapY;
	};
	// The square is 2440 on each side, from -1430 to 1010 in X and from -1470 to 970 in Y, and
	// maps onto 672 units without flipping an axis. The east gate gives (240.24 + 1430) * 672 /
	// 2440, about 460.
	const FCase Cases[] = {
		{-210.0, -250.0, 336.0f, 336.0f},		  // the centre of the picture
		{-1430.0, -1470.0, 0.0f, 0.0f},			  // its top-left corner
		{1010.0, 970.0, 672.0f, 672.0f},		  // its bottom-right corner
		{240.24, -243.78, 460.0005f, 337.71305f}, // the east gate
		{-90.21, 107.68, 368.99134f, 434.50859f}, // place 0
	};
	FOverlayTestWorld Test;
	FCampusOverlayFrame Frame(*Test.Overlay);
	// Set by hand to show that the picture's corner is simply added to the scaled point.
	Frame.MapLeft = 200.0f;
	Frame.MapTop = 69.0f;
	for (const FCase& Case : Cases)
	{
		const FCampusDesignPoint Point = Frame.MapPoint(Case.X, Case.Y);
		EXPECT_NEAR(Point.X, 200.0f + Case.MapX, 1e-3f) << Case.X;
		EXPECT_NEAR(Point.Y, 69.0f + Case.MapY, 1e-3f) << Case.Y;
	}
}

TEST(OverlayFrame, PaletteIsTheLinearDecodingOfItsCodes)
{
	struct FCase
	{
		const char* Name;
		FLinearColor Color;
		FColor Code;
		float Alpha;
	};
	// The constants hold linear values, while the codes here are sRGB bytes, so changing a colour
	// means changing its constant and its code together. Alpha is not decoded and must match
	// exactly.
	const FCase Cases[] = {
		{"HelpShade", HelpShadeColor, FColor(0x08, 0x1F, 0x26), 0.6f},
		{"MapShade", MapShadeColor, FColor(0x06, 0x1F, 0x28), 0.62f},
		{"Box", BoxColor, FColor(0x0C, 0x28, 0x2E), 0.89f},
		{"Marker", MarkerColor, FColor(0xD6, 0x61, 0x2E), 1.0f},
		{"Ink", InkColor, FColor(0x17, 0x33, 0x36), 1.0f},
		{"Compass", CompassColor, FColor(0x34, 0x53, 0x55), 1.0f},
		{"BarTrack", BarTrackColor, FColor(0x4B, 0x66, 0x68), 1.0f},
		{"Teal", TealColor, FColor(0x08, 0x74, 0x6A), 1.0f},
		{"Amber", AmberColor, FColor(0xFF, 0xD0, 0x70), 1.0f},
		{"Muted", MutedColor, FColor(0x55, 0x74, 0x76), 1.0f},
		{"Mint", MintColor, FColor(0x7D, 0xE1, 0xBE), 1.0f},
		{"HelpRule", HelpRuleColor, FColor(0xC6, 0xD4, 0xCC), 1.0f},
		{"MapGround", MapGroundColor, FColor(0xD2, 0xE3, 0xCE), 1.0f},
		{"MapRule", MapRuleColor, FColor(0xC4, 0xD4, 0xCF), 1.0f},
		{"PaleTeal", PaleTealColor, FColor(0xC5, 0xDE, 0xD7), 1.0f},
		{"RowHighlight", RowHighlightColor, FColor(0xDC, 0xEA, 0xE0), 1.0f},
		{"Paper", PaperColor, FColor(0xF7, 0xF7, 0xEE), 1.0f},
		{"Light", LightColor, FColor(0xFF, 0xFD, 0xF1), 1.0f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_NEAR(Case.Color.R, FLinearColor::SRGBToLinear(Case.Code.R), 1e-6f) << Case.Name;
		EXPECT_NEAR(Case.Color.G, FLinearColor::SRGBToLinear(Case.Code.G), 1e-6f) << Case.Name;
		EXPECT_NEAR(Case.Color.B, FLinearColor::SRGBToLinear(Case.Code.B), 1e-6f) << Case.Name;
		EXPECT_EQ(Case.Color.A, Case.Alpha) << Case.Name;
	}
}

TEST(OverlayFrame, DrawsExactlyOneScreenMapOverHelpOverStatus)
{
	FOverlayTestWorld Test;
	Test.Student->bMapOpen = true;
	Test.Student->bHelpOpen = true;
	// Both flags are set, so the map has to win. Each Draw starts with an empty list, which is why
	// the first element tells which screen was drawn.
	Test.Draw();
	ASSERT_FALSE(Test.Canvas->GetDrawList().Elements.IsEmpty());
	EXPECT_EQ(Test.Canvas->GetDrawList().Elements[0].Color, MapShadeColor);
	EXPECT_EQ(Test.CountRects(HelpShadeColor), 0);
	EXPECT_EQ(Test.FindText(TEXT("怎样逛校园")), nullptr);
	EXPECT_EQ(Test.FindText(TEXT("地图")), nullptr);

	Test.Student->bMapOpen = false;
	Test.Draw();
	// With the map closed the help flag, set all along, takes effect.
	EXPECT_EQ(Test.Canvas->GetDrawList().Elements[0].Color, HelpShadeColor);
	EXPECT_EQ(Test.CountRects(MapShadeColor), 0);
	EXPECT_EQ(Test.FindText(TEXT("地图")), nullptr);

	Test.Student->bHelpOpen = false;
	Test.Draw();
	EXPECT_EQ(Test.Canvas->GetDrawList().Elements[0].Color, BoxColor);
	EXPECT_EQ(Test.CountRects(HelpShadeColor) + Test.CountRects(MapShadeColor), 0);
	// This label belongs to the status screen, so finding it now and not before shows that the
	// other two screens replace the status instead of covering it.
	EXPECT_NE(Test.FindText(TEXT("地图")), nullptr);
}
