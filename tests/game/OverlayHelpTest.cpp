/*
 * Checks the help panel by opening it on the test student, drawing once and reading the canvas's
 * draw list. The table of keys and descriptions serves both the test that finds single texts and
 * the one that compares the whole layout in order, so a changed row is edited in one place.
 * Positions are design units measured from the canvas's middle.
 */
#include "overlay/CampusOverlayPalette.h"
#include "ride/CampusRide.h"

#include "CampusStudentTestAccess.h"
#include "OverlayScreenList.h"
#include "OverlayTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	// The keys and what they do, row by row.
	const TCHAR* const Rows[][2] = {
		{TEXT("W A S D"), TEXT("移动  /  骑行时前进、倒车、左右转弯")},
		{TEXT("SHIFT"), TEXT("按住冲刺  /  骑行时加速")},
		{TEXT("CTRL"), TEXT("按住慢走  /  骑行时低速转弯")},
		{TEXT("SPACE"), TEXT("步行时跳跃  /  骑行时刹车")},
		{TEXT("E"), TEXT("靠近车辆上车  /  刹停后下车")},
		{TEXT("F"), TEXT("切换第一、第三人称")},
		{TEXT("M"), TEXT("打开地图，按 TAB 切换到餐厅与校门")},
		{TEXT("R"), TEXT("回到出发点并找回电动车")},
		{TEXT("H"), TEXT("隐藏或显示界面")},
		{TEXT("F1/F2/F3"), TEXT("画质   超清  /  原生  /  流畅")},
		{TEXT("ESC"), TEXT("关闭面板  /  退出漫游")},
	};
} // namespace

TEST(OverlayHelp, PanelListsTheKeysCentredOnTheCanvas)
{
	FOverlayTestWorld Test;
	Test.Student->bHelpOpen = true;
	const TArray<FCanvasElement>& Elements = Test.Draw();
	// The first element is read next, so an empty list has to end the test here.
	ASSERT_FALSE(Elements.IsEmpty());
	EXPECT_EQ(Elements[0].Color, HelpShadeColor);
	EXPECT_FLOAT_EQ(Elements[0].Width, 1440.0f);
	EXPECT_FLOAT_EQ(Elements[0].Height, 810.0f);

	const FCanvasElement* Panel = Test.FindRect(PaperColor, 662.0f, 562.0f);
	ASSERT_NE(Panel, nullptr);
	// The 662 x 562 panel is centred on (720, 405): 720 - 331 = 389 and 405 - 281 = 124.
	EXPECT_FLOAT_EQ(Panel->X, 389.0f);
	EXPECT_FLOAT_EQ(Panel->Y, 124.0f);
	const FCanvasElement* Title = Test.FindText(TEXT("怎样逛校园"));
	ASSERT_NE(Title, nullptr);
	EXPECT_FLOAT_EQ(Title->X, 432.0f);
	EXPECT_NEAR(TextCentreY(*Title), 171.0f, 1e-3f);

	// Each row's badge label, then its description, 36 apart from y 224 down to the last at 584.
	for (int32 Row = 0; Row < 11; ++Row)
	{
		const float RowY = 224.0f + 36.0f * static_cast<float>(Row);
		const FCanvasElement* Key = Test.FindText(Rows[Row][0]);
		const FCanvasElement* Description = Test.FindText(Rows[Row][1]);
		ASSERT_NE(Key, nullptr) << Row;
		ASSERT_NE(Description, nullptr) << Row;
		// The badge starts at 432 and is 91 wide, so its label is centred at 432 + 45.5 = 477.5.
		EXPECT_NEAR(TextCentreX(*Key), 477.5f, 1e-3f) << Row;
		EXPECT_NEAR(TextCentreY(*Key), RowY, 1e-3f) << Row;
		EXPECT_FLOAT_EQ(Description->X, 549.0f) << Row;
		EXPECT_NEAR(TextCentreY(*Description), RowY, 1e-3f) << Row;
		// Both pointers lead into the same list, so a difference of 1 means that nothing is drawn
		// between the two.
		EXPECT_EQ(Description - Key, 1) << "the badge's label, then the description";
	}
	EXPECT_NE(Test.FindText(TEXT("TAB    收起")), nullptr);
	EXPECT_NE(Test.FindText(TEXT("移动鼠标环顾四周，滚轮调节第三人称镜头距离。")), nullptr);
}

TEST(OverlayHelp, PanelStaysCentredOnAWiderCanvas)
{
	FOverlayTestWorld Test(2560, 1080);
	Test.Student->bHelpOpen = true;
	Test.Draw();
	const float Scale = 1080.0f / 810.0f;
	const FCanvasElement* Panel = Test.FindRect(PaperColor, 662.0f * Scale, 562.0f * Scale);
	ASSERT_NE(Panel, nullptr);
	// The height sets the scale, which makes the canvas 2560 / 1.333 = 1920 units wide with its
	// middle at 960.
	EXPECT_NEAR(Panel->X, (960.0f - 331.0f) * Scale, 1e-2f);
	EXPECT_NEAR(Panel->Y, (405.0f - 281.0f) * Scale, 1e-2f);
}

TEST(OverlayHelp, PanelDrawsItsWholeLayoutInOrder)
{
	// On a wider screen, where the panel is scaled and centred on the canvas.
	FOverlayTestWorld Test(2560, 1080);
	Test.Student->bHelpOpen = true;
	const float Scale = 1080.0f / 810.0f;
	const float CX = 960.0f;
	const float CY = 405.0f;
	FExpectedScreen Screen(Scale);
	Screen.Rect(HelpShadeColor, 0.0f, 0.0f, 1920.0f, 810.0f);
	Screen.Rect(PaperColor, CX - 331.0f, CY - 281.0f, 662.0f, 562.0f);
	Screen.Rect(TealColor, CX - 331.0f, CY - 281.0f, 8.0f, 562.0f);
	Screen.Text(TEXT("怎样逛校园"), CX - 288.0f, CY - 234.0f, 28, InkColor, true, false);
	Screen.Text(TEXT("TAB    收起"), CX + 185.0f, CY - 233.0f, 17, TealColor, true, false);
	for (int32 Row = 0; Row < 11; ++Row)
	{
		// The first row lies 181 above the middle, at 224, and the eleventh at 224 + 360 = 584,
		// which leaves 36 units before the rule at 620.
		const float RowY = CY - 181.0f + 36.0f * static_cast<float>(Row);
		Screen.Badge(Rows[Row][0], CX - 288.0f, RowY, 91.0f, InkColor, LightColor);
		Screen.Text(Rows[Row][1], CX - 171.0f, RowY, 19, InkColor, false, false);
	}
	Screen.Line(CX - 288.0f, CY + 215.0f, CX + 284.0f, CY + 215.0f, HelpRuleColor, 1.0f);
	Screen.Text(TEXT("移动鼠标环顾四周，滚轮调节第三人称镜头距离。"), CX - 288.0f, CY + 246.0f, 17, MutedColor, false,
				false);
	ExpectScreen(Test.Draw(), Screen);
}

TEST(OverlayHelp, PanelHidesTheBannerAndThePrompt)
{
	FOverlayTestWorld Test;
	// A ride within reach and a fresh hint give the prompt and the banner a reason to appear;
	// without them the absences checked below would prove nothing about the panel.
	FCampusStudentTestAccess::Near(*Test.Student) = Test.World->SpawnActor<ACampusRide>();
	Test.Student->ShowHint(TEXT("已停车"), 1.8f);
	Test.Student->bHelpOpen = true;
	Test.Draw();
	EXPECT_EQ(Test.CountRects(BoxColor), 0);
	EXPECT_EQ(Test.FindText(TEXT("已停车")), nullptr);
	EXPECT_EQ(Test.FindText(TEXT("骑上电动踏板")), nullptr);
}
