/*
 * Turns the live world into a flat FSceneDescription: one view, the sun's lighting and a list of
 * mesh instances. CollectScene resets each part before filling it, so one description can be
 * reused from frame to frame. Mesh entries point into the meshes' render data, so they are valid
 * only while those meshes exist.
 */
#include "Render/SceneCollector.h"

#include "Camera/CameraComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerController.h"

namespace
{
	void CollectView(const UWorld& World, const APlayerController* ViewController, FSceneViewInfo& OutView)
	{
		const APlayerController* Controller = ViewController ? ViewController : World.GetFirstPlayerController();
		const AActor* ViewTarget = Controller ? Controller->GetViewTarget() : nullptr;
		if (!IsValid(ViewTarget))
		{
			// Without a valid view target the default view set by CollectScene stays.
			return;
		}
		TArray<UCameraComponent*> Cameras;
		ViewTarget->GetComponents(Cameras);
		for (const UCameraComponent* Camera : Cameras)
		{
			// The first registered camera wins; the target's own location and rotation are used
			// only when it has none.
			if (Camera->IsRegistered())
			{
				OutView.Location = Camera->GetComponentLocation();
				OutView.Rotation = Camera->GetComponentRotation();
				OutView.FieldOfView = Camera->FieldOfView;
				return;
			}
		}
		OutView.Location = ViewTarget->GetActorLocation();
		// A controller that is its own view target looks along its control rotation.
		OutView.Rotation = ViewTarget == Controller ? Controller->GetControlRotation() : ViewTarget->GetActorRotation();
	}
} // namespace

void CollectScene(const UWorld& World, const APlayerController* ViewController, FSceneDescription& OutScene)
{
	OutScene.View = FSceneViewInfo();
	CollectView(World, ViewController, OutScene.View);
	OutScene.Lighting = FSceneLighting();
	OutScene.Lighting.SunDirection = World.Sun.Rotation.Vector();
	// The world's value scales the default intensity, and a negative one counts as zero.
	OutScene.Lighting.SunIntensity *= FMath::Max(World.Sun.Intensity, 0.0f);

	OutScene.Meshes.Reset();
	TArray<UStaticMeshComponent*> Components;
	for (TActorIterator<AActor> It(&World); It; ++It)
	{
		Components.Reset();
		It->GetComponents(Components);
		for (const UStaticMeshComponent* Component : Components)
		{
			const UStaticMesh* Mesh = Component->GetStaticMesh();
			if (!Component->IsRegistered() || !IsValid(Mesh))
			{
				continue;
			}
			const bool bVisible = Component->IsVisible();
			// A hidden part still throws its shadow when asked to (a first-person head).
			const bool bCastShadow = Component->CastShadow && (bVisible || Component->bCastHiddenShadow);
			if (bVisible || bCastShadow)
			{
				OutScene.Meshes.Add(
					{&Mesh->GetRenderData(), Component->GetComponentTransform(), bVisible, bCastShadow});
			}
		}
	}
}
