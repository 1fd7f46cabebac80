/*
 * Checks what the overlay puts on screen by reading the canvas's recorded draw list, not by
 * comparing pixels. A test builds a world, writes the student's fields directly or through the
 * test access, runs a HUD pass with Draw, then looks elements up by text, or by colour and size. A
 * found element belongs to the latest pass, so use it before drawing again. Positions are given in
 * a 1440 x 810 layout that is scaled to the canvas. The last test lists whole screens, so moving,
 * adding or reordering an element means changing it too.
 */
#include "GameFramework/PawnMovementComponent.h"
#include "overlay/CampusOverlayPalette.h"
#include "ride/CampusRide.h"

#include "CampusStudentTestAccess.h"
#include "OverlayScreenList.h"
#include "OverlayTestWorld.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
	ACampusRide* SpawnRide(FOverlayTestWorld& Test, bool bCycle)
	{
		// Sets bCycle alone and leaves SetRideKind out, so the ride has a kind but no part meshes.
		// That is enough here, as the overlay only has to name the ride and pick its top speeds.
		ACampusRide* Ride = Test.World->SpawnActor<ACampusRide>(FVector(300.0, 0.0, 0.25), FRotator::ZeroRotator);
		Ride->bCycle = bCycle;
		return Ride;
	}

	void Mount(FOverlayTestWorld& Test, bool bCycle, double SpeedKmh = 0.0)
	{
		// Written straight into the student, so none of its own mounting steps run. RideSpeed is
		// left as it was: a test that needs reversing or braking sets it separately.
		FCampusStudentTestAccess::Riding(*Test.Student) = SpawnRide(Test, bCycle);
		// 1 km/h is 1 / 0.036 = 27.78 cm/s, so 42 km/h becomes 1166.7 cm/s.
		Test.Student->GetMovementComponent()->Velocity = FVector(SpeedKmh / 0.036, 0.0, 0.0);
	}

	// The bar's fill, drawn over its track at 1440 x 810.
	const FCanvasElement* FindBarFill(const FOverlayTestWorld& Test)
	{
		const FCanvasElement* Fill = nullptr;
		for (const FCanvasElement& Element : Test.Canvas->GetDrawList().Elements)
		{
			// Track and fill share this row, 810 - 49 = 761, and the height of 4, so colour alone
			// tells them apart. The exact comparison holds only at scale 1; on a larger canvas the
			// bar lies elsewhere and the result is null.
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
	// The letter sits 12 from the compass centre (273, 65) at the angle -180 - ViewYaw, with y
	// pointing down. Yaw 0 gives -180 degrees, hence (261, 65); yaw -90 gives -90 degrees, hence
	// (273, 53).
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
	// Moves the actor without writing CurrentPlace, so the box has to find the name from the
	// position.
	Test.MoveStudentTo(5);
	Test.Draw();
	const FCanvasElement* Label = Test.FindText(TEXT("东区田径场"));
	ASSERT_NE(Label, nullptr);
	EXPECT_FLOAT_EQ(Label->X, 55.0f);
	EXPECT_NEAR(TextCentreY(*Label), 79.0f, 1e-3f);
	EXPECT_EQ(Label->Typeface, FName(TEXT("Bold")));
	EXPECT_NE(Test.FindText(TEXT("澄湾大学   /   青岚路")), nullptr);

	// The west canteen's passage is named only below its 4.6 m ceiling, measured at the capsule's centre.
	for (const auto& [Height, Name] : {std::pair(400.0, TEXT("西区食堂穿堂")), std::pair(470.0, TEXT("西区餐厅"))})
	{
		// x and y stay the same for both heights, so height alone decides: 400 lies below the 460
		// cm limit and 470 above it.
		Test.Student->SetActorLocation(FVector(-91533.0, -34470.0, Height));
		Test.Draw();
		EXPECT_NE(Test.FindText(Name), nullptr) << Height << " cm up";
	}
}

TEST(OverlayStatus, KeyBoxStaysAtTheBottomRight)
{
	FOverlayTestWorld Test;
	Test.Draw();
	const FCanvasElement* Box = Test.FindRect(BoxColor, 229.0f, 46.0f);
	ASSERT_NE(Box, nullptr);
	// The box is anchored to the right and bottom edges: 1440 - 262 = 1178 and 810 - 79 = 731.
	EXPECT_FLOAT_EQ(Box->X, 1178.0f);
	EXPECT_FLOAT_EQ(Box->Y, 731.0f);
	for (const TCHAR* Text : {TEXT("M"), TEXT("地图"), TEXT("TAB"), TEXT("操作")})
	{
		EXPECT_NE(Test.FindText(Text), nullptr) << Text;
	}

	FOverlayTestWorld Wide(2560, 1080);
	Wide.Draw();
	// The smaller of 2560 / 1440 and 1080 / 810 is the scale, here 1.333. The layout is then 2560
	// / 1.333 = 1920 wide and still 810 high, so the box keeps its distance from the right edge
	// instead of staying at x 1178.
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
	// Riding comes before a ride nearby. While riding, the size of RideSpeed in cm/s decides, not
	// its sign: up to and including 25 E gets off, above that SPACE brakes. The box grows with its
	// text: six characters instead of two at size 19 add 4 x 19 = 76, from 126 to 202.
	const FCase Cases[] = {
		{"beside an e-bike", false, true, 0.0f, TEXT("骑上轻便电自"), TEXT("E"), 202.0f},
		{"beside an e-scooter", false, false, 0.0f, TEXT("骑上电动踏板"), TEXT("E"), 202.0f},
		{"riding slowly, a ride near", true, true, 20.0f, TEXT("下车"), TEXT("E"), 126.0f},
		{"riding at the fastest E gets off at", true, true, 25.0f, TEXT("下车"), TEXT("E"), 126.0f},
		{"riding fast", true, true, 30.0f, TEXT("刹车"), TEXT("SPACE"), 162.0f},
		{"reversing fast", true, true, -30.0f, TEXT("刹车"), TEXT("SPACE"), 162.0f},
		{"reversing slowly", true, true, -20.0f, TEXT("下车"), TEXT("E"), 126.0f},
	};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		// Set in the riding cases as well, where the ride nearby must not bring up the offer to
		// mount.
		FCampusStudentTestAccess::Near(*Test.Student) = SpawnRide(Test, Case.bNearCycle);
		if (Case.bRiding)
		{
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
	// Amber is the colour of the prompt's key badge. The compass needle shares it but is drawn as
	// lines, which CountRects leaves out.
	EXPECT_EQ(Alone.CountRects(AmberColor), 0) << "on foot with no ride near there is no prompt";
}

TEST(OverlayStatus, RidingPanelShowsTheRoundedSpeed)
{
	struct FCase
	{
		double SpeedKmh;
		const TCHAR* Text;
	};
	// Speeds are rounded to whole km/h, a half going up, and padded to two digits: 4.5 gives 05
	// and 0.4 gives 00. Three digits are kept whole, as in 124.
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
	// The bar starts at x 52 and is 176 wide. The tick stands at normal over boosted top speed: 42
	// / 58 puts it at 179.4 for a cycle, 52 / 70 at 182.7 for a moped.
	const float CycleTick = 52.0f + 176.0f * 42.0f / 58.0f;
	const float MopedTick = 52.0f + 176.0f * 52.0f / 70.0f;
	// The fill is 176 x speed / boosted top speed, held at 176. A moped at 35 km/h fills 176 x 35
	// / 70 = 88; a cycle at 58.5 is past its 58 and fills the whole bar.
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
		// Holds at 0 km/h too: the fill is still drawn, with no width.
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
	// The text is chosen in the order reversing, boosting, slow, plain riding. The colour depends
	// on bBoosting alone, so a boosted reverse is amber as well.
	const FCase Cases[] = {
		{-30.0f, true, true, TEXT("倒车"), AmberColor}, // reversing wins, in the boost colour
		{-30.0f, false, false, TEXT("倒车"), PaleTealColor},
		{200.0f, true, true, TEXT("加速"), AmberColor},
		{200.0f, false, true, TEXT("低速"), PaleTealColor},
		{200.0f, false, false, TEXT("骑行"), PaleTealColor},
		// Reversing shows from just below -0.1 cm/s.
		{-0.12f, false, false, TEXT("倒车"), PaleTealColor},
		{-0.1f, false, false, TEXT("骑行"), PaleTealColor},
	};
	for (const FCase& Case : Cases)
	{
		FOverlayTestWorld Test;
		// The velocity is the same 10 km/h forwards in each case, so the state can only come from
		// RideSpeed and the two flags.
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
	// The width is 18 per character plus 43, but at least 192. Three characters would need only 97
	// and get 192; fifteen need 15 x 18 + 43 = 313.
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
		// These hints are all short enough for the minimum width, so a banner drawn by mistake
		// would be found at exactly this size.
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
	// The test world starts at 20 s, when the tip is already gone, so the time has to be set back.
	Test.Student->PlayTime = 5.0f;
	Test.Draw();
	EXPECT_NE(Test.FindText(Tip), nullptr);
	EXPECT_NE(Test.FindRect(BoxColor, 332.0f, 46.0f), nullptr);

	Mount(Test, true);
	Test.Draw();
	EXPECT_EQ(Test.FindText(Tip), nullptr);
	EXPECT_NE(Test.FindText(TEXT("SHIFT  加速")), nullptr);

	FCampusStudentTestAccess::Riding(*Test.Student) = nullptr;
	Test.Draw();
	EXPECT_NE(Test.FindText(Tip), nullptr) << "back on foot before 11 s";

	// The limit itself is already too late: at exactly 11 s the tip is gone.
	Test.Student->PlayTime = 11.0f;
	Test.Draw();
	EXPECT_EQ(Test.FindText(Tip), nullptr);
}

TEST(OverlayStatus, ScreenDrawsItsWholeLayoutInOrder)
{
	enum EState
	{
		OnFoot,
		Reversing,
		AtRest,
	};
	struct FCase
	{
		EState State;
		int32 SizeX;
		int32 SizeY;
		float ViewYaw;
	};
	// On foot early in the game, beside a parked e-bike, with a hint showing; reversing an e-scooter at 12.3 km/h
	// with Shift held on a wider screen, after the walking tip is gone; and sitting on an e-bike at rest.
	const FCase Cases[] = {{OnFoot, 1920, 1080, -90.0f}, {Reversing, 2560, 1080, 30.0f}, {AtRest, 1440, 810, 170.0f}};
	// Indexed by EState, so the names must keep the order of the enumerators.
	const char* const StateNames[] = {"on foot", "reversing", "at rest"};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(StateNames[Case.State]);
		FOverlayTestWorld Test(Case.SizeX, Case.SizeY);
		ACampusStudent& Student = *Test.Student;
		Test.MoveStudentTo(5);
		Student.ViewYaw = Case.ViewYaw;
		const FString Hint = TEXT("前方受阻，可倒车或下车");
		if (Case.State == Reversing)
		{
			Mount(Test, false, 12.3);
			Student.RideSpeed = -30.0f;
			Student.bBoosting = true;
		}
		else if (Case.State == AtRest)
		{
			Mount(Test, true);
		}
		else
		{
			FCampusStudentTestAccess::Near(Student) = SpawnRide(Test, true);
			Student.PlayTime = 5.0f;
			Student.ShowHint(Hint, 1.0f);
		}

		// W and H are the canvas size in layout units. 1920 x 1080 gives scale 1.333 and 1440 x
		// 810; 2560 x 1080 has the same scale but W = 1920. What hangs on the right or bottom
		// edge, or is centred, is therefore written with W and H.
		const float Scale = FMath::Min(Case.SizeX / 1440.0f, Case.SizeY / 810.0f);
		const float W = Case.SizeX / Scale;
		const float H = Case.SizeY / Scale;
		FExpectedScreen Screen(Scale);
		// The calls follow the order in which the overlay draws: location box, compass, key box,
		// then either the ride panel or the tip and hint, and the prompt last.
		Screen.Rect(BoxColor, 35.0f, 32.0f, 271.0f, 66.0f);
		Screen.Rect(MintColor, 35.0f, 32.0f, 4.0f, 66.0f);
		Screen.Text(TEXT("澄湾大学   /   青岚路"), 55.0f, 51.0f, 14, PaleTealColor, false, false);
		Screen.Text(TEXT("东区田径场"), 55.0f, 79.0f, 22, LightColor, true, false);

		// North on the compass: d points at it, p across it.
		const double Theta = FMath::DegreesToRadians(-180.0 - Case.ViewYaw);
		// At ViewYaw -90 the angle is -90 degrees: d is (0, -1), straight up on the screen, and p
		// is (-1, 0).
		const float DX = std::cos(Theta), DY = std::sin(Theta), PX = DY, PY = -DX;
		Screen.Disc(273.0f, 65.0f, 23.0f, CompassColor);
		Screen.Text(TEXT("N"), 273.0f + 12.0f * DX, 65.0f + 12.0f * DY, 11, LightColor, true, true);
		// The shaft runs through the centre, from 8 behind it to 4 towards north. The two strokes
		// of the head then go from that tip back to 1 behind the centre, 3 to either side.
		Screen.Line(273.0f - 8.0f * DX, 65.0f - 8.0f * DY, 273.0f + 4.0f * DX, 65.0f + 4.0f * DY, AmberColor, 2.5f);
		for (const float Side : {3.0f, -3.0f})
		{
			Screen.Line(273.0f + 4.0f * DX, 65.0f + 4.0f * DY, 273.0f - DX + Side * PX, 65.0f - DY + Side * PY,
						AmberColor, 2.0f);
		}

		Screen.Rect(BoxColor, W - 262.0f, H - 79.0f, 229.0f, 46.0f);
		Screen.Badge(TEXT("M"), W - 249.0f, H - 56.0f, 27.0f, PaleTealColor, InkColor);
		Screen.Text(TEXT("地图"), W - 211.0f, H - 56.0f, 17, LightColor, false, false);
		Screen.Badge(TEXT("TAB"), W - 154.0f, H - 56.0f, 44.0f, PaleTealColor, InkColor);
		Screen.Text(TEXT("操作"), W - 97.0f, H - 56.0f, 17, LightColor, false, false);

		if (Case.State != OnFoot)
		{
			const bool bReversing = Case.State == Reversing;
			Screen.Rect(BoxColor, 35.0f, H - 132.0f, 212.0f, 99.0f);
			Screen.Text(bReversing ? TEXT("电动踏板") : TEXT("轻便电自"), 52.0f, H - 111.0f, 16, MintColor, false,
						false);
			Screen.Text(bReversing ? TEXT("12") : TEXT("00"), 51.0f, H - 75.0f, 41, LightColor, true, false);
			Screen.Text(TEXT("km/h"), 110.0f, H - 68.0f, 17, LightColor, false, false);
			Screen.Text(bReversing ? TEXT("倒车") : TEXT("骑行"), 188.0f, H - 70.0f, 16,
						bReversing ? AmberColor : PaleTealColor, false, false);
			Screen.Text(TEXT("SHIFT  加速"), 151.0f, H - 111.0f, 14, PaleTealColor, false, false);
			Screen.Rect(BarTrackColor, 52.0f, H - 49.0f, 176.0f, 4.0f);
			// Reversing at 12.3 km/h fills 176 x 12.3 / 70 = 30.9. At rest the fill is expected
			// with width 0, not left out.
			Screen.Rect(bReversing ? AmberColor : MintColor, 52.0f, H - 49.0f,
						bReversing ? 176.0f * 12.3f / 70.0f : 0.0f, 4.0f);
			Screen.Rect(LightColor, 52.0f + 176.0f * (bReversing ? 52.0f / 70.0f : 42.0f / 58.0f), H - 52.0f, 2.0f,
						10.0f);
			// RideSpeed -30 is past the 25 at which E still gets off, so the reversing screen
			// offers the brake.
			const float PromptWidth = bReversing ? 162.0f : 126.0f;
			const float Left = (W - PromptWidth) / 2.0f;
			Screen.Rect(BoxColor, Left, H - 86.0f, PromptWidth, 50.0f);
			Screen.Badge(bReversing ? TEXT("SPACE") : TEXT("E"), Left + 12.0f, H - 61.0f, bReversing ? 72.0f : 32.0f,
						 AmberColor, InkColor);
			Screen.Text(bReversing ? TEXT("刹车") : TEXT("下车"), Left + (bReversing ? 99.0f : 59.0f), H - 61.0f, 19,
						LightColor, true, false);
		}
		else
		{
			// The tip takes the bottom left corner that the ride panel uses, so the two never
			// share a screen.
			Screen.Rect(BoxColor, 35.0f, H - 79.0f, 332.0f, 46.0f);
			Screen.Text(TEXT("WASD   移动      SHIFT   冲刺      F   视角"), 51.0f, H - 56.0f, 16, LightColor, false,
						false);
			// The hint has 11 characters: 18 x 11 + 43 = 241, above the minimum of 192.
			const float Banner = 18.0f * 11.0f + 43.0f;
			Screen.Rect(BoxColor, (W - Banner) / 2.0f, 43.0f, Banner, 44.0f);
			Screen.Text(Hint, W / 2.0f, 65.0f, 18, LightColor, false, true);
			const float Left = (W - 202.0f) / 2.0f;
			Screen.Rect(BoxColor, Left, H - 86.0f, 202.0f, 50.0f);
			Screen.Badge(TEXT("E"), Left + 12.0f, H - 61.0f, 32.0f, AmberColor, InkColor);
			Screen.Text(TEXT("骑上轻便电自"), Left + 59.0f, H - 61.0f, 19, LightColor, true, false);
		}
		ExpectScreen(Test.Draw(), Screen);
	}
}
