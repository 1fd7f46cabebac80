#include "Components/StaticMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "student/CampusStudent.h"

#include "CampusDoorTestLevel.h"
#include "CampusTestWorld.h"

#include <gtest/gtest.h>

namespace
{
	constexpr float FrameTime = 1.0f / 30.0f;

	// A level with one leaf at the origin, turned by 30 degrees, found by the first frame. The student is then
	// moved by hand and the doors are stepped on their own, so that nothing else moves the student.
	struct FDoorTest
	{
		FCampusTestWorld Test;
		AStaticMeshActor* Actor = nullptr;

		explicit FDoorTest(double Yaw = 30.0)
		{
			Actor = AddDoorLeaf(Test.World, FVector(0.0, 0.0, 0.0), Yaw);
			Test.Frame(FrameTime);
		}

		FCampusDoorLeaf& Leaf() { return Test.Student->DoorLeaves[0]; }
		double LeafYaw() const { return Actor->GetStaticMeshComponent()->GetComponentRotation().Yaw; }

		// Along the leaf, across the doorway and up from the free edge, moving across it at Speed.
		void PlaceStudent(double Along, double Across, double Up = 88.0, double Speed = 0.0)
		{
			const FCampusDoorLeaf& Door = Leaf();
			Test.Student->SetActorLocation(Door.Edge + Door.AxisX * Along + Door.AxisY * Across + FVector(0, 0, Up));
			Test.Student->GetCharacterMovement()->Velocity = Door.AxisY * Speed;
		}

		void Step(int32 Count = 1)
		{
			for (int32 I = 0; I < Count; ++I)
			{
				Test.Student->UpdateDoors(FrameTime);
			}
		}
	};
} // namespace

TEST(Doors, LeavesAreFoundByMeshNameAndTakenAtTheirPlacement)
{
	FCampusTestWorld Test;
	AStaticMeshActor* Wide = AddDoorLeaf(Test.World, FVector(100.0, 200.0, 0.0), 30.0, 2.0);
	AddDoorLeaf(Test.World, FVector(500.0, 0.0, 0.0), 0.0, 1.0, TEXT("sm_swingwing27"));
	AStaticMeshActor* Other = AddDoorLeaf(Test.World, FVector(900.0, 0.0, 0.0), 0.0, 1.0, TEXT("SM_SwingWing28"));
	AddDoorLeaf(Test.World, FVector(1300.0, 0.0, 0.0), 0.0, 1.0, TEXT("SM_SwingWing27_Frame"));
	Test.World->SpawnActor<AStaticMeshActor>(FVector(1700.0, 0.0, 0.0), FRotator::ZeroRotator);
	Test.Frame(FrameTime);

	const TArray<FCampusDoorLeaf>& Leaves = Test.Student->DoorLeaves;
	ASSERT_EQ(Leaves.Num(), 2);
	const FCampusDoorLeaf& Leaf = Leaves[0];
	UStaticMeshComponent* Component = Wide->GetStaticMeshComponent();
	EXPECT_EQ(Leaf.Leaf.Get(), Component);
	EXPECT_DOUBLE_EQ(Leaf.Length, 120.0);
	const double Cos = FMath::Cos(FMath::DegreesToRadians(30.0));
	const double Sin = FMath::Sin(FMath::DegreesToRadians(30.0));
	EXPECT_TRUE(Leaf.Edge.Equals(FVector(100.0 + 120.0 * Cos, 200.0 + 120.0 * Sin, 0.0), 1e-6));
	EXPECT_TRUE(Leaf.AxisX.Equals(FVector(Cos, Sin, 0.0), 1e-9));
	EXPECT_TRUE(Leaf.AxisY.Equals(FVector(-Sin, Cos, 0.0), 1e-9));
	EXPECT_NEAR(Leaf.BaseYaw, 30.0, 1e-9);
	EXPECT_EQ(Leaf.OpenAmount, 0.0f);
	EXPECT_EQ(Leaf.OpenDir, 1.0f);
	EXPECT_EQ(Component->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_EQ(Component->GetMobility(), EComponentMobility::Movable);
	EXPECT_NE(Other->GetStaticMeshComponent()->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
}

TEST(Doors, LeafOpensAwayFromTheStudentHoldsAndCloses)
{
	struct FCase
	{
		double Across;
		double OpenYaw;
	};
	for (const FCase& Case : {FCase{100.0, 30.0 - 88.5}, FCase{-100.0, 30.0 + 88.5}})
	{
		FDoorTest Door;
		Door.PlaceStudent(0.0, Case.Across);
		Door.Step(7);
		EXPECT_LT(Door.Leaf().OpenAmount, 1.0f);
		Door.Step();
		EXPECT_EQ(Door.Leaf().OpenAmount, 1.0f) << "fully open in about 0.26 s";
		EXPECT_NEAR(Door.LeafYaw(), Case.OpenYaw, 1e-3);
		Door.Step(30);
		EXPECT_EQ(Door.Leaf().OpenAmount, 1.0f) << "stays open while the student stands there";

		// Out of the doorway, but near: 0.51 s of hold, then about 0.43 s of closing.
		Door.PlaceStudent(0.0, Case.Across * 6.0);
		Door.Step(15);
		EXPECT_EQ(Door.Leaf().OpenAmount, 1.0f);
		Door.Step();
		EXPECT_LT(Door.Leaf().OpenAmount, 1.0f);
		Door.Step(11);
		EXPECT_GT(Door.Leaf().OpenAmount, 0.0f);
		Door.Step();
		EXPECT_EQ(Door.Leaf().OpenAmount, 0.0f);
		EXPECT_NEAR(Door.LeafYaw(), 30.0, 1e-3);
	}
}

TEST(Doors, LeafKeepsItsDirectionWhenTheStudentPassesThrough)
{
	FDoorTest Door;
	Door.PlaceStudent(0.0, 100.0);
	Door.Step(3);
	Door.PlaceStudent(0.0, -100.0);
	Door.Step(10);
	EXPECT_EQ(Door.Leaf().OpenAmount, 1.0f);
	EXPECT_NEAR(Door.LeafYaw(), 30.0 - 88.5, 1e-3);
	// It turns about the vertical alone.
	const FRotator Rotation = Door.Actor->GetStaticMeshComponent()->GetComponentRotation();
	EXPECT_NEAR(Rotation.Pitch, 0.0, 1e-9);
	EXPECT_NEAR(Rotation.Roll, 0.0, 1e-9);

	// Closing, the direction is chosen afresh only once the leaf is less than 0.018 open.
	for (const auto& [Amount, Direction] : {std::pair(0.018f, -1.0f), std::pair(0.0179f, 1.0f)})
	{
		Door.Leaf().OpenAmount = Amount;
		Door.Leaf().OpenDir = -1.0f;
		Door.Leaf().HoldTime = 0.0f;
		Door.Step();
		EXPECT_EQ(Door.Leaf().OpenDir, Direction) << Amount << " open";
	}
}

TEST(Doors, Doorway)
{
	struct FCase
	{
		double Along;
		double Across;
		double Up;
		// Across the leaf; negative is toward it from the +Y side.
		double Speed;
		bool bOpens;
	};
	const FCase Cases[] = {
		{0.0, 276.0, 88.0, 0.0, true},
		{0.0, 277.0, 88.0, 0.0, false},
		// Walking at it at 420 cm/s, from either side: 277 + 0.43 x 420 = 457.6 cm.
		{0.0, 457.5, 88.0, -420.0, true},
		{0.0, 457.7, 88.0, -420.0, false},
		{0.0, -457.5, 88.0, 420.0, true},
		{0.0, -457.7, 88.0, 420.0, false},
		// However fast, never deeper than 277 + 870 cm.
		{0.0, 1146.0, 88.0, -5000.0, true},
		{0.0, 1148.0, 88.0, -5000.0, false},
		// Walking away adds nothing.
		{0.0, 276.0, 88.0, 420.0, true},
		{0.0, 278.0, 88.0, 420.0, false},
		// Along the leaf: its width plus 12 cm either side of the free edge.
		{71.9, 50.0, 88.0, 0.0, true},
		{72.0, 50.0, 88.0, 0.0, false},
		{-72.0, 50.0, 88.0, 0.0, false},
		// Height window: a floor 176 cm above or 113 cm below the leaf's floor is out.
		{0.0, 50.0, 263.9, 0.0, true},
		{0.0, 50.0, 264.0, 0.0, false},
		{0.0, 50.0, -24.9, 0.0, true},
		{0.0, 50.0, -25.0, 0.0, false},
	};
	FDoorTest Door(0.0);
	for (const FCase& Case : Cases)
	{
		Door.Leaf().OpenAmount = 0.0f;
		Door.Leaf().HoldTime = 0.0f;
		Door.PlaceStudent(Case.Along, Case.Across, Case.Up, Case.Speed);
		Door.Step();
		EXPECT_EQ(Door.Leaf().OpenAmount > 0.0f, Case.bOpens)
			<< "along " << Case.Along << " across " << Case.Across << " up " << Case.Up << " speed " << Case.Speed;
	}
}

TEST(Doors, FarLeafFinishesClosingThenIsLeftAlone)
{
	FDoorTest Door;
	Door.PlaceStudent(0.0, 100.0);
	Door.Step(8);
	Door.PlaceStudent(0.0, 2000.0);
	Door.Step(40);
	EXPECT_EQ(Door.Leaf().OpenAmount, 0.0f);
	EXPECT_NEAR(Door.LeafYaw(), 30.0, 1e-3);

	// Once shut and far away, the leaf is not even written.
	UStaticMeshComponent* Component = Door.Actor->GetStaticMeshComponent();
	Component->SetWorldRotation(FRotator(0.0, 10.0, 0.0));
	Door.Step();
	EXPECT_NEAR(Door.LeafYaw(), 10.0, 1e-9);
}

TEST(Doors, FullOpeningsAreCountedOnlyDuringTheSelfCheck)
{
	FDoorTest Door;
	Door.PlaceStudent(0.0, 100.0);
	Door.Step(8);
	EXPECT_EQ(Door.Leaf().OpenAmount, 1.0f);
	EXPECT_EQ(Door.Test.Student->DoorsOpened, 0);

	Door.Test.Student->bCheckRunning = true;
	Door.PlaceStudent(0.0, 600.0);
	Door.Step(30);
	Door.PlaceStudent(0.0, 100.0);
	Door.Step(8);
	EXPECT_EQ(Door.Test.Student->DoorsOpened, 1);
	Door.Step(20);
	EXPECT_EQ(Door.Test.Student->DoorsOpened, 1) << "a leaf that stays open counts once";

	// Closing only a little and opening again counts again.
	Door.PlaceStudent(0.0, 600.0);
	Door.Step(17);
	EXPECT_GT(Door.Leaf().OpenAmount, 0.5f);
	EXPECT_LT(Door.Leaf().OpenAmount, 1.0f);
	Door.PlaceStudent(0.0, 100.0);
	Door.Step(3);
	EXPECT_EQ(Door.Test.Student->DoorsOpened, 2);
}

TEST(Doors, LeafWhoseActorIsGoneStillAdvancesButIsNeverCounted)
{
	FDoorTest Door;
	Door.Test.Student->bCheckRunning = true;
	Door.PlaceStudent(0.0, 100.0);
	Door.Step(2);
	Door.Actor->Destroy();
	Door.Step(8);
	EXPECT_EQ(Door.Leaf().Leaf.Get(), nullptr);
	EXPECT_EQ(Door.Leaf().OpenAmount, 1.0f);
	EXPECT_EQ(Door.Test.Student->DoorsOpened, 0);
}
