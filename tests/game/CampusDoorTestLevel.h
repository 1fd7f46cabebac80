#pragma once

#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"

// A door leaf as the level places them: a static-mesh actor with its pivot (the hinge) at Location, 60 cm wide
// along its local +X and 2 m high. The meshes belong to the world, one per name, so that every test world and
// every leaf of a world can use the level's mesh name.
inline AStaticMeshActor* AddDoorLeaf(UWorld* World, const FVector& Location, double Yaw, double ScaleX = 1.0,
									 const TCHAR* MeshName = TEXT("SM_SwingWing27"))
{
	UStaticMesh* Mesh = FindObject<UStaticMesh>(World, MeshName);
	if (Mesh == nullptr)
	{
		const UStaticMesh* Shape =
			UStaticMesh::MakeBox(NAME_None, FVector(30.0, 2.0, 100.0), FVector(30.0, 0.0, 100.0));
		Mesh = UStaticMesh::CreateFromRenderData(FName(MeshName), Shape->GetRenderData(), false, World);
	}
	AStaticMeshActor* Actor = World->SpawnActor<AStaticMeshActor>(Location, FRotator(0.0, Yaw, 0.0));
	Actor->SetActorScale3D(FVector(ScaleX, 1.0, 1.0));
	Actor->GetStaticMeshComponent()->SetStaticMesh(Mesh);
	return Actor;
}
