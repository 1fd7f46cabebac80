#pragma once

#include "CoreMinimal.h"

class AActor;
class USceneComponent;
class UStaticMeshComponent;

// Makes one visible part of a ride or of the student: a registered, movable, collision-free, shadow-casting mesh
// component under Parent, with the mesh "/Game/Campus/<Folder>/SM_<PartName>". A missing mesh still gives a
// component; it draws nothing.
UStaticMeshComponent* CreatePartMesh(AActor* Owner, USceneComponent* Parent, const FString& Folder,
									 const FString& PartName);
