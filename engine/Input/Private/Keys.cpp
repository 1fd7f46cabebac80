/*
 * Defines the key constants and keeps the registry that tells which key names exist and which of
 * them are axes. Each constant is built by DefineKey during static initialisation, which enters
 * its name in the registry; FKey::IsValid and FKey::IsAxis1D later look names up there. A key
 * built elsewhere from the same name is therefore as valid as the constant itself. Code that runs
 * in another file's static initialisers cannot count on the constants or the registry entries
 * being there yet.
 */
#include "InputCoreTypes.h"

namespace
{
	// Axes is a subset of Keys, because DefineKey enters every name in Keys first. A key that
	// passes IsAxis1D is therefore valid too.
	struct FKeyRegistry
	{
		TSet<FName> Keys;
		TSet<FName> Axes;
	};

	// Never destroyed: keys are compared from other statics during shut-down.
	FKeyRegistry& GetKeyRegistry()
	{
		// Created on the first call, so it exists before the first constant below is defined,
		// whatever the order in which files initialise their statics.
		static FKeyRegistry* Registry = new FKeyRegistry;
		return *Registry;
	}

	// Registers the name and returns the key for it. A key that skipped this step would still
	// compare and hash normally, but IsValid would be false and FPlayerInputState::InputKey would
	// refuse it.
	FKey DefineKey(const TCHAR* Name, bool bAxis = false)
	{
		const FName KeyName(Name);
		FKeyRegistry& Registry = GetKeyRegistry();
		Registry.Keys.Add(KeyName);
		if (bAxis)
		{
			Registry.Axes.Add(KeyName);
		}
		return FKey(KeyName);
	}
} // namespace

bool FKey::IsValid() const
{
	// The None test comes first, so a default key is turned down without a lookup.
	return !KeyName.IsNone() && GetKeyRegistry().Keys.Contains(KeyName);
}

bool FKey::IsAxis1D() const
{
	// An unknown or empty name is simply not in the set and gives false.
	return GetKeyRegistry().Axes.Contains(KeyName);
}

// The flag decides the way in: these three are accepted by InputAxis and refused by InputKey.
const FKey EKeys::MouseX = DefineKey(TEXT("MouseX"), true);
const FKey EKeys::MouseY = DefineKey(TEXT("MouseY"), true);
const FKey EKeys::MouseWheelAxis = DefineKey(TEXT("MouseWheelAxis"), true);
// Wheel notches are ordinary keys, not axis movement, so they can be pressed and released like a
// button.
const FKey EKeys::MouseScrollUp = DefineKey(TEXT("MouseScrollUp"));
const FKey EKeys::MouseScrollDown = DefineKey(TEXT("MouseScrollDown"));
const FKey EKeys::LeftMouseButton = DefineKey(TEXT("LeftMouseButton"));
const FKey EKeys::RightMouseButton = DefineKey(TEXT("RightMouseButton"));
const FKey EKeys::MiddleMouseButton = DefineKey(TEXT("MiddleMouseButton"));
const FKey EKeys::BackSpace = DefineKey(TEXT("BackSpace"));
const FKey EKeys::Tab = DefineKey(TEXT("Tab"));
const FKey EKeys::Enter = DefineKey(TEXT("Enter"));
const FKey EKeys::Pause = DefineKey(TEXT("Pause"));
const FKey EKeys::CapsLock = DefineKey(TEXT("CapsLock"));
const FKey EKeys::Escape = DefineKey(TEXT("Escape"));
const FKey EKeys::SpaceBar = DefineKey(TEXT("SpaceBar"));
const FKey EKeys::PageUp = DefineKey(TEXT("PageUp"));
const FKey EKeys::PageDown = DefineKey(TEXT("PageDown"));
const FKey EKeys::End = DefineKey(TEXT("End"));
const FKey EKeys::Home = DefineKey(TEXT("Home"));
const FKey EKeys::Left = DefineKey(TEXT("Left"));
const FKey EKeys::Up = DefineKey(TEXT("Up"));
const FKey EKeys::Right = DefineKey(TEXT("Right"));
const FKey EKeys::Down = DefineKey(TEXT("Down"));
const FKey EKeys::Insert = DefineKey(TEXT("Insert"));
const FKey EKeys::Delete = DefineKey(TEXT("Delete"));
// Digit keys are registered under their words: FKey("Zero") is valid, FKey("0") is not.
const FKey EKeys::Zero = DefineKey(TEXT("Zero"));
const FKey EKeys::One = DefineKey(TEXT("One"));
const FKey EKeys::Two = DefineKey(TEXT("Two"));
const FKey EKeys::Three = DefineKey(TEXT("Three"));
const FKey EKeys::Four = DefineKey(TEXT("Four"));
const FKey EKeys::Five = DefineKey(TEXT("Five"));
const FKey EKeys::Six = DefineKey(TEXT("Six"));
const FKey EKeys::Seven = DefineKey(TEXT("Seven"));
const FKey EKeys::Eight = DefineKey(TEXT("Eight"));
const FKey EKeys::Nine = DefineKey(TEXT("Nine"));
const FKey EKeys::A = DefineKey(TEXT("A"));
const FKey EKeys::B = DefineKey(TEXT("B"));
const FKey EKeys::C = DefineKey(TEXT("C"));
const FKey EKeys::D = DefineKey(TEXT("D"));
const FKey EKeys::E = DefineKey(TEXT("E"));
const FKey EKeys::F = DefineKey(TEXT("F"));
const FKey EKeys::G = DefineKey(TEXT("G"));
const FKey EKeys::H = DefineKey(TEXT("H"));
const FKey EKeys::I = DefineKey(TEXT("I"));
const FKey EKeys::J = DefineKey(TEXT("J"));
const FKey EKeys::K = DefineKey(TEXT("K"));
const FKey EKeys::L = DefineKey(TEXT("L"));
const FKey EKeys::M = DefineKey(TEXT("M"));
const FKey EKeys::N = DefineKey(TEXT("N"));
const FKey EKeys::O = DefineKey(TEXT("O"));
const FKey EKeys::P = DefineKey(TEXT("P"));
const FKey EKeys::Q = DefineKey(TEXT("Q"));
const FKey EKeys::R = DefineKey(TEXT("R"));
const FKey EKeys::S = DefineKey(TEXT("S"));
const FKey EKeys::T = DefineKey(TEXT("T"));
const FKey EKeys::U = DefineKey(TEXT("U"));
const FKey EKeys::V = DefineKey(TEXT("V"));
const FKey EKeys::W = DefineKey(TEXT("W"));
const FKey EKeys::X = DefineKey(TEXT("X"));
const FKey EKeys::Y = DefineKey(TEXT("Y"));
const FKey EKeys::Z = DefineKey(TEXT("Z"));
const FKey EKeys::F1 = DefineKey(TEXT("F1"));
const FKey EKeys::F2 = DefineKey(TEXT("F2"));
const FKey EKeys::F3 = DefineKey(TEXT("F3"));
const FKey EKeys::F4 = DefineKey(TEXT("F4"));
const FKey EKeys::F5 = DefineKey(TEXT("F5"));
const FKey EKeys::F6 = DefineKey(TEXT("F6"));
const FKey EKeys::F7 = DefineKey(TEXT("F7"));
const FKey EKeys::F8 = DefineKey(TEXT("F8"));
const FKey EKeys::F9 = DefineKey(TEXT("F9"));
const FKey EKeys::F10 = DefineKey(TEXT("F10"));
const FKey EKeys::F11 = DefineKey(TEXT("F11"));
const FKey EKeys::F12 = DefineKey(TEXT("F12"));
const FKey EKeys::LeftShift = DefineKey(TEXT("LeftShift"));
const FKey EKeys::RightShift = DefineKey(TEXT("RightShift"));
const FKey EKeys::LeftControl = DefineKey(TEXT("LeftControl"));
const FKey EKeys::RightControl = DefineKey(TEXT("RightControl"));
const FKey EKeys::LeftAlt = DefineKey(TEXT("LeftAlt"));
const FKey EKeys::RightAlt = DefineKey(TEXT("RightAlt"));
// Left without a name and never registered, so IsValid is false for it.
const FKey EKeys::Invalid;
