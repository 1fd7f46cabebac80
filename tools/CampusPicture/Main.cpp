// Renders the generated campus from straight above, north at the top, over the guide map's square: the
// picture the README shows. Needs the build's Content folder beside the executable and a display (Xvfb will do).
//
//   TavrineCampusPicture <out.png> [size in pixels, 1200 by default]
#include "CoreMinimal.h"
#include "Engine/LevelLoader.h"
#include "Engine/World.h"
#include "Misc/Paths.h"
#include "Render/FrameRenderer.h"
#include "Render/PngWriter.h"
#include "Render/SceneCollector.h"
#include "SdlGLWindow.h"

#include <cstdio>
#include <cstdlib>

namespace
{
	// The guide map's square: 2440 m wide, centred on (-210 m, -250 m).
	const FVector MapCentre(-21000.0, -25000.0, 0.0);
	constexpr double MapHalfWidth = 122000.0;
	// A narrow view from far up is nearly orthographic: a 20 m building leans by well under a metre.
	constexpr float FieldOfView = 20.0f;

	int Fail(const FString& Message)
	{
		std::fprintf(stderr, "TavrineCampusPicture: %s\n", Message.ToUtf8().c_str());
		return 1;
	}
} // namespace

int main(int ArgC, char** ArgV)
{
	if (ArgC < 2 || ArgC > 3)
	{
		return Fail(TEXT("usage: TavrineCampusPicture <out.png> [size]"));
	}
	const int32 Size = ArgC == 3 ? std::atoi(ArgV[2]) : 1200;
	if (Size < 64 || Size > 4096)
	{
		return Fail(TEXT("the size must be 64 to 4096 pixels"));
	}

	FPlatformSettings Settings;
	Settings.ResX = 320;
	Settings.ResY = 200;
	FSdlGLWindow Window;
	FFrameRenderer Renderer;
	FString Error;
	if (!Window.Open(Settings, Error))
	{
		return Fail(Error);
	}
	if (!Renderer.Initialize())
	{
		return Fail(TEXT("the renderer's shaders do not build"));
	}

	UWorld* World = UWorld::CreateWorld(TEXT("CampusPicture"));
	const FString MapFile = FLevelLoader::MapPathToFile(TEXT("/Game/Maps/Campus"), FPaths::ProjectContentDir());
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

	Renderer.RenderFrame(&Scene, FCanvasDrawList(), FIntPoint(Size, Size), FFrameSettings());
	TArray<uint8> Pixels;
	FIntPoint ReadSize;
	const bool bRead = Renderer.ReadLastFrame(Pixels, ReadSize);
	World->DestroyWorld();
	if (!bRead)
	{
		return Fail(TEXT("the picture could not be read back"));
	}
	if (!WritePngRGB8(FString(ArgV[1]), ReadSize.X, ReadSize.Y, Pixels, Error))
	{
		return Fail(Error);
	}
	return 0;
}
