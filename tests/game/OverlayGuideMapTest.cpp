/*
 * Draws the campus guide map through FOverlayTestWorld and checks what landed in the canvas's draw
 * list. The student's flags pick the state to draw (map open, page 2, interface hidden), so they
 * are set before Draw and the searches come after it. Some tests look for single elements by
 * colour and size; the last one writes out the complete list in an FExpectedScreen and has it
 * compared item by item. Layout numbers are design units on a 1440 x 810 sheet, turned into pixels
 * by the smaller of the two canvas ratios, with a 1040 x 672 panel centred on the canvas.
 */
#include "Misc/Paths.h"
#include "Render/PngWriter.h"
#include "campus/CampusMapPages.h"
#include "overlay/CampusOverlayFrame.h"
#include "overlay/CampusOverlayPalette.h"

#include "OverlayScreenList.h"
#include "OverlayTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace
{
	// A project directory of its own, with no guide picture until one is written, for the length of one test.
	class FTempProject
	{
	public:
		// The old project directory is read in the initializer list, before the body replaces it.
		// The object's address in the folder name keeps two projects that are alive together in
		// one process apart.
		FTempProject()
			: SavedProjectDir(FPaths::ProjectDir()),
			  Root(std::filesystem::temp_directory_path() /
				   ("OverlayGuideMapTest_" + std::to_string(reinterpret_cast<uintptr_t>(this))))
		{
			// The folder exists even while the picture does not, so WritePicture can write
			// straight into it.
			std::filesystem::create_directories(Root / "Content" / "Guide");
			FPaths::SetProjectDir(FString(Root.string().c_str()));
		}
		~FTempProject()
		{
			// The directory is put back before the folder is deleted, so the global path does not
			// name a removed folder.
			FPaths::SetProjectDir(SavedProjectDir);
			std::filesystem::remove_all(Root);
		}
		// A copy would delete the same folder and restore the path a second time, so copying is
		// ruled out.
		FTempProject(const FTempProject&) = delete;
		FTempProject& operator=(const FTempProject&) = delete;

		// ASSERT_TRUE needs a function returning void, and a failure leaves this function, not the
		// test that called it.
		void WritePicture() const
		{
			FString Error;
			// Three bytes for each of 2 x 2 pixels make the 12 values; the array's length has to
			// follow the size passed below.
			const TArray<uint8> Pixels = {200, 220, 190, 90, 140, 200, 90, 140, 200, 200, 220, 190};
			ASSERT_TRUE(WritePngRGB8(FString((Root / "Content" / "Guide" / "Qinglan.png").string().c_str()), 2, 2,
									 Pixels, Error))
				<< *Error;
		}

	private:
		FString SavedProjectDir;
		std::filesystem::path Root;
	};

	// Returns the first texture in drawing order, or null. The pointer leads into the canvas's own
	// list, so it can be compared by position with other elements found after the same draw.
	const FCanvasElement* FindTexture(const FOverlayTestWorld& Test)
	{
		for (const FCanvasElement& Element : Test.Canvas->GetDrawList().Elements)
		{
			if (Element.Kind == ECanvasElement::Texture)
			{
				return &Element;
			}
		}
		return nullptr;
	}

	// The guide map's point of a campus spot at 1440 x 810, where the picture's corner is (200, 69).
	FCampusDesignPoint MapPointAt1440(FOverlayTestWorld& Test, double X, double Y)
	{
		// The frame is not the one the overlay drew with, so the panel's corner is set by hand:
		// (1440 - 1040) / 2 = 200 and (810 - 672) / 2 = 69. At this canvas size the scale is 1,
		// and the design point returned is also the pixel.
		FCampusOverlayFrame Frame(*Test.Overlay);
		Frame.MapLeft = 200.0f;
		Frame.MapTop = 69.0f;
		return Frame.MapPoint(X, Y);
	}
} // namespace

// Walks one overlay through a closed map, a hidden one, a failed look and a look not repeated,
// then replaces the overlay. The steps build on each other: the picture may be written only after
// the first look has failed.
TEST(OverlayGuideMap, PictureIsLookedForOnceInTheFirstFrameThatDrawsTheMap)
{
	FTempProject Project;
	FOverlayTestWorld Test;
	Test.Draw();
	Test.Student->bMapOpen = true;
	Test.Student->bUiHidden = true;
	Test.Draw();
	EXPECT_FALSE(Test.Overlay->bMapLoadTried) << "neither the status display nor a hidden interface looks";

	Test.Student->bUiHidden = false;
	Test.Draw();
	EXPECT_TRUE(Test.Overlay->bMapLoadTried);
	// The try is recorded although nothing was found; that record is what holds back a second look
	// below.
	EXPECT_EQ(Test.Overlay->GetCampusMap(), nullptr);
	EXPECT_FALSE(Test.Student->bMapTextureLoaded);
	// Without the picture the plain square stands in, with everything on it as usual.
	const FCanvasElement* Square = Test.FindRect(MapGroundColor, 672.0f, 672.0f);
	ASSERT_NE(Square, nullptr);
	EXPECT_FLOAT_EQ(Square->X, 200.0f);
	EXPECT_FLOAT_EQ(Square->Y, 69.0f);
	EXPECT_EQ(FindTexture(Test), nullptr);
	EXPECT_NE(Test.FindText(TEXT("返回校园")), nullptr);

	// The file is there from now on, so a null map after the next draw can only mean that the
	// overlay did not look.
	Project.WritePicture();
	Test.Draw();
	EXPECT_EQ(Test.Overlay->GetCampusMap(), nullptr) << "a failed look is not repeated";

	// A new overlay (a new game) looks again.
	Test.Overlay = Test.World->SpawnActor<ACampusOverlay>();
	// The new overlay gets the controller and canvas of the one it replaces, so the searches below
	// read the list it draws into.
	Test.Overlay->PlayerOwner = Test.Controller;
	Test.Overlay->Canvas = Test.Canvas;
	Test.Draw();
	ASSERT_NE(Test.Overlay->GetCampusMap(), nullptr);
	EXPECT_TRUE(Test.Student->bMapTextureLoaded);
	const FCanvasElement* Picture = FindTexture(Test);
	ASSERT_NE(Picture, nullptr);
	EXPECT_FLOAT_EQ(Picture->X, 200.0f);
	EXPECT_FLOAT_EQ(Picture->Y, 69.0f);
	EXPECT_FLOAT_EQ(Picture->Width, 672.0f);
	EXPECT_FLOAT_EQ(Picture->Height, 672.0f);
	EXPECT_EQ(Picture->BlendMode, ECanvasBlendMode::Opaque);
	EXPECT_EQ(Picture->Color, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	// The square is searched for again after the new draw instead of reusing the earlier pointer;
	// it is still drawn when there is a picture.
	Square = Test.FindRect(MapGroundColor, 672.0f, 672.0f);
	ASSERT_NE(Square, nullptr);
	// Both pointers lead into one array in drawing order, so a positive difference means the
	// picture came later.
	EXPECT_GT(Picture - Square, 0) << "the picture covers the square";
}

// The expected corners are in design units. For 2560 x 1080 the scale is min(1.78, 1.33) = 1.33,
// the canvas is 1920 units wide and the left edge is (1920 - 1040) / 2 = 440. For 1280 x 1024 the
// scale is 0.89, the height 1152 units and the top (1152 - 672) / 2 = 240.
TEST(OverlayGuideMap, PanelStaysCentredWhateverTheCanvas)
{
	struct FCase
	{
		int32 SizeX;
		int32 SizeY;
		float MapLeft;
		float MapTop;
	};
	const FCase Cases[] = {{1920, 1080, 200.0f, 69.0f}, {2560, 1080, 440.0f, 69.0f}, {1280, 1024, 200.0f, 240.0f}};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test(Case.SizeX, Case.SizeY);
		Test.Student->bMapOpen = true;
		Test.Draw();
		const float Scale = FMath::Min(Case.SizeX / 1440.0f, Case.SizeY / 810.0f);
		const FCanvasElement* Paper = Test.FindRect(PaperColor, 1040.0f * Scale, 672.0f * Scale);
		ASSERT_NE(Paper, nullptr) << Case.SizeX;
		EXPECT_NEAR(Paper->X, Case.MapLeft * Scale, 1e-2f) << Case.SizeX;
		EXPECT_NEAR(Paper->Y, Case.MapTop * Scale, 1e-2f) << Case.SizeX;
	}
}

TEST(OverlayGuideMap, NearestPlaceIsHighlightedOnlyWhereThePageListsIt)
{
	struct FCase
	{
		int32 Place;
		bool bPage2;
		// The row on the page, counted from 0, which can differ from the place index: place 6 is
		// row 6 on the first page but row 2 on the second. INDEX_NONE means that the page has no
		// row for the place.
		int32 HighlightedKey;
	};
	// Places 6 and 15 are on both pages; 3 only on the first, 20 only on the second.
	const FCase Cases[] = {{3, false, 3},	{3, true, INDEX_NONE}, {6, false, 6},			{6, true, 2},
						   {15, false, 15}, {15, true, 10},		   {20, false, INDEX_NONE}, {20, true, 4}};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		Test.MoveStudentTo(Case.Place);
		Test.Student->bMapOpen = true;
		Test.Student->bMapPage2 = Case.bPage2;
		Test.Draw();
		const FCanvasElement* Highlight = Test.FindRect(RowHighlightColor, 322.0f, 27.0f);
		// The size matters as well as the colour: the TAB badge is teal too, but 49 wide, and must
		// not be taken for a row's badge.
		const FCanvasElement* ListBadge = Test.FindRect(TealColor, 30.0f, 26.0f);
		if (Case.HighlightedKey == INDEX_NONE)
		{
			EXPECT_EQ(Highlight, nullptr) << Case.Place << " page 2: " << Case.bPage2;
			EXPECT_EQ(ListBadge, nullptr) << Case.Place << " page 2: " << Case.bPage2;
			continue;
		}
		ASSERT_NE(Highlight, nullptr) << Case.Place << " page 2: " << Case.bPage2;
		EXPECT_FLOAT_EQ(Highlight->X, 893.0f);
		// Row centres start 105 below the panel's top and lie 28 apart; the highlight is 27 high,
		// so it begins 13.5 above the centre. For row 2 that is 69 + 105 + 56 - 13.5 = 216.5.
		EXPECT_FLOAT_EQ(Highlight->Y, 69.0f + 105.0f + 28.0f * Case.HighlightedKey - 13.5f);
		ASSERT_NE(ListBadge, nullptr);
		// The badge is 26 high about the same centre, so its top lies half a unit below the
		// highlight's.
		EXPECT_FLOAT_EQ(ListBadge->Y, Highlight->Y + 0.5f);
		EXPECT_EQ(Test.CountRects(RowHighlightColor), 1);
	}
}

// A badge is tied to its dot by a line, and the line's two ends give the offset. Place 15, for
// example, needs a line ending 5 left of its dot and 10 above it; place 9 has no offset but still
// gets a line, of zero length.
TEST(OverlayGuideMap, BadgesKeepTheirOffsetsOnBothPages)
{
	struct FCase
	{
		int32 Place;
		float DX;
		float DY;
	};
	const FCase Cases[] = {{6, 0.0f, 16.0f}, {15, -5.0f, -10.0f}, {9, 0.0f, 0.0f}};
	for (bool bPage2 : {false, true})
	{
		FOverlayTestWorld Test;
		Test.Student->bMapOpen = true;
		Test.Student->bMapPage2 = bPage2;
		Test.Draw();
		for (const FCase& Case : Cases)
		{
			const FCampusPlace& Place = GetCampusPlaces()[Case.Place];
			const FCampusDesignPoint Dot = MapPointAt1440(Test, Place.X, Place.Y);
			bool bFound = false;
			for (const FCanvasElement& Line : Test.Canvas->GetDrawList().Elements)
			{
				// Thickness 2 separates these lines from the compass strokes, which have the same
				// colour but are 3 thick.
				bFound |= Line.Kind == ECanvasElement::Line && Line.Color == InkColor && Line.Thickness == 2.0f &&
						  FMath::Abs(Line.X - Dot.X) < 1e-3f && FMath::Abs(Line.Y - Dot.Y) < 1e-3f &&
						  FMath::Abs(Line.X2 - (Dot.X + Case.DX)) < 1e-3f &&
						  FMath::Abs(Line.Y2 - (Dot.Y + Case.DY)) < 1e-3f;
			}
			EXPECT_TRUE(bFound) << "place " << Case.Place << " page 2: " << bPage2;
		}
	}
}

TEST(OverlayGuideMap, PagesNameThemselvesAndTheirPlaces)
{
	struct FCase
	{
		bool bPage2;
		const TCHAR* Title;
		const TCHAR* Counter;
		const TCHAR* Switch;
		bool bEastGateMark;
	};
	const FCase Cases[] = {
		{false, TEXT("澄湾大学  /  青岚路"), TEXT("1 / 2"), TEXT("切换到餐厅与校门"), true},
		{true, TEXT("餐厅与校门"), TEXT("2 / 2"), TEXT("切换到校园地标"), false},
	};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		Test.Student->bMapOpen = true;
		Test.Student->bMapPage2 = Case.bPage2;
		Test.Draw();
		for (const TCHAR* Text :
			 {Case.Title, Case.Counter, Case.Switch, TEXT("TAB"), TEXT("我的位置"), TEXT("按对应键前往"),
			  TEXT("返回校园"), TEXT("北  区"), TEXT("岚    溪"), TEXT("青  岚  路"),
			  TEXT("© Tavrine 自绘校园图 贡献者   /   自有数据    ·    模型坐标示意")})
		{
			EXPECT_NE(Test.FindText(Text), nullptr) << Text;
		}
		// The east gate's own tag, beside its dot on the picture; page 2 lists the gate instead.
		EXPECT_EQ(Test.FindRect(PaperColor, 48.0f, 22.0f) != nullptr, Case.bEastGateMark);
		const FCanvasElement* Gate = Test.FindText(TEXT("东门"));
		// The name alone cannot tell the tag from a list row, but the font size can: the tag's
		// size 15 becomes floor(0.75 * 15 + 0.5) = 11, while a row's size 17 becomes 13.
		EXPECT_EQ(Gate != nullptr && Gate->FontSize == 11, Case.bEastGateMark);
		// The station appears under its longer, provisional name, checked below, and not under the
		// short one.
		EXPECT_EQ(Test.FindText(TEXT("西区驿站")), nullptr);
	}

	FOverlayTestWorld Test;
	Test.Student->bMapOpen = true;
	Test.Draw();
	const FCanvasElement* Station = Test.FindText(TEXT("西区驿站（暂定）"));
	ASSERT_NE(Station, nullptr);
	EXPECT_FLOAT_EQ(Station->X, 948.0f);
	// Row 16 is the last of the 17 rows, centred at 69 + 105 + 448 = 622.
	EXPECT_NEAR(TextCentreY(*Station), 69.0f + 105.0f + 28.0f * 16.0f, 1e-3f);
	EXPECT_NE(Test.FindText(GetCampusPlaces()[0].Name), nullptr);
}

// The mark's line is 19 units long and runs along (cos yaw, sin yaw). Canvas Y grows downwards, so
// yaw 0 points right, 90 down and -90 up.
TEST(OverlayGuideMap, StudentMarkPointsAlongTheView)
{
	struct FCase
	{
		double X;
		float ViewYaw;
		float DX;
		float DY;
	};
	// The last student stands east of the picture: the mark is drawn over the panel, not clipped.
	const FCase Cases[] = {{0.0, 0.0f, 19.0f, 0.0f}, {0.0, 90.0f, 0.0f, 19.0f}, {1500.0, -90.0f, 0.0f, -19.0f}};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		// One campus unit is 100 world units, hence the factor; MapPointAt1440 below takes the
		// campus value unscaled.
		Test.Student->SetActorLocation(FVector(Case.X * 100.0, 0.0, 92.2));
		Test.Student->ViewYaw = Case.ViewYaw;
		Test.Student->bMapOpen = true;
		Test.Draw();
		const FCampusDesignPoint Self = MapPointAt1440(Test, Case.X, 0.0);
		const FCanvasElement* Arrow = nullptr;
		for (const FCanvasElement& Element : Test.Canvas->GetDrawList().Elements)
		{
			if (Element.Kind == ECanvasElement::Line && Element.Color == MarkerColor)
			{
				// There is no break, so the last marker-coloured line in the list is the one
				// tested.
				Arrow = &Element;
			}
		}
		ASSERT_NE(Arrow, nullptr) << Case.ViewYaw;
		EXPECT_FLOAT_EQ(Arrow->Thickness, 4.0f);
		EXPECT_NEAR(Arrow->X, Self.X, 1e-3f);
		EXPECT_NEAR(Arrow->Y, Self.Y, 1e-3f);
		EXPECT_NEAR(Arrow->X2 - Arrow->X, Case.DX, 1e-3f) << Case.ViewYaw;
		EXPECT_NEAR(Arrow->Y2 - Arrow->Y, Case.DY, 1e-3f) << Case.ViewYaw;
	}
}

// Builds the expected list in the exact order of drawing, since ExpectScreen pairs items by index.
// An item added to or moved in the map's drawing has to be added or moved at the same place here.
TEST(OverlayGuideMap, EachPageDrawsItsWholeLayoutInOrder)
{
	// Where each place's badge sits from its dot, by place index; the places not listed have none.
	TMap<int32, FCampusDesignPoint> BadgeOffsets;
	const std::pair<int32, FCampusDesignPoint> Offsets[] = {
		{0, {-15, 10}}, {1, {9, -6}},	  {2, {-9, 3}},	  {6, {0, 16}},	   {7, {21, -5}},  {8, {-27, -1}},
		{10, {17, -5}}, {11, {13, 0}},	  {12, {-15, 1}}, {13, {-7, -5}},  {14, {0, 8}},   {15, {-5, -10}},
		{16, {16, -9}}, {17, {-21, -14}}, {18, {-7, 13}}, {19, {9, -12}},  {21, {13, -2}}, {22, {8, 3}},
		{27, {-10, 6}}, {28, {12, 1}},	  {29, {7, 0}},	  {30, {-11, -4}},
	};
	for (const auto& [Place, Offset] : Offsets)
	{
		BadgeOffsets.Add(Place, Offset);
	}
	const TCHAR* const Credit = TEXT("© Tavrine 自绘校园图 贡献者   /   自有数据    ·    模型坐标示意");
	struct FCase
	{
		bool bPage2;
		int32 StudentPlace;
		float ViewYaw;
		int32 SizeX;
		int32 SizeY;
	};
	// The student at a place of the page, so that its badge and row are highlighted; at the design size and on a
	// wider screen, where everything is scaled and the panel moves to the middle.
	const FCase Cases[] = {{false, 3, 30.0f, 1440, 810}, {true, 20, -120.0f, 2560, 1080}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.bPage2 ? "page 2" : "page 1");
		// Declared before the world, so the picture is in place before the first draw and the
		// folder outlives the overlay.
		FTempProject Project;
		Project.WritePicture();
		FOverlayTestWorld Test(Case.SizeX, Case.SizeY);
		Test.MoveStudentTo(Case.StudentPlace);
		Test.Student->ViewYaw = Case.ViewYaw;
		Test.Student->bMapOpen = true;
		Test.Student->bMapPage2 = Case.bPage2;

		const float Scale = FMath::Min(Case.SizeX / 1440.0f, Case.SizeY / 810.0f);
		const float Width = Case.SizeX / Scale;
		// Half the panel's 1040 x 672 is taken from the canvas's middle. At 2560 x 1080 this gives
		// 1920 / 2 - 520 = 440 and 810 / 2 - 336 = 69.
		const float Left = Width / 2.0f - 520.0f;
		const float Top = Case.SizeY / Scale / 2.0f - 336.0f;
		const float ListLeft = Left + 702.0f;
		// Expected points come from the overlay's own MapPoint, so this test checks what is drawn
		// at a point, not the mapping itself.
		FCampusOverlayFrame Picture(*Test.Overlay);
		Picture.MapLeft = Left;
		Picture.MapTop = Top;
		FExpectedScreen Screen(Scale);
		auto Label = [&](double X, double Y, const TCHAR* Text)
		{
			const FCampusDesignPoint Point = Picture.MapPoint(X, Y);
			Screen.Text(Text, Point.X, Point.Y, 19, InkColor, true, true);
		};
		Screen.Rect(MapShadeColor, 0.0f, 0.0f, Width, 810.0f);
		Screen.Rect(PaperColor, Left, Top, 1040.0f, 672.0f);
		Screen.Rect(MapGroundColor, Left, Top, 672.0f, 672.0f);
		Screen.Texture(Left, Top, 672.0f, 672.0f);
		Label(-796.0, -1110.0, TEXT("北  区"));
		Label(-1189.0, -105.0, TEXT("西  区"));
		Label(503.0, 12.0, TEXT("东  区"));
		Label(481.0, 385.0, TEXT("岚溪片区"));
		if (!Case.bPage2)
		{
			const FCampusDesignPoint Gate = Picture.MapPoint(240.24, -243.78);
			// FExpectedScreen rounds a radius up to whole pixels, at least 3, so at scale 1 these
			// discs are 5 and 4 pixels in radius.
			Screen.Disc(Gate.X, Gate.Y, 4.5f, LightColor);
			Screen.Disc(Gate.X, Gate.Y, 3.1f, TealColor);
			Screen.Rect(PaperColor, Gate.X + 9.0f, Gate.Y - 11.0f, 48.0f, 22.0f);
			Screen.Text(TEXT("东门"), Gate.X + 33.0f, Gate.Y, 15, InkColor, true, true);
		}
		Label(-391.0, 516.0, TEXT("岚    溪"));
		Label(-174.0, -555.0, TEXT("青  岚  路"));
		for (int32 Key = 0; Key < 17; ++Key)
		{
			const int32 Place = MapKeyToPlace(Case.bPage2, Key);
			const FCampusPlace& Spot = GetCampusPlaces()[Place];
			const FCampusDesignPoint Dot = Picture.MapPoint(Spot.X, Spot.Y);
			const FCampusDesignPoint* Offset = BadgeOffsets.Find(Place);
			// A place missing from the table gets a null Offset, and its badge sits right on the
			// dot.
			const float BadgeX = Dot.X + (Offset ? Offset->X : 0.0f);
			const float BadgeY = Dot.Y + (Offset ? Offset->Y : 0.0f);
			Screen.Line(Dot.X, Dot.Y, BadgeX, BadgeY, InkColor, 2.0f);
			Screen.Disc(Dot.X, Dot.Y, 3.0f, InkColor);
			Screen.Disc(BadgeX, BadgeY, 15.0f, LightColor);
			Screen.Disc(BadgeX, BadgeY, 12.0f, Place == Case.StudentPlace ? TealColor : InkColor);
			Screen.Text(FString(1, &CampusPlaceKeyLabels[Key]), BadgeX, BadgeY, 16, LightColor, true, true);
		}
		const FCampusPlace& Here = GetCampusPlaces()[Case.StudentPlace];
		const FCampusDesignPoint Self = Picture.MapPoint(Here.X, Here.Y);
		const double Yaw = FMath::DegreesToRadians(static_cast<double>(Case.ViewYaw));
		// The student's mark follows all the badges and so lies over them where they meet.
		Screen.Line(Self.X, Self.Y, Self.X + 19.0f * std::cos(Yaw), Self.Y + 19.0f * std::sin(Yaw), MarkerColor, 4.0f);
		Screen.Disc(Self.X, Self.Y, 6.2f, LightColor);
		Screen.Disc(Self.X, Self.Y, 4.1f, MarkerColor);
		Screen.Rect(PaperColor, Left + 18.0f, Top + 17.0f, 40.0f, 68.0f);
		Screen.Text(TEXT("N"), Left + 38.0f, Top + 34.0f, 16, InkColor, true, true);
		Screen.Line(Left + 38.0f, Top + 48.0f, Left + 38.0f, Top + 74.0f, InkColor, 3.0f);
		Screen.Line(Left + 37.0f, Top + 49.0f, Left + 31.0f, Top + 61.0f, InkColor, 3.0f);
		Screen.Line(Left + 39.0f, Top + 49.0f, Left + 45.0f, Top + 61.0f, InkColor, 3.0f);
		Screen.Rect(PaperColor, Left + 15.0f, Top + 631.0f, 427.0f, 27.0f);
		Screen.Text(Credit, Left + 27.0f, Top + 644.0f, 14, MutedColor, false, false);
		Screen.Text(Case.bPage2 ? TEXT("餐厅与校门") : TEXT("澄湾大学  /  青岚路"), ListLeft, Top + 34.0f, 25, InkColor,
					true, false);
		Screen.Text(Case.bPage2 ? TEXT("2 / 2") : TEXT("1 / 2"), ListLeft + 259.0f, Top + 34.0f, 16, TealColor, true,
					false);
		Screen.Badge(TEXT("TAB"), ListLeft, Top + 70.0f, 49.0f, TealColor, LightColor);
		Screen.Text(Case.bPage2 ? TEXT("切换到校园地标") : TEXT("切换到餐厅与校门"), ListLeft + 63.0f, Top + 70.0f, 17,
					TealColor, true, false);
		for (int32 Key = 0; Key < 17; ++Key)
		{
			const int32 Place = MapKeyToPlace(Case.bPage2, Key);
			const float RowY = Top + 105.0f + 28.0f * static_cast<float>(Key);
			const bool bHere = Place == Case.StudentPlace;
			if (bHere)
			{
				// The highlight goes in before the row's badge and texts, which are drawn on top
				// of it.
				Screen.Rect(RowHighlightColor, ListLeft - 9.0f, RowY - 13.5f, 322.0f, 27.0f);
			}
			Screen.Badge(FString(1, &CampusPlaceKeyLabels[Key]), ListLeft, RowY, 30.0f, bHere ? TealColor : InkColor,
						 LightColor);
			const FCampusPlace& Row = GetCampusPlaces()[Place];
			Screen.Text(Place == 16 ? FString(TEXT("西区驿站（暂定）")) : Row.Name, ListLeft + 46.0f, RowY, 17,
						InkColor, false, false);
			Screen.Text(Row.bCycle ? TEXT("轻便电自") : TEXT("电动踏板"), ListLeft + 232.0f, RowY, 14, MutedColor,
						false, false);
		}
		// The last row is centred at 105 + 28 * 16 = 553 and its highlight would end at 566.5, so
		// the rule at 572 stays clear of it.
		Screen.Line(ListLeft, Top + 572.0f, ListLeft + 302.0f, Top + 572.0f, MapRuleColor, 1.0f);
		Screen.Disc(ListLeft + 7.0f, Top + 599.0f, 5.0f, MarkerColor);
		Screen.Text(TEXT("我的位置"), ListLeft + 22.0f, Top + 598.0f, 16, MutedColor, false, false);
		Screen.Text(TEXT("按对应键前往"), ListLeft + 170.0f, Top + 598.0f, 16, MutedColor, false, false);
		Screen.Badge(TEXT("M"), ListLeft, Top + 635.0f, 30.0f, InkColor, LightColor);
		Screen.Text(TEXT("返回校园"), ListLeft + 48.0f, Top + 635.0f, 17, InkColor, false, false);

		// A missing or extra item shifts those after it, and the comparison stops at the first
		// pair whose kinds differ.
		ExpectScreen(Test.Draw(), Screen);
	}
}
