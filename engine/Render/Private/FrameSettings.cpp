/*
 * Builds the frame settings from console variables; Present calls this for each frame, so a
 * changed value applies to the next one.
 */
#include "HAL/IConsoleManager.h"
#include "Render/FrameRenderer.h"

FFrameSettings FFrameSettings::FromConsoleVariables()
{
	FFrameSettings Settings;
	const IConsoleManager& Console = IConsoleManager::Get();
	// An unregistered variable leaves the default in place.
	if (const IConsoleVariable* ScreenPercentage = Console.FindConsoleVariable(TEXT("r.ScreenPercentage")))
	{
		Settings.ScreenPercentage = ScreenPercentage->GetFloat();
	}
	if (const IConsoleVariable* MaxAnisotropy = Console.FindConsoleVariable(TEXT("r.MaxAnisotropy")))
	{
		Settings.MaxAnisotropy = MaxAnisotropy->GetInt();
	}
	return Settings;
}
