/*
 * Draws a scene description into the framebuffer the caller has bound: two sun shadow cascades,
 * then the lit meshes, then the sky. Render drives each frame. It fits the cascades, lets
 * GatherRanges cull and batch the instances for every pass into one shared buffer, and then runs
 * the passes over the resulting ranges. Everything is placed relative to the view location, so the
 * camera sits at the origin of every matrix. Initialize must have succeeded first, and a GL
 * context must be current throughout.
 */
#include "Render/SceneRenderer.h"

#include "Engine/StaticMeshRenderData.h"
#include "MeshBufferCache.h"
#include "SceneInstanceLayout.h"
#include "SceneShaders.h"
#include <algorithm>
#include <string>

namespace
{
	// Side of a cascade layer in texels. FitCascade derives the world size of a texel from it, so
	// snapping and bias follow a change here.
	constexpr int32 ShadowMapSize = 2048;
	// How far behind the shadowed square casters are still caught, toward the sun.
	constexpr float ShadowCasterReach = 30000.0f;

	// A point is on the inner side when X*x + Y*y + Z*z + W is not negative. The normal is not of
	// unit length.
	struct FPlane4
	{
		float X, Y, Z, W;
	};

	// The six clip planes of a projection, normals pointing inwards.
	void ExtractFrustum(const FRenderMatrix& M, FPlane4 OutPlanes[6])
	{
		// Clip space keeps -w <= x, y, z <= w, so each plane is row 3 plus or minus one other row:
		// w + x >= 0 is the left side and w - x >= 0 the right.
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			for (int32 Side = 0; Side < 2; ++Side)
			{
				const float Sign = Side == 0 ? 1.0f : -1.0f;
				FPlane4& Plane = OutPlanes[Axis * 2 + Side];
				Plane.X = M.At(3, 0) + Sign * M.At(Axis, 0);
				Plane.Y = M.At(3, 1) + Sign * M.At(Axis, 1);
				Plane.Z = M.At(3, 2) + Sign * M.At(Axis, 2);
				Plane.W = M.At(3, 3) + Sign * M.At(Axis, 3);
			}
		}
	}

	bool SphereInFrustum(const FPlane4 Planes[6], const FVector& Center, double Radius)
	{
		for (int32 Index = 0; Index < 6; ++Index)
		{
			const FPlane4& P = Planes[Index];
			// The planes are not normalized, so the radius is scaled by the normal's length
			// instead. With length 2 and radius 50 a sphere is rejected below -100. A sphere just
			// outside a corner of the frustum can still pass, which costs a draw but loses nothing
			// visible.
			const double Length = FMath::Sqrt(static_cast<double>(P.X * P.X + P.Y * P.Y + P.Z * P.Z));
			if (P.X * Center.X + P.Y * Center.Y + P.Z * Center.Z + P.W < -Radius * Length)
			{
				return false;
			}
		}
		return true;
	}

	// The way the sunlight travels; straight down when the lighting names no direction.
	FVector SunTravel(const FSceneLighting& Lighting)
	{
		const FVector Direction = Lighting.SunDirection.GetSafeNormal();
		return Direction.IsNearlyZero() ? FVector(0.0, 0.0, -1.0) : Direction;
	}

	std::string Concat(std::initializer_list<const char*> Parts)
	{
		std::string Out;
		for (const char* Part : Parts)
		{
			Out += Part;
		}
		return Out;
	}
} // namespace

FSceneRenderer::FSceneRenderer() : MeshCache(std::make_unique<FMeshBufferCache>()) {}

// The GL names are deleted here, so the context that made them must still be current.
FSceneRenderer::~FSceneRenderer()
{
	MeshCache.reset();
	glDeleteBuffers(1, &InstanceBuffer);
	glDeleteVertexArrays(1, &EmptyVertexArray);
	glDeleteFramebuffers(1, &ShadowFramebuffer);
	glDeleteTextures(1, &ShadowTexture);
}

bool FSceneRenderer::Initialize()
{
	using namespace SceneShaders;
	// GLSL wants the #version line first, so each list starts with InstanceHeader, which contains
	// one, or with Version. LightingCommon comes before the code that calls its functions.
	const std::string ShadowVertexSource = Concat({InstanceHeader, ShadowVertex});
	const std::string MeshVertexSource = Concat({InstanceHeader, LightingCommon, MeshVertex});
	const std::string MeshFragmentSource = Concat({Version, LightingCommon, MeshFragment});
	const std::string SkyFragmentSource = Concat({Version, LightingCommon, SkyFragment});
	// The builds stop at the first failure, before any of the buffers and textures below exist.
	if (!ShadowProgram.Build("shadow depth", ShadowVertexSource.c_str(), ShadowFragment) ||
		!MeshProgram.Build("lit mesh", MeshVertexSource.c_str(), MeshFragmentSource.c_str()) ||
		!SkyProgram.Build("sky", SkyVertex, SkyFragmentSource.c_str()))
	{
		return false;
	}

	glGenBuffers(1, &InstanceBuffer);
	// The core profile refuses to draw without a bound vertex array, even when a shader reads no
	// attributes, as the sky's does.
	glGenVertexArrays(1, &EmptyVertexArray);

	glGenTextures(1, &ShadowTexture);
	glBindTexture(GL_TEXTURE_2D_ARRAY, ShadowTexture);
	// Allocates one depth layer per cascade without contents; RenderShadowMap clears and fills
	// them each frame.
	glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT24, ShadowMapSize, ShadowMapSize, NumCascades, 0,
				 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
	glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
	glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
	// A lookup outside the square compares against the border depth of 1, which no reference
	// exceeds, so it counts as lit.
	const float Unshadowed[4] = {1.0f, 1.0f, 1.0f, 1.0f};
	glTexParameterfv(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BORDER_COLOR, Unshadowed);
	// The shader reads this texture through a shadow sampler, whose results are undefined unless
	// comparison is switched on.
	glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
	glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
	glGenFramebuffers(1, &ShadowFramebuffer);
	glBindFramebuffer(GL_FRAMEBUFFER, ShadowFramebuffer);
	glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, ShadowTexture, 0, 0);
	// There is no colour attachment, so colour drawing and reading are switched off for this
	// framebuffer.
	glDrawBuffer(GL_NONE);
	glReadBuffer(GL_NONE);
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
	return true;
}

// Fits an orthographic box along the sunlight for one cascade and derives its depth bias. The
// resulting matrix takes positions relative to the view location, as the instance data holds them.
void FSceneRenderer::FitCascade(const FSceneDescription& Scene, const FVector& Forward, double Radius,
								FShadowCascade& Out) const
{
	const FVector SunDirection = SunTravel(Scene.Lighting);
	const FQuat LightRotation(SunDirection.Rotation());
	// A radius of zero would make Texel zero, and the snapping below divides by it.
	Radius = FMath::Max(Radius, 100.0);

	// Centre the square a little ahead of the camera, snapped to whole shadow texels in world space so that the
	// shadows do not crawl as the camera moves.
	const FVector Center = Scene.View.Location + Forward * (Radius * 0.5);
	// A radius of 2048 gives texels 2 units wide; a coordinate of 1001 is then snapped down to
	// 1000.
	const double Texel = 2.0 * Radius / ShadowMapSize;
	const FVector Right = LightRotation.GetAxisY();
	const FVector Up = LightRotation.GetAxisZ();
	const double SnappedRight = FMath::FloorToDouble((Center | Right) / Texel) * Texel;
	const double SnappedUp = FMath::FloorToDouble((Center | Up) / Texel) * Texel;
	// Only the two axes across the light are moved; the depth along it is left alone.
	const FVector Snapped = Center + Right * (SnappedRight - (Center | Right)) + Up * (SnappedUp - (Center | Up));

	// The box starts ShadowCasterReach in front of the shadowed sphere and ends behind it. A
	// radius of 2048 puts the eye 32048 units toward the sun and makes the range 34096.
	const double Depth = Radius + ShadowCasterReach;
	const double DepthRange = Depth + Radius;
	// The view location is subtracted only now: snapping relative to the camera would move the
	// texel grid along with it.
	const FVector Eye = Snapped - Scene.View.Location - SunDirection * Depth;
	Out.ViewProjection = FRenderMatrix::MakeOrtho(static_cast<float>(Radius), static_cast<float>(Radius), 0.0f,
												  static_cast<float>(DepthRange)) *
						 FRenderMatrix::MakeView(Eye, LightRotation);
	// A third of a texel facing the sun, two and a half at grazing light, so that the bias follows the texel size.
	Out.Bias[0] = static_cast<float>(0.33 * Texel / DepthRange);
	// Dividing by DepthRange turns world units into shadow depth, which runs from 0 to 1 over the
	// box. With a radius of 2048 this is 5 / 34096, about 0.00015.
	Out.Bias[1] = static_cast<float>(2.5 * Texel / DepthRange);
}

// Culls every instance against the view and each cascade, groups the survivors into instanced
// draws and uploads their data. The cascades must already be fitted, since their matrices supply
// the clip planes.
void FSceneRenderer::GatherRanges(const FSceneDescription& Scene, const FRenderMatrix& ViewProjection)
{
	FPlane4 ViewPlanes[6];
	FPlane4 CascadePlanes[NumCascades][6];
	ExtractFrustum(ViewProjection, ViewPlanes);
	for (int32 Cascade = 0; Cascade < NumCascades; ++Cascade)
	{
		ExtractFrustum(Cascades[Cascade].ViewProjection, CascadePlanes[Cascade]);
	}

	MainKeys.Reset();
	for (TArray<FDrawKey>& Keys : CascadeKeys)
	{
		Keys.Reset();
	}
	const FVector& Origin = Scene.View.Location;
	for (int32 Index = 0; Index < Scene.Meshes.Num(); ++Index)
	{
		const FSceneMeshInstance& Instance = Scene.Meshes[Index];
		if (!Instance.Mesh || (!Instance.bVisible && !Instance.bCastShadow))
		{
			continue;
		}
		FVector Center = Instance.Transform.GetTranslation() - Origin;
		// A mesh without valid bounds gets a huge sphere, so that in practice it is not culled.
		double Radius = 1.0e7;
		if (Instance.Mesh->Bounds.IsValid)
		{
			const FBox WorldBounds = Instance.Mesh->Bounds.TransformBy(Instance.Transform);
			Center = WorldBounds.GetCenter() - Origin;
			// Half the diagonal of the world box, so the sphere encloses the box whatever its
			// shape.
			Radius = WorldBounds.GetExtent().Size();
		}
		const FVector Scale = Instance.Transform.GetScale3D();
		// An odd number of negative scales mirrors the mesh: (-1, 1, 1) does, (-1, -1, 1) does
		// not.
		const bool bMirrored = Scale.X * Scale.Y * Scale.Z < 0.0;
		if (Instance.bVisible && SphereInFrustum(ViewPlanes, Center, Radius))
		{
			MainKeys.Add({Instance.Mesh, bMirrored, Index, Center.SizeSquared()});
		}
		// Casters are tested apart from the view, because a mesh outside the picture can still
		// throw a shadow into it.
		for (int32 Cascade = 0; Instance.bCastShadow && Cascade < NumCascades; ++Cascade)
		{
			if (SphereInFrustum(CascadePlanes[Cascade], Center, Radius))
			{
				// The shadow pass draws both faces, so mirrored instances can share a draw with
				// the others; distance does not matter there and stays zero.
				CascadeKeys[Cascade].Add({Instance.Mesh, false, Index, 0.0});
			}
		}
	}

	InstanceData.Reset();
	auto BuildRanges = [&](TArray<FDrawKey>& Keys, TArray<FDrawRange>& OutRanges)
	{
		// Near to far within each mesh, and meshes by their nearest instance, so that the depth test rejects
		// most hidden fragments before they are shaded.
		std::sort(Keys.begin(), Keys.end(),
				  [](const FDrawKey& A, const FDrawKey& B)
				  {
					  if (A.Mesh != B.Mesh)
					  {
						  // The address order has no meaning of its own; it only brings instances
						  // of one mesh together.
						  return A.Mesh < B.Mesh;
					  }
					  return A.bMirrored != B.bMirrored ? A.bMirrored < B.bMirrored
														: A.DistanceSquared < B.DistanceSquared;
				  });
		OutRanges.Reset();
		for (const FDrawKey& Key : Keys)
		{
			// The sorted keys form runs of equal mesh and mirroring, and each run becomes one
			// range. Two plain copies of a mesh, one mirrored copy and one other mesh give three
			// ranges.
			if (OutRanges.IsEmpty() || OutRanges.Last().Mesh != Key.Mesh || OutRanges.Last().bMirrored != Key.bMirrored)
			{
				// The floats written so far give the first instance: 105 floats make it 5. The
				// run's first key is its nearest, so its distance stands for the whole range.
				OutRanges.Add({Key.Mesh, Key.bMirrored, InstanceData.Num() / SceneInstanceLayout::FloatsPerInstance, 0,
							   Key.DistanceSquared});
			}
			++OutRanges.Last().NumInstances;
			const int32 Start = InstanceData.Num();
			InstanceData.SetNum(Start + SceneInstanceLayout::FloatsPerInstance);
			// The address is taken after SetNum, because growing the array may move it.
			SceneInstanceLayout::WriteInstance(Scene.Meshes[Key.Instance].Transform, Origin, &InstanceData[Start]);
		}
		// Ranges can be reordered after their data is written, since each carries its own
		// FirstInstance.
		std::stable_sort(OutRanges.begin(), OutRanges.end(),
						 [](const FDrawRange& A, const FDrawRange& B)
						 { return A.NearestDistanceSquared < B.NearestDistanceSquared; });
	};
	BuildRanges(MainKeys, MainRanges);
	Stats.NumDrawn = MainKeys.Num();
	for (int32 Cascade = 0; Cascade < NumCascades; ++Cascade)
	{
		BuildRanges(CascadeKeys[Cascade], Cascades[Cascade].Ranges);
		// An instance caught by both cascades counts twice, as it is drawn twice.
		Stats.NumShadowCasters += CascadeKeys[Cascade].Num();
	}

	glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer);
	// Asking for new storage first lets the driver keep the old one for draws still in flight
	// instead of waiting for them.
	glBufferData(GL_ARRAY_BUFFER, InstanceData.Num() * sizeof(float), nullptr, GL_STREAM_DRAW);
	glBufferSubData(GL_ARRAY_BUFFER, 0, InstanceData.Num() * sizeof(float), InstanceData.GetData());
}

// Draws the depth of one cascade's casters into its layer. It leaves its own framebuffer and
// viewport set, which Render replaces afterwards.
void FSceneRenderer::RenderShadowMap(int32 CascadeIndex)
{
	const FShadowCascade& Cascade = Cascades[CascadeIndex];
	glBindFramebuffer(GL_FRAMEBUFFER, ShadowFramebuffer);
	glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, ShadowTexture, 0, CascadeIndex);
	glViewport(0, 0, ShadowMapSize, ShadowMapSize);
	glEnable(GL_DEPTH_TEST);
	// glClear obeys the depth mask, so writing has to be on before the clear.
	glDepthMask(GL_TRUE);
	glClear(GL_DEPTH_BUFFER_BIT);
	// The return comes after the clear, so an empty cascade does not keep the shadows of an
	// earlier frame.
	if (Cascade.Ranges.IsEmpty())
	{
		return;
	}
	// Both faces cast: thin or open meshes still throw a shadow; the offset keeps surfaces off their own.
	glDisable(GL_CULL_FACE);
	glEnable(GL_POLYGON_OFFSET_FILL);
	glPolygonOffset(1.5f, 2.0f);
	ShadowProgram.Use();
	glUniformMatrix4fv(ShadowProgram.Uniform("CascadeViewProjection"), 1, GL_FALSE, Cascade.ViewProjection.M);
	for (const FDrawRange& Range : Cascade.Ranges)
	{
		if (const FMeshBufferCache::FEntry* Entry = MeshCache->Bind(*Range.Mesh, FrameNumber))
		{
			// Bind has left the mesh's vertex array bound, and the instance pointers are stored in
			// it.
			SceneInstanceLayout::PointInstanceAttributes(InstanceBuffer, Range.FirstInstance);
			// Only whole triangles are drawn: 10 indices give 9.
			glDrawElementsInstanced(GL_TRIANGLES, Entry->NumIndices / 3 * 3, GL_UNSIGNED_INT, nullptr,
									Range.NumInstances);
			++Stats.NumDrawCalls;
		}
	}
	glDisable(GL_POLYGON_OFFSET_FILL);
}

// glUniform calls write to the program in use, so Program.Use() must come first. SunDirection is
// the way the light travels, and the shaders negate it to face the sun.
void FSceneRenderer::SetLightingUniforms(const FGLProgram& Program, const FSceneLighting& Lighting) const
{
	const FVector Sun = SunTravel(Lighting);
	const FLinearColor SunLight = Lighting.SunColor * Lighting.SunIntensity;
	glUniform3f(Program.Uniform("SunDirection"), static_cast<float>(Sun.X), static_cast<float>(Sun.Y),
				static_cast<float>(Sun.Z));
	glUniform3f(Program.Uniform("SunLight"), SunLight.R, SunLight.G, SunLight.B);
	glUniform3f(Program.Uniform("SkyZenith"), Lighting.SkyZenithColor.R, Lighting.SkyZenithColor.G,
				Lighting.SkyZenithColor.B);
	glUniform3f(Program.Uniform("SkyHorizon"), Lighting.SkyHorizonColor.R, Lighting.SkyHorizonColor.G,
				Lighting.SkyHorizonColor.B);
	glUniform3f(Program.Uniform("GroundAmbient"), Lighting.GroundAmbientColor.R, Lighting.GroundAmbientColor.G,
				Lighting.GroundAmbientColor.B);
	glUniform1f(Program.Uniform("SkyIntensity"), Lighting.SkyIntensity);
	glUniform1f(Program.Uniform("FogDensity"), Lighting.FogDensity);
}

void FSceneRenderer::RenderSky(const FSceneDescription& Scene, const FQuat& ViewRotation, FIntPoint TargetSize)
{
	// The same clamp and half angle as in MakePerspective, so that the sky rays line up with the
	// meshes. At 90 degrees and an aspect of 2, Right keeps length 1 and Up gets 0.5.
	const double TanHalf =
		FMath::Tan(FMath::DegreesToRadians(FMath::Clamp(Scene.View.FieldOfView, 1.0f, 170.0f)) * 0.5);
	const double Aspect = static_cast<double>(TargetSize.X) / FMath::Max(TargetSize.Y, 1);
	const FVector Forward = ViewRotation.GetAxisX();
	const FVector Right = ViewRotation.GetAxisY() * TanHalf;
	const FVector Up = ViewRotation.GetAxisZ() * (TanHalf / Aspect);
	glEnable(GL_DEPTH_TEST);
	// The sky lies at depth 1, equal to the cleared depth, and GL_LESS would reject it everywhere.
	glDepthFunc(GL_LEQUAL);
	glDepthMask(GL_FALSE);
	SkyProgram.Use();
	SetLightingUniforms(SkyProgram, Scene.Lighting);
	glUniform3f(SkyProgram.Uniform("ViewForward"), static_cast<float>(Forward.X), static_cast<float>(Forward.Y),
				static_cast<float>(Forward.Z));
	glUniform3f(SkyProgram.Uniform("ViewRightScaled"), static_cast<float>(Right.X), static_cast<float>(Right.Y),
				static_cast<float>(Right.Z));
	glUniform3f(SkyProgram.Uniform("ViewUpScaled"), static_cast<float>(Up.X), static_cast<float>(Up.Y),
				static_cast<float>(Up.Z));
	glBindVertexArray(EmptyVertexArray);
	glDrawArrays(GL_TRIANGLES, 0, 3);
	++Stats.NumDrawCalls;
	// Left off, the mask would also block the depth clears of the next frame.
	glDepthMask(GL_TRUE);
	glDepthFunc(GL_LESS);
}

// Draws the visible ranges with sun, shadows and fog. The shadow layers must be complete, because
// this pass samples them.
void FSceneRenderer::RenderMeshes(const FSceneDescription& Scene, const FRenderMatrix& ViewProjection)
{
	glEnable(GL_DEPTH_TEST);
	glDepthFunc(GL_LESS);
	glEnable(GL_CULL_FACE);
	glCullFace(GL_BACK);
	MeshProgram.Use();
	SetLightingUniforms(MeshProgram, Scene.Lighting);
	glUniformMatrix4fv(MeshProgram.Uniform("ViewProjection"), 1, GL_FALSE, ViewProjection.M);
	// The matrices and biases are packed back to back because each uniform array is uploaded in
	// one call. The shader declares two entries per array, so NumCascades has to match.
	float CascadeMatrices[NumCascades * 16];
	float CascadeBias[NumCascades * 2];
	for (int32 Cascade = 0; Cascade < NumCascades; ++Cascade)
	{
		std::copy(Cascades[Cascade].ViewProjection.M, Cascades[Cascade].ViewProjection.M + 16,
				  CascadeMatrices + Cascade * 16);
		CascadeBias[Cascade * 2] = Cascades[Cascade].Bias[0];
		CascadeBias[Cascade * 2 + 1] = Cascades[Cascade].Bias[1];
	}
	glUniformMatrix4fv(MeshProgram.Uniform("CascadeViewProjection"), NumCascades, GL_FALSE, CascadeMatrices);
	glUniform2fv(MeshProgram.Uniform("CascadeBias"), NumCascades, CascadeBias);
	glUniform1i(MeshProgram.Uniform("ShadowMap"), 0);
	glActiveTexture(GL_TEXTURE0);
	glBindTexture(GL_TEXTURE_2D_ARRAY, ShadowTexture);
	const GLint BaseColor = MeshProgram.Uniform("BaseColor");
	for (const FDrawRange& Range : MainRanges)
	{
		const FMeshBufferCache::FEntry* Entry = MeshCache->Bind(*Range.Mesh, FrameNumber);
		if (!Entry)
		{
			continue;
		}
		// A mirroring scale turns the winding over.
		glFrontFace(Range.bMirrored ? GL_CW : GL_CCW);
		SceneInstanceLayout::PointInstanceAttributes(InstanceBuffer, Range.FirstInstance);
		const uint32 DrawableIndices = static_cast<uint32>(Entry->NumIndices / 3 * 3);
		auto DrawSpan = [&](uint32 First, uint32 Count, const FLinearColor& Color)
		{
			// First is capped before it is subtracted, so the unsigned difference cannot wrap.
			// With 300 drawable indices, a section at 270 asking for 60 gets 30, and one starting
			// at 400 draws nothing.
			First = FMath::Min(First, DrawableIndices);
			Count = FMath::Min(Count, DrawableIndices - First);
			if (Count > 0)
			{
				glUniform3f(BaseColor, Color.R, Color.G, Color.B);
				glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(Count), GL_UNSIGNED_INT,
										reinterpret_cast<const void*>(First * sizeof(uint32)), Range.NumInstances);
				++Stats.NumDrawCalls;
			}
		};
		// A mesh without sections is drawn whole in white.
		if (Range.Mesh->Sections.IsEmpty())
		{
			DrawSpan(0, DrawableIndices, FLinearColor::White);
		}
		for (const FStaticMeshRenderData::FSection& Section : Range.Mesh->Sections)
		{
			DrawSpan(Section.FirstIndex, Section.NumIndices, Section.Color);
		}
	}
	// Puts back the winding a mirrored last range may have changed, and turns off the culling set
	// for this pass.
	glFrontFace(GL_CCW);
	glDisable(GL_CULL_FACE);
}

// Runs one frame in a fixed order, since each step uses what the one before left in Cascades, the
// ranges or the shadow texture. It clears depth but not colour: the sky fills the pixels no mesh
// covers.
void FSceneRenderer::Render(const FSceneDescription& Scene, FIntPoint TargetSize)
{
	if (!MeshProgram.IsValid())
	{
		return;
	}
	++FrameNumber;
	Stats = FSceneRenderStats();
	// The shadow passes bind their own framebuffer, so the caller's is remembered and bound again
	// before the visible passes.
	GLint TargetFramebuffer = 0;
	glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &TargetFramebuffer);

	const FQuat ViewRotation(Scene.View.Rotation);
	const float Aspect = static_cast<float>(TargetSize.X) / static_cast<float>(FMath::Max(TargetSize.Y, 1));
	// The view is built at the origin because the instance translations already have the view
	// location subtracted.
	const FRenderMatrix ViewProjection =
		FRenderMatrix::MakePerspective(Scene.View.FieldOfView, Aspect, Scene.View.NearPlane, Scene.View.FarPlane) *
		FRenderMatrix::MakeView(FVector::ZeroVector, ViewRotation);
	const FVector Forward = ViewRotation.GetAxisX();
	// The near radius is capped by the full one: 3000 against a shadow radius of 2000 becomes
	// 2000.
	FitCascade(Scene, Forward, FMath::Min(Scene.Lighting.NearShadowRadius, Scene.Lighting.ShadowRadius), Cascades[0]);
	FitCascade(Scene, Forward, Scene.Lighting.ShadowRadius, Cascades[1]);

	GatherRanges(Scene, ViewProjection);
	for (int32 Cascade = 0; Cascade < NumCascades; ++Cascade)
	{
		RenderShadowMap(Cascade);
	}

	glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(TargetFramebuffer));
	glViewport(0, 0, TargetSize.X, TargetSize.Y);
	glClear(GL_DEPTH_BUFFER_BIT);
	RenderMeshes(Scene, ViewProjection);
	// The sky comes after the meshes, so the depth test spares it the pixels they cover.
	RenderSky(Scene, ViewRotation, TargetSize);
	glBindVertexArray(0);
	MeshCache->ReleaseUnused(FrameNumber);
}
