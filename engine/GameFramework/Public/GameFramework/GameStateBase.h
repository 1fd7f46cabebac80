#pragma once

#include "GameFramework/Actor.h"

// The engine's default class for the state of the game that every player may know.
class AGameStateBase : public AActor
{
	DECLARE_CLASS_BODY(AGameStateBase, AActor)

public:
	explicit AGameStateBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: AActor(ObjectInitializer)
	{
	}
};
