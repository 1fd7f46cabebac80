#pragma once

#include "CoreTypes.h"

// Who receives the keyboard and mouse. In game-only mode the window captures the mouse (relative motion) as
// long as the controller does not show the cursor.
enum class EInputModeKind : uint8
{
	GameOnly,
	GameAndUI,
	UIOnly,
};

struct FInputModeDataBase
{
	virtual ~FInputModeDataBase() = default;
	virtual EInputModeKind GetKind() const = 0;
};

struct FInputModeGameOnly : FInputModeDataBase
{
	EInputModeKind GetKind() const override { return EInputModeKind::GameOnly; }
};

struct FInputModeGameAndUI : FInputModeDataBase
{
	EInputModeKind GetKind() const override { return EInputModeKind::GameAndUI; }
};

struct FInputModeUIOnly : FInputModeDataBase
{
	EInputModeKind GetKind() const override { return EInputModeKind::UIOnly; }
};
