/*
 * Checks the place table and the parking positions derived from it. A place's metres become
 * centimetres, and its local parking offset is turned by its yaw and added. The expected values
 * are tied to row indices, so inserting or reordering places breaks these tests.
 */
#include "campus/CampusPlaces.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
	const FVector CommonParkingOffset(74.0, 115.0, 0.0);

	// Scaling metres to centimetres and rotating leave small rounding errors, so components are
	// compared within 1e-6 instead of exactly.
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
	// Comparing addresses proves both calls return the same array, not an equal copy.
	EXPECT_EQ(&Places, &GetCampusPlaces());
	ASSERT_EQ(Places.Num(), 31);

	const FCampusPlace& Start = Places[0];
	EXPECT_EQ(Start.Name, TEXT("东区大草坪"));
	ExpectNear(FVector(Start.X, Start.Y, Start.Z) * 100.0, FVector(-9021.0, 10768.0, 13.0));
	EXPECT_EQ(Start.Yaw, -79.0f);
}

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
		FVector LocalOffset;
		FVector ExpectedSpot;
	};
	// Place 4 is stored at (12140, -8425), so the common offset (74, 115) gives (12214, -8310) and
	// the fallback (57, -115) gives (12197, -8540).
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
		ExpectNear(GetRideParkingSpot(Place, Case.LocalOffset), Case.ExpectedSpot);
		// The same spot worked out with the engine's own rotation, so the sign convention for yaw
		// must agree with it too.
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
	// Indices -1 and 31 lie just outside the table and must give the common offset. A negative Y,
	// as at places 23 and 9, parks the ride on the left.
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

	std::set<int32> CommonPlaces;
	for (int32 Place = 0; Place < GetCampusPlaces().Num(); ++Place)
	{
		if (GetRideParkingOffset(Place) == CommonParkingOffset)
		{
			CommonPlaces.insert(Place);
		}
	}
	// Comparing the whole set also catches a special offset given to the wrong place.
	EXPECT_EQ(CommonPlaces, (std::set<int32>{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 29}));
}

TEST(CampusPlaces, ParkedRideYawAddsTheRideTurn)
{
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	EXPECT_NEAR(Places[17].Yaw + Places[17].RideYaw, 60.02f, 1e-4f);
	// The sum equals place 0's own yaw, so its ride is parked without an extra turn.
	EXPECT_EQ(Places[0].Yaw + Places[0].RideYaw, -79.0f);
}

TEST(CampusPlaces, OnlyThreeLandmarksHaveAViewOfTheirOwn)
{
	const std::set<int32> OwnView = {6, 9, 15};
	for (int32 Place = 0; Place <= 16; ++Place)
	{
		SCOPED_TRACE(Place);
		const FCampusPlace& Row = GetCampusPlaces()[Place];
		const bool bCommonView = Row.ArmLength == 828.0f && Row.Pitch == -3.8f && Row.Height == 143.0f;
		// This works both ways: the three landmarks must differ in at least one value, and the
		// other places must match all three.
		EXPECT_EQ(bCommonView, !OwnView.count(Place));
	}
}
