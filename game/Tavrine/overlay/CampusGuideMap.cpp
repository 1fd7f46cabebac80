/*
 * Draws the full-screen guide map in layers, where later drawing covers earlier drawing.
 * DrawGuideMap tries to load the picture on its first call, stores the panel's corner in the
 * frame, and then passes that frame to the helpers, which only read it. The corner has to be set
 * first, since the helpers place their parts from it. The student's page flag chooses the places,
 * and the markers and the list both go through MapKeyToPlace, so a key means the same place in
 * both.
 */
#include "Engine/Canvas.h"
#include "Engine/Texture2D.h"
#include "ImageUtils.h"
#include "Misc/Paths.h"
#include "campus/CampusMapPages.h"
#include "campus/CampusPlaces.h"
#include "overlay/CampusOverlay.h"
#include "overlay/CampusOverlayFrame.h"
#include "overlay/CampusOverlayPalette.h"
#include "student/CampusStudent.h"

namespace
{
	// In design units, x to the right and y down. Zero for both puts the badge right over the dot.
	struct FBadgeOffset
	{
		float X;
		float Y;
	};

	// Where each place's key badge sits from its dot on the picture, by place index, so that crowded badges
	// do not cover each other. Both pages use the same entry.
	constexpr FBadgeOffset MapBadgeOffsets[] = {
		{-15, 10}, {9, -6},	 {-9, 3},  {0, 0}, {0, 0},	  {0, 0},	{0, 16},	{21, -5}, {-27, -1}, {0, 0}, {17, -5},
		{13, 0},   {-15, 1}, {-7, -5}, {0, 8}, {-5, -10}, {16, -9}, {-21, -14}, {-7, 13}, {9, -12},	 {0, 0}, {13, -2},
		{8, 3},	   {0, 0},	 {0, 0},   {0, 0}, {0, 0},	  {-10, 6}, {12, 1},	{7, 0},	  {-11, -4},
	};

	FString KeyLabel(int32 Key)
	{
		// The labels share one string, so the length of 1 is what cuts out a single character: key
		// 10 gives "Z". Key must be 0 to 16.
		return FString(1, &CampusPlaceKeyLabels[Key]);
	}

	void DrawRegionLabels(const FCampusOverlayFrame& Frame)
	{
		Frame.DrawMapLabel(-796.0, -1110.0, TEXT("北  区"));
		Frame.DrawMapLabel(-1189.0, -105.0, TEXT("西  区"));
		Frame.DrawMapLabel(503.0, 12.0, TEXT("东  区"));
		Frame.DrawMapLabel(481.0, 385.0, TEXT("岚溪片区"));
	}

	// The east gate is not on the landmarks page, so that page marks it by hand.
	void DrawEastGateMark(const FCampusOverlayFrame& Frame)
	{
		// These coordinates are separate from place 23's arrival point at (235.64, -230.14), so
		// moving that place does not move this mark.
		const FCampusDesignPoint Gate = Frame.MapPoint(240.24, -243.78);
		Frame.FillCircle(Gate.X, Gate.Y, 4.5f, LightColor);
		Frame.FillCircle(Gate.X, Gate.Y, 3.1f, TealColor);
		Frame.DrawRect(PaperColor, Gate.X + 9.0f, Gate.Y - 11.0f, 48.0f, 22.0f);
		// The text's x is the middle of the box: 9 + 48 / 2 = 33.
		Frame.DrawCanvasText(TEXT("东门"), Gate.X + 33.0f, Gate.Y, 15, InkColor, true, true);
	}

	void DrawPlaceMarkers(const FCampusOverlayFrame& Frame, bool bPage2)
	{
		for (int32 Key = 0; Key < CampusPlaceKeyCount; ++Key)
		{
			// Keys 0 to 16 cannot give INDEX_NONE, so the result is used as an index unchecked.
			const int32 Place = MapKeyToPlace(bPage2, Key);
			const FCampusPlace& Spot = (*Frame.Places)[Place];
			const FCampusDesignPoint Dot = Frame.MapPoint(Spot.X, Spot.Y);
			const float BadgeX = Dot.X + MapBadgeOffsets[Place].X;
			const float BadgeY = Dot.Y + MapBadgeOffsets[Place].Y;
			// The line goes first so that the dot and the badge cover its ends.
			Frame.DrawLine(Dot.X, Dot.Y, BadgeX, BadgeY, InkColor, 2.0f);
			Frame.FillCircle(Dot.X, Dot.Y, 3.0f, InkColor);
			Frame.FillCircle(BadgeX, BadgeY, 15.0f, LightColor);
			// The 12-unit disc on the 15-unit one leaves a light ring 3 units wide. Comparing
			// places, not keys, lets place 6 light up on both pages, under key 7 on the first and
			// key 3 on the second.
			Frame.FillCircle(BadgeX, BadgeY, 12.0f, Place == Frame.NearestPlace ? TealColor : InkColor);
			Frame.DrawCanvasText(KeyLabel(Key), BadgeX, BadgeY, 16, LightColor, true, true);
		}
	}

	// World x runs right and world y down on the map, so the view yaw points the same way on the picture.
	void DrawStudentMark(const FCampusOverlayFrame& Frame, float ViewYaw)
	{
		const FCampusDesignPoint Self = Frame.MapPoint(Frame.StudentX, Frame.StudentY);
		const float Angle = FMath::DegreesToRadians(ViewYaw);
		// Yaw 0 draws the pointer 19 units to the right, yaw 90 draws it 19 units down.
		Frame.DrawLine(Self.X, Self.Y, Self.X + 19.0f * FMath::Cos(Angle), Self.Y + 19.0f * FMath::Sin(Angle),
					   MarkerColor, 4.0f);
		Frame.FillCircle(Self.X, Self.Y, 6.2f, LightColor);
		Frame.FillCircle(Self.X, Self.Y, 4.1f, MarkerColor);
	}

	void DrawNorthBox(const FCampusOverlayFrame& Frame)
	{
		const float Left = Frame.MapLeft;
		const float Top = Frame.MapTop;
		Frame.DrawRect(PaperColor, Left + 18.0f, Top + 17.0f, 40.0f, 68.0f);
		Frame.DrawCanvasText(TEXT("N"), Left + 38.0f, Top + 34.0f, 16, InkColor, true, true);
		// The arrow is fixed pointing up, because the map itself is never turned.
		Frame.DrawLine(Left + 38.0f, Top + 48.0f, Left + 38.0f, Top + 74.0f, InkColor, 3.0f);
		Frame.DrawLine(Left + 37.0f, Top + 49.0f, Left + 31.0f, Top + 61.0f, InkColor, 3.0f);
		Frame.DrawLine(Left + 39.0f, Top + 49.0f, Left + 45.0f, Top + 61.0f, InkColor, 3.0f);
	}

	void DrawCredit(const FCampusOverlayFrame& Frame)
	{
		Frame.DrawRect(PaperColor, Frame.MapLeft + 15.0f, Frame.MapTop + 631.0f, 427.0f, 27.0f);
		Frame.DrawCanvasText(TEXT("© Tavrine 自绘校园图 贡献者   /   自有数据    ·    模型坐标示意"),
							 Frame.MapLeft + 27.0f, Frame.MapTop + 644.0f, 14, MutedColor, false, false);
	}

	void DrawPlaceList(const FCampusOverlayFrame& Frame, bool bPage2)
	{
		// The list starts 30 units right of the 672-unit map square.
		const float Left = Frame.MapLeft + 702.0f;
		const float Top = Frame.MapTop;
		Frame.DrawCanvasText(bPage2 ? TEXT("餐厅与校门") : TEXT("澄湾大学  /  青岚路"), Left, Top + 34.0f, 25, InkColor,
							 true, false);
		Frame.DrawCanvasText(bPage2 ? TEXT("2 / 2") : TEXT("1 / 2"), Left + 259.0f, Top + 34.0f, 16, TealColor, true,
							 false);
		Frame.DrawKeyBadge(TEXT("TAB"), Left, Top + 70.0f, 49.0f, TealColor, LightColor);
		Frame.DrawCanvasText(bPage2 ? TEXT("切换到校园地标") : TEXT("切换到餐厅与校门"), Left + 63.0f, Top + 70.0f, 17,
							 TealColor, true, false);

		for (int32 Key = 0; Key < CampusPlaceKeyCount; ++Key)
		{
			const int32 Place = MapKeyToPlace(bPage2, Key);
			const FCampusPlace& Spot = (*Frame.Places)[Place];
			// The last row, key 16, is centred at 105 + 28 * 16 = 553 and its highlight ends at
			// 566.5, just above the legend's rule at 572. Another row would run into it.
			const float RowY = Top + 105.0f + 28.0f * static_cast<float>(Key);
			const bool bNearest = Place == Frame.NearestPlace;
			if (bNearest)
			{
				// Drawn before the row's badge and text so that it lies behind them.
				Frame.DrawRect(RowHighlightColor, Left - 9.0f, RowY - 13.5f, 322.0f, 27.0f);
			}
			Frame.DrawKeyBadge(KeyLabel(Key), Left, RowY, 30.0f, bNearest ? TealColor : InkColor, LightColor);
			// The west station's spot is still provisional; the list says so.
			Frame.DrawCanvasText(Place == 16 ? FString(TEXT("西区驿站（暂定）")) : Spot.Name, Left + 46.0f, RowY, 17,
								 InkColor, false, false);
			Frame.DrawCanvasText(Spot.bCycle ? TEXT("轻便电自") : TEXT("电动踏板"), Left + 232.0f, RowY, 14, MutedColor,
								 false, false);
		}
	}

	void DrawLegend(const FCampusOverlayFrame& Frame)
	{
		const float Left = Frame.MapLeft + 702.0f;
		const float Top = Frame.MapTop;
		Frame.DrawLine(Left, Top + 572.0f, Left + 302.0f, Top + 572.0f, MapRuleColor, 1.0f);
		// The same colour as the student's mark on the map, which this entry explains.
		Frame.FillCircle(Left + 7.0f, Top + 599.0f, 5.0f, MarkerColor);
		Frame.DrawCanvasText(TEXT("我的位置"), Left + 22.0f, Top + 598.0f, 16, MutedColor, false, false);
		Frame.DrawCanvasText(TEXT("按对应键前往"), Left + 170.0f, Top + 598.0f, 16, MutedColor, false, false);
		Frame.DrawKeyBadge(TEXT("M"), Left, Top + 635.0f, 30.0f, InkColor, LightColor);
		Frame.DrawCanvasText(TEXT("返回校园"), Left + 48.0f, Top + 635.0f, 17, InkColor, false, false);
	}
} // namespace

// The campus picture with the current page's places, the student's mark, and the list of the page's keys.
void ACampusOverlay::DrawGuideMap(FCampusOverlayFrame& Frame, ACampusStudent& Student)
{
	if (!bMapLoadTried)
	{
		// Looked for once: a missing picture leaves the plain map square, with everything drawn on it as usual.
		bMapLoadTried = true;
		CampusMap =
			FImageUtils::ImportFileAsTexture2D(FPaths::Combine(FPaths::ProjectContentDir(), TEXT("Guide/Qinglan.png")));
		Student.bMapTextureLoaded = CampusMap != nullptr;
	}

	// Half of the 1040 by 672 panel is taken from the screen's middle to centre it. A 1920 by 1080
	// design area gives a corner at (440, 204).
	Frame.MapLeft = Frame.DesignWidth / 2.0f - 520.0f;
	Frame.MapTop = Frame.DesignHeight / 2.0f - 336.0f;
	const float Scale = Frame.UiScale;

	Frame.DrawRect(MapShadeColor, 0.0f, 0.0f, Frame.DesignWidth, Frame.DesignHeight);
	Frame.DrawRect(PaperColor, Frame.MapLeft, Frame.MapTop, 1040.0f, 672.0f);
	// Stays visible only without a picture, which is drawn opaque over the same square.
	Frame.DrawRect(MapGroundColor, Frame.MapLeft, Frame.MapTop, 672.0f, 672.0f);
	if (CampusMap != nullptr)
	{
		// This call bypasses the frame's helpers, so design units are scaled here: at a scale of
		// 1.5 the side of 672 becomes 1008.
		DrawTexture(CampusMap, Frame.MapLeft * Scale, Frame.MapTop * Scale, 672.0f * Scale, 672.0f * Scale, 0.0f, 0.0f,
					1.0f, 1.0f, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f), BLEND_Opaque, 1.0f, false, 0.0f,
					FVector2D(0.0, 0.0));
	}

	DrawRegionLabels(Frame);
	// Page 2 already has the east gate as place 23, so marking it there would draw it twice.
	if (!Student.bMapPage2)
	{
		DrawEastGateMark(Frame);
	}
	Frame.DrawMapLabel(-391.0, 516.0, TEXT("岚    溪"));
	Frame.DrawMapLabel(-174.0, -555.0, TEXT("青  岚  路"));
	DrawPlaceMarkers(Frame, Student.bMapPage2);
	// Drawn after the places so that no badge hides the student.
	DrawStudentMark(Frame, Student.ViewYaw);
	DrawNorthBox(Frame);
	DrawCredit(Frame);
	DrawPlaceList(Frame, Student.bMapPage2);
	DrawLegend(Frame);
}
