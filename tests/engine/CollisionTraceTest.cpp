#include "CollisionTestLevel.h"

#include <gtest/gtest.h>

// Line traces: the first blocking hit and what it reports.

TEST(CollisionTrace, HitRecordOfTheFirstBlockingHit)
{
	FCollisionTestLevel Level;
	UBoxComponent* Floor = Level.AddFloor(11.0);
	Level.AddFloor(-100.0);
	const FVector Start(2214.37, -831.91, 91.0);
	const FVector End(2214.37, -831.91, -89.0);
	FHitResult Hit;
	ASSERT_TRUE(Level.World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, FCollisionTestLevel::Params()));
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_FALSE(Hit.bStartPenetrating);
	// A vertical trace keeps x and y.
	EXPECT_NEAR(Hit.ImpactPoint.X, Start.X, 1e-9);
	EXPECT_NEAR(Hit.ImpactPoint.Y, Start.Y, 1e-9);
	EXPECT_NEAR(Hit.ImpactPoint.Z, 11.0, 1e-6);
	EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(0.0, 0.0, 1.0), 1e-9));
	EXPECT_EQ(Hit.Location, Hit.ImpactPoint);
	EXPECT_EQ(Hit.Normal, Hit.ImpactNormal);
	EXPECT_NEAR(Hit.Time, 80.0 / 180.0, 1e-6);
	EXPECT_NEAR(Hit.Distance, 80.0, 1e-4);
	EXPECT_EQ(Hit.TraceStart, Start);
	EXPECT_EQ(Hit.TraceEnd, End);
	EXPECT_EQ(Hit.GetComponent(), Floor);
	EXPECT_EQ(Hit.GetActor(), Floor->GetOwner());

	// A miss: false, no blocking hit; so is a trace of no length or with a not-a-number end.
	EXPECT_FALSE(Level.TraceDown(Hit, 0.0, 0.0, 500.0, 200.0));
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_FALSE(Level.TraceDown(Hit, 0.0, 0.0, 50.0, 50.0));
	EXPECT_FALSE(Level.World->LineTraceSingleByChannel(Hit, Start, FVector(0.0, std::nan(""), 0.0), ECC_Visibility));
}

TEST(CollisionTrace, RampNormalsAreExact)
{
	// The ground probe's limit lies between these two slopes; a ramp of triangles and a tilted box must both
	// report their slope's normal, not something rounded.
	for (const double NormalZ : {0.70, 0.71})
	{
		FCollisionTestLevel Level;
		Level.AddMesh(FCollisionTestLevel::MakeRamp(NAME_None, NormalZ, false), FVector(0.0, 0.0, 0.0));
		const double Pitch = FMath::RadiansToDegrees(std::acos(NormalZ));
		Level.AddBox(FVector(2000.0, 0.0, 0.0), FVector(300.0, 300.0, 50.0), FRotator(Pitch, 0.0, 0.0));
		for (const double X : {200.0, 2000.0})
		{
			FHitResult Hit;
			ASSERT_TRUE(Level.TraceDown(Hit, X, 20.0, 1000.0, -1000.0));
			EXPECT_NEAR(Hit.ImpactNormal.Z, NormalZ, 1e-9) << "x " << X;
			EXPECT_NEAR(Hit.ImpactNormal.Size(), 1.0, 1e-12);
			EXPECT_NEAR(Hit.ImpactNormal.X, -std::sqrt(1.0 - NormalZ * NormalZ), 1e-9);
		}
	}
}

TEST(CollisionTrace, StartInsideASolidFindsTheNextSurface)
{
	// A probe that starts inside a solid passes out of it and finds the floor below, never the solid itself
	// at the start point: that would make ground of the air inside a wall.
	FCollisionTestLevel Level;
	UBoxComponent* Floor = Level.AddFloor(0.0);
	Level.AddBox(FVector(0.0, 0.0, 150.0), FVector(50.0, 50.0, 100.0));
	Level.AddMesh(UStaticMesh::MakeBox(TEXT("SM_CollisionTestBlock"), FVector(50.0, 50.0, 100.0)),
				  FVector(500.0, 0.0, 150.0));
	for (const bool bComplex : {false, true})
	{
		for (const double X : {0.0, 500.0})
		{
			FHitResult Hit;
			FCollisionQueryParams Params(TEXT("CampusGround"), bComplex);
			ASSERT_TRUE(Level.TraceDown(Hit, X, 10.0, 200.0, -50.0, ECC_Visibility, Params));
			EXPECT_EQ(Hit.GetComponent(), Floor) << "x " << X << " complex " << bComplex;
			EXPECT_NEAR(Hit.ImpactPoint.Z, 0.0, 1e-6);
			// From above, the solid's top is the first hit.
			ASSERT_TRUE(Level.TraceDown(Hit, X, 10.0, 400.0, -50.0, ECC_Visibility, Params));
			EXPECT_NEAR(Hit.ImpactPoint.Z, 250.0, 1e-6);
		}
	}
}

TEST(CollisionTrace, ComplexQueriesUseTheTrianglesSimpleOnesTheBox)
{
	// A ramp that carries a simple box: simple queries meet the box's flat top, complex ones the slope.
	FCollisionTestLevel Level;
	const double Top = 400.0 * std::sqrt(1.0 - 0.8 * 0.8) / 0.8;
	Level.AddMesh(FCollisionTestLevel::MakeRamp(TEXT("SM_CollisionTestRampBox"), 0.8, true), FVector(0.0, 0.0, 0.0));
	Level.AddMesh(FCollisionTestLevel::MakeRamp(TEXT("SM_CollisionTestRamp"), 0.8, false), FVector(0.0, 1000.0, 0.0),
				  FRotator::ZeroRotator, FVector(1.0, 1.0, 2.0));
	// Mirrored across y: its triangles still face outward.
	Level.AddMesh(FCollisionTestLevel::MakeRamp(TEXT("SM_CollisionTestRampMirror"), 0.8, false),
				  FVector(0.0, 2000.0, 0.0), FRotator::ZeroRotator, FVector(1.0, -1.0, 2.0));
	struct FCase
	{
		double Y;
		bool bComplex;
		double ExpectedZ;
	};
	const FCase Cases[] = {
		{0.0, false, Top},
		{0.0, true, Top * 0.25},
		// Without simple collision both kinds meet the triangles, scaled with the actor.
		{1000.0, false, Top * 0.5},
		{1000.0, true, Top * 0.5},
		{2000.0, true, Top * 0.5},
	};
	for (const FCase& Case : Cases)
	{
		FHitResult Hit;
		ASSERT_TRUE(Level.TraceDown(Hit, 100.0, Case.Y, 1000.0, -10.0, ECC_Visibility,
									FCollisionQueryParams(TEXT("CampusGround"), Case.bComplex)));
		EXPECT_NEAR(Hit.ImpactPoint.Z, Case.ExpectedZ, 1e-6) << "y " << Case.Y << " complex " << Case.bComplex;
	}
}

TEST(CollisionTrace, OrientedBoxFollowsItsParentsYawAndPitch)
{
	// The parking box of a ride yawed 40 and pitched 12.95 degrees: points inside its axis-aligned bounds but
	// outside the box itself are free, and the box's top tilts with the ride.
	FCollisionTestLevel Level;
	const FRotator Rotation(12.95, 40.0, 0.0);
	UBoxComponent* Box = Level.AddParkingBox(FVector(100.0, 200.0, 0.0), Rotation);
	const FTransform BoxTransform = Box->GetComponentTransform();
	EXPECT_TRUE(BoxTransform.GetLocation().Equals(
		FVector(100.0, 200.0, 0.0) + FQuat(Rotation).RotateVector(FVector(9.0, 0.0, 53.0)), 1e-9));

	struct FCase
	{
		FVector Local;
		bool bInside;
	};
	const FCase Cases[] = {
		{{70.0, 15.0, 40.0}, true}, {{-70.0, -15.0, -40.0}, true}, {{0.0, 30.0, 0.0}, false},
		{{85.0, 0.0, 0.0}, false},	{{0.0, 0.0, 50.0}, false},	   {{0.0, 0.0, 40.0}, true},
	};
	const FCollisionShape Probe = FCollisionShape::MakeSphere(2.0f);
	for (const FCase& Case : Cases)
	{
		const FVector Point = BoxTransform.TransformPosition(Case.Local);
		EXPECT_EQ(Level.World->OverlapBlockingTestByChannel(Point, FQuat::Identity, ECC_Pawn, Probe), Case.bInside)
			<< TCHAR_TO_UTF8(*Case.Local.ToString());
	}
	// Inside the axis-aligned bounds of the turned box (which reach 69 cm across y) but outside the box.
	const FVector Centre = BoxTransform.GetLocation();
	EXPECT_FALSE(
		Level.World->OverlapBlockingTestByChannel(Centre + FVector(0.0, 60.0, 0.0), FQuat::Identity, ECC_Pawn, Probe));

	FHitResult Hit;
	ASSERT_TRUE(Level.TraceDown(Hit, Centre.X, Centre.Y, 500.0, -500.0, ECC_Pawn));
	EXPECT_TRUE(Hit.ImpactNormal.Equals(BoxTransform.GetRotation().GetUpVector(), 1e-9));

	// Turning the ride turns the box for the next query.
	Box->GetOwner()->SetActorRotation(FRotator(0.0, 130.0, 0.0));
	const FVector Turned = Box->GetComponentTransform().TransformPosition(FVector(70.0, 15.0, 40.0));
	EXPECT_TRUE(Level.World->OverlapBlockingTestByChannel(Turned, FQuat::Identity, ECC_Pawn, Probe));
	EXPECT_FALSE(Level.World->OverlapBlockingTestByChannel(BoxTransform.TransformPosition(FVector(70.0, 15.0, 40.0)),
														   FQuat::Identity, ECC_Pawn, Probe));
}

// A level's bodies go into the scene in a spread order; every one of them is there, whatever their number.
TEST(CollisionTrace, EveryBodyOfALevelIsFoundWhateverTheirNumber)
{
	for (const int32 Count : {1, 2, 10, 64, 377})
	{
		FCollisionTestLevel Level;
		TArray<UBoxComponent*> Boxes;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Boxes.Add(Level.AddBox(FVector(Index * 100.0, 0.0, 0.0), FVector(40.0)));
		}
		for (int32 Index = 0; Index < Count; ++Index)
		{
			FHitResult Hit;
			ASSERT_TRUE(Level.TraceDown(Hit, Index * 100.0, 0.0, 100.0, -100.0)) << Index << " of " << Count;
			EXPECT_EQ(Hit.GetComponent(), Boxes[Index]) << Index << " of " << Count;
		}
	}
}
