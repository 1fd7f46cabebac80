#pragma once

#include "GameFramework/Pawn.h"

// The engine's default class for the pawn a game mode spawns when it names none of its own.
class ADefaultPawn : public APawn
{
	DECLARE_CLASS_BODY(ADefaultPawn, APawn)

public:
	explicit ADefaultPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: APawn(ObjectInitializer)
	{
	}
};
