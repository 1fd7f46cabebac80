#pragma once

#include "GameFramework/Actor.h"

// The engine's default class for the game's session (one local player here).
class AGameSession : public AActor
{
	DECLARE_CLASS_BODY(AGameSession, AActor)

public:
	explicit AGameSession(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: AActor(ObjectInitializer)
	{
	}
};
