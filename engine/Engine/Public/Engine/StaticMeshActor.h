#pragma once

#include "Components/StaticMeshComponent.h"
#include "GameFramework/Actor.h"

// A placed mesh: the level's ground, buildings and doors. Its root is the mesh component, static by default.
class AStaticMeshActor : public AActor
{
	DECLARE_CLASS_BODY(AStaticMeshActor, AActor)

public:
	explicit AStaticMeshActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

private:
	TObjectPtr<UStaticMeshComponent> StaticMeshComponent;
};
