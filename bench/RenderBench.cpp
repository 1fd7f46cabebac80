#include "CanvasItem.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "Render/FrameRenderer.h"
#include "SdlGLWindow.h"
#include "Styling/CoreStyle.h"

#include <benchmark/benchmark.h>

namespace
{
	// The window and the renderer a case draws with; false (and the case skipped) when either is missing.
	bool OpenRenderer(benchmark::State& State, FSdlGLWindow& Window, FFrameRenderer& Renderer)
	{
		FPlatformSettings Settings;
		FString Error;
		if (!Window.Open(Settings, Error))
		{
			State.SkipWithError(("no display to render on: " + Error.ToUtf8()).c_str());
			return false;
		}
		if (!Renderer.Initialize())
		{
			State.SkipWithError("the renderer's shaders do not build");
			return false;
		}
		return true;
	}

	void DrawFrame(FSdlGLWindow& Window, FFrameRenderer& Renderer, const FSceneDescription* Scene,
				   const FCanvasDrawList& Canvas)
	{
		Renderer.RenderFrame(Scene, Canvas, FIntPoint(1440, 810), FFrameSettings());
		Window.SwapBuffers();
		glFinish();
	}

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

	// A guide map's worth of canvas, about 1200 elements: a shade over the scene, the paper and a large
	// picture, place markers with filled discs drawn as rows, key badges and a list of names.
	void RecordGuideMap(FCanvasDrawList& List, UTexture2D* Picture)
	{
		List.Reset(1440, 810);
		const FLinearColor Ink(0.008568126f, 0.03310477f, 0.03688945f);
		const FLinearColor Light(1, 0.9822506f, 0.8796224f);
		const FLinearColor Paper(0.8468732f, 0.8148466f, 0.7230551f);
		const auto Rect = [&List](float X, float Y, float W, float H, const FLinearColor& Color)
		{
			FCanvasTileItem(FVector2D(X, Y), FVector2D(W, H), Color).Draw(List);
		};
		const auto Disc = [&Rect](float X, float Y, int32 R, const FLinearColor& Color)
		{
			for (int32 Row = -R; Row < R; ++Row)
			{
				const double Half = FMath::Sqrt(static_cast<double>(R) * R - (Row + 0.5) * (Row + 0.5));
				Rect(static_cast<float>(X - Half), Y + Row, static_cast<float>(2 * Half), 1.08f, Color);
			}
		};
		const auto Text = [&List](const TCHAR* String, float X, float Y, int32 Size, const FLinearColor& Color)
		{
			FCanvasTextItem Item(FVector2D(X, Y), FText::FromString(String),
								 FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), Size), Color);
			Item.bCentreY = true;
			Item.Draw(List);
		};
		Rect(0, 0, 1440, 810, FLinearColor(0, 0, 0, 0.72f));
		Rect(200, 69, 1040, 672, Paper);
		Rect(200, 69, 672, 672, FLinearColor(0.45f, 0.5f, 0.4f));
		FCanvasTileItem Map(FVector2D(200, 69), Picture, FVector2D(672, 672), FVector2D(0, 0), FVector2D(1, 1),
							FLinearColor::White);
		Map.BlendMode = SE_BLEND_Opaque;
		Map.Draw(List);
		for (int32 Key = 0; Key < 18; ++Key)
		{
			const float X = 260 + (Key * 137) % 560, Y = 130 + (Key * 89) % 560;
			FCanvasLineItem Line(FVector2D(X, Y), FVector2D(X + 12, Y - 9));
			Line.LineThickness = 2;
			Line.SetColor(Ink);
			Line.Draw(List);
			Disc(X, Y, 3, Ink);
			Disc(X + 12, Y - 9, 15, Light);
			Disc(X + 12, Y - 9, 12, Ink);
			Text(TEXT("Q"), X + 8, Y - 9, 16, Light);
			const float RowY = 174 + 24.0f * Key;
			Rect(902, RowY - 13, 30, 26, Ink);
			Text(TEXT("W"), 911, RowY, 16, Light);
			Text(TEXT("东区大草坪"), 948, RowY, 17, Ink);
			Text(TEXT("轻便电自"), 1134, RowY, 14, Ink);
		}
	}

	FImageRGBA8 MakeGuidePicture()
	{
		FImageRGBA8 Image;
		Image.Width = Image.Height = 2048;
		Image.Pixels.SetNum(2048 * 2048 * 4);
		for (int32 Index = 0; Index < 2048 * 2048; ++Index)
		{
			const int32 X = Index % 2048, Y = Index / 2048;
			Image.Pixels[Index * 4 + 0] = static_cast<uint8>(X / 8);
			Image.Pixels[Index * 4 + 1] = static_cast<uint8>(Y / 8);
			Image.Pixels[Index * 4 + 2] = static_cast<uint8>((X ^ Y) & 0xFF);
			Image.Pixels[Index * 4 + 3] = 255;
		}
		return Image;
	}
} // namespace

// One frame at 1440 x 810: 3000 boxes of three shapes on a ground, lit with the sun's shadow, and the HUD.
static void BM_RenderFrame3000Boxes(benchmark::State& State)
{
	FSdlGLWindow Window;
	FFrameRenderer Renderer;
	if (!OpenRenderer(State, Window, Renderer))
	{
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
	// The first frame uploads meshes and pictures; the steady frames are what is measured.
	DrawFrame(Window, Renderer, &Scene, Hud);
	for (auto _ : State)
	{
		DrawFrame(Window, Renderer, &Scene, Hud);
	}
	State.counters["drawn"] = Renderer.GetSceneRenderer().GetLastStats().NumDrawn;
	State.counters["shadow casters"] = Renderer.GetSceneRenderer().GetLastStats().NumShadowCasters;
}
BENCHMARK(BM_RenderFrame3000Boxes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The canvas alone at 1440 x 810 over no scene: an empty canvas (0) against the guide map (1), so that the
// difference is what replaying the canvas costs.
static void BM_RenderGuideMapCanvas(benchmark::State& State)
{
	FSdlGLWindow Window;
	FFrameRenderer Renderer;
	if (!OpenRenderer(State, Window, Renderer))
	{
		return;
	}
	UTexture2D* Picture = NewObject<UTexture2D>();
	Picture->SetImage(MakeGuidePicture());
	FCanvasDrawList Canvas;
	Canvas.Reset(1440, 810);
	if (State.range(0) == 1)
	{
		RecordGuideMap(Canvas, Picture);
	}
	// The first frame uploads meshes and pictures; the steady frames are what is measured.
	DrawFrame(Window, Renderer, nullptr, Canvas);
	for (auto _ : State)
	{
		DrawFrame(Window, Renderer, nullptr, Canvas);
	}
	State.counters["elements"] = Canvas.Elements.Num();
}
BENCHMARK(BM_RenderGuideMapCanvas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
