/*
 * Draws the guide map into a recording canvas and checks the recorded elements by kind, colour,
 * size and position. A test sets fields on the student, calls Draw, which starts a fresh canvas
 * and runs one HUD pass, and then searches the draw list. Pointers found that way belong to the
 * latest Draw and have to be fetched again after the next one. Expected positions are in a 1440 x
 * 810 design space, which equals pixels at the default canvas size and is multiplied by a scale
 * for others.
 */
#include "Misc/Paths.h"
#include "Render/PngWriter.h"
#include "overlay/CampusOverlayFrame.h"
#include "overlay/CampusOverlayPalette.h"

#include "OverlayTestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	// A project directory of its own, with no guide picture until one is written, for the length of one test.
	class FTempProject
	{
	public:
		// Members are initialised in declaration order, so the old directory is saved before the
		// body replaces it. The object's address is part of the folder name, which keeps two live
		// objects in one process apart.
		FTempProject()
			: SavedProjectDir(FPaths::ProjectDir()),
			  Root(std::filesystem::temp_directory_path() /
				   ("OverlayGuideMapTest_" + std::to_string(reinterpret_cast<uintptr_t>(this))))
		{
			std::filesystem::create_directories(Root / "Content" / "Guide");
			FPaths::SetProjectDir(FString(Root.string().c_str()));
		}
		~FTempProject()
		{
			// The old directory is put back before the tree is deleted, so the project directory
			// does not name a removed folder in between.
			FPaths::SetProjectDir(SavedProjectDir);
			std::filesystem::remove_all(Root);
		}
		// A copy's destructor would delete the folder and restore the old directory while the
		// other object still relied on both.
		FTempProject(const FTempProject&) = delete;
		FTempProject& operator=(const FTempProject&) = delete;

		// ASSERT_TRUE needs a function returning void and leaves only this one when it fails, so
		// the calling test carries on after a failed write.
		void WritePicture() const
		{
			FString Error;
			// Three bytes for each of the 2 x 2 pixels, twelve in all.
			const TArray<uint8> Pixels = {200, 220, 190, 90, 140, 200, 90, 140, 200, 200, 220, 190};
			ASSERT_TRUE(WritePngRGB8(FString((Root / "Content" / "Guide" / "Qinglan.png").string().c_str()), 2, 2,
									 Pixels, Error))
				<< *Error;
		}

	private:
		FString SavedProjectDir;
		std::filesystem::path Root;
	};

	// Returns the first texture in draw order, or null when the frame drew none. The pointer
	// refers into the canvas's list.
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
		// This frame is built outside a drawing pass, so the corner is set by hand before MapPoint
		// is asked. The numbers fit the default canvas only: (1440 - 1040) / 2 = 200 and (810 -
		// 672) / 2 = 69.
		FCampusOverlayFrame Frame(*Test.Overlay);
		Frame.MapLeft = 200.0f;
		Frame.MapTop = 69.0f;
		return Frame.MapPoint(X, Y);
	}
} // namespace

TEST(OverlayGuideMap, PictureIsLookedForOnceInTheFirstFrameThatDrawsTheMap)
{
	// Declared before the world so that the overlay finds the temporary directory already in
	// place, and destroyed after it.
	FTempProject Project;
	FOverlayTestWorld Test;
	Test.Draw();
	Test.Student->bMapOpen = true;
	Test.Student->bUiHidden = true;
	Test.Draw();
	EXPECT_FALSE(Test.Overlay->bMapLoadTried) << "neither the status display nor a hidden interface looks";

	Test.Student->bUiHidden = false;
	Test.Draw();
	// The flag records the attempt, not its success: it turns true although there is no file to
	// load.
	EXPECT_TRUE(Test.Overlay->bMapLoadTried);
	EXPECT_EQ(Test.Overlay->GetCampusMap(), nullptr);
	EXPECT_FALSE(Test.Student->bMapTextureLoaded);
	// Without the picture the plain square stands in, with everything on it as usual.
	const FCanvasElement* Square = Test.FindRect(MapGroundColor, 672.0f, 672.0f);
	ASSERT_NE(Square, nullptr);
	EXPECT_FLOAT_EQ(Square->X, 200.0f);
	EXPECT_FLOAT_EQ(Square->Y, 69.0f);
	EXPECT_EQ(FindTexture(Test), nullptr);
	EXPECT_NE(Test.FindText(TEXT("返回校园")), nullptr);

	// From here on the file exists, so a null map after the next Draw can only mean that the same
	// overlay did not look again.
	Project.WritePicture();
	Test.Draw();
	EXPECT_EQ(Test.Overlay->GetCampusMap(), nullptr) << "a failed look is not repeated";

	// A new overlay (a new game) looks again.
	Test.Overlay = Test.World->SpawnActor<ACampusOverlay>();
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
	// The square is looked up again because two Draws have passed since the first search, and the
	// subtraction below needs both pointers in the same array.
	Square = Test.FindRect(MapGroundColor, 672.0f, 672.0f);
	ASSERT_NE(Square, nullptr);
	EXPECT_GT(Picture - Square, 0) << "the picture covers the square";
}

TEST(OverlayGuideMap, PanelStaysCentredWhateverTheCanvas)
{
	struct FCase
	{
		int32 SizeX;
		int32 SizeY;
		float MapLeft;
		float MapTop;
	};
	// The canvas is divided by the scale, then the 1040 x 672 panel is centred in what results.
	// 2560 x 1080 has scale 4/3 and is 1920 x 810 in design units, so the left edge is (1920 -
	// 1040) / 2 = 440. 1280 x 1024 has scale 8/9 and is 1440 x 1152, so the top is (1152 - 672) /
	// 2 = 240.
	const FCase Cases[] = {{1920, 1080, 200.0f, 69.0f}, {2560, 1080, 440.0f, 69.0f}, {1280, 1024, 200.0f, 240.0f}};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test(Case.SizeX, Case.SizeY);
		Test.Student->bMapOpen = true;
		Test.Draw();
		// The smaller ratio decides, so the whole design area fits and the spare room falls on the
		// other axis.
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
		// The row on the open page, which need not equal the place's index: place 6 sits in row 2
		// of page 2. INDEX_NONE means that the page has no row for it.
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
		const FCanvasElement* ListBadge = Test.FindRect(TealColor, 30.0f, 26.0f);
		if (Case.HighlightedKey == INDEX_NONE)
		{
			EXPECT_EQ(Highlight, nullptr) << Case.Place << " page 2: " << Case.bPage2;
			EXPECT_EQ(ListBadge, nullptr) << Case.Place << " page 2: " << Case.bPage2;
			continue;
		}
		ASSERT_NE(Highlight, nullptr) << Case.Place << " page 2: " << Case.bPage2;
		EXPECT_FLOAT_EQ(Highlight->X, 893.0f);
		// Row centres are 28 apart, starting from 105 below the map's top, and the bar is 27 high.
		// Row 3 has its centre at 69 + 105 + 84 = 258, so the bar starts at 244.5.
		EXPECT_FLOAT_EQ(Highlight->Y, 69.0f + 105.0f + 28.0f * Case.HighlightedKey - 13.5f);
		ASSERT_NE(ListBadge, nullptr);
		// The badge is 26 high against the bar's 27, so sharing a centre puts its top half a unit
		// lower.
		EXPECT_FLOAT_EQ(ListBadge->Y, Highlight->Y + 0.5f);
		EXPECT_EQ(Test.CountRects(RowHighlightColor), 1);
	}
}

TEST(OverlayGuideMap, BadgesKeepTheirOffsetsOnBothPages)
{
	struct FCase
	{
		int32 Place;
		float DX;
		float DY;
	};
	// The offset runs from the place's dot to its badge. Place 9 has none, and a line of zero
	// length is still expected for it.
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
				// The leader line is recognised by colour, thickness and both ends together, since
				// other lines may share some of these. Its direction matters too: it has to start
				// at the dot.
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
		// Font size 11 tells the tag on the picture from the same name in page 2's list, so
		// finding the text alone proves nothing here.
		EXPECT_EQ(Gate != nullptr && Gate->FontSize == 11, Case.bEastGateMark);
		// FindText compares whole strings, so the longer label checked below does not count as a
		// match.
		EXPECT_EQ(Test.FindText(TEXT("西区驿站")), nullptr);
	}

	FOverlayTestWorld Test;
	Test.Student->bMapOpen = true;
	Test.Draw();
	const FCanvasElement* Station = Test.FindText(TEXT("西区驿站（暂定）"));
	ASSERT_NE(Station, nullptr);
	EXPECT_FLOAT_EQ(Station->X, 948.0f);
	EXPECT_NEAR(TextCentreY(*Station), 69.0f + 105.0f + 28.0f * 16.0f, 1e-3f);
	EXPECT_NE(Test.FindText(GetCampusPlaces()[0].Name), nullptr);
}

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
		// Map positions are in metres and actor locations in centimetres, hence the factor of 100.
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
				// There is no break, so the last line in the marker colour is the one that gets
				// checked.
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
