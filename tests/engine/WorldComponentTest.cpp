/*
 * Checks how scene components combine their transforms through attachment, how visibility and
 * destruction pass along the tree, and how primitive components report to the collision scene.
 * SpawnWithChild builds the root and child that three of the tests move about. FRecordingScene
 * takes the place of the world's collision scene and notes each call as text, so a test can
 * compare the whole sequence. The last test also covers collision profiles and capsule sizes.
 */
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionScene.h"
#include "WorldTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	// An actor with a root and a child, as the ride's axle plane and suspension.
	AActor* SpawnWithChild(UWorld* World, USceneComponent*& OutRoot, USceneComponent*& OutChild)
	{
		AActor* Actor = World->SpawnActor<AActor>();
		OutRoot = NewObject<USceneComponent>(Actor, TEXT("Root"));
		Actor->SetRootComponent(OutRoot);
		OutChild = NewObject<USceneComponent>(Actor, TEXT("Child"));
		// The parent is set while the child is still unregistered, which is what SetupAttachment
		// is meant for. The root is then registered before the child.
		OutChild->SetupAttachment(OutRoot);
		OutRoot->RegisterComponent();
		OutChild->RegisterComponent();
		return Actor;
	}

	// Records what the components report.
	struct FRecordingScene : ICollisionScene
	{
		// One entry for each call, in call order: a verb and the component's name, such as "add
		// Box".
		TArray<FString> Events;
		void AddPrimitive(UPrimitiveComponent* Component) override { Events.Add(TEXT("add ") + Component->GetName()); }
		void RemovePrimitive(UPrimitiveComponent* Component) override
		{
			Events.Add(TEXT("remove ") + Component->GetName());
		}
		void UpdatePrimitiveTransform(UPrimitiveComponent* Component) override
		{
			Events.Add(TEXT("move ") + Component->GetName());
		}
		void UpdatePrimitiveCollision(UPrimitiveComponent* Component) override
		{
			Events.Add(TEXT("settings ") + Component->GetName());
		}
	};
} // namespace

TEST(WorldComponent, ChildRotationComposesAfterTheParents)
{
	FTestWorld World;
	USceneComponent* Root;
	USceneComponent* Child;
	AActor* Actor = SpawnWithChild(World.Get(), Root, Child);
	const FRotator Cases[] = {{-12.95, 37.0, 0.0}, {8.0, -170.0, 0.0}, {0.0, 90.0, 0.0}};
	for (const FRotator& RootRotation : Cases)
	{
		Actor->SetActorLocationAndRotation(FVector(100.0, -50.0, 20.0), RootRotation);
		Child->SetRelativeRotation(FRotator(0.0, 0.0, 23.5));
		// A rotator applies roll first, then pitch, then yaw. The child has just roll and the root
		// has none, so the combined rotation is the root's pitch and yaw with the child's 23.5 of
		// roll.
		EXPECT_TRUE(Child->GetComponentRotation().Equals(FRotator(RootRotation.Pitch, RootRotation.Yaw, 23.5), 1e-9))
			<< Child->GetComponentRotation().ToString().ToUtf8();
	}

	// Location: parent location + parent rotation (parent scale × relative location); children follow at once.
	Root->SetRelativeScale3D(FVector(2.0, 2.0, 2.0));
	Actor->SetActorLocationAndRotation(FVector(10.0, 0.0, 0.0), FRotator(0.0, 90.0, 0.0));
	Child->SetRelativeLocation(FVector(5.0, 0.0, 1.0));
	// Scaling (5, 0, 1) by 2 gives (10, 0, 2), yaw 90 turns that into (0, 10, 2), and adding the
	// root's (10, 0, 0) gives (10, 10, 2).
	EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(10.0, 10.0, 2.0), 1e-9));
	Actor->SetActorLocation(FVector(0.0, 0.0, 100.0));
	EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(0.0, 10.0, 102.0), 1e-9));
	EXPECT_TRUE(Child->GetComponentScale().Equals(FVector(2.0, 2.0, 2.0)));
	EXPECT_TRUE(Child->GetForwardVector().Equals(FVector(0.0, 1.0, 0.0), 1e-9));

	// An actor without a root sits at the origin.
	AActor* Bare = World->SpawnActor<AActor>(FVector(5.0, 5.0, 5.0), FRotator(0.0, 30.0, 0.0));
	// The location lives in the root component, so without one the spawn location has nowhere to
	// go, and setting it later returns false.
	EXPECT_EQ(Bare->GetActorLocation(), FVector::ZeroVector);
	EXPECT_FALSE(Bare->SetActorLocation(FVector(1.0, 2.0, 3.0)));
}

TEST(WorldComponent, SetWorldTransformOnAChildMatchesThatTransform)
{
	FTestWorld World;
	USceneComponent* Root;
	USceneComponent* Child;
	AActor* Actor = SpawnWithChild(World.Get(), Root, Child);
	Actor->SetActorLocationAndRotation(FVector(300.0, 200.0, -40.0), FRotator(5.0, -120.0, 0.0));
	Root->SetRelativeScale3D(FVector(1.5, 1.5, 1.5));

	const FTransform Target(FRotator(-7.0, 44.0, 12.0), FVector(-900.0, 10.0, 55.0), FVector(1.0, 1.0, 1.0));
	// The relative transform has to undo the parent's rotation, location and scale. For a world
	// scale of 1 under a parent of 1.5, the stored scale must come out as two thirds. The parent's
	// scale is the same on all axes, so it can be undone exactly under any rotation.
	Child->SetWorldTransform(Target);
	EXPECT_TRUE(Child->GetComponentTransform().Equals(Target, 1e-9));
	// The stored relative transform is against the parent as it is now, so moving the parent carries the child.
	Actor->SetActorLocation(FVector(300.0, 200.0, 60.0));
	// The root rose from z = -40 to 60 with its rotation and scale unchanged, so the child moves
	// by exactly 100.
	EXPECT_TRUE(Child->GetComponentLocation().Equals(Target.GetLocation() + FVector(0.0, 0.0, 100.0), 1e-9));

	// With absolute rotation only the location follows the parent.
	Child->SetUsingAbsoluteRotation(true);
	Child->SetWorldRotation(FRotator(0.0, 10.0, 0.0));
	// A relative rotation would now turn the child along with the root. The absolute one keeps the
	// yaw of 10 set just before.
	Actor->SetActorRotation(FRotator(0.0, 80.0, 0.0));
	EXPECT_TRUE(Child->GetComponentRotation().Equals(FRotator(0.0, 10.0, 0.0), 1e-9));
}

TEST(WorldComponent, AttachmentVisibilityAndRefusedCycles)
{
	FTestWorld World;
	USceneComponent* Root;
	USceneComponent* Child;
	AActor* Actor = SpawnWithChild(World.Get(), Root, Child);
	USceneComponent* Grandchild = NewObject<USceneComponent>(Actor, TEXT("Grandchild"));
	Grandchild->SetupAttachment(Child, TEXT("Tip"));
	EXPECT_EQ(Grandchild->GetAttachParent(), Child);
	EXPECT_EQ(Grandchild->GetAttachSocketName(), FName(TEXT("Tip")));
	// Root to Child to Grandchild and back to Root would be a loop, and walking up the parents
	// would not end. Attaching a component to itself is the shortest such loop. A refusal must
	// leave the root without a parent.
	EXPECT_FALSE(Root->AttachToComponent(Grandchild, FAttachmentTransformRules::KeepRelativeTransform));
	EXPECT_FALSE(Root->AttachToComponent(Root, FAttachmentTransformRules::KeepRelativeTransform));
	EXPECT_EQ(Root->GetAttachParent(), nullptr);

	Child->SetVisibility(false, true);
	EXPECT_FALSE(Child->IsVisible());
	EXPECT_FALSE(Grandchild->IsVisible());
	Child->SetVisibility(true, false);
	EXPECT_TRUE(Child->IsVisible());
	EXPECT_FALSE(Grandchild->IsVisible()) << "without propagation the children keep their flag";
	Grandchild->SetVisibility(true);
	Grandchild->SetHiddenInGame(true);
	// IsVisible needs the visible flag set and the component not hidden in game, while
	// GetVisibleFlag reports the flag alone.
	EXPECT_FALSE(Grandchild->IsVisible());
	EXPECT_TRUE(Grandchild->GetVisibleFlag());

	// A destroyed component leaves the tree, so that nothing keeps pointing at it after the safe point.
	Actor->SetActorLocation(FVector(0.0, 0.0, 50.0));
	Child->DestroyComponent();
	EXPECT_EQ(Root->GetNumChildrenComponents(), 0);
	EXPECT_EQ(Grandchild->GetAttachParent(), nullptr);
	// The grandchild loses its parent but keeps the world location it had at that moment, z = 50.
	EXPECT_TRUE(Grandchild->GetComponentLocation().Equals(FVector(0.0, 0.0, 50.0)));
	CollectGarbage();
	// Moving the root after the collection would go through any link to the destroyed child that
	// was left in the tree. The grandchild is on its own now and stays at 50.
	Actor->SetActorLocation(FVector(0.0, 0.0, 60.0));
	EXPECT_TRUE(Grandchild->GetComponentLocation().Equals(FVector(0.0, 0.0, 50.0)));
}

TEST(WorldComponent, CollisionProfilesAndTheSceneIsToldOfEveryChange)
{
	FTestWorld World;
	auto SceneOwner = std::make_unique<FRecordingScene>();
	// The world takes ownership of the scene below, so this plain pointer is kept for reading the
	// events and is valid while the world holds the scene.
	FRecordingScene* Scene = SceneOwner.get();
	World->SetCollisionScene(std::move(SceneOwner));

	AActor* Actor = World->SpawnActor<AActor>();
	UBoxComponent* Box = NewObject<UBoxComponent>(Actor, TEXT("Box"));
	Actor->SetRootComponent(Box);
	Box->SetCollisionProfileName(TEXT("Pawn"));
	EXPECT_TRUE(Scene->Events.IsEmpty()) << "nothing is reported before registration";
	Box->RegisterComponent();
	Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Actor->SetActorLocation(FVector(1.0, 2.0, 3.0));
	Box->SetBoxExtent(FVector(80.0, 23.0, 46.0));
	Actor->Destroy();
	// One entry for each step since registration. A new box extent counts as a settings change and
	// not as a move, and the removal is reported by Destroy itself, before any garbage collection.
	EXPECT_EQ(Scene->Events, (TArray<FString>{TEXT("add Box"), TEXT("settings Box"), TEXT("move Box"),
											  TEXT("settings Box"), TEXT("remove Box")}));

	struct FProfileCase
	{
		const TCHAR* Profile;
		ECollisionEnabled::Type Enabled;
		ECollisionChannel ObjectType;
		ECollisionResponse Visibility;
		ECollisionResponse Pawn;
	};
	const FProfileCase Cases[] = {
		{TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block, ECR_Block},
		{TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore, ECR_Ignore},
		{TEXT("Pawn"), ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_Ignore, ECR_Block},
	};
	for (const FProfileCase& Case : Cases)
	{
		// Made without an actor or a world, so the profile is tested on its own. MarkAsGarbage
		// hands the mesh to the collection at the end of the test.
		UStaticMeshComponent* Mesh = NewObject<UStaticMeshComponent>();
		Mesh->SetCollisionProfileName(Case.Profile);
		EXPECT_EQ(Mesh->GetCollisionEnabled(), Case.Enabled) << Case.Profile;
		EXPECT_EQ(Mesh->GetCollisionObjectType(), Case.ObjectType) << Case.Profile;
		EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_Visibility), Case.Visibility) << Case.Profile;
		EXPECT_EQ(Mesh->GetCollisionResponseToChannel(ECC_Pawn), Case.Pawn) << Case.Profile;
		// Asked for after a known profile, so that the name from before is there to be kept.
		Mesh->SetCollisionProfileName(TEXT("NoSuchProfile"));
		EXPECT_EQ(Mesh->GetCollisionProfileName(), FName(Case.Profile)) << "an unknown profile changes nothing";
		Mesh->MarkAsGarbage();
	}

	UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>();
	Capsule->InitCapsuleSize(31.0f, 88.0f);
	// The capsule scales by the smallest of the three factors, so that its caps stay round: 31 × 2
	// = 62 and 88 × 2 = 176, not 88 × 3 = 264.
	Capsule->SetRelativeScale3D(FVector(2.0, 2.0, 3.0));
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 88.0f);
	EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleRadius(), 62.0f);
	EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleHalfHeight(), 176.0f);
	// A half height of 10 cannot hold caps of radius 40, so it is raised to 40, which makes the
	// capsule a sphere.
	Capsule->SetCapsuleSize(40.0f, 10.0f);
	EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 40.0f) << "the half height includes the caps";
	Capsule->MarkAsGarbage();
	CollectGarbage();
}
