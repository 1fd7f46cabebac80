#pragma once

#include "CoreUObject.h"

class APlayerController;

namespace EQuitPreference
{
	enum Type
	{
		Quit,
		Background,
	};
}

class UKismetSystemLibrary : public UObject
{
	DECLARE_CLASS_BODY(UKismetSystemLibrary, UObject)

public:
	explicit UKismetSystemLibrary(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Asks the engine to exit after the current frame (end play runs as usual). Background is treated as Quit.
	static void QuitGame(const UObject* WorldContextObject, APlayerController* SpecificPlayer,
						 TEnumAsByte<EQuitPreference::Type> QuitPreference, bool bIgnorePlatformRestrictions);
};
