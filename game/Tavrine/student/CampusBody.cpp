#include "student/CampusStudent.h"

#include "Components/StaticMeshComponent.h"
#include "ride/CampusPartMesh.h"

void ACampusStudent::BuildBody()
{
	// The animation and the camera address the parts by their index in Parts, so the order below is fixed.
	auto AddBodyPart = [this](USceneComponent* Parent, const FString& PartName)
	{
		UStaticMeshComponent* Part = CreatePartMesh(this, Parent, TEXT("People"), TEXT("Student") + PartName);
		Parts.Add(Part);
		return Part;
	};

	AddBodyPart(Model, TEXT("Body"));
	AddBodyPart(Model, TEXT("Head"));
	AddBodyPart(Parts[1], TEXT("Eyes"));
	// The limb segments are not chained: the limb solver places each one in the body's own frame.
	for (const TCHAR* Side : {TEXT("L"), TEXT("R")})
	{
		for (const TCHAR* Limb : {TEXT("Arm"), TEXT("Fore"), TEXT("Thigh"), TEXT("Shin"), TEXT("Shoe")})
		{
			AddBodyPart(Model, FString(Limb) + Side);
		}
	}

	// The camera hides the head, or the body too, when it looks from inside them; the shadow stays whole.
	for (UStaticMeshComponent* Part : Parts)
	{
		Part->SetCastHiddenShadow(true);
	}
}
