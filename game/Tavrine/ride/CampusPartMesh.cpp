/*
 * Builds a part as a mesh component at run time, loading its mesh by path and registering it once
 * it is set up.
 */
#include "ride/CampusPartMesh.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/Actor.h"

UStaticMeshComponent* CreatePartMesh(AActor* Owner, USceneComponent* Parent, const FString& Folder,
									 const FString& PartName)
{
	// The object path names package and asset: Rides and CycleBody give
	// /Game/Campus/Rides/SM_CycleBody.SM_CycleBody.
	const FString Path = FString::Printf(TEXT("/Game/Campus/%s/SM_%s.SM_%s"), *Folder, *PartName, *PartName);
	UStaticMesh* Mesh = LoadObject<UStaticMesh>(nullptr, *Path);
	UStaticMeshComponent* Part = NewObject<UStaticMeshComponent>(Owner);
	Part->SetMobility(EComponentMobility::Movable);
	Part->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Part->SetCanEverAffectNavigation(false);
	// SetupAttachment is meant for a component that is not registered yet, so it comes before
	// RegisterComponent, which completes the attachment.
	Part->SetupAttachment(Parent);
	Part->SetStaticMesh(Mesh);
	Part->SetCastShadow(true);
	Part->RegisterComponent();
	return Part;
}
