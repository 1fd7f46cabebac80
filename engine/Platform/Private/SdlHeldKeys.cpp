#include "SdlHeldKeys.h"

#include "SdlKeyMap.h"
#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

namespace
{
	void AddKey(SDL_Keycode Code, SDL_Scancode Scancode, TArray<FKey>& Out)
	{
		SDL_Keysym Key{};
		Key.sym = Code;
		Key.scancode = Scancode != SDL_SCANCODE_UNKNOWN ? Scancode : SDL_GetScancodeFromKey(Code);
		const FKey Found = KeyFromSdl(Key);
		if (Found.IsValid())
		{
			Out.AddUnique(Found);
		}
	}

#if defined(SDL_VIDEO_DRIVER_X11)
	// The SDL key code of an X key symbol, for the keys the engine names; SDLK_UNKNOWN for the rest.
	SDL_Keycode KeycodeFromKeysym(KeySym Symbol)
	{
		// Printable Latin-1 symbols are the characters themselves, as SDL's key codes are.
		if (Symbol >= XK_space && Symbol <= XK_asciitilde)
		{
			return static_cast<SDL_Keycode>(Symbol >= XK_A && Symbol <= XK_Z ? Symbol - XK_A + XK_a : Symbol);
		}
		if (Symbol >= XK_F1 && Symbol <= XK_F12)
		{
			return static_cast<SDL_Keycode>(SDLK_F1 + (Symbol - XK_F1));
		}
		static const struct
		{
			KeySym Symbol;
			SDL_Keycode Code;
		} Named[] = {
			{XK_Escape, SDLK_ESCAPE},		{XK_Return, SDLK_RETURN},	{XK_Tab, SDLK_TAB},
			{XK_BackSpace, SDLK_BACKSPACE}, {XK_Up, SDLK_UP},			{XK_Down, SDLK_DOWN},
			{XK_Left, SDLK_LEFT},			{XK_Right, SDLK_RIGHT},		{XK_Shift_L, SDLK_LSHIFT},
			{XK_Shift_R, SDLK_RSHIFT},		{XK_Control_L, SDLK_LCTRL}, {XK_Control_R, SDLK_RCTRL},
			{XK_Alt_L, SDLK_LALT},			{XK_Alt_R, SDLK_RALT},		{XK_Pause, SDLK_PAUSE},
			{XK_Caps_Lock, SDLK_CAPSLOCK},	{XK_Page_Up, SDLK_PAGEUP},	{XK_Page_Down, SDLK_PAGEDOWN},
			{XK_Home, SDLK_HOME},			{XK_End, SDLK_END},			{XK_Insert, SDLK_INSERT},
			{XK_Delete, SDLK_DELETE},
		};
		for (const auto& Entry : Named)
		{
			if (Entry.Symbol == Symbol)
			{
				return Entry.Code;
			}
		}
		return SDLK_UNKNOWN;
	}

	// SDL learns of a key only from its own events, and a key that went down for another window sends none
	// here until its key repeat does, which SDL then takes for a press: the X server itself says what is down.
	bool GetX11KeysHeld(SDL_Window* Window, TArray<FKey>& Out)
	{
		SDL_SysWMinfo Info;
		SDL_VERSION(&Info.version);
		if (!SDL_GetWindowWMInfo(Window, &Info) || Info.subsystem != SDL_SYSWM_X11)
		{
			return false;
		}
		Display* Connection = Info.info.x11.display;
		char Keys[32] = {};
		XQueryKeymap(Connection, Keys);
		for (int Keycode = 8; Keycode < 256; ++Keycode)
		{
			if (Keys[Keycode / 8] & (1 << (Keycode % 8)))
			{
				const KeySym Symbol = XkbKeycodeToKeysym(Connection, static_cast<KeyCode>(Keycode), 0, 0);
				const SDL_Keycode Code = KeycodeFromKeysym(Symbol);
				if (Code != SDLK_UNKNOWN)
				{
					AddKey(Code, SDL_SCANCODE_UNKNOWN, Out);
				}
			}
		}
		return true;
	}
#endif
} // namespace

TArray<FKey> GetKeysHeldNow(SDL_Window* Window)
{
	TArray<FKey> Held;
#if defined(SDL_VIDEO_DRIVER_X11)
	if (Window && GetX11KeysHeld(Window, Held))
	{
		return Held;
	}
#endif
	int NumScancodes = 0;
	const Uint8* State = SDL_GetKeyboardState(&NumScancodes);
	for (int Scancode = 0; Scancode < NumScancodes; ++Scancode)
	{
		if (State[Scancode])
		{
			AddKey(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(Scancode)), static_cast<SDL_Scancode>(Scancode),
				   Held);
		}
	}
	return Held;
}
