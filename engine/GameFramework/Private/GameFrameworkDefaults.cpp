// Registration of the engine's default game-framework classes, which have no code of their own.
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameSession.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/SpectatorPawn.h"

// Of the five classes here only this one goes without CLASS_NotPlaceable, so a level may hold one
// placed by hand.
IMPLEMENT_CLASS(ADefaultPawn, TEXT("/Script/Engine"), TEXT("DefaultPawn"), CLASS_None, TEXT("Game")) {}

IMPLEMENT_CLASS(ASpectatorPawn, TEXT("/Script/Engine"), TEXT("SpectatorPawn"), CLASS_NotPlaceable, TEXT("Game")) {}

// This class and APlayerState leave out the last argument, which is "Game" for the other three.
IMPLEMENT_CLASS(AGameStateBase, TEXT("/Script/Engine"), TEXT("GameStateBase"), CLASS_NotPlaceable) {}

IMPLEMENT_CLASS(APlayerState, TEXT("/Script/Engine"), TEXT("PlayerState"), CLASS_NotPlaceable) {}

IMPLEMENT_CLASS(AGameSession, TEXT("/Script/Engine"), TEXT("GameSession"), CLASS_NotPlaceable, TEXT("Game")) {}
