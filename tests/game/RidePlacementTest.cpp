/*
 * Checks how PlaceRideOnGround sets a ride on the ground, both parked and with the student on it.
 * The ground is probed under the two axles, the height difference over the wheelbase becomes the
 * pitch, and the origin is set 0.25 above the resulting line. A parked ride keeps its own spot and
 * heading, while a ridden one takes the student's position and yaw and carries the body on its
 * frame. The same call poses the wheels, handlebar and lean, so its time and distance arguments
 * matter too.
 */
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

#include "CampusStudentTestAccess.h"
#include "CampusTestWorld.h"
#include "RideTestFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace
{
	constexpr double BaseHeight = 100.0;

	// The cases state slope as rise over run, while the actor's pitch is in degrees.
	double PitchOf(double Slope)
	{
		return FMath::RadiansToDegrees(std::atan(Slope));
	}
} // namespace

TEST(RidePlacement, ParkedRideTakesTheSlopeUnderItsWheels)
{
	struct FCase
	{
		const char* Name;
		bool bCycle;
		// An empty value means that no pad is built under that wheel.
		std::optional<double> FrontGround;
		std::optional<double> RearGround;
		double Slope;
		double Height;
	};
	// A wheel without usable ground counts as standing at the ride's own height, 100. With the
	// rear pad at 90 and none in front, the slope is (100 - 90) / 119.2. The slope is limited to
	// 0.23 either way: 40 cm over 119.2 would be 0.336. The height starts from the rear ground and
	// climbs over the distance from rear axle to origin, 46.3 for the cycle and 50.4 for the
	// moped, so the limited climb ends at 80 + 10.649 + 0.25 = 90.899.
	const FCase Cases[] = {
		{"flat", true, 95.0, 95.0, 0.0, 95.25},
		{"steep up, limited", true, 120.0, 80.0, 0.23, 80.0 + 0.23 * 46.3 + 0.25},
		{"steep down, limited", false, 80.0, 120.0, -0.23, 120.0 - 0.23 * 50.4 + 0.25},
		{"gentle", false, 105.0, 95.0, 10.0 / 123.9, 95.0 + 10.0 / 123.9 * 50.4 + 0.25},
		{"no ground under either wheel", true, std::nullopt, std::nullopt, 0.0, BaseHeight + 0.25},
		{"no ground under the front wheel", true, std::nullopt, 90.0, 10.0 / 119.2, 90.0 + 10.0 / 119.2 * 46.3 + 0.25},
		{"front ground above the window", true, 127.0, 90.0, 10.0 / 119.2, 90.0 + 10.0 / 119.2 * 46.3 + 0.25},
		{"rear ground below the window", true, 110.0, 60.0, 10.0 / 119.2, BaseHeight + 10.0 / 119.2 * 46.3 + 0.25},
	};
	// The diagonal heading shows that the ground is probed along the ride's own forward direction
	// and not along world x.
	for (double Yaw : {0.0, 135.0})
	{
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(testing::Message() << Case.Name << ", yaw " << Yaw);
			// A new world per case keeps the pads of an earlier case from holding up a later one.
			FCampusTestWorld Test;
			const FVector Spot(BareSiteX, 0.0, BaseHeight);
			ACampusRide* Ride = SpawnParkedRide(Test.World, Spot, Yaw, Case.bCycle);
			const FVector Forward = FRotator(0.0, Yaw, 0.0).Vector();
			const auto AddPad = [&](double AxleX, const std::optional<double>& Top)
			{
				if (Top)
				{
					const FVector Wheel = Spot + Forward * AxleX;
					// The block is given by centre and half extents, so a centre 20 below Top with
					// a half height of 20 puts the upper face exactly at Top. Being 20 cm wide, a
					// pad lies under one wheel and cannot reach the other.
					Test.AddBlock(FVector(Wheel.X, Wheel.Y, *Top - 20.0), FVector(10.0, 10.0, 20.0));
				}
			};
			AddPad(Ride->FrontAxle.X, Case.FrontGround);
			AddPad(Ride->RearAxle.X, Case.RearGround);

			Test.Student->PlaceRideOnGround(Ride, 1.0f, 0.0, true);
			const FVector Location = Ride->GetActorLocation();
			const FRotator Rotation = Ride->GetActorRotation();
			EXPECT_NEAR(Location.X, Spot.X, 1e-6);
			EXPECT_NEAR(Location.Y, Spot.Y, 1e-6);
			EXPECT_NEAR(Location.Z, Case.Height, 1e-6);
			EXPECT_NEAR(Rotation.Pitch, PitchOf(Case.Slope), 1e-6);
			// Normalizing keeps a full-turn difference between two equal headings from counting as
			// an error.
			EXPECT_NEAR(FRotator::NormalizeAxis(Rotation.Yaw - Yaw), 0.0, 1e-6);
			EXPECT_NEAR(Rotation.Roll, 0.0, 1e-6);
		}
	}
}

TEST(RidePlacement, ParkedPoseOnFlatGround)
{
	FCampusTestWorld Test;
	ACampusRide* Ride = SpawnParkedRide(Test.World, FVector(300.0, 200.0, 12.0), 30.0, false);
	// As a dismount leaves it: leaning, steered and with its wheels turned.
	Ride->PoseRide(1.0f, 250.0, 15.0f, 7.0f, false);
	const double Spin = Ride->WheelSpin;

	// One second is long enough for the handlebar to reach its parked angle in this single call,
	// and a distance of 0 leaves the wheels as they were.
	Test.Student->PlaceRideOnGround(Ride, 1.0f, 0.0, true);
	const FVector Location = Ride->GetActorLocation();
	EXPECT_NEAR(Location.X, 300.0, 1e-6);
	EXPECT_NEAR(Location.Y, 200.0, 1e-6);
	EXPECT_NEAR(Location.Z, 0.25, 1e-6);
	EXPECT_NEAR(Ride->GetActorRotation().Pitch, 0.0, 1e-6);
	EXPECT_NEAR(Ride->GetActorRotation().Yaw, 30.0, 1e-6);
	EXPECT_EQ(Ride->SteerAngle, -5.0f);
	EXPECT_DOUBLE_EQ(Ride->SteeringUnit->GetRelativeRotation().Yaw, -5.0);
	EXPECT_EQ(Ride->Frame->GetRelativeRotation(), FRotator::ZeroRotator);
	EXPECT_EQ(Ride->WheelSpin, Spin);
	EXPECT_DOUBLE_EQ(Ride->Front->GetRelativeRotation().Pitch, Spin);
}

TEST(RidePlacement, RideWithoutAKindStandsLevel)
{
	// Its axles are both at its origin, so there is no wheelbase to measure a slope over.
	FCampusTestWorld Test;
	ACampusRide* Ride = Test.World->SpawnActor<ACampusRide>(FVector(300.0, 200.0, 12.0), FRotator(0.0, 30.0, 0.0));
	// Both probes hit the same point, so the slope has to come out as 0 instead of a division by a
	// zero wheelbase; the height is still corrected from 12 to 0.25.
	Test.Student->PlaceRideOnGround(Ride, 1.0f, 0.0, true);
	const FVector Location = Ride->GetActorLocation();
	EXPECT_NEAR(Location.X, 300.0, 1e-6);
	EXPECT_NEAR(Location.Y, 200.0, 1e-6);
	EXPECT_NEAR(Location.Z, 0.25, 1e-6);
	EXPECT_NEAR(Ride->GetActorRotation().Pitch, 0.0, 1e-6);
	EXPECT_NEAR(Ride->GetActorRotation().Yaw, 30.0, 1e-6);
}

TEST(RidePlacement, RiddenRideStandsUnderTheStudentAndCarriesTheBody)
{
	struct FCase
	{
		double StudentHeight;
		double RideHeight;
	};
	// On the floor the wheels find the ground; high in the air they find none and keep the student's height.
	const FCase Cases[] = {{92.2, 0.25}, {300.0, 300.0 - 90.12 + 0.25}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "student at " << Case.StudentHeight);
		FCampusTestWorld Test(FVector(20.0, -10.0, Case.StudentHeight));
		ACampusStudent& Student = *Test.Student;
		Student.SetActorRotation(FRotator(0.0, 40.0, 0.0));
		// Spawned well away from the student, so ending at x 20 and y -10 can only be the work of
		// the placement.
		ACampusRide* Ride = SpawnParkedRide(Test.World, FVector(500.0, 500.0, 0.25));
		Ride->ParkCollision->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		// Seats the student directly, without playing the mount, so that the placement call is
		// tested by itself.
		FCampusStudentTestAccess::Riding(Student) = Ride;
		Student.SteerAngle = 12.0f;
		Student.Lean = 8.0f;

		Student.PlaceRideOnGround(Ride, 1.0f / 60.0f, 100.0, false);
		const FVector Location = Ride->GetActorLocation();
		EXPECT_NEAR(Location.X, 20.0, 1e-6);
		EXPECT_NEAR(Location.Y, -10.0, 1e-6);
		EXPECT_NEAR(Location.Z, Case.RideHeight, 1e-6);
		EXPECT_NEAR(Ride->GetActorRotation().Yaw, 40.0, 1e-6);
		EXPECT_NEAR(Ride->GetActorRotation().Pitch, 0.0, 1e-6);
		// From the parked -5 towards the rider's 12, one sixth of the way at 60 frames a second.
		EXPECT_NEAR(Ride->SteerAngle, -5.0f + 17.0f / 6.0f, 1e-5);
		EXPECT_NEAR(Ride->WheelSpin, -189.72, 0.005);
		EXPECT_DOUBLE_EQ(Ride->Frame->GetRelativeRotation().Roll, 8.0);

		const FTransform& FrameTransform = Ride->Frame->GetComponentTransform();
		const FTransform& BodyTransform = Student.GetModel()->GetComponentTransform();
		// The body root must coincide with the frame in position and rotation, roll included;
		// otherwise the rider would drift off a leaning ride.
		EXPECT_NEAR((BodyTransform.GetLocation() - FrameTransform.GetLocation()).Size(), 0.0, 1e-6);
		EXPECT_TRUE(BodyTransform.Rotator().Equals(FrameTransform.Rotator(), 1e-6));
		EXPECT_NEAR(BodyTransform.Rotator().Roll, 8.0, 1e-6);
	}
}
