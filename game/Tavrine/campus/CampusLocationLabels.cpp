#include "campus/CampusLocationLabels.h"

#include "campus/CampusPlaces.h"

namespace
{
	enum class EAreaShape : uint8
	{
		// The rectangle, edges included.
		Box,
		// The rectangle without its edges.
		OpenBox,
		// The west canteen, turned against the grid; the rectangle only bounds it.
		WestCanteen,
		// The tree-lined lane along the west track, cut to the rectangle.
		WestTrackLane,
		// The diagonal approach to the east gate, cut to the rectangle.
		EastGateApproach,
	};

	struct FCampusArea
	{
		const TCHAR* Label;
		double MinX;
		double MaxX;
		double MinY;
		double MaxY;
		EAreaShape Shape;
	};

	// In the order they apply: where areas overlap, the later one names the spot. An area made of two
	// rectangles has two rows with the same label.
	constexpr FCampusArea CampusAreas[] = {
		{TEXT("东区大草坪"), -165.0, -3.0, -31.0, 114.0, EAreaShape::Box},
		{TEXT("霁月活动中心"), -33.0, 54.0, 88.0, 152.0, EAreaShape::Box},
		{TEXT("北辰教学楼"), -267.0, -108.0, -231.0, -177.0, EAreaShape::Box},
		{TEXT("北辰南面"), -258.0, -109.0, -103.0, -48.0, EAreaShape::Box},
		{TEXT("北辰教学楼"), -269.0, -108.0, -180.0, -103.0, EAreaShape::Box},
		{TEXT("奠基厅"), -361.0, -306.0, -362.0, -301.0, EAreaShape::Box},
		{TEXT("西区餐厅"), -954.0, -886.0, -400.0, -289.0, EAreaShape::Box},
		{TEXT("西区公寓"), -882.0, -774.0, -431.0, -240.0, EAreaShape::Box},
		{TEXT("远帆艺术楼"), -933.0, -841.0, -99.0, -32.0, EAreaShape::Box},
		{TEXT("西区田径场"), -1125.0, -974.0, -401.0, -252.0, EAreaShape::Box},
		{TEXT("西区北门"), -1015.0, -950.0, -449.0, -399.0, EAreaShape::Box},
		{TEXT("餐厅北侧"), -944.0, -890.0, -441.0, -401.0, EAreaShape::Box},
		{TEXT("西区驿站（暂定）"), -887.0, -822.0, -438.0, -425.0, EAreaShape::Box},
		{TEXT("西区餐厅"), -953.0, -872.0, -411.0, -287.0, EAreaShape::WestCanteen},
		{TEXT("西区操场林荫道"), -987.0, -941.0, -346.0, -333.0, EAreaShape::WestTrackLane},
		{TEXT("北区公寓"), -849.0, -800.0, -1084.0, -1051.0, EAreaShape::Box},
		{TEXT("第二餐厅"), 268.0, 341.0, 139.0, 217.0, EAreaShape::Box},
		{TEXT("东区田径场"), 32.0, 168.0, -395.0, -209.0, EAreaShape::Box},
		{TEXT("晨曦篮球场"), -28.0, 32.0, -369.0, -299.0, EAreaShape::Box},
		{TEXT("东区排球场"), -21.0, 34.0, -298.0, -269.0, EAreaShape::Box},
		{TEXT("东区网球场"), 5.0, 48.0, -269.0, -227.0, EAreaShape::Box},
		{TEXT("东区网球场"), 70.0, 150.0, -196.0, -145.0, EAreaShape::Box},
		{TEXT("东场林荫路"), 21.0, 203.0, -209.0, -196.0, EAreaShape::Box},
		{TEXT("东区体育中心"), 168.0, 248.0, -403.0, -253.0, EAreaShape::Box},
		{TEXT("东门"), 217.0, 261.0, -266.0, -220.0, EAreaShape::EastGateApproach},
		{TEXT("青岚路928弄"), 261.0, 272.0, -264.0, -209.0, EAreaShape::Box},
		{TEXT("岚溪公寓区"), 366.0, 744.0, 203.0, 421.0, EAreaShape::Box},
		{TEXT("岚溪研究生公寓"), 365.0, 459.0, 380.0, 420.0, EAreaShape::Box},
		{TEXT("岚溪研究生公寓"), 412.0, 505.0, 326.0, 372.0, EAreaShape::Box},
		{TEXT("岚溪商业区"), 470.0, 532.0, 245.0, 335.0, EAreaShape::Box},
		{TEXT("岚溪商业区"), 529.0, 592.0, 331.0, 384.0, EAreaShape::Box},
		{TEXT("岚溪餐厅"), 546.0, 652.0, 116.0, 200.0, EAreaShape::Box},
		{TEXT("第一餐厅"), 166.0, 255.0, -73.0, 54.0, EAreaShape::Box},
		{TEXT("一餐外 · 老南门"), 218.0, 270.0, 61.0, 116.0, EAreaShape::Box},
		{TEXT("岚溪桥头"), 407.0, 454.0, 233.0, 282.0, EAreaShape::Box},
		{TEXT("岚溪东南过道"), 620.0, 670.0, 446.0, 499.0, EAreaShape::Box},
		{TEXT("第五餐厅"), -746.0, -653.0, -1310.0, -1191.0, EAreaShape::Box},
		{TEXT("北区学生公寓"), -798.0, -731.0, -1065.0, -1012.0, EAreaShape::Box},
		{TEXT("北区南门"), -914.0, -825.0, -552.0, -484.0, EAreaShape::Box},
		{TEXT("北区北门"), -886.0, -814.0, -1000.0, -952.0, EAreaShape::Box},
		{TEXT("本部北门"), -224.0, -144.0, -422.0, -355.0, EAreaShape::Box},
		{TEXT("西区南门"), -666.0, -607.0, 27.0, 76.0, EAreaShape::Box},
		{TEXT("云汀路侧门"), -939.0, -911.0, -31.0, -8.0, EAreaShape::Box},
		{TEXT("篮球场与排球场"), -28.0, 32.0, -300.2, -293.4, EAreaShape::Box},
		{TEXT("明湖图书馆"), -77.0, 20.0, -131.0, -32.0, EAreaShape::OpenBox},
		{TEXT("东区室内体育馆"), 51.0, 166.0, -441.0, -395.0, EAreaShape::Box},
	};

	bool InRange(double Value, double Min, double Max)
	{
		return Value >= Min && Value <= Max;
	}

	// The canteen hall in its own turned frame, with 青岚里 along one side and the passage through the ground
	// floor. Returns null outside the hall.
	const TCHAR* GetWestCanteenLabel(double X, double Y, double Z, const TCHAR* HallLabel)
	{
		const double LocalX = X + 916.30069908;
		const double LocalY = Y + 354.6574341;
		const double W = 0.995279523 * LocalX - 0.097049837 * LocalY;
		const double V = 0.995279523 * LocalY + 0.097049837 * LocalX;
		if (!InRange(W, -26.3, 40.2) || !InRange(V, -47.6, 55.5))
		{
			return nullptr;
		}
		if (V > 16.32)
		{
			return InRange(W, -20.9, 29.4) ? TEXT("青岚里") : HallLabel;
		}
		// The passage is 4.6 m high: above it the student is in the hall, not passing through.
		if (V > 3.14 && InRange(W, -23.7, 23.1) && Z < 4.6)
		{
			return TEXT("西区食堂穿堂");
		}
		return HallLabel;
	}

	// The label the area gives at the point, or null when the point is outside it.
	const TCHAR* GetAreaLabel(const FCampusArea& Area, double X, double Y, double Z)
	{
		if (Area.Shape == EAreaShape::OpenBox)
		{
			const bool bInside = X > Area.MinX && X < Area.MaxX && Y > Area.MinY && Y < Area.MaxY;
			return bInside ? Area.Label : nullptr;
		}
		if (!InRange(X, Area.MinX, Area.MaxX) || !InRange(Y, Area.MinY, Area.MaxY))
		{
			return nullptr;
		}
		switch (Area.Shape)
		{
			case EAreaShape::WestCanteen:
				return GetWestCanteenLabel(X, Y, Z, Area.Label);
			case EAreaShape::WestTrackLane:
				return FMath::Abs(0.09705 * X + 432.23291980000005 + 0.99528 * Y) < 1.85 ? Area.Label : nullptr;
			case EAreaShape::EastGateApproach:
				return FMath::Abs(Y + X + 3.54) < 20.0 ? Area.Label : nullptr;
			default:
				return Area.Label;
		}
	}

	const TCHAR* GetRegionLabel(double X, double Y)
	{
		if (Y < -468.0)
		{
			return TEXT("青岚路北区");
		}
		if (X < -498.0)
		{
			return TEXT("西校区");
		}
		if (X > 350.0)
		{
			return TEXT("岚溪片区");
		}
		return TEXT("东校区");
	}
} // namespace

FString GetLocationLabel(double X, double Y, double Z, int32 NearestPlace, double NearestDistance)
{
	// Only the last matching area counts, so the label string is made once.
	const TCHAR* AreaLabel = nullptr;
	for (const FCampusArea& Area : CampusAreas)
	{
		if (const TCHAR* Label = GetAreaLabel(Area, X, Y, Z))
		{
			AreaLabel = Label;
		}
	}
	if (AreaLabel)
	{
		return FString(AreaLabel);
	}
	if (NearestDistance > 131.0)
	{
		return FString(GetRegionLabel(X, Y));
	}
	return GetCampusPlaces()[NearestPlace].Name;
}
