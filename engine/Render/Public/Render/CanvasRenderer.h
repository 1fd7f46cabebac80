#pragma once

#include "CanvasDrawList.h"
#include "CoreMinimal.h"
#include "Render/GLProgram.h"
#include <unordered_map>

class UTexture2D;

// Replays one frame of HUD drawing in order over the bound framebuffer. Everything is blended in linear space
// (the target is sRGB); text is translucent, everything else keeps its blend mode. All quads of a frame go into
// one vertex buffer, drawn in runs that share a program and a texture.
class FCanvasRenderer
{
public:
	FCanvasRenderer() = default;
	~FCanvasRenderer();
	FCanvasRenderer(const FCanvasRenderer&) = delete;
	FCanvasRenderer& operator=(const FCanvasRenderer&) = delete;

	bool Initialize();
	// The canvas' pixels map onto the TargetSize framebuffer; MaxAnisotropy limits texture filtering.
	void Render(const FCanvasDrawList& List, FIntPoint TargetSize, int32 MaxAnisotropy);
	// Draw calls of the last Render.
	int32 GetLastDrawCalls() const { return Batches.Num(); }

private:
	struct FVertex
	{
		float X, Y, U, V, R, G, B, A, Mode;
	};
	struct FImageTexture
	{
		GLuint Texture = 0;
		uint32 Revision = 0;
		bool bSRGB = true;
		// The finest mip level uploaded.
		int32 BaseLevel = 0;
		// As last set on the texture; 0 when not set yet.
		GLint Anisotropy = 0;
		uint64 LastUsedFrame = 0;
	};
	// What a quad samples: nothing when Texture is 0, else a picture (Image) or text on Texture.
	struct FBatchSource
	{
		GLuint Texture = 0;
		FImageTexture* Image = nullptr;
		GLint Anisotropy = 1;
	};
	// A run of quads drawn in one call.
	struct FBatch
	{
		FBatchSource Source;
		int32 FirstVertex = 0;
		int32 NumVertices = 0;
	};

	// The picture's texture, uploaded down to the mip level that TexelsPerPixel needs; null when it is empty.
	FImageTexture* ImageTexture(const UTexture2D& Texture, double TexelsPerPixel);
	GLuint AtlasTexture(const FFontAtlas* Atlas);
	void AddQuad(const FBatchSource& Source, const FVector2D Corners[4], const float UVs[4], const FLinearColor& Color,
				 float Mode);
	void ReleaseUnusedImages();
	void DrawBatches(FIntPoint CanvasSize);

	FGLProgram PlainProgram;
	FGLProgram SampledProgram;
	GLuint VertexArray = 0;
	GLuint VertexBuffer = 0;
	GLuint FontTexture = 0;
	const FFontAtlas* FontAtlasSource = nullptr;
	uint32 FontRevision = 0;
	FIntPoint FontAtlasSize = FIntPoint(0, 0);
	// By object id, which is never reused, so a new texture cannot inherit a dead one's upload.
	std::unordered_map<uint32, FImageTexture> Images;
	TArray<FVertex> Vertices;
	TArray<FBatch> Batches;
	uint64 FrameNumber = 0;
};
