/*
 * Registers the canvas, font and texture classes under /Script/Engine, with UCanvas marked
 * transient and UTexture abstract.
 */
#include "Engine/Canvas.h"
#include "Engine/Font.h"
#include "Engine/Texture2D.h"
#include "UObject/ClassRegistration.h"

IMPLEMENT_CLASS(UCanvas, TEXT("/Script/Engine"), TEXT("Canvas"), CLASS_Transient) {}
IMPLEMENT_CLASS(UFont, TEXT("/Script/Engine"), TEXT("Font")) {}
IMPLEMENT_CLASS(UTexture, TEXT("/Script/Engine"), TEXT("Texture"), CLASS_Abstract) {}
IMPLEMENT_CLASS(UTexture2D, TEXT("/Script/Engine"), TEXT("Texture2D")) {}
