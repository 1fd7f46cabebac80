// The generated campus as the game finds it: the level's actors, the gate leaves the door code collects and the
// guide picture.
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/Texture2D.h"
#include "EngineUtils.h"
#include "ImageUtils.h"

#include "CampusContentWorld.h"

namespace
{
	// The guide picture covers a 2440 m square from (-1430, -1470) m, north (world -Y) at the top.
	constexpr double MapWest = -1430.0;
	constexpr double MapNorth = -1470.0;
	constexpr double MapSize = 2440.0;
	// Every place stands on a paved pad, drawn in the paving colour.
	const uint8 PadColour[3] = {212, 204, 186};
} // namespace

TEST_F(FCampusContentTest, EveryActorFindsItsMeshAndTheDoorCodeFindsEightyTwoLeaves)
{
	// A mesh file the level names but the content lacks would leave its actor invisible and without collision.
	int32 MeshActors = 0;
	for (TActorIterator<AStaticMeshActor> It(World); It; ++It)
	{
		++MeshActors;
		EXPECT_NE(It->GetStaticMeshComponent()->GetStaticMesh(), nullptr) << *It->GetName() << " has no mesh";
	}
	EXPECT_GT(MeshActors, 82);
	ASSERT_EQ(Student->DoorLeaves.Num(), 82);
	for (const FCampusDoorLeaf& Leaf : Student->DoorLeaves)
	{
		EXPECT_NE(Leaf.Leaf.Get(), nullptr);
		EXPECT_EQ(Leaf.Leaf->GetCollisionEnabled(), ECollisionEnabled::NoCollision) << "a leaf would stop the student";
	}
}

TEST_F(FCampusContentTest, WalkedLanesCloseAcrossTheWalksFromTheirPlaces)
{
	struct FLane
	{
		int32 FirstLeaf;
		int32 Place;
		const TCHAR* Name;
	};
	const FLane Lanes[] = {{20, 21, TEXT("Gate21_Lane0")}, {28, 22, TEXT("Gate22_Lane0")}};
	ASSERT_EQ(Student->DoorLeaves.Num(), 82);
	for (const FLane& Lane : Lanes)
	{
		SCOPED_TRACE(Lane.Name);
		const FCampusDoorLeaf& First = Student->DoorLeaves[Lane.FirstLeaf];
		const FCampusDoorLeaf& Second = Student->DoorLeaves[Lane.FirstLeaf + 1];
		EXPECT_TRUE(First.Leaf->GetOwner()->GetName().StartsWith(Lane.Name));
		EXPECT_TRUE(Second.Leaf->GetOwner()->GetName().StartsWith(Lane.Name));

		// The two free edges meet on the place's walking line, 4.5 m ahead, each leaf spanning half the lane.
		const FCampusPlace& Place = GetCampusPlaces()[Lane.Place];
		const FVector Start = GetPlacePoint(Lane.Place);
		const FVector Forward = FRotator(0.0, Place.Yaw, 0.0).Vector();
		const FVector Middle = (First.Edge + Second.Edge) * 0.5;
		EXPECT_NEAR(FVector::Dist2D(First.Edge, Second.Edge), 4.0, 0.01);
		EXPECT_NEAR((Middle - Start) | Forward, 450.0, 1.0);
		EXPECT_NEAR(FVector::CrossProduct(Forward, Middle - Start).Z, 0.0, 0.5);
		EXPECT_NEAR(First.Length, 53.0, 1e-3);
		EXPECT_NEAR(Second.Length, 53.0, 1e-3);
		// Closed across the walk, so that walking at them opens them.
		EXPECT_NEAR(FMath::Abs(First.AxisY | Forward), 1.0, 1e-6);
		EXPECT_NEAR(FMath::Abs(Second.AxisY | Forward), 1.0, 1e-6);
	}
}

TEST_F(FCampusContentTest, EveryPlacePadLiesWhereTheGamesPlaceTableSaysTurnedToItsFacing)
{
	// The layout keeps its own copy of the place table; its pads show where that copy puts each place.
	TMap<FString, const AActor*> Pads;
	for (const AActor* Actor : World->GetActors())
	{
		if (Actor->GetName().StartsWith(TEXT("PlacePad")))
		{
			Pads.Add(Actor->GetName(), Actor);
		}
	}
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	EXPECT_EQ(Pads.Num(), Places.Num());
	for (int32 Index = 0; Index < Places.Num(); ++Index)
	{
		const AActor* const* Pad = Pads.Find(FString::Printf(TEXT("PlacePad%02d"), Index));
		ASSERT_NE(Pad, nullptr) << "place " << Index;
		EXPECT_LT(FVector::Dist2D((*Pad)->GetActorLocation(), GetPlacePoint(Index)), 0.01) << "place " << Index;
		EXPECT_NEAR(FRotator::NormalizeAxis((*Pad)->GetActorRotation().Yaw - Places[Index].Yaw), 0.0, 1e-3)
			<< "place " << Index;
	}
}

TEST_F(FCampusContentTest, GuidePictureShowsEveryPlaceOnItsPad)
{
	UTexture2D* Picture = FImageUtils::ImportFileAsTexture2D(FPaths::ProjectContentDir() / TEXT("Guide/Qinglan.png"));
	ASSERT_NE(Picture, nullptr);
	const int32 Size = Picture->GetSizeX();
	ASSERT_EQ(Picture->GetSizeY(), Size);
	ASSERT_GE(Size, 900) << "the map square is 896 pixels at 1920 x 1080";
	const TArray<FCampusPlace>& Places = GetCampusPlaces();
	for (int32 Index = 0; Index < Places.Num(); ++Index)
	{
		const int32 Column = FMath::FloorToInt((Places[Index].X - MapWest) / MapSize * Size);
		const int32 Row = FMath::FloorToInt((Places[Index].Y - MapNorth) / MapSize * Size);
		const uint8* Pixel = &Picture->GetPixels()[(Row * Size + Column) * 4];
		EXPECT_EQ(Pixel[0], PadColour[0]) << "place " << Index;
		EXPECT_EQ(Pixel[1], PadColour[1]) << "place " << Index;
		EXPECT_EQ(Pixel[2], PadColour[2]) << "place " << Index;
	}
}
