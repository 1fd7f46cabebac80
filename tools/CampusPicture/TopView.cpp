#include "CampusPicture.h"
#include "Engine/LevelLoader.h"
#include "Engine/World.h"
#include "Misc/Paths.h"
#include "Render/SceneCollector.h"

namespace
{
	// The guide map's square: 2440 m wide, centred on (-210 m, -250 m).
	const FVector MapCentre(-21000.0, -25000.0, 0.0);
	constexpr double MapHalfWidth = 122000.0;
	// A narrow view from far up is nearly orthographic: a 20 m building leans by well under a metre.
	constexpr float FieldOfView = 20.0f;
} // namespace

int32 CampusPicture::RenderTopView(const FString& OutPath, int32 Size)
{
	UWorld* World = UWorld::CreateWorld(TEXT("CampusPicture"));
	const FString MapFile = FLevelLoader::MapPathToFile(TEXT("/Game/Maps/Campus"), FPaths::ProjectContentDir());
	FString Error;
	if (!FLevelLoader::LoadLevel(*World, MapFile, Error))
	{
		World->DestroyWorld();
		return Fail(Error);
	}

	FSceneDescription Scene;
	CollectScene(*World, nullptr, Scene);
	const double Height = MapHalfWidth / FMath::Tan(FMath::DegreesToRadians(FieldOfView * 0.5));
	// Looking down with the view's top toward world -Y, the map's north.
	Scene.View.Location = MapCentre + FVector(0.0, 0.0, Height);
	Scene.View.Rotation = FRotator(-90.0, -90.0, 0.0);
	Scene.View.FieldOfView = FieldOfView;
	Scene.View.NearPlane = static_cast<float>(Height - 10000.0);
	Scene.View.FarPlane = static_cast<float>(Height + 1000.0);
	Scene.Lighting.FogDensity = 0.0f;
	// The shadow cascades sit ahead of the camera; from this far up they must reach down to the ground.
	Scene.Lighting.NearShadowRadius = static_cast<float>(Height);
	Scene.Lighting.ShadowRadius = static_cast<float>(Height);

	const int32 Code = WritePicture(Scene, FIntPoint(Size, Size), OutPath);
	World->DestroyWorld();
	return Code;
}
