#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"

#include "CampusPlayMode.generated.h"

// The game mode: the student is the pawn and the overlay the HUD; everything else is the engine's default.
UCLASS()
class ACampusPlayMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ACampusPlayMode();
	virtual ~ACampusPlayMode() override = default;
};
