/*
 * Draws a scene with sunlight, cascaded shadow maps and a sky into whatever framebuffer is bound
 * when Render is called. Render first places the cascades, then GatherRanges culls the instances,
 * finds which shadow texels have changed and packs the instance data for every pass into one
 * buffer. RenderShadowMap redraws just the stale part of each cascade, and RenderMeshes and
 * RenderSky then fill the target. Cascades keep their depth and caster records from frame to
 * frame, so these steps depend on their order. Positions are taken relative to the camera
 * throughout, to keep float precision far from the world origin.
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
	constexpr int32 ShadowMapSize = 2048;
	// How far behind the shadowed square casters are still caught, toward the sun.
	constexpr float ShadowCasterReach = 30000.0f;
	// A cascade's square reaches this share of its radius further than asked, and stays put while the square it
	// should cover keeps inside it.
	constexpr double CascadeSlack = 0.25;
	// Beyond this share of a shadow map's texels, drawing it whole is as cheap as drawing the changed part.
	constexpr double MaxPartialRedraw = 0.4;

	struct FPlane4
	{
		float X, Y, Z, W;
	};

	// The six clip planes of a projection, normals pointing inwards.
	void ExtractFrustum(const FRenderMatrix& M, FPlane4 OutPlanes[6])
	{
		// A point is inside when -w <= x, y, z <= w, so a plane is the matrix's w row plus or
		// minus an axis row: side 0 gives w + x >= 0, side 1 gives w - x >= 0. The planes are not
		// normalised.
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

	// Center must be relative to the camera, like the matrices the planes came from. The test errs
	// towards keeping: a sphere near a corner of the frustum can pass without touching it.
	bool SphereInFrustum(const FPlane4 Planes[6], const FVector& Center, double Radius)
	{
		for (int32 Index = 0; Index < 6; ++Index)
		{
			const FPlane4& P = Planes[Index];
			// The radius is scaled by the normal's length instead of normalising the plane. With a
			// normal of length 2 and a radius of 5, the sphere is rejected below -10.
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

	// The parts are joined in the order given, which matters because GLSL wants a name declared
	// before it is used.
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

// Defined in this file, where FMeshBufferCache is a complete type, as unique_ptr needs to delete
// it. The GL context must still be current.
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
	const std::string ShadowVertexSource = Concat({InstanceHeader, ShadowVertex});
	const std::string MeshVertexSource = Concat({InstanceHeader, LightingCommon, MeshVertex});
	const std::string MeshFragmentSource = Concat({Version, LightingCommon, MeshFragment});
	// Differs from the plain fragment source only by the SoftShadows part ahead of LightingCommon,
	// so RenderMeshes can drive either program with the same uniforms.
	const std::string SoftMeshFragmentSource = Concat({Version, SoftShadows, LightingCommon, MeshFragment});
	const std::string SkyFragmentSource = Concat({Version, LightingCommon, SkyFragment});
	if (!ShadowProgram.Build("shadow depth", ShadowVertexSource.c_str(), ShadowFragment) ||
		!MeshProgram.Build("lit mesh", MeshVertexSource.c_str(), MeshFragmentSource.c_str()) ||
		!SoftMeshProgram.Build("lit mesh, soft shadows", MeshVertexSource.c_str(), SoftMeshFragmentSource.c_str()) ||
		!SkyProgram.Build("sky", SkyVertex, SkyFragmentSource.c_str()))
	{
		return false;
	}

	glGenBuffers(1, &InstanceBuffer);
	glGenVertexArrays(1, &EmptyVertexArray);

	glGenTextures(1, &ShadowTexture);
	glBindTexture(GL_TEXTURE_2D_ARRAY, ShadowTexture);
	glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT24, ShadowMapSize, ShadowMapSize, NumCascades, 0,
				 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
	glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
	glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
	// A lookup outside the map reads depth 1, and the GL_LEQUAL comparison passes for any
	// reference up to 1, so ground beyond a cascade's square counts as lit.
	const float Unshadowed[4] = {1.0f, 1.0f, 1.0f, 1.0f};
	glTexParameterfv(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BORDER_COLOR, Unshadowed);
	glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
	glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
	glGenFramebuffers(1, &ShadowFramebuffer);
	glBindFramebuffer(GL_FRAMEBUFFER, ShadowFramebuffer);
	glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, ShadowTexture, 0, 0);
	// The framebuffer has depth only; without these calls GL could treat the missing colour
	// attachment as an incomplete framebuffer.
	glDrawBuffer(GL_NONE);
	glReadBuffer(GL_NONE);
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
	return true;
}

// Max is exclusive, so rectangles that merely share an edge do not overlap: 0..10 and 10..20 have
// no texel in common.
bool FSceneRenderer::FTexelRect::Overlaps(const FTexelRect& Other) const
{
	return MinX < Other.MaxX && Other.MinX < MaxX && MinY < Other.MaxY && Other.MinY < MaxY;
}

// Grows this rectangle to the box around both, not to their exact union: 0..10 and 100..110 on
// both axes give 0..110. Empty ones are handled apart, as their coordinates would otherwise
// stretch the box.
void FSceneRenderer::FTexelRect::Add(const FTexelRect& Other)
{
	if (Other.IsEmpty())
	{
		return;
	}
	if (IsEmpty())
	{
		*this = Other;
		return;
	}
	MinX = FMath::Min(MinX, Other.MinX);
	MinY = FMath::Min(MinY, Other.MinY);
	MaxX = FMath::Max(MaxX, Other.MaxX);
	MaxY = FMath::Max(MaxY, Other.MaxY);
}

// Keeps the cascade where it is in the world while the wanted square fits, since any move makes
// the whole depth map stale. The matrix is rebuilt each time regardless, because it is relative to
// the camera, which may have moved.
void FSceneRenderer::PlaceCascade(const FSceneDescription& Scene, const FVector& Forward, double Radius,
								  FShadowCascade& Cascade)
{
	const FVector SunDirection = SunTravel(Scene.Lighting);
	const FQuat LightRotation(SunDirection.Rotation());
	const FVector Right = LightRotation.GetAxisY();
	const FVector Up = LightRotation.GetAxisZ();
	Radius = FMath::Max(Radius, 100.0);
	const double HalfWidth = Radius * (1.0 + CascadeSlack);
	// For a Radius of 1000 the half width is 1250, a texel is 2500 / 2048 = 1.22 units wide, and
	// the centre may drift 250 units before the cascade moves.
	const double Texel = 2.0 * HalfWidth / ShadowMapSize;

	// The square to cover is centred a little ahead of the camera; the cascade moves only once that square leaves
	// its slack, and then by whole texels, so that the texels keep their places in the world.
	const FVector Wanted = Scene.View.Location + Forward * (Radius * 0.5);
	const FVector Offset = Wanted - Cascade.Center;
	const double Slack = Radius * CascadeSlack;
	// HalfWidth is compared exactly, which holds because an unchanged Radius gives the same value
	// again. A radius that varies from frame to frame redraws the map every time.
	if (Cascade.bRedrawAll || Cascade.SunDirection != SunDirection || Cascade.HalfWidth != HalfWidth ||
		FMath::Abs(Offset | Right) > Slack || FMath::Abs(Offset | Up) > Slack ||
		FMath::Abs(Offset | SunDirection) > Slack)
	{
		// With a texel of 1.22, a coordinate of 10 lies 8.19 texels along and snaps down to 8
		// texels, about 9.77. Only the two axes across the light are snapped; depth has no texel
		// grid.
		const double SnappedRight = FMath::FloorToDouble((Wanted | Right) / Texel) * Texel;
		const double SnappedUp = FMath::FloorToDouble((Wanted | Up) / Texel) * Texel;
		Cascade.Center = Wanted + Right * (SnappedRight - (Wanted | Right)) + Up * (SnappedUp - (Wanted | Up));
		Cascade.SunDirection = SunDirection;
		Cascade.HalfWidth = HalfWidth;
		Cascade.bRedrawAll = true;
	}

	// The eye sits this far back toward the sun and the range ends HalfWidth past the centre. For
	// a half width of 1250 that makes 31250 back and a range of 32500.
	const double Depth = HalfWidth + ShadowCasterReach;
	const double DepthRange = Depth + HalfWidth;
	const FVector Eye = Cascade.Center - Scene.View.Location - SunDirection * Depth;
	Cascade.ViewProjection = FRenderMatrix::MakeOrtho(static_cast<float>(HalfWidth), static_cast<float>(HalfWidth),
													  0.0f, static_cast<float>(DepthRange)) *
							 FRenderMatrix::MakeView(Eye, LightRotation);
	// Looked up a texel and a half out along the normal, a lit surface stays clear of its own shadow at any angle
	// to the sun; the depth bias then only has to cover the depth buffer's steps.
	Cascade.NormalOffset = static_cast<float>(1.5 * Texel);
	Cascade.DepthBias = static_cast<float>(0.25 * Texel / DepthRange);
}

// Gives the texels that a camera-relative box may cover in the cascade. All eight corners are
// projected because the light's axes are turned against the box. An orthographic projection leaves
// w at 1, so clip coordinates serve as NDC without a divide.
FSceneRenderer::FTexelRect FSceneRenderer::ProjectBounds(const FShadowCascade& Cascade, const FBox& Bounds) const
{
	float MinX = 1.0f, MinY = 1.0f, MaxX = -1.0f, MaxY = -1.0f;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		const FVector Point((Corner & 1) ? Bounds.Max.X : Bounds.Min.X, (Corner & 2) ? Bounds.Max.Y : Bounds.Min.Y,
							(Corner & 4) ? Bounds.Max.Z : Bounds.Min.Z);
		float Clip[4];
		Cascade.ViewProjection.TransformPoint(Point, Clip);
		MinX = FMath::Min(MinX, Clip[0]);
		MinY = FMath::Min(MinY, Clip[1]);
		MaxX = FMath::Max(MaxX, Clip[0]);
		MaxY = FMath::Max(MaxY, Clip[1]);
	}
	// A texel of margin on each side holds whatever the rasteriser rounds onto the edge.
	auto Lower = [&](float Ndc)
	{
		// NDC 0 falls on texel 1024 and becomes 1023 here; NDC 0.5 falls on 1536 and becomes 1537
		// as an upper bound. Clamping keeps boxes that hang over the edge inside the map.
		return FMath::Clamp(FMath::FloorToInt((Ndc * 0.5f + 0.5f) * ShadowMapSize) - 1, 0, ShadowMapSize);
	};
	auto Upper = [&](float Ndc)
	{
		return FMath::Clamp(FMath::CeilToInt((Ndc * 0.5f + 0.5f) * ShadowMapSize) + 1, 0, ShadowMapSize);
	};
	return {Lower(MinX), Lower(MinY), Upper(MaxX), Upper(MaxY)};
}

// Compares what a scene slot casts now with what it cast when last noted, and adds the difference
// to the cascade's dirty rectangle. A null Caster means the slot casts nothing here. Records go by
// index, so removing a mesh from the middle of the scene makes later slots compare against their
// neighbours' records.
void FSceneRenderer::NoteCaster(FShadowCascade& Cascade, int32 Index, const FSceneMeshInstance* Caster,
								const FTexelRect& Rect)
{
	FCasterRecord& Record = Cascade.Records[Index];
	const uint32 Fingerprint = Caster ? MeshCache->GetFingerprint(*Caster->Mesh, FrameNumber) : 0;
	// bDrawn is tested first, as the other fields mean nothing for a slot that was not drawn. The
	// zero tolerance makes even the smallest movement count.
	const bool bChanged = Caster ? !Record.bDrawn || Record.Mesh != Caster->Mesh || Record.Fingerprint != Fingerprint ||
									   !Record.Transform.Equals(Caster->Transform, 0.0)
								 : Record.bDrawn;
	if (bChanged)
	{
		// A moved caster dirties both places: the old one to clear its former shadow, the new one
		// to draw it.
		if (Record.bDrawn)
		{
			Cascade.Dirty.Add(Record.Rect);
		}
		if (Caster)
		{
			Cascade.Dirty.Add(Rect);
		}
	}
	Record.bDrawn = Caster != nullptr;
	if (Caster)
	{
		Record.Mesh = Caster->Mesh;
		Record.Fingerprint = Fingerprint;
		Record.Transform = Caster->Transform;
		Record.Rect = Rect;
	}
}

// Needs the cascades already placed, as it culls and projects with their matrices. It must also
// finish before any map or mesh is drawn, since it fills the ranges and the instance buffer those
// passes read.
void FSceneRenderer::GatherRanges(const FSceneDescription& Scene, const FRenderMatrix& ViewProjection)
{
	FPlane4 ViewPlanes[6];
	FPlane4 CascadePlanes[NumCascades][6];
	ExtractFrustum(ViewProjection, ViewPlanes);
	for (int32 Cascade = 0; Cascade < NumCascades; ++Cascade)
	{
		ExtractFrustum(Cascades[Cascade].ViewProjection, CascadePlanes[Cascade]);
		CascadeKeys[Cascade].Reset();
		CascadeRects[Cascade].Reset();
		// Casters past the end of the scene have gone.
		TArray<FCasterRecord>& Records = Cascades[Cascade].Records;
		// Runs before SetNum cuts the records off, because their old rectangles are needed to
		// clear the shadows they left.
		for (int32 Index = Scene.Meshes.Num(); Index < Records.Num(); ++Index)
		{
			NoteCaster(Cascades[Cascade], Index, nullptr, FTexelRect());
		}
		Records.SetNum(Scene.Meshes.Num());
	}

	MainKeys.Reset();
	const FVector& Origin = Scene.View.Location;
	const FTexelRect WholeMap{0, 0, ShadowMapSize, ShadowMapSize};
	for (int32 Index = 0; Index < Scene.Meshes.Num(); ++Index)
	{
		const FSceneMeshInstance& Instance = Scene.Meshes[Index];
		const bool bDrawable = Instance.Mesh && (Instance.bVisible || Instance.bCastShadow);
		FVector Center = Instance.Transform.GetTranslation() - Origin;
		// A mesh without valid bounds keeps this huge radius, so culling practically never rejects
		// it.
		double Radius = 1.0e7;
		FBox Bounds;
		if (bDrawable && Instance.Mesh->Bounds.IsValid)
		{
			const FBox WorldBounds = Instance.Mesh->Bounds.TransformBy(Instance.Transform);
			Bounds = FBox(WorldBounds.Min - Origin, WorldBounds.Max - Origin);
			Center = Bounds.GetCenter();
			// Half the box's diagonal: a box of 200 x 200 x 100 has extent (100, 100, 50) and
			// radius 150.
			Radius = Bounds.GetExtent().Size();
		}
		const FVector Scale = Instance.Transform.GetScale3D();
		// An odd number of negative axes mirrors the mesh: (-1, 1, 1) does, (-1, -1, 1) does not.
		const bool bMirrored = Scale.X * Scale.Y * Scale.Z < 0.0;
		if (bDrawable && Instance.bVisible && SphereInFrustum(ViewPlanes, Center, Radius))
		{
			MainKeys.Add({Instance.Mesh, bMirrored, Index, Center.SizeSquared()});
		}
		for (int32 Cascade = 0; Cascade < NumCascades; ++Cascade)
		{
			FShadowCascade& Shadow = Cascades[Cascade];
			if (bDrawable && Instance.bCastShadow && SphereInFrustum(CascadePlanes[Cascade], Center, Radius))
			{
				// Without bounds the covered texels are unknown, so a change to such a caster
				// dirties the whole map.
				const FTexelRect Rect = Bounds.IsValid ? ProjectBounds(Shadow, Bounds) : WholeMap;
				NoteCaster(Shadow, Index, &Instance, Rect);
				// Mirroring is left out since the shadow pass draws both faces, which lets
				// mirrored and plain instances share one draw. Distance is left at 0 because
				// nothing is shaded there.
				CascadeKeys[Cascade].Add({Instance.Mesh, false, Index, 0.0});
				CascadeRects[Cascade].Add(Rect);
			}
			else
			{
				NoteCaster(Shadow, Index, nullptr, FTexelRect());
			}
		}
	}

	// Only the casters that touch the changed texels are drawn again, unless the whole map is redrawn.
	for (int32 Cascade = 0; Cascade < NumCascades; ++Cascade)
	{
		FShadowCascade& Shadow = Cascades[Cascade];
		const FTexelRect& Dirty = Shadow.Dirty;
		// The share is that of the surrounding box. One of 1300 x 1300 texels makes 0.403 and
		// turns into a full redraw; 1200 x 1200 makes 0.343 and stays partial. Two small changes
		// in opposite corners also count as nearly the whole map.
		const double DirtyShare = Dirty.IsEmpty()
									  ? 0.0
									  : static_cast<double>(Dirty.MaxX - Dirty.MinX) * (Dirty.MaxY - Dirty.MinY) /
											(double(ShadowMapSize) * ShadowMapSize);
		if (DirtyShare > MaxPartialRedraw)
		{
			Shadow.bRedrawAll = true;
		}
		if (!Shadow.bRedrawAll)
		{
			TArray<FDrawKey>& Keys = CascadeKeys[Cascade];
			int32 Kept = 0;
			for (int32 Key = 0; Key < Keys.Num(); ++Key)
			{
				// Keys and rectangles match by position, so this filter has to run before
				// BuildRanges sorts the keys.
				if (CascadeRects[Cascade][Key].Overlaps(Dirty))
				{
					Keys[Kept++] = Keys[Key];
				}
			}
			Keys.SetNum(Kept);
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
						  return A.Mesh < B.Mesh;
					  }
					  return A.bMirrored != B.bMirrored ? A.bMirrored < B.bMirrored
														: A.DistanceSquared < B.DistanceSquared;
				  });
		OutRanges.Reset();
		for (const FDrawKey& Key : Keys)
		{
			if (OutRanges.IsEmpty() || OutRanges.Last().Mesh != Key.Mesh || OutRanges.Last().bMirrored != Key.bMirrored)
			{
				// FirstInstance counts instances from the start of the shared buffer, across all
				// passes: after 42 floats the next range starts at 42 / 21 = 2. The first key of a
				// group is its nearest, so its distance stands for the range.
				OutRanges.Add({Key.Mesh, Key.bMirrored, InstanceData.Num() / SceneInstanceLayout::FloatsPerInstance, 0,
							   Key.DistanceSquared});
			}
			++OutRanges.Last().NumInstances;
			const int32 Start = InstanceData.Num();
			// Growing the array may move it, so the address to write to is taken only afterwards.
			InstanceData.SetNum(Start + SceneInstanceLayout::FloatsPerInstance);
			SceneInstanceLayout::WriteInstance(Scene.Meshes[Key.Instance].Transform, Origin, &InstanceData[Start]);
		}
		std::stable_sort(OutRanges.begin(), OutRanges.end(),
						 [](const FDrawRange& A, const FDrawRange& B)
						 { return A.NearestDistanceSquared < B.NearestDistanceSquared; });
	};
	BuildRanges(MainKeys, MainRanges);
	Stats.NumDrawn = MainKeys.Num();
	for (int32 Cascade = 0; Cascade < NumCascades; ++Cascade)
	{
		BuildRanges(CascadeKeys[Cascade], Cascades[Cascade].Ranges);
		Stats.NumShadowCasters += CascadeKeys[Cascade].Num();
	}

	glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer);
	// Asking for fresh storage before the copy lets the driver leave the old data to draws still
	// in flight instead of waiting for them.
	glBufferData(GL_ARRAY_BUFFER, InstanceData.Num() * sizeof(float), nullptr, GL_STREAM_DRAW);
	glBufferSubData(GL_ARRAY_BUFFER, 0, InstanceData.Num() * sizeof(float), InstanceData.GetData());
}

// Brings one layer of the shadow texture up to date, or returns without touching GL when nothing
// changed. It leaves its own framebuffer and viewport bound, which Render puts right afterwards.
void FSceneRenderer::RenderShadowMap(int32 CascadeIndex)
{
	FShadowCascade& Cascade = Cascades[CascadeIndex];
	const bool bPartial = !Cascade.bRedrawAll;
	// Copied before the reset: from here on, the cascade collects changes for the next frame.
	const FTexelRect Dirty = Cascade.Dirty;
	Cascade.bRedrawAll = false;
	Cascade.Dirty = FTexelRect();
	if (bPartial && Dirty.IsEmpty())
	{
		return;
	}
	glBindFramebuffer(GL_FRAMEBUFFER, ShadowFramebuffer);
	glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, ShadowTexture, 0, CascadeIndex);
	glViewport(0, 0, ShadowMapSize, ShadowMapSize);
	glEnable(GL_DEPTH_TEST);
	glDepthMask(GL_TRUE);
	if (bPartial)
	{
		// The scissor limits the clear as well as the draws, so depth outside the rectangle
		// survives. Inside it everything is drawn anew, because GatherRanges kept each caster that
		// overlaps it.
		glEnable(GL_SCISSOR_TEST);
		glScissor(Dirty.MinX, Dirty.MinY, Dirty.MaxX - Dirty.MinX, Dirty.MaxY - Dirty.MinY);
	}
	glClear(GL_DEPTH_BUFFER_BIT);
	// With no ranges left the clear alone does the work, as when the last caster in the area has
	// gone.
	if (!Cascade.Ranges.IsEmpty())
	{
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
				SceneInstanceLayout::PointInstanceAttributes(InstanceBuffer, Range.FirstInstance);
				glDrawElementsInstanced(GL_TRIANGLES, Entry->NumIndices / 3 * 3, GL_UNSIGNED_INT, nullptr,
										Range.NumInstances);
				++Stats.NumDrawCalls;
			}
		}
		glDisable(GL_POLYGON_OFFSET_FILL);
	}
	glDisable(GL_SCISSOR_TEST);
}

// Program must be in use already, since glUniform calls act on the current program.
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

// Draws the sky with one triangle, handing the shader the view axes scaled to the edges of the
// picture. The field of view is horizontal: at 90 degrees and 1920 x 1080, right is scaled by 1
// and up by 1 / 1.778 = 0.5625. The clamp keeps the tangent clear of its pole at 180 degrees.
void FSceneRenderer::RenderSky(const FSceneDescription& Scene, const FQuat& ViewRotation, FIntPoint TargetSize)
{
	const double TanHalf =
		FMath::Tan(FMath::DegreesToRadians(FMath::Clamp(Scene.View.FieldOfView, 1.0f, 170.0f)) * 0.5);
	const double Aspect = static_cast<double>(TargetSize.X) / FMath::Max(TargetSize.Y, 1);
	const FVector Forward = ViewRotation.GetAxisX();
	const FVector Right = ViewRotation.GetAxisY() * TanHalf;
	const FVector Up = ViewRotation.GetAxisZ() * (TanHalf / Aspect);
	glEnable(GL_DEPTH_TEST);
	// Lets fragments at depth 1, the cleared value, pass; GL_LESS would reject them.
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
	// The draw reads no attributes, but a core profile context still requires a vertex array to be
	// bound.
	glBindVertexArray(EmptyVertexArray);
	glDrawArrays(GL_TRIANGLES, 0, 3);
	++Stats.NumDrawCalls;
	// The depth mask also governs glClear, so leaving it off would stop later depth clears.
	// RenderShadowMap sets no depth function of its own and relies on GL_LESS being back.
	glDepthMask(GL_TRUE);
	glDepthFunc(GL_LESS);
}

// Draws the main ranges with either mesh program, reading the shadow maps, which must be finished
// by now. Each section of a mesh is a separate draw with its own colour, covering all instances of
// the range.
void FSceneRenderer::RenderMeshes(const FSceneDescription& Scene, const FRenderMatrix& ViewProjection,
								  const FGLProgram& Program)
{
	glEnable(GL_DEPTH_TEST);
	glDepthFunc(GL_LESS);
	glEnable(GL_CULL_FACE);
	glCullFace(GL_BACK);
	Program.Use();
	SetLightingUniforms(Program, Scene.Lighting);
	glUniformMatrix4fv(Program.Uniform("ViewProjection"), 1, GL_FALSE, ViewProjection.M);
	float CascadeMatrices[NumCascades * 16];
	for (int32 Cascade = 0; Cascade < NumCascades; ++Cascade)
	{
		std::copy(Cascades[Cascade].ViewProjection.M, Cascades[Cascade].ViewProjection.M + 16,
				  CascadeMatrices + Cascade * 16);
	}
	glUniformMatrix4fv(Program.Uniform("CascadeViewProjection"), NumCascades, GL_FALSE, CascadeMatrices);
	// These two lines name cascades 0 and 1 outright, so a change of NumCascades has to reach
	// them, as well as the PlaceCascade calls in Render.
	glUniform2f(Program.Uniform("CascadeBias"), Cascades[0].DepthBias, Cascades[1].DepthBias);
	glUniform2f(Program.Uniform("CascadeNormalOffset"), Cascades[0].NormalOffset, Cascades[1].NormalOffset);
	glUniform1i(Program.Uniform("ShadowMap"), 0);
	glActiveTexture(GL_TEXTURE0);
	glBindTexture(GL_TEXTURE_2D_ARRAY, ShadowTexture);
	const GLint BaseColor = Program.Uniform("BaseColor");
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
			// First is clamped before the subtraction, which would otherwise wrap around in
			// unsigned arithmetic. With 6 drawable indices, a section at 3 asking for 12 draws 3,
			// and one starting at 9 draws nothing.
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
		// A mesh without sections is drawn whole in white; once it has sections, indices outside
		// them are not drawn.
		if (Range.Mesh->Sections.IsEmpty())
		{
			DrawSpan(0, DrawableIndices, FLinearColor::White);
		}
		for (const FStaticMeshRenderData::FSection& Section : Range.Mesh->Sections)
		{
			DrawSpan(Section.FirstIndex, Section.NumIndices, Section.Color);
		}
	}
	// Winding and culling go back to GL's defaults, so the sky triangle that follows is not
	// culled.
	glFrontFace(GL_CCW);
	glDisable(GL_CULL_FACE);
}

// Draws one frame into the framebuffer bound on entry. Without a valid mesh program it returns at
// once, leaving the target and the last statistics as they were.
void FSceneRenderer::Render(const FSceneDescription& Scene, FIntPoint TargetSize, bool bSoftShadows)
{
	if (!MeshProgram.IsValid())
	{
		return;
	}
	// Advanced before any cache call, as the mesh cache takes an equal number to mean that a mesh
	// has already been hashed this frame.
	++FrameNumber;
	Stats = FSceneRenderStats();
	GLint TargetFramebuffer = 0;
	// Remembered because the shadow pass binds its own framebuffer; the caller's target is bound
	// again before the meshes.
	glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &TargetFramebuffer);

	const FQuat ViewRotation(Scene.View.Rotation);
	const float Aspect = static_cast<float>(TargetSize.X) / static_cast<float>(FMath::Max(TargetSize.Y, 1));
	// The view matrix only rotates: WriteInstance has already taken the camera's position out of
	// the translations.
	const FRenderMatrix ViewProjection =
		FRenderMatrix::MakePerspective(Scene.View.FieldOfView, Aspect, Scene.View.NearPlane, Scene.View.FarPlane) *
		FRenderMatrix::MakeView(FVector::ZeroVector, ViewRotation);
	const FVector Forward = ViewRotation.GetAxisX();
	// The smaller of the two radii is used, so the near cascade does not reach further than the
	// far one.
	PlaceCascade(Scene, Forward, FMath::Min(Scene.Lighting.NearShadowRadius, Scene.Lighting.ShadowRadius), Cascades[0]);
	PlaceCascade(Scene, Forward, Scene.Lighting.ShadowRadius, Cascades[1]);

	GatherRanges(Scene, ViewProjection);
	for (int32 Cascade = 0; Cascade < NumCascades; ++Cascade)
	{
		RenderShadowMap(Cascade);
	}

	glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(TargetFramebuffer));
	glViewport(0, 0, TargetSize.X, TargetSize.Y);
	// Comes after the shadow maps and the rebinding, so that it clears the target's depth. Colour
	// is not cleared; the meshes and sky are drawn over what was there.
	glClear(GL_DEPTH_BUFFER_BIT);
	RenderMeshes(Scene, ViewProjection, bSoftShadows ? SoftMeshProgram : MeshProgram);
	RenderSky(Scene, ViewRotation, TargetSize);
	glBindVertexArray(0);
	// Left until the draws are issued, because it may delete buffers and the entries that Bind
	// hands out.
	MeshCache->ReleaseUnused(FrameNumber);
}
