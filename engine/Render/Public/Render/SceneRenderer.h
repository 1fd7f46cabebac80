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
	// Drawn into the shadow maps this frame, summed over the cascades.
	int32 NumShadowCasters = 0;
	int32 NumDrawCalls = 0;
};

// Draws static meshes lit by the sun and the sky, with the sun's shadow and distance fog, over a sky backdrop.
// Instances of one mesh are drawn together; everything outside the view (or, for shadows, outside the sun's
// shadow volume) is skipped by its bounds.
//
// The shadow maps are kept from frame to frame: a cascade's square stays where it is while the view moves within
// its slack, and then only the texels under casters that moved, appeared or went are drawn again.
class FSceneRenderer
{
public:
	FSceneRenderer();
	~FSceneRenderer();

	// Needs a current GL 3.3 context. False when the shaders cannot be built.
	bool Initialize();
	// Renders into the bound draw framebuffer, which is TargetSize pixels with a depth buffer. Soft shadows filter
	// four taps near the camera instead of one.
	void Render(const FSceneDescription& Scene, FIntPoint TargetSize, bool bSoftShadows = true);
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
	// Texels [Min, Max) of a shadow map.
	struct FTexelRect
	{
		int32 MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;

		bool IsEmpty() const { return MinX >= MaxX || MinY >= MaxY; }
		bool Overlaps(const FTexelRect& Other) const;
		void Add(const FTexelRect& Other);
	};
	// What a cascade's texels hold of one instance of the scene, by its index.
	struct FCasterRecord
	{
		const FStaticMeshRenderData* Mesh = nullptr;
		uint32 Fingerprint = 0;
		FTransform Transform;
		FTexelRect Rect;
		bool bDrawn = false;
	};
	// A square of the sun's shadow map around the view: a sharp near one and a wide far one.
	struct FShadowCascade
	{
		// Where the square lies in the world, and for which sun; its matrix follows the view origin.
		FVector Center = FVector::ZeroVector;
		FVector SunDirection = FVector::ZeroVector;
		double HalfWidth = 0.0;
		bool bRedrawAll = true;
		FTexelRect Dirty;
		TArray<FCasterRecord> Records;
		FRenderMatrix ViewProjection;
		// How far along the normal surfaces look up their shadow, in centimetres, and the depth bias, in the
		// cascade's depth units.
		float NormalOffset = 0.0f;
		float DepthBias = 0.0f;
		TArray<FDrawRange> Ranges;
	};
	static constexpr int32 NumCascades = 2;

	void GatherRanges(const FSceneDescription& Scene, const FRenderMatrix& ViewProjection);
	void PlaceCascade(const FSceneDescription& Scene, const FVector& Forward, double Radius, FShadowCascade& Cascade);
	FTexelRect ProjectBounds(const FShadowCascade& Cascade, const FBox& Bounds) const;
	// Records what the cascade holds of the instance at Index (Caster null: nothing) and marks the texels that
	// change as dirty.
	void NoteCaster(FShadowCascade& Cascade, int32 Index, const FSceneMeshInstance* Caster, const FTexelRect& Rect);
	void RenderShadowMap(int32 CascadeIndex);
	void RenderSky(const FSceneDescription& Scene, const FQuat& ViewRotation, FIntPoint TargetSize);
	void RenderMeshes(const FSceneDescription& Scene, const FRenderMatrix& ViewProjection, const FGLProgram& Program);
	void SetLightingUniforms(const FGLProgram& Program, const FSceneLighting& Lighting) const;

	FGLProgram ShadowProgram;
	FGLProgram MeshProgram;
	FGLProgram SoftMeshProgram;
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
	// Per cascade, the texel rect of each key in CascadeKeys.
	TArray<FTexelRect> CascadeRects[NumCascades];
	TArray<float> InstanceData;
	TArray<FDrawRange> MainRanges;
	FShadowCascade Cascades[NumCascades];
	uint64 FrameNumber = 0;
	FSceneRenderStats Stats;
};
