#pragma once

#include "CoreMinimal.h"

// The drawable geometry of a static mesh in engine space (centimetres, X forward, Y right, Z up), with one flat
// colour per section. Triangles wind counter-clockwise seen from outside.
struct FStaticMeshRenderData
{
	struct FSection
	{
		uint32 FirstIndex = 0;
		uint32 NumIndices = 0;
		FLinearColor Color = FLinearColor::White;
	};

	TArray<FVector3f> Positions;
	TArray<FVector3f> Normals;
	TArray<uint32> Indices;
	TArray<FSection> Sections;
	FBox Bounds;
};
