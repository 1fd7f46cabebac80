#pragma once

#include "CoreMinimal.h"
#include "Render/GLProgram.h"
#include "Render/RenderMatrix.h"
#include "Render/SceneView.h"
#include <memory>

class FMeshBufferCache;
struct FStaticMeshRenderData;

struct FSceneRenderStats
{
	int32 NumDrawn = 0;
	// Summed over the shadow cascades.
	int32 NumShadowCasters = 0;
	int32 NumDrawCalls = 0;
};

// Draws static meshes lit by the sun and the sky, with the sun's shadow and distance fog, over a sky backdrop.
// Instances of one mesh are drawn together; everything outside the view (or, for shadows, outside the sun's
// shadow volume) is skipped by its bounds.
class FSceneRenderer
{
public:
	FSceneRenderer();
	~FSceneRenderer();

	// Needs a current GL 3.3 context. False when the shaders cannot be built.
	bool Initialize();
	// Renders into the bound draw framebuffer, which is TargetSize pixels with a depth buffer.
	void Render(const FSceneDescription& Scene, FIntPoint TargetSize);
	const FSceneRenderStats& GetLastStats() const { return Stats; }

private:
	struct FDrawRange
	{
		const FStaticMeshRenderData* Mesh = nullptr;
		bool bMirrored = false;
		int32 FirstInstance = 0;
		int32 NumInstances = 0;
		double NearestDistanceSquared = 0.0;
	};
	// One instance to draw in a pass, sorted into ranges.
	struct FDrawKey
	{
		const FStaticMeshRenderData* Mesh;
		bool bMirrored;
		int32 Instance;
		double DistanceSquared;
	};
	// A square of the sun's shadow map around the view: a sharp near one and a wide far one.
	struct FShadowCascade
	{
		FRenderMatrix ViewProjection;
		// Depth bias facing the sun and extra bias at grazing light, in the cascade's depth units.
		float Bias[2] = {0.0f, 0.0f};
		TArray<FDrawRange> Ranges;
	};
	static constexpr int32 NumCascades = 2;

	void GatherRanges(const FSceneDescription& Scene, const FRenderMatrix& ViewProjection);
	void FitCascade(const FSceneDescription& Scene, const FVector& Forward, double Radius, FShadowCascade& Out) const;
	void RenderShadowMap(int32 CascadeIndex);
	void RenderSky(const FSceneDescription& Scene, const FQuat& ViewRotation, FIntPoint TargetSize);
	void RenderMeshes(const FSceneDescription& Scene, const FRenderMatrix& ViewProjection);
	void SetLightingUniforms(const FGLProgram& Program, const FSceneLighting& Lighting) const;

	FGLProgram ShadowProgram;
	FGLProgram MeshProgram;
	FGLProgram SkyProgram;
	std::unique_ptr<FMeshBufferCache> MeshCache;
	GLuint InstanceBuffer = 0;
	GLuint EmptyVertexArray = 0;
	GLuint ShadowFramebuffer = 0;
	// One layer per cascade.
	GLuint ShadowTexture = 0;
	// Kept between frames so that their memory is reused.
	TArray<FDrawKey> MainKeys;
	TArray<FDrawKey> CascadeKeys[NumCascades];
	TArray<float> InstanceData;
	TArray<FDrawRange> MainRanges;
	FShadowCascade Cascades[NumCascades];
	uint64 FrameNumber = 0;
	FSceneRenderStats Stats;
};
