/*
 * Draws a scene offscreen in a single frame, reads it back and saves it as a PNG. The first step
 * that fails prints its message to stderr and gives exit code 1; success gives 0.
 */
#include "CampusPicture.h"
#include "Render/FrameRenderer.h"
#include "Render/PngWriter.h"
#include "Render/SceneView.h"
#include "SdlGLWindow.h"

#include <cstdio>

int32 CampusPicture::Fail(const FString& Message)
{
	std::fprintf(stderr, "TavrineCampusPicture: %s\n", Message.ToUtf8().c_str());
	return 1;
}

int32 CampusPicture::WritePicture(const FSceneDescription& Scene, FIntPoint Size, const FString& OutPath)
{
	// The window only holds the GL context: the picture is drawn offscreen at its own size.
	FPlatformSettings Settings;
	Settings.ResX = 320;
	Settings.ResY = 200;
	// Declared before the renderer and so destroyed after it: the GL context is still there while
	// the renderer is torn down.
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
	Renderer.RenderFrame(&Scene, FCanvasDrawList(), Size, FFrameSettings());
	TArray<uint8> Pixels;
	FIntPoint ReadSize;
	if (!Renderer.ReadLastFrame(Pixels, ReadSize))
	{
		return Fail(TEXT("the picture could not be read back"));
	}
	if (!WritePngRGB8(OutPath, ReadSize.X, ReadSize.Y, Pixels, Error))
	{
		return Fail(Error);
	}
	return 0;
}
