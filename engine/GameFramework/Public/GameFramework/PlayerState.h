#pragma once

#include "GameFramework/Actor.h"

// The engine's default class for the state of one player that every player may know.
class APlayerState : public AActor
{
	DECLARE_CLASS_BODY(APlayerState, AActor)

public:
	explicit APlayerState(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: AActor(ObjectInitializer)
	{
	}
};
