/*
 * Draws only while a canvas is set, so a DrawHUD reached through PostRender needs no null check.
 */
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_CLASS(AHUD, TEXT("/Script/Engine"), TEXT("HUD"), CLASS_Transient | CLASS_NotPlaceable, TEXT("Game"))
{
	Class.AddProperty(TEXT("PlayerOwner"), &AHUD::PlayerOwner, CPF_BlueprintVisible);
}

AHUD::AHUD(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}

void AHUD::PostRender()
{
	if (Canvas != nullptr)
	{
		DrawHUD();
	}
}

APawn* AHUD::GetOwningPawn() const
{
	// Looked up on each call, so it follows the controller from pawn to pawn.
	return PlayerOwner != nullptr ? PlayerOwner->GetPawn() : nullptr;
}
