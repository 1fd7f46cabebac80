#pragma once

#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

class AGameSession;
class AGameStateBase;
class AHUD;
class APawn;
class APlayerController;
class APlayerState;
class ASpectatorPawn;
class AController;

// The rules of the game: which classes make up a player (controller, pawn, HUD ...) and how a player enters.
// The class slots start at the engine's defaults; a game's mode changes the ones it needs in its constructor.
class AGameModeBase : public AActor
{
	DECLARE_CLASS_BODY(AGameModeBase, AActor)

public:
	explicit AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	TSubclassOf<AGameSession> GameSessionClass;
	TSubclassOf<AGameStateBase> GameStateClass;
	TSubclassOf<APlayerController> PlayerControllerClass;
	TSubclassOf<APlayerState> PlayerStateClass;
	TSubclassOf<AHUD> HUDClass;
	TSubclassOf<APawn> DefaultPawnClass;
	TSubclassOf<ASpectatorPawn> SpectatorClass;
	TSubclassOf<APlayerController> ReplaySpectatorPlayerControllerClass;

	// The local player's arrival: Login spawns the local player controller; PostLogin spawns and possesses its
	// pawn at the player start, then gives it its HUD. Null or no pawn, with a message, when a spawn fails.
	APlayerController* Login();
	void PostLogin(APlayerController* NewPlayer);

	APlayerController* SpawnPlayerController(const FVector& SpawnLocation, const FRotator& SpawnRotation);
	// The first player start of the world, or null (then the pawn stands at the origin).
	AActor* FindPlayerStart(AController* Player) const;
	APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
	void RestartPlayer(AController* NewPlayer);
	void InitializeHUDForPlayer(APlayerController* NewPlayer);
};
