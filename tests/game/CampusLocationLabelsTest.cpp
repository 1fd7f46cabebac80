#include "campus/CampusLocationLabels.h"

#include "campus/CampusPlaces.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>

namespace
{
	struct FNearestPlace
	{
		int32 Index = 0;
		double Distance = 1e9;
	};

	// As the overlay finds it: horizontal distance, the earlier place winning a tie.
	FNearestPlace FindNearestPlace(double X, double Y)
	{
		FNearestPlace Nearest;
		const TArray<FCampusPlace>& Places = GetCampusPlaces();
		for (int32 Index = 0; Index < Places.Num(); ++Index)
		{
			const double Distance = std::hypot(X - Places[Index].X, Y - Places[Index].Y);
			if (Distance < Nearest.Distance)
			{
				Nearest = {Index, Distance};
			}
		}
		return Nearest;
	}

	// Standing height of the capsule centre on flat ground, in metres.
	constexpr double StandingZ = 0.9;

	std::string LabelAt(double X, double Y, double Z = StandingZ)
	{
		const FNearestPlace Nearest = FindNearestPlace(X, Y);
		return GetLocationLabel(X, Y, Z, Nearest.Index, Nearest.Distance).ToUtf8();
	}

	std::string Utf8(const TCHAR* Text)
	{
		return FString(Text).ToUtf8();
	}

	struct FLabelCase
	{
		double X;
		double Y;
		double Z;
		const TCHAR* Expected;
	};

	void ExpectLabels(std::initializer_list<FLabelCase> Cases)
	{
		for (const FLabelCase& Case : Cases)
		{
			SCOPED_TRACE(testing::Message() << "at (" << Case.X << ", " << Case.Y << ", " << Case.Z << ")");
			EXPECT_EQ(LabelAt(Case.X, Case.Y, Case.Z), Utf8(Case.Expected));
		}
	}
} // namespace

TEST(CampusLocationLabels, EachPlaceIsNamedByItsOwnArea)
{
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	for (int32 Index = 0; Index < Places.Num(); ++Index)
	{
		const FCampusPlace& Place = Places[Index];
		SCOPED_TRACE(Index);
		std::string Expected = Place.Name.ToUtf8();
		if (Index == 2)
		{
			// The pine halls' point lies inside the area of the west south gate.
			Expected = Utf8(TEXT("西区南门"));
		}
		else if (Index == 16)
		{
			// The station's area still carries its provisional name.
			Expected = Utf8(TEXT("西区驿站\uFF08暂定\uFF09"));
		}
		EXPECT_EQ(LabelAt(Place.X, Place.Y, Place.Z + StandingZ), Expected);
	}
}

TEST(CampusLocationLabels, LaterAreasWinWhereTheyOverlap)
{
	ExpectLabels({
		{-20.0, 100.0, StandingZ, TEXT("霁月活动中心")},
		// Both closed edges hold -103; the later teaching-block area wins over the south side.
		{-200.0, -103.0, StandingZ, TEXT("北辰教学楼")},
		{0.0, -300.0, StandingZ, TEXT("篮球场与排球场")},
		{0.0, -296.0, StandingZ, TEXT("篮球场与排球场")},
		// The volleyball and tennis courts share the line y = -269: the tennis courts, later, hold it.
		{10.0, -269.0, StandingZ, TEXT("东区网球场")},
		{240.0, -260.0, StandingZ, TEXT("东门")},
		// The gate's approach is a band about 14 m either side of its diagonal, cut into the sports centre.
		{235.0, -258.0, StandingZ, TEXT("东门")},
		{234.0, -258.0, StandingZ, TEXT("东区体育中心")},
		// Inside the gate's rectangle but off its diagonal approach.
		{261.0, -230.0, StandingZ, TEXT("青岚路928弄")},
		// Far from every place: the region comes first and the track's area replaces it.
		{-1120.0, -370.0, StandingZ, TEXT("西区田径场")},
	});
}

TEST(CampusLocationLabels, TwoRectangleAreasPairTheirRanges)
{
	ExpectLabels({
		{10.0, -250.0, StandingZ, TEXT("东区网球场")},
		{100.0, -170.0, StandingZ, TEXT("东区网球场")},
		// First X range with the second Y range is outside both courts.
		{10.0, -170.0, StandingZ, TEXT("东场林荫路")},
		{450.0, 340.0, StandingZ, TEXT("岚溪研究生公寓")},
		{380.0, 350.0, StandingZ, TEXT("岚溪公寓区")},
		{560.0, 380.0, StandingZ, TEXT("岚溪商业区")},
	});
}

TEST(CampusLocationLabels, LibraryAreaExcludesItsEdges)
{
	ExpectLabels({
		{-76.9, -100.0, StandingZ, TEXT("明湖图书馆")},
		{-77.0, -100.0, StandingZ, TEXT("北辰南面")},
		{-76.9, -131.0, StandingZ, TEXT("东校区")},
		{20.0, -100.0, StandingZ, TEXT("启明大楼")},
		{-50.0, -32.0, StandingZ, TEXT("东校区")},
	});
}

TEST(CampusLocationLabels, WestTrackLaneIsANarrowBand)
{
	ExpectLabels({
		{-960.0, -340.67, StandingZ, TEXT("西区操场林荫道")},
		{-960.0, -338.86, StandingZ, TEXT("西区操场林荫道")},
		{-960.0, -338.76, StandingZ, TEXT("西区田径场")},
		{-960.0, -342.58, StandingZ, TEXT("西区田径场")},
	});
}

TEST(CampusLocationLabels, WestCanteenHallLaneAndPassage)
{
	ExpectLabels({
		// In the passage (W 0, V 10) only below its 4.6 m ceiling.
		{-915.33, -344.7, StandingZ, TEXT("西区食堂穿堂")},
		{-915.33, -344.7, 4.5999, TEXT("西区食堂穿堂")},
		{-915.33, -344.7, 4.6, TEXT("西区餐厅")},
		// W 0, V 20: the lane.
		{-913.39, -334.75, StandingZ, TEXT("青岚里")},
		// W 35, V 20: beside the lane, still the hall, which also wins over the flats' area.
		{-879.525, -338.149, StandingZ, TEXT("西区餐厅")},
		// W 0, V -50: inside the bounding rectangle but outside the turned hall.
		{-921.153, -404.421, StandingZ, TEXT("餐厅北侧")},
		{-941.0, -404.5, StandingZ, TEXT("餐厅北侧")},
		// Half a metre either side of the lane's sides (W -20.9 and 29.4, at V 30) and of its end (V 16.32, W 0).
		{-933.693, -322.819, StandingZ, TEXT("青岚里")},
		{-934.688, -322.722, StandingZ, TEXT("西区餐厅")},
		{-884.626, -327.604, StandingZ, TEXT("青岚里")},
		{-883.63, -327.701, StandingZ, TEXT("西区餐厅")},
		{-914.668, -337.917, StandingZ, TEXT("青岚里")},
		{-914.765, -338.912, StandingZ, TEXT("西区食堂穿堂")},
		// And of the passage's south end (V 3.14, W 0) and sides (W -23.7 and 23.1, at V 10).
		{-915.947, -351.035, StandingZ, TEXT("西区食堂穿堂")},
		{-916.044, -352.03, StandingZ, TEXT("西区餐厅")},
		{-892.837, -346.898, StandingZ, TEXT("西区食堂穿堂")},
		{-891.842, -346.995, StandingZ, TEXT("西区餐厅")},
		{-938.421, -342.453, StandingZ, TEXT("西区食堂穿堂")},
		{-939.416, -342.356, StandingZ, TEXT("西区餐厅")},
		// The hall's corner at W 40.2, V -47.6, where the flats begin.
		{-881.359, -405.388, StandingZ, TEXT("西区餐厅")},
		{-880.364, -405.485, StandingZ, TEXT("西区公寓")},
		{-881.456, -406.383, StandingZ, TEXT("西区公寓")},
		// North of the hall's far side (V 66) but inside its bounding rectangle: the nearest place, the track.
		{-933.0, -288.5, StandingZ, TEXT("西区田径场")},
	});
}

TEST(CampusLocationLabels, EveryAreaReachesItsEdgesAndNoFurther)
{
	// The rectangles of the plain areas (two for an area of two), each probed just inside two opposite corners and
	// just outside the middle of each edge. The student is taken to be at the pine halls, a place no area is named
	// after, so that a probe outside every area shows the place's name.
	struct FArea
	{
		const TCHAR* Label;
		double MinX, MaxX, MinY, MaxY;
	};
	const FArea Areas[] = {
		{TEXT("东区大草坪"), -165.0, -3.0, -31.0, 114.0},
		{TEXT("霁月活动中心"), -33.0, 54.0, 88.0, 152.0},
		{TEXT("北辰教学楼"), -267.0, -108.0, -231.0, -177.0},
		{TEXT("北辰南面"), -258.0, -109.0, -103.0, -48.0},
		{TEXT("北辰教学楼"), -269.0, -108.0, -180.0, -103.0},
		{TEXT("奠基厅"), -361.0, -306.0, -362.0, -301.0},
		{TEXT("西区餐厅"), -954.0, -886.0, -400.0, -289.0},
		{TEXT("西区公寓"), -882.0, -774.0, -431.0, -240.0},
		{TEXT("远帆艺术楼"), -933.0, -841.0, -99.0, -32.0},
		{TEXT("西区田径场"), -1125.0, -974.0, -401.0, -252.0},
		{TEXT("西区北门"), -1015.0, -950.0, -449.0, -399.0},
		{TEXT("餐厅北侧"), -944.0, -890.0, -441.0, -401.0},
		{TEXT("西区驿站（暂定）"), -887.0, -822.0, -438.0, -425.0},
		{TEXT("北区公寓"), -849.0, -800.0, -1084.0, -1051.0},
		{TEXT("第二餐厅"), 268.0, 341.0, 139.0, 217.0},
		{TEXT("东区田径场"), 32.0, 168.0, -395.0, -209.0},
		{TEXT("晨曦篮球场"), -28.0, 32.0, -369.0, -299.0},
		{TEXT("东区排球场"), -21.0, 34.0, -298.0, -269.0},
		{TEXT("东区网球场"), 5.0, 48.0, -269.0, -227.0},
		{TEXT("东区网球场"), 70.0, 150.0, -196.0, -145.0},
		{TEXT("东场林荫路"), 21.0, 203.0, -209.0, -196.0},
		{TEXT("东区体育中心"), 168.0, 248.0, -403.0, -253.0},
		{TEXT("青岚路928弄"), 261.0, 272.0, -264.0, -209.0},
		{TEXT("岚溪公寓区"), 366.0, 744.0, 203.0, 421.0},
		{TEXT("岚溪研究生公寓"), 365.0, 459.0, 380.0, 420.0},
		{TEXT("岚溪研究生公寓"), 412.0, 505.0, 326.0, 372.0},
		{TEXT("岚溪商业区"), 470.0, 532.0, 245.0, 335.0},
		{TEXT("岚溪商业区"), 529.0, 592.0, 331.0, 384.0},
		{TEXT("岚溪餐厅"), 546.0, 652.0, 116.0, 200.0},
		{TEXT("第一餐厅"), 166.0, 255.0, -73.0, 54.0},
		{TEXT("一餐外 · 老南门"), 218.0, 270.0, 61.0, 116.0},
		{TEXT("岚溪桥头"), 407.0, 454.0, 233.0, 282.0},
		{TEXT("岚溪东南过道"), 620.0, 670.0, 446.0, 499.0},
		{TEXT("第五餐厅"), -746.0, -653.0, -1310.0, -1191.0},
		{TEXT("北区学生公寓"), -798.0, -731.0, -1065.0, -1012.0},
		{TEXT("北区南门"), -914.0, -825.0, -552.0, -484.0},
		{TEXT("北区北门"), -886.0, -814.0, -1000.0, -952.0},
		{TEXT("本部北门"), -224.0, -144.0, -422.0, -355.0},
		{TEXT("西区南门"), -666.0, -607.0, 27.0, 76.0},
		{TEXT("云汀路侧门"), -939.0, -911.0, -31.0, -8.0},
		{TEXT("篮球场与排球场"), -28.0, 32.0, -300.2, -293.4},
		{TEXT("东区室内体育馆"), 51.0, 166.0, -441.0, -395.0},
	};
	// Probes that an area names other than the one probed: a later area over it, or a neighbour.
	const FLabelCase Claimed[] = {
		{-3.05, 113.95, StandingZ, TEXT("霁月活动中心")},		 {-187.5, -176.95, StandingZ, TEXT("北辰教学楼")},
		{-183.5, -103.05, StandingZ, TEXT("北辰教学楼")},		 {-188.5, -180.05, StandingZ, TEXT("北辰教学楼")},
		{-188.5, -102.95, StandingZ, TEXT("北辰南面")},			 {-953.95, -399.95, StandingZ, TEXT("西区北门")},
		{-885.95, -344.5, StandingZ, TEXT("西区餐厅")},			 {-920.0, -400.05, StandingZ, TEXT("西区餐厅")},
		{-881.95, -430.95, StandingZ, TEXT("西区驿站（暂定）")}, {-882.05, -335.5, StandingZ, TEXT("西区餐厅")},
		{-828.0, -431.05, StandingZ, TEXT("西区驿站（暂定）")},	 {-982.5, -398.95, StandingZ, TEXT("西区田径场")},
		{-890.05, -401.05, StandingZ, TEXT("西区餐厅")},		 {-917.0, -400.95, StandingZ, TEXT("西区餐厅")},
		{-854.5, -424.95, StandingZ, TEXT("西区公寓")},			 {31.95, -302.0, StandingZ, TEXT("晨曦篮球场")},
		{168.05, -302.0, StandingZ, TEXT("东区体育中心")},		 {100.0, -395.05, StandingZ, TEXT("东区室内体育馆")},
		{100.0, -208.95, StandingZ, TEXT("东场林荫路")},		 {31.95, -299.05, StandingZ, TEXT("篮球场与排球场")},
		{32.05, -334.0, StandingZ, TEXT("东区田径场")},			 {2.0, -298.95, StandingZ, TEXT("篮球场与排球场")},
		{-20.95, -297.95, StandingZ, TEXT("篮球场与排球场")},	 {34.05, -283.5, StandingZ, TEXT("东区田径场")},
		{6.5, -298.05, StandingZ, TEXT("篮球场与排球场")},		 {6.5, -268.95, StandingZ, TEXT("东区网球场")},
		{48.05, -248.0, StandingZ, TEXT("东区田径场")},			 {26.5, -269.05, StandingZ, TEXT("东区排球场")},
		{110.0, -196.05, StandingZ, TEXT("东场林荫路")},		 {112.0, -209.05, StandingZ, TEXT("东区田径场")},
		{112.0, -195.95, StandingZ, TEXT("东区网球场")},		 {247.95, -253.05, StandingZ, TEXT("东门")},
		{167.95, -328.0, StandingZ, TEXT("东区田径场")},		 {459.05, 400.0, StandingZ, TEXT("岚溪公寓区")},
		{412.0, 379.95, StandingZ, TEXT("岚溪公寓区")},			 {412.0, 420.05, StandingZ, TEXT("岚溪公寓区")},
		{411.95, 349.0, StandingZ, TEXT("岚溪公寓区")},			 {505.05, 349.0, StandingZ, TEXT("岚溪公寓区")},
		{458.5, 325.95, StandingZ, TEXT("岚溪公寓区")},			 {458.5, 372.05, StandingZ, TEXT("岚溪公寓区")},
		{469.95, 290.0, StandingZ, TEXT("岚溪公寓区")},			 {532.05, 290.0, StandingZ, TEXT("岚溪公寓区")},
		{501.0, 244.95, StandingZ, TEXT("岚溪公寓区")},			 {501.0, 335.05, StandingZ, TEXT("岚溪研究生公寓")},
		{528.95, 357.5, StandingZ, TEXT("岚溪公寓区")},			 {592.05, 357.5, StandingZ, TEXT("岚溪公寓区")},
		{560.5, 330.95, StandingZ, TEXT("岚溪公寓区")},			 {560.5, 384.05, StandingZ, TEXT("岚溪公寓区")},
		{406.95, 257.5, StandingZ, TEXT("岚溪公寓区")},			 {454.05, 257.5, StandingZ, TEXT("岚溪公寓区")},
		{430.5, 232.95, StandingZ, TEXT("岚溪公寓区")},			 {430.5, 282.05, StandingZ, TEXT("岚溪公寓区")},
		{32.05, -296.8, StandingZ, TEXT("东区排球场")},			 {2.0, -300.25, StandingZ, TEXT("晨曦篮球场")},
		{2.0, -293.35, StandingZ, TEXT("东区排球场")},			 {108.5, -394.95, StandingZ, TEXT("东区田径场")},
	};
	constexpr int32 PineHallsPlace = 2;
	const TCHAR* const PineHalls = TEXT("听松楼群");
	constexpr double Margin = 0.05;
	for (const FArea& Area : Areas)
	{
		const double MidX = (Area.MinX + Area.MaxX) / 2.0;
		const double MidY = (Area.MinY + Area.MaxY) / 2.0;
		const FLabelCase Probes[] = {
			{Area.MinX + Margin, Area.MinY + Margin, StandingZ, Area.Label},
			{Area.MaxX - Margin, Area.MaxY - Margin, StandingZ, Area.Label},
			{Area.MinX - Margin, MidY, StandingZ, PineHalls},
			{Area.MaxX + Margin, MidY, StandingZ, PineHalls},
			{MidX, Area.MinY - Margin, StandingZ, PineHalls},
			{MidX, Area.MaxY + Margin, StandingZ, PineHalls},
		};
		for (const FLabelCase& Probe : Probes)
		{
			SCOPED_TRACE(testing::Message() << Utf8(Area.Label) << " at (" << Probe.X << ", " << Probe.Y << ")");
			const std::string Label = GetLocationLabel(Probe.X, Probe.Y, StandingZ, PineHallsPlace, 0.0).ToUtf8();
			const FLabelCase* Claim = std::find_if(
				std::begin(Claimed), std::end(Claimed),
				[&Probe](const FLabelCase& C) { return FMath::Abs(C.X - Probe.X) + FMath::Abs(C.Y - Probe.Y) < 1e-9; });
			EXPECT_EQ(Label, Utf8(Claim != std::end(Claimed) ? Claim->Expected : Probe.Expected));
		}
	}
}

TEST(CampusLocationLabels, RegionsApplyStrictlyBeyond131Metres)
{
	const TCHAR* const Track = TEXT("东区田径场");
	const double JustOver131 = std::nextafter(131.0, std::numeric_limits<double>::infinity());
	struct FCase
	{
		double X;
		double Y;
		double NearestDistance;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{0.0, -468.0, 131.0, Track},
		{0.0, -468.0, JustOver131, TEXT("东校区")},
		{0.0, -468.01, 200.0, TEXT("青岚路北区")},
		{-498.0, 0.0, 200.0, TEXT("东校区")},
		{-498.01, 0.0, 200.0, TEXT("西校区")},
		{350.0, -100.0, 200.0, TEXT("东校区")},
		{350.01, -100.0, 200.0, TEXT("岚溪片区")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "at (" << Case.X << ", " << Case.Y << "), " << Case.NearestDistance
										<< " m from the track");
		EXPECT_EQ(GetLocationLabel(Case.X, Case.Y, StandingZ, 5, Case.NearestDistance).ToUtf8(), Utf8(Case.Expected));
	}

	const FNearestPlace South = FindNearestPlace(0.0, -600.0);
	EXPECT_EQ(South.Index, 5);
	EXPECT_NEAR(South.Distance, 288.3, 0.1);
	EXPECT_EQ(LabelAt(0.0, -600.0), Utf8(TEXT("青岚路北区")));
}
