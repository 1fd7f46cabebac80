// The self-check's ride on the generated campus, played with its keys: on at the west canteen, a boosted run
// along the passage and the tree-lined road, braked to a stop and off again.
#include "GameFramework/CharacterMovementComponent.h"
#include "ride/CampusRide.h"

#include "CampusContentWorld.h"

namespace
{
	constexpr int32 CanteenPlace = 6;
	constexpr double RideYaw = 174.4307;
} // namespace

class FRidingCampusTest : public FCampusContentTest
{
protected:
	// Holds the keys for the frames; every frame must be unblocked and on the ground.
	void Hold(std::initializer_list<FKey> Keys, int32 Count)
	{
		for (const FKey& Key : Keys)
		{
			Press(Key);
		}
		for (int32 I = 0; I < Count; ++I)
		{
			Frame();
			EXPECT_FALSE(Student->bBlocked) << "frame " << I;
			EXPECT_FALSE(Student->GetCharacterMovement()->IsFalling()) << "frame " << I;
		}
		for (const FKey& Key : Keys)
		{
			Release(Key);
		}
	}
};

TEST_F(FRidingCampusTest, BoostedRideFromTheCanteenRunsItsLengthUnblocked)
{
	Hold({EKeys::Seven}, 15);
	ASSERT_EQ(Student->CurrentPlace, CanteenPlace);
	Hold({EKeys::E}, 9);
	ASSERT_EQ(Student->GetRiding(), Student->GetFleet()[CanteenPlace]);
	EXPECT_FALSE(Student->GetRiding()->bCycle);
	const FVector Start = Student->GetActorLocation();

	Hold({EKeys::W, EKeys::LeftShift}, 213);
	EXPECT_FLOAT_EQ(Student->RideSpeed, 1944.4445f);
	Hold({EKeys::SpaceBar}, 52);
	EXPECT_EQ(Student->RideSpeed, 0.0f);
	// Straight along the parked ride's heading all the way.
	EXPECT_NEAR(Student->GetActorRotation().Yaw, RideYaw, 1e-3);
	const FVector Along = FRotator(0.0, RideYaw, 0.0).Vector();
	EXPECT_NEAR(FVector::CrossProduct(Along, Student->GetActorLocation() - Start).Z, 0.0, 1.0);
	// The run passes with more than 121 m ridden.
	EXPECT_GT(Student->RideDistance, 126.0);

	Hold({EKeys::E}, 10);
	EXPECT_EQ(Student->GetRiding(), nullptr);
	EXPECT_EQ(Student->MountCount, 1);
	EXPECT_EQ(Student->DismountCount, 1);
}
