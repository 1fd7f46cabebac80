/*
 * Joins an SDL window, its event pump and a frame renderer into the platform the main loop drives.
 * Initialize comes first: it opens the window, whose GL context the renderer needs, then decides
 * whether frames go straight to the window or are kept readable. Each Present collects the world
 * into a reused scene, renders it with the canvas and swaps the buffers.
 */
#include "GamePlatform.h"

#include "Render/FrameRenderer.h"
#include "Render/PngWriter.h"
#include "Render/SceneCollector.h"
#include "SdlEventPump.h"
#include "SdlGLWindow.h"
#include <SDL.h>

DEFINE_LOG_CATEGORY_STATIC(LogPlatform, Log, All);

namespace
{
	// The game window: SDL2 events in, the scene and the HUD drawn with OpenGL out.
	class FWindowPlatform final : public IGamePlatform
	{
	public:
		bool Initialize(const FPlatformSettings& Settings) override
		{
			FString Error;
			if (!Window.Open(Settings, Error))
			{
				UE_LOG(LogPlatform, Error, TEXT("%s"), *Error);
				return false;
			}
			Renderer = std::make_unique<FFrameRenderer>();
			if (!Renderer->Initialize())
			{
				UE_LOG(LogPlatform, Error, TEXT("the renderer cannot start: its shaders do not build on this driver"));
				// PumpEvents and Present test this pointer, so after a failed start they do
				// nothing.
				Renderer.reset();
				return false;
			}
			bKeepsFrames = Settings.bKeepLastFrame || !Window.CanDrawInto();
			Renderer->SetDrawsToWindow(!bKeepsFrames);
			return true;
		}

		void PumpEvents(APlayerController* Controller) override
		{
			if (Renderer)
			{
				Events.Pump(Controller);
			}
		}

		bool WantsQuit() const override { return Events.WasCloseRequested(); }

		FIntPoint GetViewportSize() const override { return Window.GetDrawableSize(); }

		void Present(UWorld* World, APlayerController* ViewController, const FCanvasDrawList& Canvas) override
		{
			if (!Renderer)
			{
				return;
			}
			Window.MakeCurrent();
			if (World)
			{
				CollectScene(*World, ViewController, Scene);
			}
			// Without a world a null scene is passed, not what an earlier frame left in Scene.
			Renderer->RenderFrame(World ? &Scene : nullptr, Canvas, Window.GetDrawableSize(),
								  FFrameSettings::FromConsoleVariables());
			Window.SwapBuffers();
		}

		bool IsShown() const override { return Window.IsShown(); }

		void WaitForEvents(double MaxSeconds) override
		{
			// The null event leaves what arrives in the queue for the next PumpEvents. A wait of
			// 0.0004 s rounds to 0 ms and is raised to 1, since 0 would return at once and let a
			// waiting loop spin.
			SDL_WaitEventTimeout(nullptr, FMath::Max(1, FMath::RoundToInt(MaxSeconds * 1000.0)));
		}

		int32 GetLastDrawCalls() const override { return Renderer ? Renderer->GetLastDrawCalls() : 0; }

		bool SaveScreenshot(const FString& Path) override
		{
			TArray<uint8> Pixels;
			FIntPoint Size;
			Window.MakeCurrent();
			if (!Renderer || !Renderer->ReadLastFrame(Pixels, Size))
			{
				UE_LOG(LogPlatform, Error, TEXT("no screenshot %s: %s"), *Path,
					   bKeepsFrames ? TEXT("no frame has been shown yet")
									: TEXT("frames go straight to the window unless kept from the start"));
				return false;
			}
			FString Error;
			if (!WritePngRGB8(Path, Size.X, Size.Y, Pixels, Error))
			{
				UE_LOG(LogPlatform, Error, TEXT("cannot write the screenshot %s: %s"), *Path, *Error);
				return false;
			}
			return true;
		}

	private:
		// The renderer's GL objects go before the context that holds them.
		FSdlGLWindow Window;
		// Members are destroyed in reverse order, so this has to stay declared after Window.
		std::unique_ptr<FFrameRenderer> Renderer;
		FSdlEventPump Events;
		FSceneDescription Scene;
		bool bKeepsFrames = true;
	};
} // namespace

std::unique_ptr<IGamePlatform> CreateWindowPlatform()
{
	return std::make_unique<FWindowPlatform>();
}
