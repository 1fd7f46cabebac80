#pragma once

#include "CoreUObject.h"
#include "Engine/StaticMeshCollision.h"
#include "Engine/StaticMeshRenderData.h"

// A mesh asset: what it draws and what it collides as. Its object name ("SM_CycleFront") is its identity.
// LoadObject<UStaticMesh>(nullptr, TEXT("/Game/Campus/Rides/SM_CycleFront.SM_CycleFront")) reads
// <Content>/Campus/Rides/SM_CycleFront.glb once; later loads of the path share that object. A missing or broken
// file gives null and one message.
class UStaticMesh : public UObject
{
	DECLARE_CLASS_BODY(UStaticMesh, UObject)

public:
	explicit UStaticMesh(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	const FStaticMeshRenderData& GetRenderData() const { return RenderData; }
	const FStaticMeshCollision& GetCollision() const { return Collision; }
	FBox GetBoundingBox() const { return RenderData.Bounds; }

	// Takes over geometry made elsewhere (a file, or code); the triangles also become the collision. With
	// bSimpleBox the bounding box answers simple collision queries.
	void SetGeometry(FStaticMeshRenderData InRenderData, bool bSimpleBox = false);
	void SetGeometry(FStaticMeshRenderData InRenderData, FStaticMeshCollision InCollision);

	// A mesh built in code, e.g. for levels made in tests. Null outer means the transient package.
	static UStaticMesh* CreateFromRenderData(FName Name, FStaticMeshRenderData InRenderData, bool bSimpleBox = false,
											 UObject* Outer = nullptr);
	// A box mesh of the given half extent around Center, in one colour.
	static UStaticMesh* MakeBox(FName Name, const FVector& HalfExtent, const FVector& Center = FVector::ZeroVector,
								bool bSimpleBox = false, const FLinearColor& Color = FLinearColor::White);

	// The file that holds the mesh of a content object path ("/Game/A/SM_B.SM_B" -> <Content>/A/SM_B.glb);
	// empty for a path outside /Game or one that climbs out of the content directory.
	static FString GetContentFilename(const FString& ObjectPath);

private:
	FStaticMeshRenderData RenderData;
	FStaticMeshCollision Collision;
};
