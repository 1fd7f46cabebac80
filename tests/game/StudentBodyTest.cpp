/*
 * Checks the body that BeginPlay builds for the student: no parts before it, then thirteen mesh
 * components in a fixed order, each registered, owned by the student and attached to the right
 * parent. Other tests pick parts by index, 0 for the trunk, 1 for the head and 2 for the eyes, so
 * this order is a contract between them.
 */
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "student/CampusStudent.h"

#include "GeneratedContent.h"
#include "StudentTestWorld.h"

#include <gtest/gtest.h>

TEST(StudentBody, ThirteenPartsInOrderUnderTheirParents)
{
	ASSERT_TRUE(HasGeneratedContent(TEXT("Campus/People/SM_StudentBody.glb")));
	FStudentTestWorld Test;
	EXPECT_TRUE(Test.Student->GetParts().IsEmpty());
	Test.BeginPlay();

	const TArray<TObjectPtr<UStaticMeshComponent>>& Parts = Test.Student->GetParts();
	ASSERT_EQ(Parts.Num(), 13);
	const TCHAR* MeshNames[] = {
		TEXT("SM_StudentBody"),	 TEXT("SM_StudentHead"),   TEXT("SM_StudentEyes"),	 TEXT("SM_StudentArmL"),
		TEXT("SM_StudentForeL"), TEXT("SM_StudentThighL"), TEXT("SM_StudentShinL"),	 TEXT("SM_StudentShoeL"),
		TEXT("SM_StudentArmR"),	 TEXT("SM_StudentForeR"),  TEXT("SM_StudentThighR"), TEXT("SM_StudentShinR"),
		TEXT("SM_StudentShoeR"),
	};
	for (int32 Index = 0; Index < Parts.Num(); ++Index)
	{
		const UStaticMeshComponent* Part = Parts[Index];
		// The eyes, at index 2, hang from the head and so move with it; the other parts hang
		// straight from the body root.
		const USceneComponent* Parent = Index == 2 ? Parts[1].Get() : Test.Student->GetModel();
		EXPECT_EQ(Part->GetAttachParent(), Parent) << Index;
		EXPECT_TRUE(Part->IsRegistered()) << Index;
		EXPECT_TRUE(Part->bCastHiddenShadow) << Index;
		EXPECT_EQ(Part->GetOwner(), Test.Student) << Index;
		const UStaticMesh* Mesh = Part->GetStaticMesh();
		ASSERT_NE(Mesh, nullptr) << Index;
		EXPECT_EQ(Mesh->GetName(), FString(MeshNames[Index])) << Index;
	}
}
