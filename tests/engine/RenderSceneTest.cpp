#include "HAL/IConsoleManager.h"
#include "RenderTestSupport.h"
#include <limits>

namespace
{
	constexpr FIntPoint ViewSize(160, 100);

	FSceneDescription MakeScene(const FVector& Location, const FRotator& Rotation, float FieldOfView)
	{
		FSceneDescription Scene;
		Scene.View.Location = Location;
		Scene.View.Rotation = Rotation;
		Scene.View.FieldOfView = FieldOfView;
		return Scene;
	}

	FSceneMeshInstance Place(const FStaticMeshRenderData& Mesh, const FVector& Location)
	{
		FSceneMeshInstance Instance;
		Instance.Mesh = &Mesh;
		Instance.Transform = FTransform(Location);
		return Instance;
	}

	// Where a world point lands on the picture, in pixels from the top left.
	FIntPoint ProjectToPixel(const FSceneDescription& Scene, const FVector& Point, FIntPoint Size)
	{
		const FRenderMatrix ViewProjection =
			FRenderMatrix::MakePerspective(Scene.View.FieldOfView, static_cast<float>(Size.X) / Size.Y, 10.0f,
										   200000.0f) *
			FRenderMatrix::MakeView(Scene.View.Location, FQuat(Scene.View.Rotation));
		float Clip[4];
		ViewProjection.TransformPoint(Point, Clip);
		return FIntPoint(static_cast<int32>((Clip[0] / Clip[3] * 0.5f + 0.5f) * Size.X),
						 static_cast<int32>((0.5f - Clip[1] / Clip[3] * 0.5f) * Size.Y));
	}

	int32 Brightness(const FRenderPixel& Pixel)
	{
		return Pixel.R + Pixel.G + Pixel.B;
	}
} // namespace

// The face toward the camera is the one drawn: back faces are culled with the meshes' winding.
TEST(RenderScene, ShowsTheFaceTowardTheCamera)
{
	SKIP_WITHOUT_DISPLAY();
	FStaticMeshRenderData Box = MakeBoxMesh(FVector(50.0), FLinearColor(0, 0, 1));
	// The box's second face looks down -X, toward a camera on the -X side.
	Box.Sections = {{6, 6, FLinearColor(1, 0, 0)}, {0, 6, FLinearColor(0, 0, 1)}, {12, 24, FLinearColor(0, 0, 1)}};
	FSceneDescription Scene = MakeScene(FVector::ZeroVector, FRotator::ZeroRotator, 90.0f);
	Scene.Meshes.Add(Place(Box, FVector(400, 0, 0)));
	const TArray<uint8> Pixels = FRenderTestWindow::Get().Render(&Scene, FCanvasDrawList(), ViewSize);
	const FRenderPixel Centre = PixelAt(Pixels, ViewSize, ViewSize.X / 2, ViewSize.Y / 2);
	EXPECT_GT(Centre.R, Centre.B + 10);
	EXPECT_GT(Centre.R, 20);
}

// Only what lies in the view is drawn; the field of view is the horizontal angle.
TEST(RenderScene, CullsMeshesOutsideTheHorizontalFieldOfView)
{
	SKIP_WITHOUT_DISPLAY();
	const FStaticMeshRenderData Box = MakeBoxMesh(FVector(50.0), FLinearColor::White);
	struct FCase
	{
		FVector Location;
		int32 Drawn;
		const char* What;
	};
	const FCase Cases[] = {
		{{1000, 0, 0}, 1, "ahead"},
		{{-1000, 0, 0}, 0, "behind"},
		{{1000, 900, 0}, 1, "just inside the right edge"},
		{{1000, 1200, 0}, 0, "just outside the right edge"},
		// With a 160 x 100 picture the vertical half-angle is far smaller than the horizontal one.
		{{1000, 0, 800}, 0, "above the top edge"},
		{{300000, 0, 0}, 0, "beyond the far plane"},
	};
	for (const FCase& Case : Cases)
	{
		FSceneDescription Scene = MakeScene(FVector::ZeroVector, FRotator::ZeroRotator, 90.0f);
		Scene.Meshes.Add(Place(Box, Case.Location));
		FRenderTestWindow::Get().Render(&Scene, FCanvasDrawList(), ViewSize);
		EXPECT_EQ(FRenderTestWindow::Get().GetRenderer().GetSceneRenderer().GetLastStats().NumDrawn, Case.Drawn)
			<< Case.What;
	}
}

// Mesh instances sharing a mesh are drawn together.
TEST(RenderScene, DrawsInstancesOfOneMeshInOneCall)
{
	SKIP_WITHOUT_DISPLAY();
	const FStaticMeshRenderData Box = MakeBoxMesh(FVector(20.0), FLinearColor::White);
	FSceneDescription Scene = MakeScene(FVector::ZeroVector, FRotator::ZeroRotator, 90.0f);
	Scene.Lighting.ShadowRadius = 100.0f;
	for (int32 Index = 0; Index < 50; ++Index)
	{
		Scene.Meshes.Add(Place(Box, FVector(1000, -400 + Index * 16, 0)));
		Scene.Meshes.Last().bCastShadow = false;
	}
	FRenderTestWindow::Get().Render(&Scene, FCanvasDrawList(), ViewSize);
	const FSceneRenderStats& Stats = FRenderTestWindow::Get().GetRenderer().GetSceneRenderer().GetLastStats();
	EXPECT_EQ(Stats.NumDrawn, 50);
	// The sky, and one call for the box's single section.
	EXPECT_EQ(Stats.NumDrawCalls, 2);
}

// Geometry replaced in place, or a new mesh made where a freed one lay, has the same address and sizes as the
// old; the picture must show the new geometry, not the old one's buffers.
TEST(RenderScene, RedrawsGeometryReplacedAtTheSameAddress)
{
	SKIP_WITHOUT_DISPLAY();
	FStaticMeshRenderData Box = MakeBoxMesh(FVector(10.0), FLinearColor(1, 0, 0));
	FSceneDescription Scene = MakeScene(FVector::ZeroVector, FRotator::ZeroRotator, 90.0f);
	Scene.Meshes.Add(Place(Box, FVector(400, 0, 0)));
	// On the near face of the large box only.
	const FIntPoint Probe = ProjectToPixel(Scene, FVector(300, 80, 0), ViewSize);
	const auto IsRed = [&Probe](const TArray<uint8>& Pixels)
	{
		const FRenderPixel Pixel = PixelAt(Pixels, ViewSize, Probe.X, Probe.Y);
		return Pixel.R > Pixel.G + 20;
	};
	EXPECT_FALSE(IsRed(FRenderTestWindow::Get().Render(&Scene, FCanvasDrawList(), ViewSize))) << "small box";
	Box = MakeBoxMesh(FVector(100.0), FLinearColor(1, 0, 0));
	EXPECT_TRUE(IsRed(FRenderTestWindow::Get().Render(&Scene, FCanvasDrawList(), ViewSize))) << "large box";
}

// A hidden part that still casts its shadow (a first-person head) leaves the shadow and is not drawn, near the
// camera and far from it.
TEST(RenderScene, SunShadowsFollowVisibilityAndCastShadow)
{
	SKIP_WITHOUT_DISPLAY();
	const FStaticMeshRenderData Ground = MakeBoxMesh(FVector(8000, 8000, 10), FLinearColor(0.5f, 0.5f, 0.5f));
	const FStaticMeshRenderData Blocker = MakeBoxMesh(FVector(150.0), FLinearColor(0.8f, 0.1f, 0.1f));
	struct FView
	{
		FVector Location;
		FRotator Rotation;
		const char* What;
	};
	const FView Views[] = {{FVector(-800, 0, 700), FRotator(-40, 0, 0), "near the camera"},
						   {FVector(-2800, 0, 2000), FRotator(-35, 0, 0), "beyond the near shadow square"}};
	struct FCase
	{
		bool bVisible;
		bool bCastShadow;
		bool bShadowed;
		const char* What;
	};
	const FCase Cases[] = {
		{true, true, true, "visible caster"},
		{false, true, true, "hidden caster"},
		{true, false, false, "visible, casts no shadow"},
		{false, false, false, "hidden, casts no shadow"},
	};
	for (const FView& View : Views)
	{
		for (const FCase& Case : Cases)
		{
			FSceneDescription Scene = MakeScene(View.Location, View.Rotation, 90.0f);
			Scene.Lighting.SunDirection = FVector(0, 0, -1);
			Scene.Lighting.FogDensity = 0.0f;
			Scene.Meshes.Add(Place(Ground, FVector(0, 0, -110)));
			Scene.Meshes.Add(Place(Blocker, FVector(0, 0, 300)));
			Scene.Meshes.Last().bVisible = Case.bVisible;
			Scene.Meshes.Last().bCastShadow = Case.bCastShadow;
			const TArray<uint8> Pixels = FRenderTestWindow::Get().Render(&Scene, FCanvasDrawList(), ViewSize);
			const FIntPoint Under = ProjectToPixel(Scene, FVector(60, 0, -100), ViewSize);
			const FIntPoint Open = ProjectToPixel(Scene, FVector(60, 700, -100), ViewSize);
			const FIntPoint BlockerFace = ProjectToPixel(Scene, FVector(-150, 0, 300), ViewSize);
			const int32 UnderLight = Brightness(PixelAt(Pixels, ViewSize, Under.X, Under.Y));
			const int32 OpenLight = Brightness(PixelAt(Pixels, ViewSize, Open.X, Open.Y));
			if (Case.bShadowed)
			{
				EXPECT_LT(UnderLight * 10, OpenLight * 7) << Case.What << ", " << View.What;
			}
			else
			{
				EXPECT_NEAR(UnderLight, OpenLight, 6) << Case.What << ", " << View.What;
			}
			const FRenderPixel Face = PixelAt(Pixels, ViewSize, BlockerFace.X, BlockerFace.Y);
			EXPECT_EQ(Face.R > Face.G + 20, Case.bVisible) << Case.What << ", " << View.What << ": drawn or not";
		}
	}
}

// The shadow maps are kept between frames: a caster that moves, or whose geometry is replaced in place, takes its
// shadow along and leaves the ground it left lit, near the camera and far from it.
TEST(RenderScene, ShadowsFollowCastersThatChangeBetweenFrames)
{
	SKIP_WITHOUT_DISPLAY();
	const FStaticMeshRenderData Ground = MakeBoxMesh(FVector(8000, 8000, 10), FLinearColor(0.5f, 0.5f, 0.5f));
	FStaticMeshRenderData Blocker = MakeBoxMesh(FVector(150.0), FLinearColor(0.8f, 0.1f, 0.1f));
	const FRotator View(-40, 0, 0);
	for (const FVector& Eye : {FVector(-800, 0, 700), FVector(-2800, 0, 2000)})
	{
		FSceneDescription Scene = MakeScene(Eye, View, 90.0f);
		Scene.Lighting.SunDirection = FVector(0, 0, -1);
		Scene.Lighting.FogDensity = 0.0f;
		Scene.Meshes.Add(Place(Ground, FVector(0, 0, -110)));
		Scene.Meshes.Add(Place(Blocker, FVector(0, -350, 300)));
		const auto IsShadowed = [&Scene](const TArray<uint8>& Pixels, double Y)
		{
			const FIntPoint Under = ProjectToPixel(Scene, FVector(60, Y, -100), ViewSize);
			const FIntPoint Open = ProjectToPixel(Scene, FVector(60, 900, -100), ViewSize);
			return Brightness(PixelAt(Pixels, ViewSize, Under.X, Under.Y)) * 10 <
				   Brightness(PixelAt(Pixels, ViewSize, Open.X, Open.Y)) * 7;
		};
		TArray<uint8> Pixels = FRenderTestWindow::Get().Render(&Scene, FCanvasDrawList(), ViewSize);
		EXPECT_TRUE(IsShadowed(Pixels, -350)) << "first frame";
		Scene.Meshes[1].Transform.SetTranslation(FVector(0, 350, 300));
		Pixels = FRenderTestWindow::Get().Render(&Scene, FCanvasDrawList(), ViewSize);
		EXPECT_FALSE(IsShadowed(Pixels, -350)) << "where the caster was";
		EXPECT_TRUE(IsShadowed(Pixels, 350)) << "where it went";
		Blocker = MakeBoxMesh(FVector(20.0), FLinearColor(0.8f, 0.1f, 0.1f));
		Pixels = FRenderTestWindow::Get().Render(&Scene, FCanvasDrawList(), ViewSize);
		EXPECT_FALSE(IsShadowed(Pixels, 350)) << "the caster made small in place";
		Blocker = MakeBoxMesh(FVector(150.0), FLinearColor(0.8f, 0.1f, 0.1f));
	}
}

// A lit wall shows one even shade: no dark specks or stripes of its own shadow, even in grazing light.
TEST(RenderScene, LitWallsDoNotShadowThemselves)
{
	SKIP_WITHOUT_DISPLAY();
	const FStaticMeshRenderData Wall = MakeBoxMesh(FVector(20, 3000, 1500), FLinearColor(0.6f, 0.6f, 0.6f));
	for (const double Grazing : {50.0, 20.0, 8.0})
	{
		// The wall faces -X; the sun comes from the -X side, this many degrees off the wall's plane.
		const double Radians = FMath::DegreesToRadians(Grazing);
		FSceneDescription Scene = MakeScene(FVector(-900, 0, 200), FRotator(0, 0, 0), 60.0f);
		Scene.Lighting.SunDirection =
			FVector(FMath::Sin(Radians), FMath::Cos(Radians) * 0.6, -FMath::Cos(Radians) * 0.8);
		Scene.Lighting.FogDensity = 0.0f;
		Scene.Meshes.Add(Place(Wall, FVector(0, 0, 0)));
		const TArray<uint8> Pixels = FRenderTestWindow::Get().Render(&Scene, FCanvasDrawList(), ViewSize);
		const int32 Reference = Brightness(PixelAt(Pixels, ViewSize, ViewSize.X / 2, ViewSize.Y / 2));
		int32 Specks = 0;
		for (int32 Y = 5; Y < ViewSize.Y - 5; ++Y)
		{
			for (int32 X = 5; X < ViewSize.X - 5; ++X)
			{
				Specks += FMath::Abs(Brightness(PixelAt(Pixels, ViewSize, X, Y)) - Reference) > 6 ? 1 : 0;
			}
		}
		EXPECT_EQ(Specks, 0) << Grazing << " degrees off the wall";
	}
}

// The scene renders at its share of the resolution; the canvas stays sharp at full size.
TEST(RenderScene, ScreenPercentageScalesOnlyTheScene)
{
	SKIP_WITHOUT_DISPLAY();
	FSceneDescription Scene = MakeScene(FVector::ZeroVector, FRotator::ZeroRotator, 90.0f);
	FCanvasDrawList List;
	List.Reset(ViewSize.X, ViewSize.Y);
	FCanvasElement Rect;
	Rect.X = 33;
	Rect.Y = 0;
	Rect.Width = 1;
	Rect.Height = 100;
	Rect.Color = FLinearColor(1, 0, 0);
	List.Elements.Add(Rect);
	FFrameSettings Settings;
	Settings.ScreenPercentage = 50.0f;
	const TArray<uint8> Pixels = FRenderTestWindow::Get().Render(&Scene, List, ViewSize, Settings);
	EXPECT_EQ(FRenderTestWindow::Get().GetRenderer().GetSceneSize(), FIntPoint(80, 50));
	ExpectPixelNear(PixelAt(Pixels, ViewSize, 33, 50), FColor(255, 0, 0), "the one-pixel column");
	EXPECT_LT(PixelAt(Pixels, ViewSize, 34, 50).R, 250) << "its neighbour is sky";
	// Scaled up, the sky keeps its colours.
	const TArray<uint8> Full = FRenderTestWindow::Get().Render(&Scene, List, ViewSize);
	for (const FIntPoint& Point : {FIntPoint(120, 10), FIntPoint(120, 90)})
	{
		const FRenderPixel Scaled = PixelAt(Pixels, ViewSize, Point.X, Point.Y);
		ExpectPixelNear(
			PixelAt(Full, ViewSize, Point.X, Point.Y),
			FColor(static_cast<uint8>(Scaled.R), static_cast<uint8>(Scaled.G), static_cast<uint8>(Scaled.B)),
			"sky at full and at half resolution");
	}
}

TEST(RenderScene, ScaledSceneSizeKeepsToASaneRange)
{
	struct FCase
	{
		float Percentage;
		FIntPoint Size;
	};
	const FCase Cases[] = {
		{125.0f, {1800, 1013}}, {100.0f, {1440, 810}},	{80.0f, {1152, 648}},
		{-5.0f, {144, 81}},		{1.0e9f, {2880, 1620}}, {std::numeric_limits<float>::quiet_NaN(), {1440, 810}},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FFrameRenderer::ScaledSceneSize(FIntPoint(1440, 810), Case.Percentage), Case.Size) << Case.Percentage;
	}
}

// The quality presets reach the renderer through their console variables.
TEST(RenderScene, FrameSettingsFollowTheQualityVariables)
{
	IConsoleManager& Console = IConsoleManager::Get();
	IConsoleVariable* ScreenPercentage = Console.FindConsoleVariable(TEXT("r.ScreenPercentage"));
	IConsoleVariable* MaxAnisotropy = Console.FindConsoleVariable(TEXT("r.MaxAnisotropy"));
	ASSERT_TRUE(ScreenPercentage && MaxAnisotropy);
	ScreenPercentage->Set(TEXT("80"), ECVF_SetByCode);
	MaxAnisotropy->Set(TEXT("16"), ECVF_SetByCode);
	const FFrameSettings Settings = FFrameSettings::FromConsoleVariables();
	Console.ResetToDefaults();
	EXPECT_FLOAT_EQ(Settings.ScreenPercentage, 80.0f);
	EXPECT_EQ(Settings.MaxAnisotropy, 16);
}
