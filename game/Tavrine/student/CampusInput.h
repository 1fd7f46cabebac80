#pragma once

#include "CoreMinimal.h"

// The keyboard and mouse of one frame, filled by polling. A fresh record has every axis 0, every flag false and no
// place key or preset.
struct FCampusInput
{
	float MoveForward = 0.0f;
	float MoveRight = 0.0f;
	float MouseX = 0.0f;
	float MouseY = 0.0f;
	float Zoom = 0.0f;
	bool bUsePressed = false;
	bool bSpaceHeld = false;
	bool bSprintHeld = false;
	bool bSlowHeld = false;
	bool bJumpPressed = false;
	bool bViewPressed = false;
	bool bTabPressed = false;
	bool bMapPressed = false;
	bool bHidePressed = false;
	bool bReturnPressed = false;
	int32 PlaceKey = -1;
	int32 QualityPreset = -1;
};
