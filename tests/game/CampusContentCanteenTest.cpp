// The four canteens' halls on the generated campus, played with the engine: the student walks in from the
// arrival point, turns round and walks out again; a ride is stopped at the doorway with the blocking hint.
#include "GameFramework/CharacterMovementComponent.h"
#include "ride/CampusRide.h"

#include "CampusContentWorld.h"

namespace
{
	constexpr int32 Canteens[] = {17, 18, 19, 20};
	constexpr double StandingHeight = 90.2;
	// Where the way in turns towards the door, and where a ride sets off for it.
	constexpr double DoorApproach = 250.0;
	constexpr double RideStart = 450.0;
	constexpr int32 MostLegFrames = 300;
	constexpr double Arrived = 30.0;

	struct FHall
	{
		FVector Floor;	 // the middle of the floor, on its top
		FVector Door;	 // the middle of the doorstep, on its top
		FVector Outward; // level, out through the door
	};

	double TopOf(const AActor& Block)
	{
		return Block.GetActorLocation().Z + Block.GetActorScale3D().Z * 50.0;
	}
} // namespace

class FCampusCanteenTest : public FCampusContentTest
{
protected:
	// Finds the hall whose doorstep lies nearest the place, and arrives at the place.
	bool ArriveAt(int32 Place, FHall& Out)
	{
		const AActor* Step = nullptr;
		for (const AActor* Actor : World->GetActors())
		{
			if (Actor->GetName().EndsWith(TEXT("_DoorStep")) &&
				(!Step || FVector::Dist2D(Actor->GetActorLocation(), GetPlacePoint(Place)) <
							  FVector::Dist2D(Step->GetActorLocation(), GetPlacePoint(Place))))
			{
				Step = Actor;
			}
		}
		const FString Building = Step ? Step->GetName().LeftChop(FString(TEXT("_DoorStep")).Len()) : FString();
		const AActor* Floor = nullptr;
		for (const AActor* Actor : World->GetActors())
		{
			Floor = Actor->GetName() == Building + TEXT("_HallFloor") ? Actor : Floor;
		}
		if (!Step || !Floor)
		{
			return false;
		}
		Out.Floor = FVector(Floor->GetActorLocation().X, Floor->GetActorLocation().Y, TopOf(*Floor));
		Out.Door = FVector(Step->GetActorLocation().X, Step->GetActorLocation().Y, TopOf(*Step));
		Out.Outward = (Out.Door - Out.Floor).GetSafeNormal2D();
		Student->TeleportToPlace(Place, false);
		Frames(4);
		return true;
	}

	// Walks with W held, the view turned towards the target every frame, until the student is there. The student
	// must keep its feet on the ground all the way.
	bool WalkTo(const FVector& Target)
	{
		Press(EKeys::W);
		bool bThere = false;
		for (int32 I = 0; I < MostLegFrames && !bThere; ++I)
		{
			const FVector Location = Student->GetActorLocation();
			Student->ViewYaw = static_cast<float>((Target - Location).Rotation().Yaw);
			Frame();
			EXPECT_FALSE(Student->GetCharacterMovement()->IsFalling()) << "falling on the way";
			bThere = FVector::Dist2D(Student->GetActorLocation(), Target) < Arrived;
		}
		Release(EKeys::W);
		Frames(15);
		return bThere;
	}
};

TEST_F(FCampusCanteenTest, StudentWalksInFromTheArrivalPointTurnsRoundAndWalksOut)
{
	for (int32 Place : Canteens)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("place %d"), Place));
		FHall Hall;
		ASSERT_TRUE(ArriveAt(Place, Hall));
		const double Outside = Student->GetActorLocation().Z;
		const FVector Front = Hall.Door + Hall.Outward * DoorApproach;
		ASSERT_TRUE(WalkTo(FVector(Front.X, Front.Y, Outside)));
		ASSERT_TRUE(WalkTo(Hall.Door));
		ASSERT_TRUE(WalkTo(Hall.Floor)) << "the student did not get into the hall";
		EXPECT_NEAR(Student->GetActorLocation().Z, Hall.Floor.Z + StandingHeight, 2.0) << "not on the hall's floor";
		// Round and out again by the same door.
		ASSERT_TRUE(WalkTo(Hall.Door));
		ASSERT_TRUE(WalkTo(Front)) << "the student did not get out of the hall";
		EXPECT_NEAR(Student->GetActorLocation().Z, Outside, 2.0) << "not back on the ground outside";
	}
}

TEST_F(FCampusCanteenTest, RideIsStoppedAtTheDoorwayWithTheBlockingHint)
{
	for (int32 Place : Canteens)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("place %d"), Place));
		FHall Hall;
		ASSERT_TRUE(ArriveAt(Place, Hall));
		Press(EKeys::E);
		Frame();
		Release(EKeys::E);
		Frames(3);
		ASSERT_NE(Student->GetRiding(), nullptr);
		// On the ground in front of the door, heading straight in.
		const double Outside = Student->GetActorLocation().Z;
		const FVector Start = Hall.Door + Hall.Outward * RideStart;
		Student->SetActorLocationAndRotation(FVector(Start.X, Start.Y, Outside), (-Hall.Outward).Rotation(), false,
											 nullptr, ETeleportType::TeleportPhysics);
		Frames(2);
		Press(EKeys::W);
		double Nearest = RideStart;
		for (int32 I = 0; I < 90; ++I)
		{
			Frame();
			Nearest = FMath::Min(Nearest, (Student->GetActorLocation() - Hall.Door) | Hall.Outward);
		}
		Release(EKeys::W);
		EXPECT_TRUE(Student->bBlocked);
		EXPECT_EQ(Student->HintText, FString(TEXT("前方受阻，可倒车或下车")));
		EXPECT_EQ(Student->RideSpeed, 0.0f);
		EXPECT_GT(Nearest, 0.0) << "the ride got into the doorway";
		EXPECT_LT(Nearest, 200.0) << "the ride was stopped short of the door";
	}
}
