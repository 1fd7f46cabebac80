#include "student/CampusAngles.h"

#include <gtest/gtest.h>

TEST(CampusAngles, FoldHalfTurnTakesAWayOffWholeTurns)
{
	struct FCase
	{
		double Degrees;
		double Folded;
	};
	// Within a half turn either way an angle stays; beyond, it loses whole turns; an odd number of half turns
	// keeps its sign.
	const FCase Cases[] = {
		{90.0, 90.0},	{180.0, 180.0}, {-180.0, -180.0}, {181.0, -179.0}, {200.0, -160.0},	 {350.0, -10.0},
		{540.0, 180.0}, {720.0, 0.0},	{-181.0, 179.0},  {-200.0, 160.0}, {-540.0, -180.0}, {-720.0, 0.0},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_DOUBLE_EQ(FoldHalfTurn(Case.Degrees), Case.Folded) << Case.Degrees;
	}
}
