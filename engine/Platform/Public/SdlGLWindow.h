#pragma once

#include "CoreMinimal.h"
#include "GamePlatform.h"

struct SDL_Window;

// The game window with its OpenGL 3.3 core context, current on the calling thread once open. Without a display
// it does not open, unless SDL's offscreen driver was asked for by name (SDL_VIDEODRIVER=offscreen), which
// renders through EGL with no window at all.
class FSdlGLWindow
{
public:
	FSdlGLWindow() = default;
	~FSdlGLWindow();
	FSdlGLWindow(const FSdlGLWindow&) = delete;
	FSdlGLWindow& operator=(const FSdlGLWindow&) = delete;

	// False, with one line saying why in OutError, when there is no display or no OpenGL 3.3.
	bool Open(const FPlatformSettings& Settings, FString& OutError);
	FIntPoint GetDrawableSize() const;
	// The window's own framebuffer is sRGB-encoded with a depth buffer, so that a renderer can draw into it.
	bool CanDrawInto() const;
	// Neither minimised nor hidden.
	bool IsShown() const;
	// Makes this window's context the current one (another window may have taken over).
	void MakeCurrent();
	void SwapBuffers();

private:
	void Close();

	SDL_Window* Window = nullptr;
	void* Context = nullptr;
	bool bVideoStarted = false;
};
