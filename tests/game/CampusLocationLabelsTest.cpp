#include "campus/CampusLocationLabels.h"

#include "campus/CampusPlaces.h"

#include <cmath>
#include <gtest/gtest.h>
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
	});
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
