/*
 * Drives TeleportToPlace in a small fixture world and checks what it leaves behind in the student,
 * the camera, the movement component and the rides. The tests start from a world that has already
 * run one frame, since the fleet and the first arrival at place 0 come from that frame. A typical
 * test first spoils the state a teleport must reset, then teleports and compares, usually before
 * another frame runs, so the values must be right at once. Expected positions, angles and names
 * come from the GetCampusPlaces table; FCampusStudentTestAccess opens the riding pointer and the
 * fleet for staging.
 */
#include "Camera/CameraComponent.h"
#include "Components/BoxComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "InputCoreTypes.h"
#include "campus/CampusPlaces.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include "CampusStudentTestAccess.h"
#include "CampusTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	// The fixture's floor is 1 km square about the origin; its top is at z = 0.
	bool IsOnTheFloor(const FVector& Point)
	{
		// The floor reaches 50000 cm each way, so this limit leaves a 10 m margin and a point near
		// the edge counts as off the floor.
		return FMath::Abs(Point.X) < 49000.0 && FMath::Abs(Point.Y) < 49000.0;
	}

	// The table is in metres and the world in centimetres: 1.5 becomes 150. Index is not checked,
	// so it must name an existing place.
	FVector PlacePoint(int32 Index)
	{
		const FCampusPlace& Place = GetCampusPlaces()[Index];
		return FVector(Place.X * 100.0, Place.Y * 100.0, Place.Z * 100.0);
	}

	// Started: the first frame has spawned the rides and brought the student to place 0.
	struct FStartedWorld : FCampusTestWorld
	{
		FStartedWorld() { Frame(); }
	};
} // namespace

TEST(Teleport, ArrivalAtEveryPlace)
{
	// Hints below has one entry per place, in table order, so adding, removing or moving a place
	// means editing it too.
	enum EHint
	{
		Name,
		West,
		Canteen,
		Gate,
	};
	// The places whose hint is their own name show no banner: the status display leaves it out.
	const EHint Hints[31] = {Name, Name, Name, Name, Name, Name, West,	  Name,	   Name,	Gate,	 Name,
							 Name, Name, Name, Name, Gate, Name, Canteen, Canteen, Canteen, Canteen, Gate,
							 Gate, Gate, Gate, Gate, Gate, Gate, Gate,	  Name,	   Name};
	// The arrival pitch where the place has no view of its own or the student looks in first person.
	const std::pair<int32, float> ArrivalPitches[] = {{6, -4.2f}, {13, -2.6f}, {15, -4.0f}, {16, -5.4f}};
	FStartedWorld Test;
	ACampusStudent& Student = *Test.Student;
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	// Two rounds in one world, third person and then first person: with 31 places, arrival 6 is
	// place 6 in third person and arrival 37 is place 6 again in first person.
	for (int32 Arrival = 0; Arrival < 2 * Places.Num(); ++Arrival)
	{
		const int32 Index = Arrival % Places.Num();
		const FCampusPlace& Place = Places[Index];
		Student.bFirstPerson = Arrival >= Places.Num();
		SCOPED_TRACE(testing::Message() << "place " << Index << (Student.bFirstPerson ? " in first person" : ""));
		// Raised again before each arrival, so that the teleport itself has to clear them.
		Student.bMapOpen = Student.bHelpOpen = Student.bUiHidden = Student.bBlocked = true;
		Student.TeleportToPlace(Index, false);

		EXPECT_EQ(Student.CurrentPlace, Index);
		EXPECT_FALSE(Student.bMapOpen || Student.bHelpOpen || Student.bUiHidden || Student.bBlocked);
		EXPECT_EQ(Student.ViewYaw, Place.Yaw);
		const bool bPlaceView = !Student.bFirstPerson && (Index == 6 || Index == 9 || Index == 15 || Index >= 17);
		EXPECT_EQ(Student.bPlaceView, bPlaceView);
		float Pitch = bPlaceView ? Place.Pitch : -10.0f;
		for (const auto& [Own, OwnPitch] : ArrivalPitches)
		{
			// Place 6 expects its table pitch in third person but -4.2 in first person. Place 13
			// has no place view, so it expects -2.6 both ways, and place 22 in first person keeps
			// the -10 default.
			Pitch = Own == Index && !bPlaceView ? OwnPitch : Pitch;
		}
		EXPECT_EQ(Student.ViewPitch, Pitch);
		EXPECT_NEAR(Student.GetActorLocation().X, Place.X * 100.0, 1e-6);
		EXPECT_NEAR(Student.GetActorLocation().Y, Place.Y * 100.0, 1e-6);
		// Normalizing the difference makes equal headings match across the wrap: -79 and 281
		// differ by -360, which becomes 0.
		EXPECT_NEAR(FRotator::NormalizeAxis(Student.GetActorRotation().Yaw - Place.Yaw), 0.0, 1e-3);
		// The prompt to get on the place's ride is right in the frame of arrival.
		EXPECT_EQ(Student.GetNear(), Student.GetFleet()[Index]);

		switch (Hints[Index])
		{
			case Name:
				EXPECT_EQ(Student.HintText, Place.Name);
				EXPECT_FLOAT_EQ(Student.HintTime, 2.2f);
				break;
			case West:
				EXPECT_EQ(Student.HintText, FString(TEXT("穿过青岚里，沿林荫道到西操场")));
				EXPECT_FLOAT_EQ(Student.HintTime, 3.8f);
				break;
			case Canteen:
				EXPECT_EQ(Student.HintText, FString(TEXT("步行进餐厅，上车沿街骑行")));
				EXPECT_FLOAT_EQ(Student.HintTime, 3.1f);
				break;
			case Gate:
				EXPECT_EQ(Student.HintText, FString(TEXT("步行直走过闸，骑车走旁边的通道")));
				EXPECT_FLOAT_EQ(Student.HintTime, 3.6f);
				break;
		}
	}
}

TEST(Teleport, PlaceViewLandsAtOnceInThirdPersonOnly)
{
	FStartedWorld Test;
	ACampusStudent& Student = *Test.Student;
	Student.TeleportToPlace(22, false);
	EXPECT_TRUE(Student.bPlaceView);
	EXPECT_FLOAT_EQ(Student.ViewPitch, -6.2f);
	// No frame has run since the teleport, so an arm or lens still easing toward its target would
	// fail here.
	EXPECT_FLOAT_EQ(Student.GetArm()->TargetArmLength, 435.0f);
	EXPECT_FLOAT_EQ(Student.GetEye()->FieldOfView, 81.0f);
	EXPECT_TRUE(Student.GetCharacterMovement()->bOrientRotationToMovement);

	Student.bFirstPerson = true;
	// The same place again, so the place view left by the first teleport has to be withdrawn, not
	// just never set.
	Student.TeleportToPlace(22, false);
	EXPECT_FALSE(Student.bPlaceView);
	EXPECT_FLOAT_EQ(Student.ViewPitch, -10.0f);
	EXPECT_FALSE(Student.GetCharacterMovement()->bOrientRotationToMovement);
}

TEST(Teleport, StudentStandsStillOnTheGroundAndTheJumpCountsNothing)
{
	// Place 20 lies beyond the floor: the student stands 90.2 cm above the place's stored point. Place 11 has a
	// shelf a metre over its point, above where the search for the ground begins.
	for (const int32 Index : {11, 20})
	{
		FStartedWorld Test;
		ACampusStudent& Student = *Test.Student;
		if (Index == 11)
		{
			// The shelf spans 100 to 110 cm over the point. A search for the ground that began
			// above it would stand the student on the shelf instead of the floor.
			Test.AddBlock(PlacePoint(11) + FVector(0.0, 0.0, 105.0), FVector(40.0, 40.0, 5.0));
		}
		UCharacterMovementComponent* Movement = Student.GetCharacterMovement();
		// Everything set from here to the lean differs from what the arrival must leave, so each
		// later check proves a reset.
		Movement->Velocity = FVector(300.0, 0.0, -200.0);
		Movement->SetMovementMode(MOVE_Falling);
		Movement->MaxStepHeight = 5.0f;
		Student.GaitWeight = Student.SteerAngle = Student.Lean = 0.7f;
		const double WalkBefore = Student.WalkDistance;

		Student.TeleportToPlace(Index, false);
		const FVector Point = PlacePoint(Index);
		const double Ground = IsOnTheFloor(Point) ? 0.0 : Point.Z;
		EXPECT_NEAR(Student.GetActorLocation().Z, Ground + 90.2, 1e-6) << Index;
		EXPECT_EQ(Movement->Velocity, FVector::ZeroVector);
		EXPECT_EQ(Movement->MovementMode, MOVE_Walking);
		EXPECT_EQ(Movement->MaxStepHeight, 32.0f);
		EXPECT_EQ(Student.GaitWeight + Student.SteerAngle + Student.Lean, 0.0f);
		EXPECT_TRUE(Student.bTeleported);
		EXPECT_EQ(Student.LastLocation, Student.GetActorLocation());

		// The distances are compared after a full frame, when a jump mistaken for movement would
		// show up as distance walked or ridden.
		Test.Frame();
		EXPECT_EQ(Student.WalkDistance, WalkBefore) << Index;
		EXPECT_EQ(Student.RideDistance, 0.0);
	}
}

TEST(Teleport, ReturnParksTheRiddenRideOfThePlaceAtItsSpot)
{
	FStartedWorld Test;
	ACampusStudent& Student = *Test.Student;
	ACampusRide* Ride = Student.GetFleet()[0];
	ASSERT_NE(Ride, nullptr);
	const FVector Parked = Ride->GetActorLocation();

	// As if ridden off fast, 30 m away, the wheels stopped at some angle.
	FCampusStudentTestAccess::Riding(Student) = Ride;
	Ride->SetParked(false);
	Ride->PoseRide(0.1f, 3000.0, 0.0f, 0.0f, false);
	const double Spin = Ride->WheelSpin;
	// With a spin of zero, the later check that the spin is unchanged would also pass if the
	// teleport reset it.
	ASSERT_NE(Spin, 0.0);
	Ride->SetActorLocation(Parked + FVector(3000.0, 0.0, 0.0));
	Student.SetActorLocation(Parked + FVector(3000.0, 0.0, 90.2));
	Student.RideSpeed = 1500.0f;
	Student.MountCount = 1;

	// The second argument asks for the return message in place of the place's own hint.
	Student.TeleportToPlace(0, true);
	EXPECT_EQ(Student.GetRiding(), nullptr);
	EXPECT_TRUE(Ride->GetActorLocation().Equals(Parked, 1e-6));
	const FVector Spot = GetRideParkingSpot(GetCampusPlaces()[0], GetRideParkingOffset(0));
	EXPECT_NEAR(Ride->GetActorLocation().X, Spot.X, 1e-6);
	EXPECT_NEAR(Ride->GetActorLocation().Y, Spot.Y, 1e-6);
	EXPECT_NEAR(Ride->GetActorRotation().Yaw, -79.0, 1e-3);
	EXPECT_EQ(Ride->ParkCollision->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	EXPECT_EQ(Ride->WheelSpin, Spin) << "moving it home turns no wheel";
	EXPECT_EQ(Student.RideSpeed, 0.0f);
	EXPECT_EQ(Student.MountCount, 1);
	// Being taken off the ride by a return is not counted as getting off.
	EXPECT_EQ(Student.DismountCount, 0);
	EXPECT_EQ(Student.HintText, FString(TEXT("已回到停靠点")));
	EXPECT_FLOAT_EQ(Student.HintTime, 2.2f);
	EXPECT_NEAR(Student.GetActorLocation().X, PlacePoint(0).X, 1e-6);
}

TEST(Teleport, RideOfAnotherPlaceStaysWhereItWasLeft)
{
	FStartedWorld Test;
	ACampusStudent& Student = *Test.Student;
	ACampusRide* Ride = Student.GetFleet()[3];
	FCampusStudentTestAccess::Riding(Student) = Ride;
	Ride->SetParked(false);
	const FVector Left(1000.0, 2000.0, 0.25);
	Ride->SetActorLocation(Left);

	Student.TeleportToPlace(11, false);
	EXPECT_EQ(Student.GetRiding(), nullptr);
	// Exact equality: the ride is parked without being moved at all, even from a height of 0.25
	// cm.
	EXPECT_EQ(Ride->GetActorLocation(), Left);
	EXPECT_EQ(Ride->ParkCollision->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
}

TEST(Teleport, RAndLeavingTheWorldReturnToTheCurrentPlace)
{
	for (const bool bByKey : {true, false})
	{
		FStartedWorld Test;
		ACampusStudent& Student = *Test.Student;
		Student.TeleportToPlace(11, false);
		Test.Frame();
		if (bByKey)
		{
			Student.SetActorLocation(PlacePoint(11) + FVector(1000.0, 0.0, 90.2));
			Test.Press(EKeys::R);
		}
		else
		{
			// Two metres under the floor at the origin, far enough down to count as out of the
			// world without any key.
			Student.SetActorLocation(FVector(0.0, 0.0, -200.0));
		}
		Test.Frame();
		EXPECT_EQ(Student.CurrentPlace, 11);
		// The return happens inside a simulated frame here, hence 1 cm of tolerance instead of
		// 1e-6.
		EXPECT_NEAR(Student.GetActorLocation().X, PlacePoint(11).X, 1.0) << bByKey;
		EXPECT_NEAR(Student.GetActorLocation().Y, PlacePoint(11).Y, 1.0) << bByKey;
		EXPECT_EQ(Student.HintText, FString(TEXT("已回到停靠点")));
		// Neither the 10 m shift made by hand nor the trip back may count as walking.
		EXPECT_EQ(Student.WalkDistance, 0.0);
	}
}

TEST(Teleport, MissingRideIsSkipped)
{
	for (const bool bEmptyFleet : {false, true})
	{
		FStartedWorld Test;
		ACampusStudent& Student = *Test.Student;
		TArray<TObjectPtr<ACampusRide>>& Fleet = FCampusStudentTestAccess::Fleet(Student);
		if (bEmptyFleet)
		{
			Fleet.Empty();
		}
		else
		{
			// The array keeps its size with a hole at 11, whereas the emptied fleet has no index
			// 11 at all; both must be handled.
			Fleet[11] = nullptr;
		}
		Student.TeleportToPlace(11, false);
		EXPECT_EQ(Student.CurrentPlace, 11);
		EXPECT_NEAR(Student.GetActorLocation().X, PlacePoint(11).X, 1e-6);
		EXPECT_EQ(Student.HintText, GetCampusPlaces()[11].Name);
	}
}

TEST(Teleport, IndexOutsideThePlacesChangesNothing)
{
	// One below the first index, one past the last (30), and one far beyond.
	for (const int32 Index : {-1, 31, 1000})
	{
		FStartedWorld Test;
		ACampusStudent& Student = *Test.Student;
		// The open map and the custom hint are things a successful teleport would replace, so they
		// reveal a partly executed one.
		Student.bMapOpen = true;
		Student.ShowHint(TEXT("hint"), 1.0f);
		const FVector Location = Student.GetActorLocation();

		Student.TeleportToPlace(Index, true);
		EXPECT_EQ(Student.CurrentPlace, 0);
		EXPECT_TRUE(Student.bMapOpen);
		EXPECT_EQ(Student.HintText, FString(TEXT("hint")));
		EXPECT_EQ(Student.GetActorLocation(), Location);
		EXPECT_FALSE(Student.bTeleported);
	}
}
