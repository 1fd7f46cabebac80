#pragma once

#include "CoreUObject.h"

class UFont;
class UGameViewportClient;

// The running engine: the game viewport and the engine's fonts.
class UEngine : public UObject
{
	DECLARE_CLASS_BODY(UEngine, UObject)

public:
	explicit UEngine(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The font for ordinary HUD text.
	static UFont* GetMediumFont();

	TObjectPtr<UGameViewportClient> GameViewport;
};

// Set by the engine loop for its lifetime; null outside it unless a test makes one.
extern UEngine* GEngine;
