#pragma once

#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "Render/FrameRenderer.h"
#include "SdlGLWindow.h"
#include <gtest/gtest.h>
#include <memory>

// A window and a frame renderer shared by the render tests; the tests skip when no display can be opened.
class FRenderTestWindow
{
public:
	static FRenderTestWindow& Get()
	{
		static FRenderTestWindow Instance;
		return Instance;
	}
	bool IsReady() const { return bReady; }
	const FString& GetError() const { return Error; }
	FFrameRenderer& GetRenderer() { return *Renderer; }

	// Renders one frame at Size and reads it back.
	TArray<uint8> Render(const FSceneDescription* Scene, const FCanvasDrawList& Canvas, FIntPoint Size,
						 const FFrameSettings& Settings = FFrameSettings())
	{
		Window.MakeCurrent();
		Renderer->RenderFrame(Scene, Canvas, Size, Settings);
		TArray<uint8> Pixels;
		FIntPoint ReadSize;
		EXPECT_TRUE(Renderer->ReadLastFrame(Pixels, ReadSize));
		EXPECT_EQ(ReadSize, Size);
		return Pixels;
	}

private:
	FRenderTestWindow()
	{
		FPlatformSettings Settings;
		Settings.ResX = 320;
		Settings.ResY = 200;
		bReady = Window.Open(Settings, Error);
		if (bReady)
		{
			Renderer = std::make_unique<FFrameRenderer>();
			bReady = Renderer->Initialize();
			if (!bReady)
			{
				Error = TEXT("the renderer's shaders do not build");
			}
		}
	}

	FSdlGLWindow Window;
	std::unique_ptr<FFrameRenderer> Renderer;
	bool bReady = false;
	FString Error;
};

#define SKIP_WITHOUT_DISPLAY()                                                                                         \
	if (!FRenderTestWindow::Get().IsReady())                                                                           \
	{                                                                                                                  \
		GTEST_SKIP() << "no display to render on: " << FRenderTestWindow::Get().GetError().ToUtf8();                   \
	}

struct FRenderPixel
{
	int32 R, G, B;
};

inline FRenderPixel PixelAt(const TArray<uint8>& Pixels, FIntPoint Size, int32 X, int32 Y)
{
	const int32 Index = (Y * Size.X + X) * 3;
	return {Pixels[Index], Pixels[Index + 1], Pixels[Index + 2]};
}

inline void ExpectPixelNear(const FRenderPixel& Pixel, const FColor& Expected, const char* What)
{
	EXPECT_NEAR(Pixel.R, Expected.R, 1) << What;
	EXPECT_NEAR(Pixel.G, Expected.G, 1) << What;
	EXPECT_NEAR(Pixel.B, Expected.B, 1) << What;
}

// A box of the given half size around the origin in one colour, made as the engine makes box meshes.
inline FStaticMeshRenderData MakeBoxMesh(const FVector& HalfSize, const FLinearColor& Color)
{
	return UStaticMesh::MakeBox(NAME_None, HalfSize, FVector::ZeroVector, false, Color)->GetRenderData();
}

// A pawn with a plain scene root, so that it has a place and a camera can hang from it.
inline ADefaultPawn* SpawnViewPawn(UWorld& World, const FVector& Location, const FRotator& Rotation)
{
	ADefaultPawn* Pawn = World.SpawnActor<ADefaultPawn>();
	USceneComponent* Root = NewObject<USceneComponent>(Pawn);
	Pawn->SetRootComponent(Root);
	Root->RegisterComponent();
	Pawn->SetActorLocationAndRotation(Location, Rotation);
	return Pawn;
}
