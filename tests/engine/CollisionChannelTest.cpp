/*
 * Places boxes, floors and mesh actors in a small test level and checks which of them line traces,
 * sweeps and overlap tests report. Each test owns its level, changes a component's enabled state,
 * responses, profile, position or mesh, and queries again straight away. No world tick is called
 * between a change and the query that must see it. Positions are chosen so that only the component
 * under test can explain a hit or a miss.
 */
#include "CollisionTestLevel.h"

#include <gtest/gtest.h>

// Which components a query sees: enabled for queries, blocking the query's channel, not ignored.

TEST(CollisionChannel, ParkingBoxBlocksPawnQueriesOnly)
{
	FCollisionTestLevel Level;
	UBoxComponent* Floor = Level.AddFloor(0.0);
	// The 30 degree yaw turns the box about the vertical, so its top stays level and the downward
	// trace below can expect an exact height.
	UBoxComponent* Box = Level.AddParkingBox(FVector(0.0, 0.0, 0.0), FRotator(0.0, 30.0, 0.0));
	const FCollisionShape Bike = FCollisionShape::MakeCapsule(24.0f, 64.0f);
	const FCollisionQueryParams Params = FCollisionTestLevel::Params();

	// Visibility and camera lines pass through the box down to the floor.
	for (const ECollisionChannel Channel : {ECC_Visibility, ECC_Camera})
	{
		FHitResult Hit;
		ASSERT_TRUE(Level.TraceDown(Hit, 0.0, 0.0, 200.0, -50.0, Channel, Params));
		EXPECT_EQ(Hit.GetComponent(), Floor);
		EXPECT_NEAR(Hit.ImpactPoint.Z, 0.0, 1e-6);
		EXPECT_FALSE(
			Level.World->LineTestByChannel(FVector(-200.0, 0.0, 50.0), FVector(200.0, 0.0, 50.0), Channel, Params));
	}

	// Pawn queries stop at it: the line, the sweep and the standing-room test.
	FHitResult Hit;
	ASSERT_TRUE(Level.TraceDown(Hit, 0.0, 0.0, 200.0, -50.0, ECC_Pawn, Params));
	EXPECT_EQ(Hit.GetComponent(), Box);
	EXPECT_NEAR(Hit.ImpactPoint.Z, 99.0, 1e-6);
	// Centred at 90 with half height 64, the capsule spans z 26 to 154: clear of the floor, yet
	// low enough to run into the box.
	ASSERT_TRUE(Level.World->SweepSingleByChannel(Hit, FVector(-300.0, 0.0, 90.0), FVector(300.0, 0.0, 90.0),
												  FQuat::Identity, ECC_Pawn, Bike, Params));
	EXPECT_EQ(Hit.GetActor(), Box->GetOwner());
	EXPECT_TRUE(Level.CapsuleOverlaps(FVector(0.0, 0.0, 91.0), Params));
	// The standing capsule again, asked on the visibility channel: its lower end is at 91 - 87.5 =
	// 3.5, so the floor cannot cause an overlap either.
	EXPECT_FALSE(Level.World->OverlapBlockingTestByChannel(FVector(0.0, 0.0, 91.0), FQuat::Identity, ECC_Visibility,
														   FCollisionShape::MakeCapsule(31.0f, 87.5f), Params));
}

TEST(CollisionChannel, OnlyQueryEnabledBlockingComponentsAreSeen)
{
	struct FCase
	{
		ECollisionEnabled::Type Enabled;
		ECollisionResponse Response;
		bool bSeen;
	};
	// The first four rows vary the enabled state under a blocking response. The last two keep
	// queries enabled and show that overlap and ignore responses do not count as a blocking hit.
	const FCase Cases[] = {
		{ECollisionEnabled::NoCollision, ECR_Block, false},
		{ECollisionEnabled::QueryOnly, ECR_Block, true},
		{ECollisionEnabled::PhysicsOnly, ECR_Block, false},
		{ECollisionEnabled::QueryAndPhysics, ECR_Block, true},
		{ECollisionEnabled::QueryAndPhysics, ECR_Overlap, false},
		{ECollisionEnabled::QueryAndPhysics, ECR_Ignore, false},
	};
	FCollisionTestLevel Level;
	// Spans z 0 to 100. There is no floor in this level, so a trace that misses the box hits
	// nothing.
	UBoxComponent* Box = Level.AddBox(FVector(0.0, 0.0, 50.0), FVector(50.0));
	for (const FCase& Case : Cases)
	{
		// One box serves all rows, so both settings are written on every pass and nothing carries
		// over from the row before.
		Box->SetCollisionEnabled(Case.Enabled);
		Box->SetCollisionResponseToChannel(ECC_Visibility, Case.Response);
		FHitResult Hit;
		EXPECT_EQ(Level.TraceDown(Hit, 0.0, 0.0, 300.0, -300.0), Case.bSeen)
			<< "enabled " << Case.Enabled << " response " << Case.Response;
		EXPECT_EQ(Hit.bBlockingHit, Case.bSeen);
		// The pawn channel still blocks: only the enabled state decides there.
		EXPECT_EQ(Level.CapsuleOverlaps(FVector(0.0, 0.0, 60.0)), Box->IsQueryCollisionEnabled());
	}
}

TEST(CollisionChannel, ChangesCountForTheNextQueryInTheSameFrame)
{
	FCollisionTestLevel Level;
	Level.AddFloor(0.0);
	UBoxComponent* Box = Level.AddParkingBox(FVector(0.0, 0.0, 0.0), FRotator::ZeroRotator);
	// At this height the capsule ends 3.5 cm above the floor, so an overlap here can only come
	// from the box.
	const FVector Spot(0.0, 0.0, 91.0);
	ASSERT_TRUE(Level.CapsuleOverlaps(Spot));

	// Switched off, probed, moved away and switched back on, as a teleport does with a ride's box.
	Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_FALSE(Level.CapsuleOverlaps(Spot));
	Box->GetOwner()->SetActorLocation(FVector(1000.0, 0.0, 0.0));
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	// The box moved while its collision was off. Switching it on again must not bring back its old
	// place, only the new one 1000 cm along x.
	EXPECT_FALSE(Level.CapsuleOverlaps(Spot));
	EXPECT_TRUE(Level.CapsuleOverlaps(FVector(1000.0, 0.0, 91.0)));

	// A response change and a new extent count at once too.
	Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
	EXPECT_FALSE(Level.CapsuleOverlaps(FVector(1000.0, 0.0, 91.0)));
	Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
	Box->SetBoxExtent(FVector(10.0, 10.0, 10.0));
	// With a half extent of 10 the box reaches x 1010, while a capsule of radius 31 at 1060 begins
	// at 1029. At 1009 the two overlap.
	EXPECT_FALSE(Level.CapsuleOverlaps(FVector(1060.0, 0.0, 91.0)));
	EXPECT_TRUE(Level.CapsuleOverlaps(FVector(1009.0, 0.0, 91.0)));

	// A destroyed actor is gone for the next query.
	Box->GetOwner()->Destroy();
	// The same spot overlapped just before, so only the destruction can have cleared it. Box is
	// not used after its owner is destroyed.
	EXPECT_FALSE(Level.CapsuleOverlaps(FVector(1009.0, 0.0, 91.0)));
}

TEST(CollisionChannel, IgnoredActorsPassWithAllTheirComponents)
{
	FCollisionTestLevel Level;
	UBoxComponent* Floor = Level.AddFloor(0.0);
	UBoxComponent* Low = Level.AddBox(FVector(0.0, 0.0, 50.0), FVector(50.0));
	// A second box on the same actor, higher up.
	UBoxComponent* High = NewObject<UBoxComponent>(Low->GetOwner(), TEXT("High"));
	High->SetupAttachment(Low);
	High->InitBoxExtent(FVector(50.0));
	// Relative to Low, whose centre is at 50, this puts the centre at 250 and the box at z 200 to
	// 300. A trace from above therefore meets High before Low.
	High->SetRelativeLocation(FVector(0.0, 0.0, 200.0));
	High->SetCollisionProfileName(TEXT("BlockAll"));
	High->RegisterComponent();

	struct FCase
	{
		TArray<const AActor*> Ignored;
		const UPrimitiveComponent* Expected;
	};
	// Ignoring the boxes' owner removes Low and High together, so the second row falls through to
	// the floor. Had only the root been ignored, High would still be hit.
	const FCase Cases[] = {
		{{}, High},
		{{Low->GetOwner()}, Floor},
		{{Floor->GetOwner(), Low->GetOwner()}, nullptr},
		{{Floor->GetOwner()}, High},
	};
	for (const FCase& Case : Cases)
	{
		// The constructor takes one ignored actor or null, so the first entry goes in here and the
		// loop adds the rest from index 1. An empty list must not be indexed.
		FCollisionQueryParams Params(TEXT("CampusGround"), true, Case.Ignored.IsEmpty() ? nullptr : Case.Ignored[0]);
		for (int32 Index = 1; Index < Case.Ignored.Num(); ++Index)
		{
			Params.AddIgnoredActor(Case.Ignored[Index]);
		}
		FHitResult Hit;
		EXPECT_EQ(Level.TraceDown(Hit, 0.0, 0.0, 500.0, -200.0, ECC_Visibility, Params), Case.Expected != nullptr);
		// Hit is new for each case, so a trace that finds nothing leaves its component null,
		// matching the nullptr row.
		EXPECT_EQ(Hit.GetComponent(), Case.Expected);
		EXPECT_EQ(Level.World->SweepTestByChannel(FVector(0.0, 0.0, 500.0), FVector(0.0, 0.0, -200.0), FQuat::Identity,
												  ECC_Pawn, FCollisionShape::MakeSphere(10.0f), Params),
				  Case.Expected != nullptr);
	}
}

TEST(CollisionChannel, ProfilesAndQueryResponsesDecideTogether)
{
	FCollisionTestLevel Level;
	UBoxComponent* Box = Level.AddBox(FVector(0.0, 0.0, 50.0), FVector(50.0));
	struct FCase
	{
		const TCHAR* Profile;
		ECollisionChannel Channel;
		bool bBlocks;
	};
	const FCase Cases[] = {
		{TEXT("BlockAll"), ECC_Visibility, true}, {TEXT("BlockAll"), ECC_Camera, true},
		{TEXT("BlockAll"), ECC_Pawn, true},		  {TEXT("NoCollision"), ECC_Pawn, false},
		{TEXT("Pawn"), ECC_Pawn, true},			  {TEXT("Pawn"), ECC_WorldStatic, true},
		{TEXT("Pawn"), ECC_Visibility, false},	  {TEXT("Pawn"), ECC_Camera, false},
	};
	const FVector Start(0.0, 0.0, 300.0);
	const FVector End(0.0, 0.0, -300.0);
	for (const FCase& Case : Cases)
	{
		// Setting a profile replaces both the enabled state and the responses, which lets the Pawn
		// rows block again after the NoCollision row.
		Box->SetCollisionProfileName(Case.Profile);
		EXPECT_EQ(Level.World->LineTestByChannel(Start, End, Case.Channel), Case.bBlocks)
			<< TCHAR_TO_UTF8(Case.Profile) << " channel " << Case.Channel;
	}

	// A query that itself ignores the channel sees nothing, whatever the component answers.
	Box->SetCollisionProfileName(TEXT("BlockAll"));
	FCollisionResponseParams IgnoreVisibility;
	IgnoreVisibility.CollisionResponse.SetResponse(ECC_Visibility, ECR_Ignore);
	EXPECT_FALSE(Level.World->LineTestByChannel(Start, End, ECC_Visibility, FCollisionQueryParams::DefaultQueryParam,
												IgnoreVisibility));
	// The same response set as above, where only the visibility entry was changed, so a pawn query
	// still hits.
	EXPECT_TRUE(Level.World->LineTestByChannel(Start, End, ECC_Pawn, FCollisionQueryParams::DefaultQueryParam,
											   IgnoreVisibility));
}

TEST(CollisionChannel, MeshComponentsWithoutMeshOrCollisionBlockNothing)
{
	FCollisionTestLevel Level;
	UStaticMesh* Mesh = UStaticMesh::MakeBox(TEXT("SM_CollisionTestCrate"), FVector(50.0));
	AStaticMeshActor* Crate = Level.AddMesh(Mesh, FVector(0.0, 0.0, 50.0));
	// Placed 500 cm away, well outside the crate's x range of -50 to 50, so the two lines test one
	// actor each.
	AStaticMeshActor* Empty = Level.AddMesh(nullptr, FVector(500.0, 0.0, 50.0));
	EXPECT_TRUE(Level.World->LineTestByChannel(FVector(0.0, 0.0, 300.0), FVector(0.0, 0.0, -300.0), ECC_Visibility));
	EXPECT_FALSE(
		Level.World->LineTestByChannel(FVector(500.0, 0.0, 300.0), FVector(500.0, 0.0, -300.0), ECC_Visibility));

	// A door leaf: the component's collision is switched off after it was placed.
	Crate->GetStaticMeshComponent()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_FALSE(Level.World->LineTestByChannel(FVector(0.0, 0.0, 300.0), FVector(0.0, 0.0, -300.0), ECC_Visibility));

	// A mesh set later collides from then on.
	Empty->GetStaticMeshComponent()->SetStaticMesh(Mesh);
	// Both actors use the same mesh, yet this one blocks while the crate does not: switching
	// collision off belongs to the component, not to the mesh.
	EXPECT_TRUE(
		Level.World->LineTestByChannel(FVector(500.0, 0.0, 300.0), FVector(500.0, 0.0, -300.0), ECC_Visibility));
}
