// The routes of the self-check run on the generated campus: the boosted ride from the west canteen through its
// passage and along the tree-lined road, and the two walks through the gates at the old south gate and the
// bridge head, with the gate leaves that open on the way.
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "ride/CampusRide.h"

#include "CampusContentWorld.h"

#include <functional>
#include <set>

namespace
{
	constexpr int32 CanteenPlace = 6;
	constexpr int32 OldGatePlace = 21;
	constexpr int32 BridgePlace = 22;
	// The student's capsule centre stands this high over its floor.
	constexpr double StandingHeight = 90.2;

	// The run's ride: a boosted moped held for 213 frames, then braked to a stop. It covers about 127 m; the
	// corridor is checked a little further.
	constexpr double RideCheckLength = 13500.0;
	constexpr int32 BoostFrames = 213;
	constexpr int32 BrakeFrames = 52;
	constexpr double BoostAcceleration = 825.0;
	constexpr double BoostSpeed = 1944.4445;
	constexpr double Braking = 1580.0;
	// The look-ahead at top speed: the sweep's reach and the ground point ahead of the rider.
	constexpr double SweepReach = BoostSpeed / 30.0 + 99.2 - 18.0;
	constexpr double GroundAhead = BoostSpeed / 30.0 + 99.2 - 20.0;
	constexpr double RideStep = 17.0;
	constexpr double LookAheadStep = 23.0;

	struct FWalk
	{
		int32 Place;
		int32 Frames;
		// Metres; the two together must beat the run's 35 m.
		double MinDistance;
	};
	const FWalk Walks[] = {{OldGatePlace, 125, 17.0}, {BridgePlace, 149, 20.3}};
} // namespace

class FCampusRouteTest : public FCampusContentTest
{
protected:
	// Arrives at the place, waits as the run does, then holds W for the walk's frames and stands again. Returns
	// the metres walked; every frame must stand on the ground and the walk must stay on its line.
	double WalkFrom(const FWalk& Walk, const std::function<void()>& EachFrame)
	{
		Student->TeleportToPlace(Walk.Place, false);
		Frames(12);
		const double Before = Student->WalkDistance;
		const FVector Start = Student->GetActorLocation();
		const FVector Forward = FRotator(0.0, GetCampusPlaces()[Walk.Place].Yaw, 0.0).Vector();
		Press(EKeys::W);
		for (int32 I = 0; I < Walk.Frames; ++I)
		{
			Frame();
			EachFrame();
			EXPECT_FALSE(Student->GetCharacterMovement()->IsFalling()) << "frame " << I;
		}
		Release(EKeys::W);
		for (int32 I = 0; I < 36; ++I)
		{
			Frame();
			EachFrame();
		}
		EXPECT_NEAR(FVector::CrossProduct(Forward, Student->GetActorLocation() - Start).Z, 0.0, 5.0)
			<< "the walk was pushed off its line";
		return Student->WalkDistance - Before;
	}
};

TEST_F(FCampusRouteTest, RideCorridorIsFlatAndClearForTheRiderAndTheLookAhead)
{
	const ACampusRide* Ride = Student->GetFleet()[CanteenPlace];
	ASSERT_NE(Ride, nullptr);
	FCollisionQueryParams Params(TEXT("CampusBike"), true, Student);
	Params.AddIgnoredActor(Ride);
	const FVector Forward = Ride->GetActorRotation().Vector();
	const FVector Start = Ride->GetActorLocation();
	EXPECT_NEAR(Ride->GetActorRotation().Yaw, 174.4307, 1e-3);

	double Floor = Start.Z;
	for (double At = 0.0; At <= RideCheckLength; At += RideStep)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%.2f m along"), At / 100.0));
		FVector Ground = Start + Forward * At;
		Ground.Z = Floor;
		ASSERT_TRUE(Student->ProbeGround(Ground, 32.0, 45.0, false)) << "no ground";
		ASSERT_LE(FMath::Abs(Ground.Z - Floor), RideStep) << "a step";
		Floor = Ground.Z;

		const FVector Rider(Ground.X, Ground.Y, Ground.Z + StandingHeight);
		ASSERT_FALSE(World->OverlapBlockingTestByChannel(Rider, FQuat::Identity, ECC_Pawn,
														 FCollisionShape::MakeCapsule(31.0f, 88.0f), Params))
			<< "the rider's capsule is blocked";
		ASSERT_FALSE(World->SweepTestByChannel(Rider, Rider + Forward * SweepReach, FQuat::Identity, ECC_Pawn,
											   FCollisionShape::MakeCapsule(24.0f, 64.0f), Params))
			<< "the look-ahead sweep is blocked";
		FVector Ahead = Rider + Forward * GroundAhead - FVector(0.0, 0.0, 90.0);
		ASSERT_TRUE(Student->ProbeGround(Ahead, 32.0, 45.0, false) &&
					FMath::Abs(Ahead.Z - (Rider.Z - 90.0)) <= LookAheadStep)
			<< "the look-ahead finds no ground in reach";
	}
}

TEST_F(FCampusRouteTest, WalksFromTheGatePlacesKeepTheirPace)
{
	double Total = 0.0;
	for (const FWalk& Walk : Walks)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("walk from place %d"), Walk.Place));
		const double Distance = WalkFrom(Walk, [] {});
		EXPECT_GT(Distance, Walk.MinDistance);
		Total += Distance;
	}
	EXPECT_GT(Total, 37.0) << "too little margin over the run's 35 m";
}

TEST_F(FCampusRouteTest, OnlyTheWalkedLanesOpenDuringTheRun)
{
	Student->bCheckRunning = true;
	std::set<int32> Opened;
	const auto NoteOpened = [&]
	{
		for (int32 Index = 0; Index < Student->DoorLeaves.Num(); ++Index)
		{
			if (Student->DoorLeaves[Index].OpenAmount == 1.0f)
			{
				Opened.insert(Index);
			}
		}
	};

	// Standing at place 0 and at the canteen, then the ride replayed frame by frame at the run's speeds: the
	// doorways reach furthest ahead of a fast rider.
	Frames(47);
	Student->TeleportToPlace(CanteenPlace, false);
	Frames(24);
	const ACampusRide* Ride = Student->GetFleet()[CanteenPlace];
	const FVector Forward = Ride->GetActorRotation().Vector();
	FVector Location = Ride->GetActorLocation() + FVector(0.0, 0.0, StandingHeight);
	UCharacterMovementComponent* Movement = Student->GetCharacterMovement();
	double Speed = 0.0;
	for (int32 I = 0; I < BoostFrames + BrakeFrames + 10; ++I)
	{
		Speed = I < BoostFrames ? FMath::Min(Speed + BoostAcceleration * FrameTime, BoostSpeed)
								: FMath::Max(Speed - Braking * FrameTime, 0.0);
		Location += Forward * (Speed * FrameTime);
		Movement->Velocity = Forward * Speed;
		Student->SetActorLocation(Location, false, nullptr, ETeleportType::TeleportPhysics);
		Student->UpdateDoors(FrameTime);
		NoteOpened();
	}
	EXPECT_GT(FVector::Dist2D(Location, Ride->GetActorLocation()), 12100.0);
	// Getting off to the left and standing there.
	Movement->Velocity = FVector::ZeroVector;
	Student->SetActorLocation(Location + FRotator(0.0, 174.4307, 0.0).RotateVector(FVector(0.0, -96.0, 0.0)), false,
							  nullptr, ETeleportType::TeleportPhysics);
	for (int32 I = 0; I < 20; ++I)
	{
		Student->UpdateDoors(FrameTime);
		NoteOpened();
	}
	EXPECT_TRUE(Opened.empty()) << "a leaf opened at place 0, at the canteen or on the ride";
	EXPECT_EQ(Student->DoorsOpened, 0);

	for (const FWalk& Walk : Walks)
	{
		WalkFrom(Walk, NoteOpened);
	}
	EXPECT_EQ(Opened, (std::set<int32>{20, 21, 28, 29}));
	EXPECT_EQ(Student->DoorsOpened, 4) << "a leaf opened more than once";
	for (const FCampusDoorLeaf& Leaf : Student->DoorLeaves)
	{
		EXPECT_EQ(Leaf.OpenAmount, 0.0f) << "a leaf is left open";
	}
}
