#pragma once

#include "Components/PrimitiveComponent.h"

class UStaticMesh;

// Draws (and collides as) a static mesh. A null mesh draws nothing and collides with nothing, while the
// component stays registered and placed.
class UStaticMeshComponent : public UPrimitiveComponent
{
	DECLARE_CLASS_BODY(UStaticMeshComponent, UPrimitiveComponent)

public:
	explicit UStaticMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// False when the mesh was already set.
	virtual bool SetStaticMesh(UStaticMesh* NewMesh);
	UStaticMesh* GetStaticMesh() const { return StaticMesh; }

private:
	TObjectPtr<UStaticMesh> StaticMesh;
};
