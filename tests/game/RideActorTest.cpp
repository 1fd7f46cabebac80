/*
 * Checks the ride actor on its own, with nobody riding it: its component tree, the parking box,
 * and the pose of wheels, handlebar and frame. A spawned ride is bare until SetRideKind gives it
 * parts and measurements and leaves it parked, which SpawnParkedRide does in one call. PoseRide
 * then moves the parts over time, while SetParked switches the box and puts the ride into its
 * resting pose at once. WheelSpin and SteerAngle hold the pose between calls, so tests write them
 * to choose a starting point.
 */
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include "CampusTestWorld.h"
#include "GeneratedContent.h"
#include "RideTestFixture.h"

#include <gtest/gtest.h>

TEST(RideActor, ComponentTreeAndParkingBox)
{
	FCampusTestWorld Test;
	// Spawned without SetRideKind, to see the ride before it has a kind.
	ACampusRide* Ride = Test.World->SpawnActor<ACampusRide>(FVector(300.0, 0.0, 0.25), FRotator::ZeroRotator);
	USceneComponent* Root = Ride->GetRootComponent();
	ASSERT_NE(Root, nullptr);
	EXPECT_EQ(Root->GetFName(), FName(TEXT("AxlePlane")));
	EXPECT_EQ(Ride->Frame->GetFName(), FName(TEXT("Suspension")));
	EXPECT_EQ(Ride->Frame->GetAttachParent(), Root);
	EXPECT_EQ(Ride->ParkCollision->GetFName(), FName(TEXT("RestingBounds")));
	EXPECT_EQ(Ride->ParkCollision->GetAttachParent(), Root);
	EXPECT_FALSE(Ride->PrimaryActorTick.bCanEverTick);
	// No collision until the ride is parked, and no parts until it has a kind.
	EXPECT_EQ(Ride->ParkCollision->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_EQ(Ride->Front, nullptr);
	EXPECT_EQ(Ride->ParkCollision->CanCharacterStepUpOn, ECB_No);
	// A box over the ride's length and height that answers pawns alone.
	EXPECT_EQ(Ride->ParkCollision->GetUnscaledBoxExtent(), FVector(80.0, 23.0, 46.0));
	EXPECT_EQ(Ride->ParkCollision->GetRelativeLocation(), FVector(9.0, 0.0, 53.0));
	EXPECT_EQ(Ride->ParkCollision->GetCollisionObjectType(), ECC_WorldDynamic);
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		EXPECT_EQ(Ride->ParkCollision->GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Channel)),
				  Channel == ECC_Pawn ? ECR_Block : ECR_Ignore)
			<< "channel " << Channel;
	}
	EXPECT_FALSE(Ride->ParkCollision->CanEverAffectNavigation());

	ASSERT_TRUE(HasGeneratedContent(TEXT("Campus/Rides/SM_CycleFront.glb")));
	for (bool bCycle : {true, false})
	{
		SCOPED_TRACE(bCycle ? "cycle" : "moped");
		ACampusRide* Kinded = SpawnParkedRide(Test.World, FVector(0.0, 300.0, 0.25), 0.0, bCycle);
		EXPECT_EQ(Kinded->bCycle, bCycle);
		// Seat, right grip, right foot rest and the two axles, each axle's height its wheel's radius.
		const FVector Geometry[2][5] = {
			{{0.0, 0.0, 76.3}, {47.8, 30.3, 103.9}, {28.5, 15.1, 23.9}, {73.5, 0.0, 25.7}, {-50.4, 0.0, 25.7}},
			{{0.0, 0.0, 78.1}, {48.4, 29.7, 104.6}, {27.2, 14.9, 23.7}, {72.9, 0.0, 30.2}, {-46.3, 0.0, 30.2}},
		};
		// Row 0 is the moped and row 1 the cycle, though the loop takes the cycle first.
		const FVector(&Points)[5] = Geometry[bCycle ? 1 : 0];
		EXPECT_EQ(Kinded->SeatPoint, Points[0]);
		EXPECT_EQ(Kinded->GripPoint, Points[1]);
		EXPECT_EQ(Kinded->FootPoint, Points[2]);
		EXPECT_EQ(Kinded->FrontAxle, Points[3]);
		EXPECT_EQ(Kinded->RearAxle, Points[4]);
		const FString Kind = bCycle ? TEXT("Cycle") : TEXT("Moped");
		const std::pair<const UStaticMeshComponent*, const TCHAR*> Meshes[] = {{Kinded->Body, TEXT("Body")},
																			   {Kinded->SteeringUnit, TEXT("Steer")},
																			   {Kinded->Front, TEXT("Front")},
																			   {Kinded->Rear, TEXT("Rear")}};
		for (const auto& [Part, Name] : Meshes)
		{
			ASSERT_NE(Part->GetStaticMesh(), nullptr) << Name;
			EXPECT_EQ(Part->GetStaticMesh()->GetName(), TEXT("SM_") + Kind + Name);
		}
		EXPECT_EQ(Kinded->ParkCollision->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
		EXPECT_EQ(Kinded->Body->GetAttachParent(), Kinded->Frame);
		EXPECT_EQ(Kinded->SteeringUnit->GetAttachParent(), Kinded->Frame);
		// The steering unit turns about the front axle, and the front wheel sits at its origin, so
		// the wheel steers without shifting. The rear wheel hangs on the frame and only leans with
		// it.
		EXPECT_EQ(Kinded->SteeringUnit->GetRelativeLocation(), Kinded->FrontAxle);
		EXPECT_EQ(Kinded->Front->GetAttachParent(), Kinded->SteeringUnit);
		EXPECT_EQ(Kinded->Front->GetRelativeLocation(), FVector::ZeroVector);
		EXPECT_EQ(Kinded->Rear->GetAttachParent(), Kinded->Frame);
		EXPECT_EQ(Kinded->Rear->GetRelativeLocation(), Kinded->RearAxle);
		// The wheelbase follows from the axles: 72.9 + 46.3 = 119.2 for the cycle, 73.5 + 50.4 =
		// 123.9 for the moped.
		EXPECT_NEAR(Kinded->FrontAxle.X - Kinded->RearAxle.X, bCycle ? 119.2 : 123.9, 1e-9);
		EXPECT_EQ(Kinded->FrontAxle.Z, Kinded->RearAxle.Z);
		Kinded->SetParked(false);
		EXPECT_EQ(Kinded->ParkCollision->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	}
}

TEST(RideActor, ParkingBoxBlocksTheStudentButNoSightLine)
{
	FCampusTestWorld Test;
	ACampusRide* Ride = SpawnParkedRide(Test.World, FVector(300.0, 0.0, 0.25), 0.0, false);
	// The student is ignored, so that its own capsule cannot be what a sweep hits.
	FCollisionQueryParams Params(TEXT("Test"), true, Test.Student);
	const FCollisionShape Capsule = FCollisionShape::MakeCapsule(31.0f, 88.0f);
	// With a half height of 88 the capsule's lower end is at 4.2 cm, clear of the floor. The sight
	// line at the same height crosses the box, which reaches up to 99.25, so it passes because of
	// the channel and not because it misses.
	const FVector From(100.0, 0.0, 92.2);
	const FVector To(500.0, 0.0, 92.2);

	// The box spans x -71 to 89 of the ride: the student's capsule stops one radius short of it.
	FHitResult Hit;
	ASSERT_TRUE(Test.World->SweepSingleByChannel(Hit, From, To, FQuat::Identity, ECC_Pawn, Capsule, Params));
	EXPECT_NEAR(Hit.Location.X, 300.0 - 71.0 - 31.0, 0.1);
	EXPECT_EQ(Hit.GetActor(), Ride);
	EXPECT_FALSE(Test.World->LineTestByChannel(From, To, ECC_Visibility, Params));

	// Mounting switches the box off: then nothing stops the capsule.
	Ride->SetParked(false);
	EXPECT_FALSE(Test.World->SweepTestByChannel(From, To, FQuat::Identity, ECC_Pawn, Capsule, Params));
}

TEST(RideActor, WheelsTurnByTheDistanceMoved)
{
	struct FCase
	{
		bool bCycle;
		double StartSpin;
		double Moved;
		double Spin;
	};
	// The turn is distance / wheel radius in degrees, negative when moving forward: 100 cm on the
	// cycle's 30.2 cm wheel is 189.72. Whole turns are dropped and the sign is kept: 400 cm is
	// -758.88, which leaves -38.88, and a start at -350 gives -539.72, which leaves -179.72.
	const FCase Cases[] = {
		{true, 0.0, 100.0, -189.72}, {false, 0.0, 100.0, -222.94},	 {true, 0.0, 400.0, -38.88},
		{true, 0.0, -100.0, 189.72}, {true, -350.0, 100.0, -179.72}, {false, 300.0, -200.0, 25.88},
		{true, 123.0, 0.0, 123.0},
	};
	FCampusTestWorld Test;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << (Case.bCycle ? "Cycle" : "Moped") << " from " << Case.StartSpin << " moving "
										<< Case.Moved);
		ACampusRide* Ride = SpawnParkedRide(Test.World, FVector(300.0, 0.0, 0.25), 0.0, Case.bCycle);
		Ride->WheelSpin = Case.StartSpin;
		Ride->PoseRide(1.0f / 60.0f, Case.Moved, 0.0f, 0.0f, false);
		EXPECT_NEAR(Ride->WheelSpin, Case.Spin, 0.005);
		EXPECT_GT(Ride->WheelSpin, -360.0);
		EXPECT_LT(Ride->WheelSpin, 360.0);
		const FRotator Wheels(Ride->WheelSpin, 0.0, 0.0);
		EXPECT_EQ(Ride->Front->GetRelativeRotation(), Wheels);
		EXPECT_EQ(Ride->Rear->GetRelativeRotation(), Wheels);

		// Parking keeps the wheels where they stopped.
		Ride->SetParked(true);
		EXPECT_EQ(Ride->Front->GetRelativeRotation(), Wheels);
		EXPECT_EQ(Ride->Rear->GetRelativeRotation(), Wheels);
	}
}

TEST(RideActor, HandlebarFollowsTheRiderWithALag)
{
	struct FCase
	{
		float DeltaTime;
		float Start;
		float Target;
		float Lean;
		bool bParked;
		float Steer;
		double Roll;
	};
	// Each step covers 10 x DeltaTime of the way left, at most all of it. At 1/60 s that is a
	// sixth: 0 towards 12 gives 2, and 12 towards -6 gives 9. From 0.1 s on the target is reached
	// without overshoot. A tiny remainder is closed at once: a sixth of the way from -5.00005
	// would still miss by more than the tolerance.
	const FCase Cases[] = {
		{1.0f / 60.0f, 0.0f, 12.0f, 8.0f, false, 2.0f, 8.0},
		{1.0f / 60.0f, 12.0f, -6.0f, -3.5f, false, 9.0f, -3.5},
		{0.1f, 0.0f, 20.0f, 0.0f, false, 20.0f, 0.0},
		{0.5f, 3.0f, -20.0f, 0.0f, false, -20.0f, 0.0},
		{1.0f / 60.0f, -5.00005f, -5.0f, 0.0f, false, -5.0f, 0.0},
		// Parked, the handlebar turns to its parked angle and the frame stands upright, whatever the rider does.
		{1.0f, 17.0f, 20.0f, 9.0f, true, -5.0f, 0.0},
		{1.0f / 60.0f, 7.0f, 20.0f, 9.0f, true, 5.0f, 0.0},
	};
	FCampusTestWorld Test;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "dt " << Case.DeltaTime << " from " << Case.Start << " to " << Case.Target
										<< (Case.bParked ? " parked" : ""));
		ACampusRide* Ride = SpawnParkedRide(Test.World, FVector(300.0, 0.0, 0.25));
		Ride->SteerAngle = Case.Start;
		Ride->PoseRide(Case.DeltaTime, 0.0, Case.Target, Case.Lean, Case.bParked);
		EXPECT_NEAR(Ride->SteerAngle, Case.Steer, 1e-5);
		EXPECT_EQ(Ride->SteeringUnit->GetRelativeRotation(), FRotator(0.0, Ride->SteerAngle, 0.0));
		// The lean has no lag: the roll takes the full value in a single short step.
		EXPECT_EQ(Ride->Frame->GetRelativeRotation(), FRotator(0.0, 0.0, Case.Roll));
	}
}

TEST(RideActor, ParkingTakesTheLeanAndTheSteeringOff)
{
	FCampusTestWorld Test;
	ACampusRide* Ride = SpawnParkedRide(Test.World, FVector(300.0, 0.0, 0.25));
	// A whole second lets the handlebar reach 20, so parking has both a steering angle and a lean
	// to take off.
	Ride->PoseRide(1.0f, 150.0, 20.0f, 9.0f, false);
	ASSERT_EQ(Ride->SteerAngle, 20.0f);
	const double Spin = Ride->WheelSpin;
	Ride->SetParked(true);
	// SetParked goes straight to the parked angle, where PoseRide with bParked would approach it
	// step by step.
	EXPECT_EQ(Ride->SteerAngle, -5.0f);
	EXPECT_EQ(Ride->SteeringUnit->GetRelativeRotation(), FRotator(0.0, -5.0, 0.0));
	EXPECT_EQ(Ride->Frame->GetRelativeRotation(), FRotator::ZeroRotator);
	EXPECT_EQ(Ride->WheelSpin, Spin);
	EXPECT_EQ(Ride->ParkCollision->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
}

TEST(RideActor, GripsTurnWithTheHandlebar)
{
	struct FCase
	{
		float Steer;
		int32 Side;
		FVector Grip;
	};
	// The grip turns about the front axle at x 72.9. The right one lies at (-24.5, 29.7) from it;
	// a quarter turn makes that (-29.7, -24.5), so the grip ends at x 43.2, y -24.5. Height does
	// not change.
	const FCase Cases[] = {
		{0.0f, 1, FVector(48.4, 29.7, 104.6)},
		{0.0f, -1, FVector(48.4, -29.7, 104.6)},
		{90.0f, 1, FVector(43.2, -24.5, 104.6)},
		{90.0f, -1, FVector(102.6, -24.5, 104.6)},
	};
	FCampusTestWorld Test;
	ACampusRide* Ride = SpawnParkedRide(Test.World, FVector(300.0, 0.0, 0.25));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "steer " << Case.Steer << " side " << Case.Side);
		// Only the field is written and no pose is applied, so GetGripPoint has to work from
		// SteerAngle and not from the steering unit's rotation.
		Ride->SteerAngle = Case.Steer;
		const FVector Grip = Ride->GetGripPoint(Case.Side);
		EXPECT_NEAR(Grip.X, Case.Grip.X, 1e-9);
		EXPECT_NEAR(Grip.Y, Case.Grip.Y, 1e-9);
		EXPECT_NEAR(Grip.Z, Case.Grip.Z, 1e-9);
	}
}

TEST(RideActor, WithoutPartsOnlyTheBoxSwitches)
{
	FCampusTestWorld Test;
	ACampusRide* Ride = Test.World->SpawnActor<ACampusRide>(FVector(300.0, 0.0, 0.25), FRotator::ZeroRotator);
	Ride->SetParked(true);
	EXPECT_EQ(Ride->ParkCollision->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	// With parts, parking would have set -5. Without them the angle stays as it was.
	EXPECT_EQ(Ride->SteerAngle, 0.0f);
	// Time, distance, steering and lean are all nonzero here, so each unchanged value below shows
	// that PoseRide did nothing.
	Ride->PoseRide(1.0f, 100.0, 10.0f, 5.0f, false);
	EXPECT_EQ(Ride->WheelSpin, 0.0);
	EXPECT_EQ(Ride->SteerAngle, 0.0f);
	EXPECT_EQ(Ride->Frame->GetRelativeRotation(), FRotator::ZeroRotator);
}
