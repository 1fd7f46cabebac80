/*
 * Gives a player start a scene component as its root, which carries the location and rotation
 * players are spawned with.
 */
#include "GameFramework/PlayerStart.h"

IMPLEMENT_CLASS(APlayerStart, TEXT("/Script/Engine"), TEXT("PlayerStart")) {}

APlayerStart::APlayerStart(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
}
