#include "CanvasItem.h"
#include "Engine/StaticMesh.h"
#include "Render/FrameRenderer.h"
#include "SdlGLWindow.h"
#include "Styling/CoreStyle.h"

#include <benchmark/benchmark.h>

namespace
{
	const FStaticMeshRenderData& BoxMesh(const FVector& HalfSize, const FLinearColor& Color)
	{
		return UStaticMesh::MakeBox(NAME_None, HalfSize, FVector::ZeroVector, false, Color)->GetRenderData();
	}

	// A status display's worth of HUD: see-through boxes, a filled disc drawn as rows, lines and text in both
	// typefaces.
	void RecordHud(FCanvasDrawList& List)
	{
		List.Reset(1440, 810);
		const FLinearColor Box(0.003676507f, 0.02121901f, 0.02732089f, 0.89f);
		for (int32 Index = 0; Index < 8; ++Index)
		{
			FCanvasTileItem Tile(FVector2D(24 + Index * 170, 700), FVector2D(160, 86), Box);
			Tile.Draw(List);
		}
		for (int32 Row = -30; Row < 30; ++Row)
		{
			const double Half = FMath::Sqrt(900.0 - (Row + 0.5) * (Row + 0.5));
			FCanvasTileItem Tile(FVector2D(1340 - Half, 90 + Row), FVector2D(2 * Half, 1.08),
								 FLinearColor(0.03433981f, 0.08650046f, 0.09084171f));
			Tile.Draw(List);
		}
		for (int32 Index = 0; Index < 12; ++Index)
		{
			FCanvasLineItem Line(FVector2D(1340, 90),
								 FVector2D(1340 + 25 * FMath::Cos(Index * 0.5), 90 + 25 * FMath::Sin(Index * 0.5)));
			Line.LineThickness = 3;
			Line.SetColor(FLinearColor(1, 0.6307572f, 0.1620294f));
			Line.Draw(List);
		}
		const FSlateFontInfo Fonts[] = {FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 13),
										FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), 14)};
		for (int32 Index = 0; Index < 20; ++Index)
		{
			FCanvasTextItem Text(FVector2D(40 + (Index % 8) * 170, 720 + (Index / 8) * 22),
								 FText::FromString(Index % 2 ? TEXT("东区大草坪 12.4 km/h") : TEXT("轻便电自")),
								 Fonts[Index % 2], FLinearColor(1, 0.9822506f, 0.8796224f));
			Text.bCentreY = true;
			Text.Draw(List);
		}
	}
} // namespace

// One frame at 1440 x 810: 3000 boxes of three shapes on a ground, lit with the sun's shadow, and the HUD.
static void BM_RenderFrame3000Boxes(benchmark::State& State)
{
	FSdlGLWindow Window;
	FPlatformSettings Settings;
	FString Error;
	if (!Window.Open(Settings, Error))
	{
		State.SkipWithError(("no display to render on: " + Error.ToUtf8()).c_str());
		return;
	}
	FFrameRenderer Renderer;
	if (!Renderer.Initialize())
	{
		State.SkipWithError("the renderer's shaders do not build");
		return;
	}
	const FStaticMeshRenderData& Ground = BoxMesh(FVector(20000, 20000, 10), FLinearColor(0.2f, 0.3f, 0.12f));
	const FStaticMeshRenderData* Shapes[3] = {&BoxMesh(FVector(100, 100, 150), FLinearColor(0.6f, 0.55f, 0.5f)),
											  &BoxMesh(FVector(40, 200, 60), FLinearColor(0.5f, 0.2f, 0.15f)),
											  &BoxMesh(FVector(15, 15, 250), FLinearColor(0.3f, 0.3f, 0.32f))};
	FSceneDescription Scene;
	Scene.View.Location = FVector(-400, -400, 170);
	Scene.View.Rotation = FRotator(-8, 35, 0);
	Scene.View.FieldOfView = 72;
	Scene.Meshes.Add({&Ground, FTransform(FVector(0, 0, -10)), true, true});
	for (int32 Index = 0; Index < 3000; ++Index)
	{
		const FVector Location((Index % 60) * 500.0, (Index / 60) * 500.0, 150.0);
		Scene.Meshes.Add({Shapes[Index % 3], FTransform(FRotator(0, Index * 13.0, 0), Location), true, true});
	}
	FCanvasDrawList Hud;
	RecordHud(Hud);
	const FIntPoint Size(1440, 810);
	for (auto _ : State)
	{
		Renderer.RenderFrame(&Scene, Hud, Size, FFrameSettings());
		Window.SwapBuffers();
		glFinish();
	}
	State.counters["drawn"] = Renderer.GetSceneRenderer().GetLastStats().NumDrawn;
	State.counters["shadow casters"] = Renderer.GetSceneRenderer().GetLastStats().NumShadowCasters;
}
BENCHMARK(BM_RenderFrame3000Boxes)->Unit(benchmark::kMillisecond)->UseRealTime();
