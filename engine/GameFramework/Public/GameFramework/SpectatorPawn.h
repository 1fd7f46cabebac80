#pragma once

#include "GameFramework/Pawn.h"

// The engine's default class for the pawn of a player who only watches.
class ASpectatorPawn : public APawn
{
	DECLARE_CLASS_BODY(ASpectatorPawn, APawn)

public:
	explicit ASpectatorPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: APawn(ObjectInitializer)
	{
	}
};
