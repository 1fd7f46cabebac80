// Ground on the generated campus, found by the game's own probes: every place point, every parking spot and
// the ride each arrival should be able to get on.
#include "GameFramework/CharacterMovementComponent.h"
#include "ride/CampusRide.h"

#include "CampusContentWorld.h"

namespace
{
	// The probe windows of an arrival and of a parked ride.
	constexpr double ArrivalAbove = 85.0;
	constexpr double ArrivalBelow = 170.0;
} // namespace

TEST_F(FCampusContentTest, EveryPlaceStandsOnGroundAtItsOwnHeight)
{
	for (int32 Index = 0; Index < GetCampusPlaces().Num(); ++Index)
	{
		FVector Ground = GetPlacePoint(Index);
		EXPECT_TRUE(Student->ProbeGround(Ground, ArrivalAbove, ArrivalBelow, false)) << "place " << Index;
		EXPECT_NEAR(Ground.Z, GetPlacePoint(Index).Z, 1e-3) << "place " << Index;
	}
}

TEST_F(FCampusContentTest, EveryRideParksAtItsOwnSpotAndIsTheOneToGetOnAfterArriving)
{
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	ASSERT_EQ(Student->GetFleet().Num(), Places.Num());
	for (int32 Index = 0; Index < Places.Num(); ++Index)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("place %d"), Index));
		Student->TeleportToPlace(Index, false);
		Frames(3);
		const ACampusRide* Ride = Student->GetFleet()[Index];
		ASSERT_NE(Ride, nullptr);
		// Parked on the probed ground of its own spot: the fallback spot is never needed.
		const FVector Spot = GetRideParkingSpot(Places[Index], GetRideParkingOffset(Index));
		EXPECT_LT(FVector::Dist2D(Ride->GetActorLocation(), Spot), 0.01);
		EXPECT_NEAR(Ride->GetActorLocation().Z, GetPlacePoint(Index).Z, 1.0);
		EXPECT_EQ(Student->GetNear(), Ride);
		EXPECT_FALSE(Student->GetCharacterMovement()->IsFalling());
		EXPECT_LT(FVector::Dist2D(Student->GetActorLocation(), GetPlacePoint(Index)), 0.5) << "the arrival slid";
	}
}
