#pragma once

#include "GameFramework/Actor.h"

// Where the player's pawn is spawned.
class APlayerStart : public AActor
{
	DECLARE_CLASS_BODY(APlayerStart, AActor)

public:
	explicit APlayerStart(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
