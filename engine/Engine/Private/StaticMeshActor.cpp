/*
 * Makes a static mesh component the actor's root, with static mobility and the BlockAll profile,
 * and exposes it as an editable class property.
 */
#include "Engine/StaticMeshActor.h"

IMPLEMENT_CLASS(AStaticMeshActor, TEXT("/Script/Engine"), TEXT("StaticMeshActor"))
{
	Class.AddProperty(TEXT("StaticMeshComponent"), &AStaticMeshActor::StaticMeshComponent, CPF_Edit);
}

AStaticMeshActor::AStaticMeshActor(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
	StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("StaticMeshComponent0"));
	StaticMeshComponent->SetMobility(EComponentMobility::Static);
	StaticMeshComponent->SetCollisionProfileName(TEXT("BlockAll"));
	RootComponent = StaticMeshComponent;
}
