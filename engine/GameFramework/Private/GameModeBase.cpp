/*
 * Brings a local player into the world in two steps. Login spawns the controller at a player
 * start, or at the origin when there is none, and marks it as local; PostLogin then gives it a
 * pawn and after that a HUD. The class slots filled in the constructor decide what is spawned, so
 * a subclass changes the player by changing slots. PostLogin accepts the null that a failed Login
 * returns.
 */
#include "GameFramework/GameModeBase.h"
#include "EngineUtils.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameSession.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/SpectatorPawn.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameMode, Log, All);

IMPLEMENT_CLASS(AGameModeBase, TEXT("/Script/Engine"), TEXT("GameModeBase"), CLASS_Transient | CLASS_NotPlaceable,
				TEXT("Game"))
{
}

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
	GameSessionClass = AGameSession::StaticClass();
	GameStateClass = AGameStateBase::StaticClass();
	PlayerControllerClass = APlayerController::StaticClass();
	PlayerStateClass = APlayerState::StaticClass();
	HUDClass = AHUD::StaticClass();
	DefaultPawnClass = ADefaultPawn::StaticClass();
	SpectatorClass = ASpectatorPawn::StaticClass();
	ReplaySpectatorPlayerControllerClass = APlayerController::StaticClass();
}

APlayerController* AGameModeBase::Login()
{
	const AActor* Start = FindPlayerStart(nullptr);
	APlayerController* Controller = Start != nullptr
										? SpawnPlayerController(Start->GetActorLocation(), Start->GetActorRotation())
										: SpawnPlayerController(FVector::ZeroVector, FRotator::ZeroRotator);
	if (Controller == nullptr)
	{
		UE_LOG(LogGameMode, Error, TEXT("The player controller could not be spawned"));
		return nullptr;
	}
	Controller->SetAsLocalPlayerController(true);
	return Controller;
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	if (NewPlayer == nullptr)
	{
		return;
	}
	// A failed pawn spawn is logged inside and not reported back, so the HUD is still set up for a
	// player without a pawn.
	RestartPlayer(NewPlayer);
	InitializeHUDForPlayer(NewPlayer);
}

APlayerController* AGameModeBase::SpawnPlayerController(const FVector& SpawnLocation, const FRotator& SpawnRotation)
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return nullptr;
	}
	APlayerController* Controller =
		World->SpawnActor<APlayerController>(PlayerControllerClass, SpawnLocation, SpawnRotation);
	if (Controller != nullptr)
	{
		// The control rotation is a value of its own, separate from the actor's rotation, so the
		// spawn's facing has to be copied into it.
		Controller->SetControlRotation(SpawnRotation);
	}
	return Controller;
}

AActor* AGameModeBase::FindPlayerStart(AController* Player) const
{
	TActorIterator<APlayerStart> It(GetWorld());
	return It ? *It : nullptr;
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	UWorld* World = GetWorld();
	if (World == nullptr || DefaultPawnClass == nullptr)
	{
		return nullptr;
	}
	const FVector Location = StartSpot != nullptr ? StartSpot->GetActorLocation() : FVector::ZeroVector;
	// Pawns stand upright at the start: only its yaw counts.
	const FRotator Rotation(0.0, StartSpot != nullptr ? StartSpot->GetActorRotation().Yaw : 0.0, 0.0);
	// A start with pitch 20, yaw 90 and roll 5 gives the pawn pitch 0, yaw 90 and roll 0.
	return World->SpawnActor<APawn>(DefaultPawnClass, Location, Rotation);
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	if (NewPlayer == nullptr)
	{
		return;
	}
	APawn* Pawn = SpawnDefaultPawnFor(NewPlayer, FindPlayerStart(NewPlayer));
	if (Pawn == nullptr)
	{
		UE_LOG(LogGameMode, Error, TEXT("The player's pawn could not be spawned"));
		return;
	}
	// Copied before possession, so that a pawn that follows its controller is not turned away from
	// the start's facing on the next tick. Possess then releases a pawn held earlier but does not
	// destroy it.
	NewPlayer->SetControlRotation(Pawn->GetActorRotation());
	NewPlayer->Possess(Pawn);
}

void AGameModeBase::InitializeHUDForPlayer(APlayerController* NewPlayer)
{
	if (NewPlayer != nullptr)
	{
		NewPlayer->ClientSetHUD(HUDClass);
	}
}
