/*
 * Defines the global engine pointer, null until startup sets it, and registers UEngine with its
 * transient viewport property.
 */
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"

UEngine* GEngine = nullptr;

IMPLEMENT_CLASS(UEngine, TEXT("/Script/Engine"), TEXT("Engine"), CLASS_Transient)
{
	Class.AddProperty(TEXT("GameViewport"), &UEngine::GameViewport, CPF_Transient);
}

UEngine::UEngine(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
