/*
 * Translates an SDL key symbol into an engine key by trying several routes in a fixed order.
 * Letters, digits and function keys go through tables, single keys through a switch, and whatever
 * is left is tried once more by its physical position. The keycode wins over the position, so the
 * position decides only when no earlier route matched.
 */
#include "SdlKeyMap.h"

FKey KeyFromSdl(const SDL_Keysym& Key)
{
	// The tables are indexed by plain subtraction, so their entries must stay in the order of
	// SDL's codes.
	static const FKey Letters[26] = {EKeys::A, EKeys::B, EKeys::C, EKeys::D, EKeys::E, EKeys::F, EKeys::G,
									 EKeys::H, EKeys::I, EKeys::J, EKeys::K, EKeys::L, EKeys::M, EKeys::N,
									 EKeys::O, EKeys::P, EKeys::Q, EKeys::R, EKeys::S, EKeys::T, EKeys::U,
									 EKeys::V, EKeys::W, EKeys::X, EKeys::Y, EKeys::Z};
	static const FKey Digits[10] = {EKeys::Zero, EKeys::One, EKeys::Two,   EKeys::Three, EKeys::Four,
									EKeys::Five, EKeys::Six, EKeys::Seven, EKeys::Eight, EKeys::Nine};
	static const FKey Functions[12] = {EKeys::F1, EKeys::F2, EKeys::F3, EKeys::F4,	EKeys::F5,	EKeys::F6,
									   EKeys::F7, EKeys::F8, EKeys::F9, EKeys::F10, EKeys::F11, EKeys::F12};
	const SDL_Keycode Code = Key.sym;
	if (Code >= SDLK_a && Code <= SDLK_z)
	{
		// SDLK_a to SDLK_z are consecutive: SDLK_c gives index 2 and so EKeys::C.
		return Letters[Code - SDLK_a];
	}
	if (Code >= SDLK_0 && Code <= SDLK_9)
	{
		return Digits[Code - SDLK_0];
	}
	if (Code >= SDLK_F1 && Code <= SDLK_F12)
	{
		return Functions[Code - SDLK_F1];
	}
	switch (Code)
	{
		case SDLK_UP:
			return EKeys::Up;
		case SDLK_DOWN:
			return EKeys::Down;
		case SDLK_LEFT:
			return EKeys::Left;
		case SDLK_RIGHT:
			return EKeys::Right;
		case SDLK_LSHIFT:
			return EKeys::LeftShift;
		case SDLK_RSHIFT:
			return EKeys::RightShift;
		case SDLK_LCTRL:
			return EKeys::LeftControl;
		case SDLK_RCTRL:
			return EKeys::RightControl;
		case SDLK_LALT:
			return EKeys::LeftAlt;
		case SDLK_RALT:
			return EKeys::RightAlt;
		case SDLK_SPACE:
			return EKeys::SpaceBar;
		case SDLK_TAB:
			return EKeys::Tab;
		case SDLK_ESCAPE:
			return EKeys::Escape;
		case SDLK_RETURN:
			return EKeys::Enter;
		case SDLK_BACKSPACE:
			return EKeys::BackSpace;
		case SDLK_PAUSE:
			return EKeys::Pause;
		case SDLK_CAPSLOCK:
			return EKeys::CapsLock;
		case SDLK_PAGEUP:
			return EKeys::PageUp;
		case SDLK_PAGEDOWN:
			return EKeys::PageDown;
		case SDLK_HOME:
			return EKeys::Home;
		case SDLK_END:
			return EKeys::End;
		case SDLK_INSERT:
			return EKeys::Insert;
		case SDLK_DELETE:
			return EKeys::Delete;
		default:
			break;
	}
	// Layouts without Latin letters (Cyrillic, Greek ...) still reach the letter keys by their position.
	if (Key.scancode >= SDL_SCANCODE_A && Key.scancode <= SDL_SCANCODE_Z)
	{
		// On a Russian layout the key at the A position has a Cyrillic keycode that matches
		// nothing above; its scancode gives index 0 and so EKeys::A.
		return Letters[Key.scancode - SDL_SCANCODE_A];
	}
	// Keypad digits end here, as their keycodes lie outside SDLK_0 to SDLK_9.
	return FKey();
}
