#pragma once

#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"

class APawn;
class APlayerController;
class UCanvas;
class UTexture;

// The player's screen overlay. Once a frame, after the world has ticked, the engine points Canvas at this
// frame's canvas and calls PostRender, which calls DrawHUD.
class AHUD : public AActor
{
	DECLARE_CLASS_BODY(AHUD, AActor)

public:
	explicit AHUD(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	virtual void PostRender();
	virtual void DrawHUD() {}

	APlayerController* GetOwningPlayerController() const { return PlayerOwner; }
	APawn* GetOwningPawn() const;

	// Drawing in canvas pixels (the bodies live with the canvas code).
	void DrawRect(FLinearColor RectColor, float ScreenX, float ScreenY, float ScreenW, float ScreenH);
	void DrawLine(float StartScreenX, float StartScreenY, float EndScreenX, float EndScreenY, FLinearColor LineColor,
				  float LineThickness = 0.0f);
	void DrawTexture(UTexture* Texture, float ScreenX, float ScreenY, float ScreenW, float ScreenH, float TextureU,
					 float TextureV, float TextureUWidth, float TextureVHeight,
					 FLinearColor TintColor = FLinearColor::White, EBlendMode BlendMode = BLEND_Translucent,
					 float Scale = 1.0f, bool bScalePosition = false, float Rotation = 0.0f,
					 FVector2D RotPivot = FVector2D::ZeroVector);

	TObjectPtr<APlayerController> PlayerOwner;
	// This frame's canvas; null outside the HUD pass.
	UCanvas* Canvas = nullptr;
};
