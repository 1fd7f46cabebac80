#include "CollisionTestLevel.h"

#include <gtest/gtest.h>

// Shape sweeps and overlap tests.

TEST(CollisionSweep, StandingRoomUnderCeilingsAndBesideWalls)
{
	// The standing capsule (radius 31, half height 87.5) at ground + 91 spans 3.5 to 178.5 cm above the
	// ground. Touching is not overlapping.
	struct FCase
	{
		const char* What;
		FVector Center;
		FVector HalfExtent;
		bool bMesh;
		bool bOverlaps;
	};
	const FCase Cases[] = {
		{"ceiling at 178", {0, 0, 228}, {300, 300, 50}, false, true},
		{"ceiling at 179", {0, 0, 229}, {300, 300, 50}, false, false},
		{"ceiling touching at 178.5", {0, 0, 228.5}, {300, 300, 50}, false, false},
		{"mesh ceiling at 178", {0, 0, 228}, {300, 300, 50}, true, true},
		{"mesh ceiling at 179", {0, 0, 229}, {300, 300, 50}, true, false},
		{"wall 30 cm away", {80, 0, 100}, {50, 300, 300}, false, true},
		{"wall 32 cm away", {82, 0, 100}, {50, 300, 300}, false, false},
		{"inside a solid box", {0, 0, 100}, {500, 500, 500}, false, true},
		{"inside a solid mesh", {0, 0, 100}, {500, 500, 500}, true, true},
		{"floor 2 cm below the capsule", {0, 0, -48.5}, {300, 300, 50}, false, false},
	};
	for (const FCase& Case : Cases)
	{
		FCollisionTestLevel Level;
		if (Case.bMesh)
		{
			Level.AddMesh(UStaticMesh::MakeBox(NAME_None, Case.HalfExtent), Case.Center);
		}
		else
		{
			Level.AddBox(Case.Center, Case.HalfExtent);
		}
		EXPECT_EQ(Level.CapsuleOverlaps(FVector(0.0, 0.0, 91.0)), Case.bOverlaps) << Case.What;
	}
}

TEST(CollisionSweep, AnOpenSheetEnclosesNothing)
{
	// A single upward-facing sheet of triangles 300 cm up: the capsule beneath is not inside anything, while
	// the same capsule inside a closed mesh is.
	FStaticMeshRenderData Sheet;
	for (const FVector& Corner :
		 {FVector(-300, -300, 0), FVector(300, -300, 0), FVector(300, 300, 0), FVector(-300, 300, 0)})
	{
		Sheet.Positions.Add(FVector3f(Corner));
		Sheet.Normals.Add(FVector3f(0.0f, 0.0f, 1.0f));
	}
	Sheet.Indices = {0, 2, 1, 0, 3, 2};
	FCollisionTestLevel Level;
	Level.AddMesh(UStaticMesh::CreateFromRenderData(NAME_None, std::move(Sheet)), FVector(0.0, 0.0, 300.0));
	Level.AddMesh(UStaticMesh::MakeBox(NAME_None, FVector(300.0)), FVector(2000.0, 0.0, 100.0));
	EXPECT_FALSE(Level.CapsuleOverlaps(FVector(0.0, 0.0, 91.0)));
	EXPECT_TRUE(Level.CapsuleOverlaps(FVector(2000.0, 0.0, 91.0)));
}

TEST(CollisionSweep, ShapesStopWhereTheyMeetTheWall)
{
	// A wall whose face is at x = 100; each shape sweeps into it along x.
	struct FCase
	{
		FCollisionShape Shape;
		double Reach;
	};
	const FCase Cases[] = {
		{FCollisionShape::MakeSphere(10.0f), 10.0},
		{FCollisionShape::MakeBox(FVector(20.0, 5.0, 5.0)), 20.0},
		{FCollisionShape::MakeCapsule(24.0f, 64.0f), 24.0},
		{FCollisionShape::MakeCapsule(29.0f, 68.0f), 29.0},
		{FCollisionShape(), 0.0},
	};
	FCollisionTestLevel Level;
	UBoxComponent* Wall = Level.AddBox(FVector(150.0, 0.0, 100.0), FVector(50.0, 500.0, 500.0));
	const FVector Start(-300.0, 20.0, 100.0);
	const FVector End(300.0, 20.0, 100.0);
	for (const FCase& Case : Cases)
	{
		FHitResult Hit;
		ASSERT_TRUE(Level.World->SweepSingleByChannel(Hit, Start, End, FQuat::Identity, ECC_Pawn, Case.Shape,
													  FCollisionTestLevel::Params()));
		EXPECT_TRUE(Hit.IsValidBlockingHit());
		EXPECT_NEAR(Hit.Location.X, 100.0 - Case.Reach, 1e-3) << "reach " << Case.Reach;
		EXPECT_NEAR(Hit.Location.Y, 20.0, 1e-6);
		EXPECT_NEAR(Hit.ImpactPoint.X, 100.0, 1e-3);
		EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(-1.0, 0.0, 0.0), 1e-6));
		EXPECT_TRUE(Hit.Normal.Equals(FVector(-1.0, 0.0, 0.0), 1e-6));
		EXPECT_NEAR(Hit.Time, (400.0 - Case.Reach) / 600.0, 1e-5);
		EXPECT_NEAR(Hit.Distance, 400.0 - Case.Reach, 1e-2);
		EXPECT_EQ(Hit.GetComponent(), Wall);
	}
}

TEST(CollisionSweep, CapsuleLandsWithItsCapsOnTheFloor)
{
	// Half heights include the caps: a capsule of half height 88 comes to rest with its centre 88 cm up.
	FCollisionTestLevel Level;
	Level.AddFloor(11.0);
	FHitResult Hit;
	ASSERT_TRUE(Level.World->SweepSingleByChannel(Hit, FVector(5.0, 7.0, 300.0), FVector(5.0, 7.0, -300.0),
												  FQuat::Identity, ECC_Pawn,
												  FCollisionShape::MakeCapsule(31.0f, 88.0f)));
	EXPECT_NEAR(Hit.Location.Z, 99.0, 1e-3);
	EXPECT_TRUE(Hit.ImpactPoint.Equals(FVector(5.0, 7.0, 11.0), 1e-3));
	EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(0.0, 0.0, 1.0), 1e-6));
	// A capsule lying on its side reaches down by its radius only.
	ASSERT_TRUE(Level.World->SweepSingleByChannel(Hit, FVector(5.0, 7.0, 300.0), FVector(5.0, 7.0, -300.0),
												  FRotator(90.0, 0.0, 0.0).Quaternion(), ECC_Pawn,
												  FCollisionShape::MakeCapsule(31.0f, 88.0f)));
	EXPECT_NEAR(Hit.Location.Z, 42.0, 1e-3);
}

TEST(CollisionSweep, StartingInsideReportsTheWayOut)
{
	FCollisionTestLevel Level;
	UBoxComponent* Floor = Level.AddFloor(0.0);
	const FCollisionShape Capsule = FCollisionShape::MakeCapsule(31.0f, 88.0f);

	// Sunk 8 cm into the floor: blocked at once, whichever way it moves, with the floor's normal out.
	for (const FVector& Move : {FVector(100.0, 0.0, 0.0), FVector(0.0, 0.0, 100.0)})
	{
		FHitResult Hit;
		const FVector Start(0.0, 0.0, 80.0);
		ASSERT_TRUE(Level.World->SweepSingleByChannel(Hit, Start, Start + Move, FQuat::Identity, ECC_Pawn, Capsule));
		EXPECT_TRUE(Hit.bBlockingHit);
		EXPECT_TRUE(Hit.bStartPenetrating);
		EXPECT_FALSE(Hit.IsValidBlockingHit());
		EXPECT_EQ(Hit.Time, 0.0f);
		EXPECT_EQ(Hit.Location, Start);
		EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(0.0, 0.0, 1.0), 1e-6));
		EXPECT_NEAR(Hit.PenetrationDepth, 8.0, 1e-3);
		EXPECT_EQ(Hit.GetComponent(), Floor);
	}

	// Resting on it without penetrating: sliding along and lifting off are free, pressing down is blocked at
	// once but not as a penetration.
	const FVector Resting(0.0, 0.0, 88.0);
	FHitResult Hit;
	EXPECT_FALSE(Level.World->SweepTestByChannel(Resting, Resting + FVector(300.0, 100.0, 0.0), FQuat::Identity,
												 ECC_Pawn, Capsule));
	EXPECT_FALSE(Level.World->SweepTestByChannel(Resting, Resting + FVector(0.0, 0.0, 50.0), FQuat::Identity, ECC_Pawn,
												 Capsule));
	ASSERT_TRUE(Level.World->SweepSingleByChannel(Hit, Resting, Resting - FVector(0.0, 0.0, 50.0), FQuat::Identity,
												  ECC_Pawn, Capsule));
	EXPECT_FALSE(Hit.bStartPenetrating);
	EXPECT_NEAR(Hit.Time, 0.0, 1e-4);
}

TEST(CollisionSweep, DismountClearanceSeesParkedRidesAndNotSwitchedOffOnes)
{
	// The dismount sweep (radius 29, half height 68) from the rider to a spot beside the ride.
	FCollisionTestLevel Level;
	Level.AddFloor(0.0);
	UBoxComponent* Parked = Level.AddParkingBox(FVector(0.0, 150.0, 0.0), FRotator(0.0, 90.0, 0.0));
	const FVector From(0.0, 0.0, 91.0);
	const FVector To(0.0, 250.0, 91.0);
	const FCollisionShape Off = FCollisionShape::MakeCapsule(29.0f, 68.0f);
	EXPECT_TRUE(
		Level.World->SweepTestByChannel(From, To, FQuat::Identity, ECC_Pawn, Off, FCollisionTestLevel::Params()));
	EXPECT_FALSE(Level.World->SweepTestByChannel(From, To, FQuat::Identity, ECC_Pawn, Off,
												 FCollisionTestLevel::Params({Parked->GetOwner()})));
	Parked->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_FALSE(
		Level.World->SweepTestByChannel(From, To, FQuat::Identity, ECC_Pawn, Off, FCollisionTestLevel::Params()));
}
