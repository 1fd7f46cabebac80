/*
 * Checks the status display drawn while no panel is open: compass, location, keys, prompt, riding
 * panel, hint banner and walking tip. The student's fields are set directly, one HUD pass runs,
 * and the recorded elements are compared with tables of cases. Riding state comes from two
 * separate sources: the movement component's velocity feeds the speed figure and the bar, while
 * RideSpeed decides the prompt and the state text. A test has to set whichever one its check
 * depends on.
 */
#include "GameFramework/PawnMovementComponent.h"
#include "overlay/CampusOverlayPalette.h"
#include "ride/CampusRide.h"

#include "CampusStudentTestAccess.h"
#include "OverlayTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	ACampusRide* SpawnRide(FOverlayTestWorld& Test, bool bCycle)
	{
		ACampusRide* Ride = Test.World->SpawnActor<ACampusRide>(FVector(300.0, 0.0, 0.25), FRotator::ZeroRotator);
		Ride->bCycle = bCycle;
		return Ride;
	}

	// Puts the student on a new ride and sets the velocity only; RideSpeed is left for the caller.
	void Mount(FOverlayTestWorld& Test, bool bCycle, double SpeedKmh = 0.0)
	{
		FCampusStudentTestAccess::Riding(*Test.Student) = SpawnRide(Test, bCycle);
		// Converts km/h to cm/s: 36 km/h is 36 / 0.036 = 1000 cm/s.
		Test.Student->GetMovementComponent()->Velocity = FVector(SpeedKmh / 0.036, 0.0, 0.0);
	}

	// The bar's fill, drawn over its track at 1440 x 810.
	const FCanvasElement* FindBarFill(const FOverlayTestWorld& Test)
	{
		const FCanvasElement* Fill = nullptr;
		for (const FCanvasElement& Element : Test.Canvas->GetDrawList().Elements)
		{
			if (Element.Kind == ECanvasElement::Rect && Element.Y == 761.0f && Element.Height == 4.0f &&
				Element.Color != BarTrackColor)
			{
				Fill = &Element;
			}
		}
		return Fill;
	}
} // namespace

TEST(OverlayStatus, CompassLetterShowsCampusNorthAgainstTheView)
{
	struct FCase
	{
		float ViewYaw;
		float X;
		float Y;
	};
	// The letter circles (273, 65) at a radius of 12. Yaw -90 looks north and puts it at the top;
	// yaw 0 looks east, so north is on the left at 273 - 12 = 261.
	const FCase Cases[] = {{-90.0f, 273.0f, 53.0f}, {0.0f, 261.0f, 65.0f}, {90.0f, 273.0f, 77.0f}};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		Test.Student->ViewYaw = Case.ViewYaw;
		Test.Draw();
		const FCanvasElement* Letter = Test.FindText(TEXT("N"));
		ASSERT_NE(Letter, nullptr);
		EXPECT_NEAR(TextCentreX(*Letter), Case.X, 1e-3f) << Case.ViewYaw;
		EXPECT_NEAR(TextCentreY(*Letter), Case.Y, 1e-3f) << Case.ViewYaw;
	}
}

TEST(OverlayStatus, LocationBoxNamesWhereTheStudentIs)
{
	FOverlayTestWorld Test;
	Test.MoveStudentTo(5);
	Test.Draw();
	const FCanvasElement* Label = Test.FindText(TEXT("东区田径场"));
	ASSERT_NE(Label, nullptr);
	EXPECT_FLOAT_EQ(Label->X, 55.0f);
	EXPECT_NEAR(TextCentreY(*Label), 79.0f, 1e-3f);
	EXPECT_EQ(Label->Typeface, FName(TEXT("Bold")));
	EXPECT_NE(Test.FindText(TEXT("澄湾大学   /   青岚路")), nullptr);
}

TEST(OverlayStatus, KeyBoxStaysAtTheBottomRight)
{
	FOverlayTestWorld Test;
	Test.Draw();
	const FCanvasElement* Box = Test.FindRect(BoxColor, 229.0f, 46.0f);
	ASSERT_NE(Box, nullptr);
	// The box keeps 33 units from both edges: 1440 - 229 - 33 = 1178 and 810 - 46 - 33 = 731. The
	// wide canvas below keeps the same margins from its design size of 1920 x 810.
	EXPECT_FLOAT_EQ(Box->X, 1178.0f);
	EXPECT_FLOAT_EQ(Box->Y, 731.0f);
	for (const TCHAR* Text : {TEXT("M"), TEXT("地图"), TEXT("TAB"), TEXT("操作")})
	{
		EXPECT_NE(Test.FindText(Text), nullptr) << Text;
	}

	FOverlayTestWorld Wide(2560, 1080);
	Wide.Draw();
	const float Scale = 1080.0f / 810.0f;
	Box = Wide.FindRect(BoxColor, 229.0f * Scale, 46.0f * Scale);
	ASSERT_NE(Box, nullptr);
	EXPECT_NEAR(Box->X, (1920.0f - 262.0f) * Scale, 1e-2f);
	EXPECT_NEAR(Box->Y, (810.0f - 79.0f) * Scale, 1e-2f);
}

TEST(OverlayStatus, PromptOffersWhatEOrSpaceDoesNext)
{
	struct FCase
	{
		const char* Name;
		bool bRiding;
		bool bNearCycle;
		float RideSpeed;
		const TCHAR* Text;
		const TCHAR* Key;
		float Width;
	};
	// The change from getting off to braking lies somewhere between 20 and 30 in RideSpeed and
	// ignores its sign. A nearby ride is present in each riding case to show that the riding
	// prompt takes precedence over the offer to mount.
	const FCase Cases[] = {
		{"beside an e-bike", false, true, 0.0f, TEXT("骑上轻便电自"), TEXT("E"), 202.0f},
		{"beside an e-scooter", false, false, 0.0f, TEXT("骑上电动踏板"), TEXT("E"), 202.0f},
		{"riding slowly, a ride near", true, true, 20.0f, TEXT("下车"), TEXT("E"), 126.0f},
		{"riding fast", true, true, 30.0f, TEXT("刹车"), TEXT("SPACE"), 162.0f},
		{"reversing fast", true, true, -30.0f, TEXT("刹车"), TEXT("SPACE"), 162.0f},
		{"reversing slowly", true, true, -20.0f, TEXT("下车"), TEXT("E"), 126.0f},
	};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		FCampusStudentTestAccess::Near(*Test.Student) = SpawnRide(Test, Case.bNearCycle);
		if (Case.bRiding)
		{
			// The ridden vehicle is of the other kind than the one nearby, so the two cannot be
			// mistaken for each other.
			Mount(Test, false);
		}
		Test.Student->RideSpeed = Case.RideSpeed;
		Test.Draw();
		const FCanvasElement* Box = Test.FindRect(BoxColor, Case.Width, 50.0f);
		ASSERT_NE(Box, nullptr) << Case.Name;
		EXPECT_FLOAT_EQ(Box->X, (1440.0f - Case.Width) / 2.0f) << Case.Name;
		EXPECT_FLOAT_EQ(Box->Y, 724.0f) << Case.Name;
		const FCanvasElement* Text = Test.FindText(Case.Text);
		ASSERT_NE(Text, nullptr) << Case.Name;
		EXPECT_EQ(Text->Color, LightColor) << Case.Name;
		const FCanvasElement* Key = Test.FindText(Case.Key);
		ASSERT_NE(Key, nullptr) << Case.Name;
		EXPECT_EQ(Key->Color, InkColor) << Case.Name;
	}

	FOverlayTestWorld Alone;
	Alone.Draw();
	// The absence of amber rectangles stands for the absence of a prompt, whatever its width would
	// have been.
	EXPECT_EQ(Alone.CountRects(AmberColor), 0) << "on foot with no ride near there is no prompt";
}

TEST(OverlayStatus, RidingPanelShowsTheRoundedSpeed)
{
	struct FCase
	{
		double SpeedKmh;
		const TCHAR* Text;
	};
	// The figure is rounded to a whole number and padded to at least two digits: 4.5 becomes 05
	// and 0.4 becomes 00, while 123.6 takes three digits as 124.
	const FCase Cases[] = {{4.5, TEXT("05")}, {0.4, TEXT("00")}, {123.6, TEXT("124")}, {42.0, TEXT("42")}};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		Mount(Test, true, Case.SpeedKmh);
		// Only the horizontal speed counts.
		Test.Student->GetMovementComponent()->Velocity.Z = -600.0;
		Test.Draw();
		const FCanvasElement* Speed = Test.FindText(Case.Text);
		ASSERT_NE(Speed, nullptr) << Case.SpeedKmh;
		EXPECT_FLOAT_EQ(Speed->X, 51.0f);
		EXPECT_EQ(Speed->FontSize, 31);
		EXPECT_NE(Test.FindText(TEXT("km/h")), nullptr);
		EXPECT_NE(Test.FindText(TEXT("轻便电自")), nullptr);
	}
}

TEST(OverlayStatus, SpeedBarIsFullAtTheBoostedTopSpeedWithATickAtTheNormalOne)
{
	struct FCase
	{
		bool bCycle;
		double SpeedKmh;
		float FillWidth;
		float TickX;
	};
	// The track starts at 52 and is 176 wide. The tick sits at the normal top speed as a share of
	// the boosted one, here 42 of 58, which is about 179.4.
	const float CycleTick = 52.0f + 176.0f * 42.0f / 58.0f;
	const float MopedTick = 52.0f + 176.0f * 52.0f / 70.0f;
	// Half of the boosted speed fills half the track: 35 / 70 * 176 = 88. Speeds above the top,
	// such as 58.5 and 90, stay at 176 and do not run past the end.
	const FCase Cases[] = {
		{true, 42.0, 127.44828f, CycleTick}, {true, 58.5, 176.0f, CycleTick},  {true, 0.0, 0.0f, CycleTick},
		{false, 35.0, 88.0f, MopedTick},	 {false, 90.0, 176.0f, MopedTick},
	};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		Mount(Test, Case.bCycle, Case.SpeedKmh);
		Test.Draw();
		const FCanvasElement* Fill = FindBarFill(Test);
		// A fill is expected even at speed 0, where it is recorded with zero width.
		ASSERT_NE(Fill, nullptr) << Case.SpeedKmh;
		EXPECT_EQ(Fill->Color, MintColor);
		EXPECT_NEAR(Fill->Width, Case.FillWidth, 1e-3f) << Case.SpeedKmh;
		const FCanvasElement* Tick = Test.FindRect(LightColor, 2.0f, 10.0f);
		ASSERT_NE(Tick, nullptr);
		EXPECT_NEAR(Tick->X, Case.TickX, 1e-3f);
		EXPECT_FLOAT_EQ(Tick->Y, 758.0f);
	}
}

TEST(OverlayStatus, RideStateTextAndBoostColour)
{
	struct FCase
	{
		float RideSpeed;
		bool bBoosting;
		bool bSlow;
		const TCHAR* Text;
		FLinearColor Color;
	};
	// The text follows an order of precedence: reversing, then boosting, then slow, then plain
	// riding. The colour depends on boosting alone.
	const FCase Cases[] = {
		{-30.0f, true, true, TEXT("倒车"), AmberColor}, // reversing wins, in the boost colour
		{-30.0f, false, false, TEXT("倒车"), PaleTealColor}, {200.0f, true, true, TEXT("加速"), AmberColor},
		{200.0f, false, true, TEXT("低速"), PaleTealColor},	 {200.0f, false, false, TEXT("骑行"), PaleTealColor},
	};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		// The velocity stays at 10 km/h in each case, so only RideSpeed and the two flags can
		// change the text.
		Mount(Test, false, 10.0);
		Test.Student->RideSpeed = Case.RideSpeed;
		Test.Student->bBoosting = Case.bBoosting;
		Test.Student->bSlow = Case.bSlow;
		Test.Draw();
		const FCanvasElement* State = Test.FindText(Case.Text);
		ASSERT_NE(State, nullptr) << Case.RideSpeed << Case.bBoosting << Case.bSlow;
		EXPECT_EQ(State->Color, Case.Color);
		EXPECT_FLOAT_EQ(State->X, 188.0f);
		const FCanvasElement* Fill = FindBarFill(Test);
		ASSERT_NE(Fill, nullptr);
		EXPECT_EQ(Fill->Color, Case.bBoosting ? AmberColor : MintColor);
	}
}

TEST(OverlayStatus, HintBannerWidensWithTheText)
{
	struct FCase
	{
		const TCHAR* Hint;
		float Width;
	};
	// The short text gets the narrow banner of 192, which the five-character place name in the
	// next test gets as well. The long one widens it to 313, and centring then gives X = (1440 -
	// 313) / 2 = 563.5.
	const FCase Cases[] = {{TEXT("已停车"), 192.0f}, {TEXT("两侧空间不足，往前挪一点再下车"), 313.0f}};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		Test.Student->ShowHint(Case.Hint, 1.8f);
		Test.Draw();
		const FCanvasElement* Banner = Test.FindRect(BoxColor, Case.Width, 44.0f);
		ASSERT_NE(Banner, nullptr) << Case.Width;
		EXPECT_FLOAT_EQ(Banner->X, (1440.0f - Case.Width) / 2.0f);
		EXPECT_FLOAT_EQ(Banner->Y, 43.0f);
		const FCanvasElement* Text = Test.FindText(Case.Hint);
		ASSERT_NE(Text, nullptr);
		EXPECT_NEAR(TextCentreX(*Text), 720.0f, 1e-3f);
		EXPECT_NEAR(TextCentreY(*Text), 65.0f, 1e-3f);
	}
}

TEST(OverlayStatus, NoBannerForAPlaceNameAnEmptyOrAnExpiredHint)
{
	struct FCase
	{
		const char* Name;
		const TCHAR* Hint;
		float Seconds;
	};
	const FCase Cases[] = {
		{"the current place's name", TEXT("东区田径场"), 2.0f},
		{"an empty hint", TEXT(""), 2.0f},
		{"an expired hint", TEXT("已停车"), 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		Test.Student->CurrentPlace = 5;
		Test.Student->ShowHint(Case.Hint, Case.Seconds);
		Test.Draw();
		// Looking for the 192 x 44 size is enough because each of these hints is short and would
		// get the narrow banner.
		EXPECT_EQ(Test.FindRect(BoxColor, 192.0f, 44.0f), nullptr) << Case.Name;
	}

	// Another place's name is news.
	FOverlayTestWorld Test;
	Test.Student->CurrentPlace = 4;
	Test.Student->ShowHint(TEXT("东区田径场"), 2.0f);
	Test.Draw();
	EXPECT_NE(Test.FindRect(BoxColor, 192.0f, 44.0f), nullptr);
}

TEST(OverlayStatus, WalkingTipShowsOnFootInTheFirstSeconds)
{
	const TCHAR* Tip = TEXT("WASD   移动      SHIFT   冲刺      F   视角");
	FOverlayTestWorld Test;
	// The test world starts at 20 seconds, past the tip's time, so the clock has to be set back
	// first.
	Test.Student->PlayTime = 5.0f;
	Test.Draw();
	EXPECT_NE(Test.FindText(Tip), nullptr);
	EXPECT_NE(Test.FindRect(BoxColor, 332.0f, 46.0f), nullptr);

	Mount(Test, true);
	Test.Draw();
	EXPECT_EQ(Test.FindText(Tip), nullptr);
	EXPECT_NE(Test.FindText(TEXT("SHIFT  加速")), nullptr);

	// The time is still 5, so the tip coming back shows that riding merely hid it and did not use
	// it up.
	FCampusStudentTestAccess::Riding(*Test.Student) = nullptr;
	Test.Draw();
	EXPECT_NE(Test.FindText(Tip), nullptr) << "back on foot before 11 s";

	// The limit is exclusive: at exactly 11 seconds the tip is already gone.
	Test.Student->PlayTime = 11.0f;
	Test.Draw();
	EXPECT_EQ(Test.FindText(Tip), nullptr);
}
