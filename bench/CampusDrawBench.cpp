#include "Engine/LevelLoader.h"
#include "Engine/World.h"
#include "Misc/Paths.h"
#include "Render/FrameRenderer.h"
#include "Render/SceneCollector.h"
#include "SdlGLWindow.h"
#include "campus/CampusPlaces.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

// The generated campus drawn at 1440 x 810 from a place's arrival view, the scene alone: what the campus costs the
// renderer where the player meets it. The argument is the place; the four canteens and place 0 are measured.
// TAVRINE_BENCH_PROJECT may name another build folder (holding Config/ and Content/) whose campus is drawn
// instead, for comparing two versions of the content with one renderer.

namespace
{
	constexpr double StandingHeight = 90.2;
	constexpr float PlaceViewFieldOfView = 81.0f;

	// The camera of the place's own view on arrival: behind the student by the place's arm, at its pitch.
	FSceneViewInfo ArrivalView(const FCampusPlace& Place)
	{
		const FRotator Rotation(Place.Pitch, Place.Yaw, 0.0f);
		const FVector Target(Place.X * 100.0, Place.Y * 100.0, Place.Z * 100.0 + StandingHeight + Place.Height);
		FSceneViewInfo View;
		View.Location = Target - Rotation.Vector() * Place.ArmLength;
		View.Rotation = Rotation;
		View.FieldOfView = PlaceViewFieldOfView;
		return View;
	}
} // namespace

static void BM_DrawCampusAtPlace(benchmark::State& State)
{
	if (const char* Project = std::getenv("TAVRINE_BENCH_PROJECT"))
	{
		FPaths::SetProjectDir(FString(Project));
	}
	FSdlGLWindow Window;
	FFrameRenderer Renderer;
	FPlatformSettings Settings;
	FString Error;
	if (!Window.Open(Settings, Error) || !Renderer.Initialize())
	{
		State.SkipWithError(("no renderer to draw with: " + Error.ToUtf8()).c_str());
		return;
	}
	UWorld* World = UWorld::CreateWorld(TEXT("CampusDrawBench"));
	const FString MapFile = FLevelLoader::MapPathToFile(TEXT("/Game/Maps/Campus"), FPaths::ProjectContentDir());
	if (!FLevelLoader::LoadLevel(*World, MapFile, Error))
	{
		World->DestroyWorld();
		State.SkipWithError(("the generated campus: " + Error.ToUtf8()).c_str());
		return;
	}
	FSceneDescription Scene;
	CollectScene(*World, nullptr, Scene);
	Scene.View = ArrivalView(GetCampusPlaces()[static_cast<int32>(State.range(0))]);
	// The first frame uploads the meshes; the steady frames are what is measured.
	Renderer.RenderFrame(&Scene, FCanvasDrawList(), FIntPoint(1440, 810), FFrameSettings());
	Window.SwapBuffers();
	for (auto _ : State)
	{
		Renderer.RenderFrame(&Scene, FCanvasDrawList(), FIntPoint(1440, 810), FFrameSettings());
		Window.SwapBuffers();
		glFinish();
	}
	State.counters["actors"] = static_cast<double>(World->GetActors().Num());
	State.counters["drawn"] = Renderer.GetSceneRenderer().GetLastStats().NumDrawn;
	State.counters["shadow casters"] = Renderer.GetSceneRenderer().GetLastStats().NumShadowCasters;
	World->DestroyWorld();
}
BENCHMARK(BM_DrawCampusAtPlace)
	->Arg(0)
	->Arg(17)
	->Arg(18)
	->Arg(19)
	->Arg(20)
	->Unit(benchmark::kMillisecond)
	->UseRealTime();
