/*
 * Turns the possessed pawn towards the control rotation on each tick and holds at most one HUD,
 * replaced through ClientSetHUD.
 */
#include "GameFramework/PlayerController.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"

IMPLEMENT_CLASS(APlayerController, TEXT("/Script/Engine"), TEXT("PlayerController"), CLASS_None, TEXT("Game"))
{
	Class.AddProperty(TEXT("MyHUD"), &APlayerController::MyHUD, CPF_Transient);
}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : AController(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void APlayerController::ClientSetHUD(TSubclassOf<AHUD> NewHUDClass)
{
	// The old HUD goes before the new class is checked, so passing a null class removes the HUD.
	if (MyHUD != nullptr)
	{
		MyHUD->Destroy();
		MyHUD = nullptr;
	}
	UWorld* World = GetWorld();
	if (World == nullptr || NewHUDClass == nullptr)
	{
		return;
	}
	MyHUD = World->SpawnActor<AHUD>(NewHUDClass);
	if (MyHUD != nullptr)
	{
		// Set once the spawn has returned, so HUD code that runs during spawning has no owner yet.
		MyHUD->PlayerOwner = this;
	}
}

AActor* APlayerController::GetViewTarget() const
{
	return IsValid(Pawn) ? static_cast<AActor*>(Pawn.Get()) : const_cast<APlayerController*>(this);
}

void APlayerController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (IsValid(Pawn))
	{
		Pawn->FaceRotation(ControlRotation, DeltaSeconds);
	}
}
