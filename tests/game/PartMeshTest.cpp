/*
 * Checks that CreatePartMesh gives a registered, movable component attached to the given parent,
 * and that a mesh that cannot be found leaves it empty rather than null.
 */
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "ride/CampusPartMesh.h"

#include "CampusTestWorld.h"
#include "GeneratedContent.h"

#include <gtest/gtest.h>

TEST(PartMesh, AMovableShadowCastingPartThatCollidesWithNothing)
{
	// The first two cases need the generated meshes. Stopping here keeps absent content from
	// looking like a fault in CreatePartMesh.
	ASSERT_TRUE(HasGeneratedContent(TEXT("Campus/Rides/SM_MopedSteer.glb")));
	FCampusTestWorld Test;
	AActor* Owner = Test.Student;
	// Owner and parent are different objects: the actor owns the part, while the part moves with
	// the actor's model component.
	USceneComponent* Parent = Test.Student->GetModel();
	struct FCase
	{
		const TCHAR* Folder;
		const TCHAR* Name;
		bool bMesh;
	};
	const FCase Cases[] = {
		{TEXT("Rides"), TEXT("MopedSteer"), true},
		{TEXT("People"), TEXT("StudentShoeL"), true},
		// A mesh that is not there still gives a part: it draws nothing.
		{TEXT("People"), TEXT("StudentTail"), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FString(Case.Name).ToUtf8());
		const UStaticMeshComponent* Part = CreatePartMesh(Owner, Parent, Case.Folder, Case.Name);
		ASSERT_NE(Part, nullptr);
		EXPECT_EQ(Part->GetOwner(), Owner);
		EXPECT_TRUE(Part->IsRegistered());
		EXPECT_EQ(Part->GetAttachParent(), Parent);
		EXPECT_EQ(Part->GetRelativeLocation(), FVector::ZeroVector);
		EXPECT_EQ(Part->GetMobility(), EComponentMobility::Movable);
		EXPECT_EQ(Part->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
		EXPECT_FALSE(Part->CanEverAffectNavigation());
		EXPECT_TRUE(Part->CastShadow);
		if (Case.bMesh)
		{
			ASSERT_NE(Part->GetStaticMesh(), nullptr);
			// Folder and name make up the object path: Rides and MopedSteer give
			// /Game/Campus/Rides/SM_MopedSteer.SM_MopedSteer.
			EXPECT_EQ(Part->GetStaticMesh()->GetPathName(),
					  FString::Printf(TEXT("/Game/Campus/%s/SM_%s.SM_%s"), Case.Folder, Case.Name, Case.Name));
		}
		else
		{
			EXPECT_EQ(Part->GetStaticMesh(), nullptr);
		}
	}
}
