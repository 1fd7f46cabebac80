/*
 * Places components in a fresh world, runs CollectScene and checks the description it fills: which
 * meshes are listed and with which flags, where the view stands and where the sun points. The
 * fixture makes the world and one box mesh that the placed actors share. Tests change components
 * through their setters and collect again; nothing is rendered, so no display is needed.
 */
#include "Camera/CameraComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Render/SceneCollector.h"
#include "RenderTestSupport.h"
#include <gtest/gtest.h>

namespace
{
	class FSceneCollectorTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			World = UWorld::CreateWorld();
			Mesh = UStaticMesh::MakeBox(NAME_None, FVector(50.0));
		}
		void TearDown() override { World->DestroyWorld(); }

		// Returns the component rather than the actor, so a test can switch its flags; the actor
		// is reached through GetOwner.
		UStaticMeshComponent* PlaceMesh(const FVector& Location)
		{
			AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>(Location, FRotator::ZeroRotator);
			Actor->GetStaticMeshComponent()->SetStaticMesh(Mesh);
			return Actor->GetStaticMeshComponent();
		}

		UWorld* World = nullptr;
		UStaticMesh* Mesh = nullptr;
	};
} // namespace

// What is drawn and what throws a shadow follows visibility, hidden-in-game and the two shadow switches.
TEST_F(FSceneCollectorTest, MeshesCarryVisibilityAndShadowFlags)
{
	// Four switches, then the expected result. A mesh is drawn if visible and not hidden in game.
	// It throws a shadow if bCastShadow is set and it is either drawn or has bCastHiddenShadow. It
	// is collected if it does at least one of the two, so the last case, with only the
	// hidden-shadow switch on, yields nothing.
	struct FCase
	{
		bool bVisible;
		bool bHiddenInGame;
		bool bCastShadow;
		bool bCastHiddenShadow;
		bool bCollected;
		bool bDrawn;
		bool bShadowed;
		const char* What;
	};
	const FCase Cases[] = {
		{true, false, true, false, true, true, true, "visible"},
		{true, false, false, false, true, true, false, "visible without shadow"},
		{false, false, true, true, true, false, true, "hidden, casting its hidden shadow"},
		{false, false, true, false, false, false, false, "hidden"},
		{true, true, true, true, true, false, true, "hidden in game, casting its hidden shadow"},
		{false, false, false, true, false, false, false, "hidden, casting no shadow at all"},
	};
	for (const FCase& Case : Cases)
	{
		UStaticMeshComponent* Component = PlaceMesh(FVector(100, 0, 0));
		Component->SetVisibility(Case.bVisible);
		Component->SetHiddenInGame(Case.bHiddenInGame);
		Component->SetCastShadow(Case.bCastShadow);
		Component->SetCastHiddenShadow(Case.bCastHiddenShadow);
		FSceneDescription Scene;
		CollectScene(*World, nullptr, Scene);
		// Must stop the test on a mismatch, since the checks below read element 0.
		ASSERT_EQ(Scene.Meshes.Num(), Case.bCollected ? 1 : 0) << Case.What;
		if (Case.bCollected)
		{
			// Compares addresses: the scene refers to the mesh's own render data and holds no
			// copy.
			EXPECT_EQ(Scene.Meshes[0].Mesh, &Mesh->GetRenderData()) << Case.What;
			EXPECT_EQ(Scene.Meshes[0].bVisible, Case.bDrawn) << Case.What;
			EXPECT_EQ(Scene.Meshes[0].bCastShadow, Case.bShadowed) << Case.What;
			EXPECT_TRUE(Scene.Meshes[0].Transform.GetLocation().Equals(FVector(100, 0, 0))) << Case.What;
		}
		// The cases share one world, so a component left behind would be counted in the next case.
		World->DestroyActor(Component->GetOwner());
	}
}

TEST_F(FSceneCollectorTest, SkipsMeshlessUnregisteredAndDestroyedComponents)
{
	PlaceMesh(FVector::ZeroVector)->SetStaticMesh(nullptr);
	PlaceMesh(FVector::ZeroVector)->UnregisterComponent();
	World->DestroyActor(PlaceMesh(FVector::ZeroVector)->GetOwner());
	// The only one of the four that should be collected; its own location shows that the right one
	// was kept.
	PlaceMesh(FVector(5, 0, 0));
	FSceneDescription Scene;
	CollectScene(*World, nullptr, Scene);
	ASSERT_EQ(Scene.Meshes.Num(), 1);
	EXPECT_TRUE(Scene.Meshes[0].Transform.GetLocation().Equals(FVector(5, 0, 0)));
}

// The view is the view target's camera, with its horizontal field of view; without a camera, the pawn itself.
TEST_F(FSceneCollectorTest, ViewComesFromTheViewTargetsCamera)
{
	World->Sun.Rotation = FRotator(-70, 45, 0);
	APlayerController* Controller = World->SpawnActor<APlayerController>();
	ADefaultPawn* Pawn = SpawnViewPawn(*World, FVector(10, 20, 30), FRotator(0, 90, 0));
	// Possessing the pawn makes it the view target; it has no camera yet, so the first collection
	// uses its own location and rotation.
	Controller->Possess(Pawn);

	FSceneDescription Scene;
	CollectScene(*World, Controller, Scene);
	EXPECT_TRUE(Scene.View.Location.Equals(FVector(10, 20, 30)));
	EXPECT_TRUE(Scene.View.Rotation.Equals(FRotator(0, 90, 0), 1e-6));
	EXPECT_TRUE(Scene.Lighting.SunDirection.Equals(FRotator(-70, 45, 0).Vector(), 1e-9));

	UCameraComponent* Camera = NewObject<UCameraComponent>(Pawn);
	Camera->AttachToComponent(Pawn->GetRootComponent(), FAttachmentTransformRules::KeepRelativeTransform);
	Camera->SetRelativeLocation(FVector(0, 0, 60));
	Camera->SetRelativeRotation(FRotator(-20, 0, 0));
	Camera->SetFieldOfView(75.0f);
	Camera->RegisterComponent();
	// The same description is filled again, so the camera's view must replace the pawn's.
	CollectScene(*World, Controller, Scene);
	// The camera sits 60 above the pawn: 30 + 60 = 90. Its pitch of -20 joins the pawn's yaw of
	// 90.
	EXPECT_TRUE(Scene.View.Location.Equals(FVector(10, 20, 90), 1e-6));
	EXPECT_TRUE(Scene.View.Rotation.Equals(FRotator(-20, 90, 0), 1e-6));
	EXPECT_FLOAT_EQ(Scene.View.FieldOfView, 75.0f);
	EXPECT_FLOAT_EQ(Scene.View.NearPlane, 10.0f);
}
