#pragma once

#include "CoreMinimal.h"

struct FStaticMeshRenderData;

// Where the scene is seen from, in engine space.
struct FSceneViewInfo
{
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	// Horizontal, in degrees.
	float FieldOfView = 90.0f;
	float NearPlane = 10.0f;
	float FarPlane = 200000.0f;
};

struct FSceneLighting
{
	// The way the sunlight travels (the sun's forward vector), normalised by the renderer.
	FVector SunDirection = FRotator(-50.0, 130.0, 0.0).Vector();
	FLinearColor SunColor = FLinearColor(1.0f, 0.95f, 0.87f);
	float SunIntensity = 1.0f;
	FLinearColor SkyZenithColor = FLinearColor(0.16f, 0.33f, 0.63f);
	FLinearColor SkyHorizonColor = FLinearColor(0.55f, 0.69f, 0.84f);
	FLinearColor GroundAmbientColor = FLinearColor(0.16f, 0.15f, 0.13f);
	float SkyIntensity = 0.4f;
	// Fog density per centimetre; half of the light is lost over ln 2 / FogDensity.
	float FogDensity = 0.0000035f;
	// Half the widths of the squares the sun's shadow cascades cover around the view, in centimetres: a sharp
	// one near the camera and a wide one for the rest.
	float NearShadowRadius = 1500.0f;
	float ShadowRadius = 5000.0f;
};

// One mesh placed in the world. Hidden meshes still cast their shadow when asked to.
struct FSceneMeshInstance
{
	const FStaticMeshRenderData* Mesh = nullptr;
	FTransform Transform;
	bool bVisible = true;
	bool bCastShadow = true;
};

struct FSceneDescription
{
	FSceneViewInfo View;
	FSceneLighting Lighting;
	TArray<FSceneMeshInstance> Meshes;
};
