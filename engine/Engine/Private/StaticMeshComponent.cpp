/*
 * Holds a component's mesh and reports a change of mesh as a collision change; assigning the
 * current mesh again returns false and notifies nobody.
 */
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"

IMPLEMENT_CLASS(UStaticMeshComponent, TEXT("/Script/Engine"), TEXT("StaticMeshComponent"))
{
	Class.AddProperty(TEXT("StaticMesh"), &UStaticMeshComponent::StaticMesh, CPF_Edit | CPF_BlueprintVisible);
}

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
	: UPrimitiveComponent(ObjectInitializer)
{
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	OnComponentCollisionSettingsChanged();
	return true;
}
