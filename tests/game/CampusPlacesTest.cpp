/*
 * Checks the campus place table and the functions that turn a place into a parking spot for its
 * ride. A place is known by its index in the array from GetCampusPlaces(), and
 * GetRideParkingOffset() takes the same index, so row order is part of what these tests pin down.
 * The offset is in the place's own frame and in centimetres, and GetRideParkingSpot() turns it by
 * the place's yaw and adds it to the position, which the table holds in metres. The tests only
 * read the shared table, so they can run in any order.
 */
#include "campus/CampusPlaces.h"

#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace
{
	// Centimetres in the place's frame: 74 forward and 115 to the right. This is the offset
	// expected for places without one of their own and for indices outside the table.
	const FVector CommonParkingOffset(74.0, 115.0, 0.0);

	// Compares each component with a small tolerance, because scaling metres by 100 and rotating
	// by a yaw both leave rounding errors that an exact comparison would reject.
	void ExpectNear(const FVector& Actual, const FVector& Expected)
	{
		EXPECT_NEAR(Actual.X, Expected.X, 1e-6);
		EXPECT_NEAR(Actual.Y, Expected.Y, 1e-6);
		EXPECT_NEAR(Actual.Z, Expected.Z, 1e-6);
	}
} // namespace

TEST(CampusPlaces, TableIsBuiltOnceAndStartsAtTheLawn)
{
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	// Compares addresses, not contents: a second call must hand back the same array, so references
	// into it stay good between calls.
	EXPECT_EQ(&Places, &GetCampusPlaces());
	// An ASSERT stops the test here on a wrong count, before Places[0] could be read from an empty
	// array.
	ASSERT_EQ(Places.Num(), 31);

	const FCampusPlace& Start = Places[0];
	EXPECT_EQ(Start.Name, TEXT("东区大草坪"));
	// The table is in metres and the world in centimetres, so -90.21 becomes -9021.
	ExpectNear(FVector(Start.X, Start.Y, Start.Z) * 100.0, FVector(-9021.0, 10768.0, 13.0));
	EXPECT_EQ(Start.Yaw, -79.0f);
}

TEST(CampusPlaces, EveryRowHoldsItsPlaceAndItsRidesParkingOffset)
{
	// Names for the two values of bCycle, so that the rows below read without a bare true or
	// false.
	constexpr bool Cycle = true;
	constexpr bool Moped = false;
	// The rows are filled by position, so the order of these fields must match the order of the
	// columns below.
	struct FRow
	{
		const TCHAR* Name;
		double X, Y, Z;
		float Yaw;
		bool bCycle;
		float ArmLength, Pitch, Height, RideYaw;
		double ParkingX, ParkingY;
	};
	// The position of a row is its place index. Adding or moving a place means changing this table
	// at the same position, along with the indices used by the other tests.
	const FRow Rows[] = {
		{TEXT("东区大草坪"), -90.21, 107.68, 0.13, -79.0f, Moped, 828.0f, -3.8f, 143.0f, 0.0f, 74.0, 115.0},
		{TEXT("北辰教学楼"), -188.1, -224.6, 0.11, 90.0f, Cycle, 828.0f, -3.8f, 143.0f, 0.0f, 74.0, 115.0},
		{TEXT("听松楼群"), -626.5, 38.8, 0.15, -103.0f, Moped, 828.0f, -3.8f, 143.0f, 0.0f, 74.0, 115.0},
		{TEXT("素心图书馆"), 51.44, 381.03, 0.11, -44.0f, Cycle, 828.0f, -3.8f, 143.0f, 0.0f, 74.0, 115.0},
		{TEXT("启明大楼"), 121.4, -84.25, 0.11, 0.0f, Moped, 828.0f, -3.8f, 143.0f, 0.0f, 74.0, 115.0},
		{TEXT("东区田径场"), 33.13, -313.62, 0.16, 0.0f, Cycle, 828.0f, -3.8f, 143.0f, 0.0f, 74.0, 115.0},
		{TEXT("西区餐厅"), -877.18324, -348.17819, 0.111, 174.4307f, Moped, 802.0f, -2.9f, 155.0f, 0.0f, 74.0, 115.0},
		{TEXT("西区公寓"), -817.11, -250.08, 0.111, 180.0f, Cycle, 828.0f, -3.8f, 143.0f, 0.0f, 74.0, 115.0},
		{TEXT("西区田径场"), -981.55, -323.76, 0.111, 180.0f, Moped, 828.0f, -3.8f, 143.0f, 0.0f, 49.0, 183.0},
		{TEXT("沿江南大门"), 105.941, 600.813, 0.079, -129.0f, Cycle, 735.0f, -3.9f, 136.0f, 33.32f, 18.0, -168.0},
		{TEXT("东场林荫路"), 33.4, -202.73, 0.079, -0.738f, Moped, 828.0f, -3.8f, 143.0f, 0.0f, 74.0, 115.0},
		{TEXT("霁月活动中心"), -29.9722, 105.6707, 0.079, 0.66f, Cycle, 828.0f, -3.8f, 143.0f, 0.0f, 74.0, 115.0},
		{TEXT("杏坛会堂"), -266.585, -232.98, 0.079, -144.2f, Moped, 828.0f, -3.8f, 143.0f, 0.0f, 74.0, 115.0},
		{TEXT("北辰南面"), -184.85, -52.15, 0.111, -90.0f, Cycle, 828.0f, -3.8f, 143.0f, 0.0f, 74.0, 115.0},
		{TEXT("远帆图书馆楼"), -986.07, -100.58, 0.079, 174.37f, Cycle, 828.0f, -3.8f, 143.0f, 0.0f, 74.0, 115.0},
		{TEXT("西区北门"), -982.71, -428.68, 0.103, 102.486f, Moped, 1060.0f, -4.1f, 140.0f, -18.2f, 48.0, -172.0},
		{TEXT("西区驿站"), -878.29, -431.904, 0.111, 1.584f, Cycle, 828.0f, -3.8f, 143.0f, 0.0f, 42.0, 191.0},
		{TEXT("第一餐厅"), 202.97, 21.97, 0.111, -42.13f, Cycle, 828.0f, 1.4f, 143.0f, 102.15f, -58.0, 156.0},
		{TEXT("第二餐厅"), 260.97, 176.97, 0.111, 9.19f, Moped, 729.0f, -3.8f, 143.0f, -89.82f, 116.0, -132.0},
		{TEXT("岚溪餐厅"), 642.676, 170.59, 0.111, -167.2f, Moped, 828.0f, 1.4f, 143.0f, 69.7f, 137.0, 102.0},
		{TEXT("第五餐厅"), -676.887, -1218.76, 0.111, -121.45f, Cycle, 828.0f, -3.8f, 143.0f, -156.55f, -12.0, -164.0},
		{TEXT("一餐外 · 老南门"), 259.324, 90.6555, 0.111, 180.0f, Cycle, 532.0f, -7.35f, 138.0f, -15.3f, 54.4, -158.0},
		{TEXT("岚溪桥头"), 422.764, 252.492, 0.111, 45.0f, Moped, 435.0f, -6.2f, 132.0f, 12.15f, 48.0, 154.6},
		{TEXT("东门"), 235.64, -230.14, 0.111, -45.605f, Cycle, 582.0f, -1.3f, 128.0f, -15.1f, 50.0, -168.0},
		{TEXT("西区南门"), -648.566, 49.9, 0.111, -90.0f, Moped, 558.0f, -5.1f, 135.0f, 12.0f, 45.0, 165.7},
		{TEXT("本部北门"), -203.739, -367.819, 0.094, -90.0f, Moped, 635.0f, -1.31f, 129.0f, 2.6f, 52.0, 165.0},
		{TEXT("北区南门"), -886.538, -513.0, 0.111, -90.0f, Cycle, 570.0f, -3.03f, 128.0f, 11.5f, 54.0, 161.0},
		{TEXT("北区北门"), -839.735, -956.76, 0.111, -90.0f, Moped, 623.0f, -4.0f, 142.0f, -10.7f, 49.0, -164.0},
		{TEXT("北区学生公寓"), -774.005, -1032.1, 0.111, -90.0f, Cycle, 582.0f, -3.8f, 142.0f, 15.5f, 52.0, 166.0},
		{TEXT("岚溪东南过道"), 641.17, 462.55, 0.111, 64.6f, Moped, 450.0f, -2.54f, 102.0f, 0.0f, 74.0, 115.0},
		{TEXT("云汀路侧门"), -928.27, -11.44, 0.079, -85.0f, Cycle, 518.0f, -5.0f, 131.0f, -6.8f, 36.0, 176.0},
	};
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	// Must stop the test on a mismatch, since the loop runs over Places and would otherwise read
	// past the end of Rows.
	ASSERT_EQ(Places.Num(), static_cast<int32>(std::size(Rows)));
	for (int32 Index = 0; Index < Places.Num(); ++Index)
	{
		SCOPED_TRACE(testing::Message() << "place " << Index);
		const FCampusPlace& Place = Places[Index];
		const FRow& Row = Rows[Index];
		EXPECT_EQ(Place.Name, Row.Name);
		// Exact on purpose: no arithmetic lies between the literals and the table, so even a
		// coordinate narrowed to float, such as -90.21, would show up.
		EXPECT_EQ(FVector(Place.X, Place.Y, Place.Z), FVector(Row.X, Row.Y, Row.Z));
		EXPECT_EQ(Place.Yaw, Row.Yaw);
		EXPECT_EQ(Place.bCycle, Row.bCycle);
		EXPECT_EQ(Place.ArmLength, Row.ArmLength);
		EXPECT_EQ(Place.Pitch, Row.Pitch);
		EXPECT_EQ(Place.Height, Row.Height);
		EXPECT_EQ(Place.RideYaw, Row.RideYaw);
		// Looked up by index rather than through the row, which ties the offsets to the order of
		// the table. The height part is expected to be zero for each place.
		EXPECT_EQ(GetRideParkingOffset(Index), FVector(Row.ParkingX, Row.ParkingY, 0.0));
	}
}

// Place 21 is the row with a separator in its name. The escape fixes the code point, U+00B7,
// whatever the source font makes of it.
TEST(CampusPlaces, NamesKeepTheirSeparators)
{
	// A look-alike dot (katakana, bullet) would show the same and break every comparison with the label.
	EXPECT_EQ(GetCampusPlaces()[21].Name, TEXT("一餐外 \u00B7 老南门"));
}

TEST(CampusPlaces, ParkingSpotTurnsTheOffsetWithThePlace)
{
	struct FCase
	{
		int32 Place;
		// X is forward and Y is right, as seen from the place.
		FVector LocalOffset;
		FVector ExpectedSpot;
	};
	// Place 4 stands at (12140, -8425, 11) cm, so (74, 115) leads to (12214, -8310). The fallback
	// offset leads to (12197, -8540), which makes it 57 forward and 115 to the left.
	const FCase Cases[] = {
		// Yaw 0: the offset is added as it stands.
		{4, GetRideParkingOffset(4), FVector(12214.0, -8310.0, 11.0)},
		{4, RideFallbackParkingOffset, FVector(12197.0, -8540.0, 11.0)},
		// Yaw 90: forward becomes +Y, right becomes -X.
		{1, GetRideParkingOffset(1), FVector(-18810.0 - 115.0, -22460.0 + 74.0, 11.0)},
		// Yaw -90: forward becomes -Y, right becomes +X.
		{13, RideFallbackParkingOffset, FVector(-18485.0 - 115.0, -5215.0 - 57.0, 11.1)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Place);
		const FCampusPlace& Place = GetCampusPlaces()[Case.Place];
		// Checked twice: against numbers worked out by hand, which fix the direction of the turn,
		// and then against the engine's own rotation.
		ExpectNear(GetRideParkingSpot(Place, Case.LocalOffset), Case.ExpectedSpot);
		ExpectNear(GetRideParkingSpot(Place, Case.LocalOffset),
				   FVector(Place.X, Place.Y, Place.Z) * 100.0 +
					   FRotator(0.0, Place.Yaw, 0.0).RotateVector(Case.LocalOffset));
	}
}

TEST(CampusPlaces, ParkingOffsetFallsBackToTheCommonOne)
{
	struct FCase
	{
		int32 Place;
		FVector Expected;
	};
	// Place 29 is in the table but uses the common offset. Valid indices run from 0 to 30, so -1
	// and 31 are the nearest ones outside, and INT32_MIN catches a check that does arithmetic on
	// the index first.
	const FCase Cases[] = {
		{29, CommonParkingOffset},		  {28, FVector(52.0, 166.0, 0.0)}, {30, FVector(36.0, 176.0, 0.0)},
		{-1, CommonParkingOffset},		  {31, CommonParkingOffset},	   {INT32_MIN, CommonParkingOffset},
		{23, FVector(50.0, -168.0, 0.0)}, {9, FVector(18.0, -168.0, 0.0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Place);
		EXPECT_EQ(GetRideParkingOffset(Case.Place), Case.Expected);
	}

	// Collects the places that use the common offset, so that one comparison finds both a place
	// that lost its own offset and one that gained it by mistake.
	std::set<int32> CommonPlaces;
	for (int32 Place = 0; Place < GetCampusPlaces().Num(); ++Place)
	{
		if (GetRideParkingOffset(Place) == CommonParkingOffset)
		{
			CommonPlaces.insert(Place);
		}
	}
	EXPECT_EQ(CommonPlaces, (std::set<int32>{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 29}));
}

TEST(CampusPlaces, ParkedRideYawAddsTheRideTurn)
{
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	// -42.13 + 102.15 = 60.02. The tolerance allows for float rounding in the sum; place 0 has a
	// ride turn of zero, so its sum is exact.
	EXPECT_NEAR(Places[17].Yaw + Places[17].RideYaw, 60.02f, 1e-4f);
	EXPECT_EQ(Places[0].Yaw + Places[0].RideYaw, -79.0f);
}

TEST(CampusPlaces, OnlyThreeLandmarksHaveAViewOfTheirOwn)
{
	// Place indices: for example, place 6 has an arm of 802 instead of 828.
	const std::set<int32> OwnView = {6, 9, 15};
	// Covers places 0 to 16 only. Later rows often have views of their own, as place 17 does with
	// a pitch of 1.4.
	for (int32 Place = 0; Place <= 16; ++Place)
	{
		SCOPED_TRACE(Place);
		const FCampusPlace& Row = GetCampusPlaces()[Place];
		// One differing value is enough to make a view its own. RideYaw and the parking offset do
		// not count: place 8 has its own offset but the common view.
		const bool bCommonView = Row.ArmLength == 828.0f && Row.Pitch == -3.8f && Row.Height == 143.0f;
		EXPECT_EQ(bCommonView, !OwnView.count(Place));
	}
}
