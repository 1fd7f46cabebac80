/*
 * Ends the program through the platform layer. The context object, player, preference and
 * restriction flag are not read, so every call makes the same unforced exit request.
 */
#include "Kismet/KismetSystemLibrary.h"
#include "HAL/PlatformMisc.h"

IMPLEMENT_CLASS(UKismetSystemLibrary, TEXT("/Script/Engine"), TEXT("KismetSystemLibrary")) {}

UKismetSystemLibrary::UKismetSystemLibrary(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

void UKismetSystemLibrary::QuitGame(const UObject* WorldContextObject, APlayerController* SpecificPlayer,
									TEnumAsByte<EQuitPreference::Type> QuitPreference, bool bIgnorePlatformRestrictions)
{
	FPlatformMisc::RequestExit(false, TEXT("QuitGame"));
}
