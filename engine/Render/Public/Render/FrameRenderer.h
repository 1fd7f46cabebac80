#pragma once

#include "CoreMinimal.h"
#include "Render/CanvasRenderer.h"
#include "Render/GLRenderTarget.h"
#include "Render/SceneRenderer.h"

struct FFrameSettings
{
	// The scene's share of the output resolution per axis, in percent; the canvas always draws at full size.
	float ScreenPercentage = 100.0f;
	int32 MaxAnisotropy = 8;

	// The quality console variables that mean something to this renderer: "r.ScreenPercentage" and
	// "r.MaxAnisotropy". An unregistered one keeps its default here.
	static FFrameSettings FromConsoleVariables();
};

// One picture: the scene at its own resolution, scaled to the output, the canvas over it, shown on the window's
// framebuffer. By default the picture is finished off-screen and copied to the window, so that it stays readable
// until the next frame; drawn straight into the window it saves that copy.
class FFrameRenderer
{
public:
	// Needs a current GL 3.3 context. False when a shader cannot be built.
	bool Initialize();
	// Straight into the window's framebuffer, which must then be sRGB-encoded with a depth buffer; ReadLastFrame
	// then has nothing to read.
	void SetDrawsToWindow(bool bInDrawsToWindow) { bDrawsToWindow = bInDrawsToWindow; }
	// Scene may be null (no world): the picture is then black under the canvas.
	void RenderFrame(const FSceneDescription* Scene, const FCanvasDrawList& Canvas, FIntPoint OutputSize,
					 const FFrameSettings& Settings);
	// The last finished picture as sRGB-coded RGB rows, top row first. False before the first frame, or when
	// frames are drawn straight into the window.
	bool ReadLastFrame(TArray<uint8>& OutPixels, FIntPoint& OutSize) const;

	FIntPoint GetSceneSize() const { return SceneSize; }
	const FSceneRenderer& GetSceneRenderer() const { return SceneRenderer; }
	// Of the scene and the canvas in the last frame.
	int32 GetLastDrawCalls() const;

	static FIntPoint ScaledSceneSize(FIntPoint OutputSize, float ScreenPercentage);

private:
	FSceneRenderer SceneRenderer;
	FCanvasRenderer CanvasRenderer;
	FGLRenderTarget SceneTarget{GL_SRGB8_ALPHA8, true};
	FGLRenderTarget OutputTarget{GL_SRGB8_ALPHA8, true};
	FIntPoint SceneSize = FIntPoint(0, 0);
	int32 SceneDrawCalls = 0;
	bool bDrawsToWindow = false;
	bool bHasFrame = false;
};
