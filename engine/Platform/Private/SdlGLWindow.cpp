#include "SdlGLWindow.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <epoxy/gl.h>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

namespace
{
	// SDL falls back to a driver that shows nothing when no display can be reached; a player would see no
	// window, so that only counts when asked for.
	bool IsHeadlessDriver(const char* Driver)
	{
		return Driver && (std::strcmp(Driver, "offscreen") == 0 || std::strcmp(Driver, "dummy") == 0);
	}

	bool WasDriverRequested(const char* Driver)
	{
		const char* Requested = std::getenv("SDL_VIDEODRIVER");
		return Requested && Driver && std::strstr(Requested, Driver) != nullptr;
	}

	// Starts SDL's video on a real display. An X server that has just lost its last client resets and refuses
	// connections for a moment (Xvfb does so between programs), so a display that is set gets a few tries.
	bool StartVideo(FString& OutError)
	{
		const bool bDriverRequested = std::getenv("SDL_VIDEODRIVER") != nullptr;
		const bool bWayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
		if (!bDriverRequested && !bWayland && !std::getenv("DISPLAY"))
		{
			OutError = TEXT("no display to open the game window on (DISPLAY is not set); run with -nullrhi to play "
							"without one");
			return false;
		}
		if (!bDriverRequested && !bWayland)
		{
			// Only X is there; without this SDL would fall back to its invisible offscreen driver.
			SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
		}
		for (int32 Attempt = 0; Attempt < 10; ++Attempt)
		{
			if (Attempt > 0)
			{
				SDL_Delay(200);
			}
			if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
			{
				OutError = FString::Printf(TEXT("no display to open the game window on (%s); run with -nullrhi "
												"to play without one"),
										   *FString(SDL_GetError()));
				continue;
			}
			const char* Driver = SDL_GetCurrentVideoDriver();
			if (!IsHeadlessDriver(Driver) || WasDriverRequested(Driver))
			{
				return true;
			}
			SDL_QuitSubSystem(SDL_INIT_VIDEO);
			OutError = TEXT("no display to open the game window on (the display cannot be reached); run with "
							"-nullrhi to play without one");
		}
		return false;
	}

	// The OpenGL driver keeps a few one-off allocations in its own globals and is unloaded when video stops,
	// before the leak checker runs, which then reports them as lost and cannot even name the driver. Sanitizer
	// builds therefore keep the driver, found by one of its static strings, loaded until the program ends.
	void KeepDriverLoadedForLeakCheck()
	{
#if defined(__SANITIZE_ADDRESS__)
		Dl_info Driver;
		const void* VendorName = glGetString(GL_VENDOR);
		if (VendorName && dladdr(VendorName, &Driver) && Driver.dli_fname)
		{
			dlopen(Driver.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
		}
#endif
	}
} // namespace

FSdlGLWindow::~FSdlGLWindow()
{
	Close();
}

void FSdlGLWindow::Close()
{
	if (Context)
	{
		SDL_GL_DeleteContext(static_cast<SDL_GLContext>(Context));
		Context = nullptr;
	}
	if (Window)
	{
		SDL_DestroyWindow(Window);
		Window = nullptr;
	}
	if (bVideoStarted)
	{
		SDL_QuitSubSystem(SDL_INIT_VIDEO);
		bVideoStarted = false;
	}
}

bool FSdlGLWindow::Open(const FPlatformSettings& Settings, FString& OutError)
{
	Close();
	if (!StartVideo(OutError))
	{
		return false;
	}
	bVideoStarted = true;

	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

	Uint32 Flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
	if (!Settings.bWindowed)
	{
		Flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
	}
	// The renderer draws straight into an sRGB framebuffer with a depth buffer; a display that offers none gets
	// a plain one, which only receives finished pictures.
	for (const bool bDrawable : {true, false})
	{
		SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, bDrawable ? 1 : 0);
		SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bDrawable ? 24 : 0);
		Window = SDL_CreateWindow("Tavrine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
								  FMath::Max(Settings.ResX, 1), FMath::Max(Settings.ResY, 1), Flags);
		if (Window)
		{
			break;
		}
	}
	if (!Window)
	{
		OutError = FString::Printf(TEXT("cannot open the game window: %s"), *FString(SDL_GetError()));
		Close();
		return false;
	}
	Context = SDL_GL_CreateContext(Window);
	if (!Context || epoxy_gl_version() < 33)
	{
		OutError = FString::Printf(TEXT("OpenGL 3.3 core is not available here: %s"),
								   Context ? TEXT("the driver offers less") : *FString(SDL_GetError()));
		Close();
		return false;
	}
	SDL_GL_MakeCurrent(Window, static_cast<SDL_GLContext>(Context));
	SDL_GL_SetSwapInterval(1);
	KeepDriverLoadedForLeakCheck();
	return true;
}

bool FSdlGLWindow::CanDrawInto() const
{
	if (!Context)
	{
		return false;
	}
	GLint Encoding = GL_LINEAR;
	GLint DepthBits = 0;
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
	glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING,
										  &Encoding);
	glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &DepthBits);
	return Encoding == GL_SRGB && DepthBits >= 24;
}

FIntPoint FSdlGLWindow::GetDrawableSize() const
{
	int Width = 0, Height = 0;
	if (Window)
	{
		SDL_GL_GetDrawableSize(Window, &Width, &Height);
	}
	return FIntPoint(Width, Height);
}

bool FSdlGLWindow::IsShown() const
{
	return Window && (SDL_GetWindowFlags(Window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void FSdlGLWindow::MakeCurrent()
{
	if (Window && Context)
	{
		SDL_GL_MakeCurrent(Window, static_cast<SDL_GLContext>(Context));
	}
}

void FSdlGLWindow::SwapBuffers()
{
	if (Window)
	{
		SDL_GL_SwapWindow(Window);
	}
}
