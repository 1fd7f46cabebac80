/*
 * Draws a canvas list of rectangles, lines, pictures and text as triangles. Render turns the
 * elements, in list order, into quads of six vertices and opens a new batch when the texture or
 * its anisotropy changes; DrawBatches then uploads the vertices together and makes one draw call
 * per batch. Pictures are cached with their mip levels and dropped after a time unused, while
 * glyphs share one atlas texture. Initialize has to succeed before Render draws, and the GL
 * context must be current throughout.
 */
#include "Render/CanvasRenderer.h"

#include "CanvasShaders.h"
#include "Engine/Texture2D.h"
#include "TextureMips.h"
#include <bit>
#include <cmath>
#include <string>

namespace
{
	using namespace CanvasShaders;

	// Packs two choices into one vertex attribute, so quads with different blend modes can share a
	// batch. A picture with blend value 2 gives 1 x 4 + 2 = 6, which the shader splits into 6 / 4
	// = 1 and 6 - 4 = 2. Blend values must stay below 4.
	float ModeOf(float Sample, ECanvasBlendMode::Type Blend)
	{
		return Sample * 4.0f + static_cast<float>(Blend);
	}

	// Counted in Render calls: a picture last drawn in call 1 survives call 601, where the
	// difference is 600, and goes in call 602.
	constexpr uint64 FramesKeptUnused = 600;

	// Asking for the maximum without the extension would be a GL error; 1 tells DrawBatches to
	// leave the parameter alone.
	GLint SupportedAnisotropy()
	{
		if (!epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") &&
			!epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))
		{
			return 1;
		}
		GLfloat Max = 1.0f;
		glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &Max);
		return static_cast<GLint>(Max);
	}
} // namespace

FCanvasRenderer::~FCanvasRenderer()
{
	for (auto& Pair : Images)
	{
		glDeleteTextures(1, &Pair.second.Texture);
	}
	glDeleteTextures(1, &FontTexture);
	glDeleteBuffers(1, &VertexBuffer);
	glDeleteVertexArrays(1, &VertexArray);
}

bool FCanvasRenderer::Initialize()
{
	// BlendCommon holds the #version line, which GLSL wants first, so it leads both fragment
	// shaders.
	const std::string Plain = std::string(BlendCommon) + PlainFragment;
	const std::string Sampled = std::string(BlendCommon) + SampledFragment;
	if (!PlainProgram.Build("canvas shapes", Vertex, Plain.c_str()) ||
		!SampledProgram.Build("canvas images", Vertex, Sampled.c_str()))
	{
		return false;
	}
	glGenVertexArrays(1, &VertexArray);
	glBindVertexArray(VertexArray);
	glGenBuffers(1, &VertexBuffer);
	glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer);
	const GLsizei Stride = sizeof(FVertex);
	// Attribute numbers match the locations in the vertex shader. The vertex array remembers the
	// buffer bound here, so DrawBatches can refill that buffer without describing the layout
	// again.
	glEnableVertexAttribArray(0);
	glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<const void*>(offsetof(FVertex, X)));
	glEnableVertexAttribArray(1);
	glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<const void*>(offsetof(FVertex, U)));
	glEnableVertexAttribArray(2);
	glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<const void*>(offsetof(FVertex, R)));
	glEnableVertexAttribArray(3);
	glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<const void*>(offsetof(FVertex, Mode)));
	glBindVertexArray(0);
	return true;
}

// Finds the picture's cached texture, uploading it when it is new, changed or needed finer than
// before; null when its pixels are incomplete. Batches keep the returned address until
// DrawBatches, so Images must not move its entries as it grows.
FCanvasRenderer::FImageTexture* FCanvasRenderer::ImageTexture(const UTexture2D& Texture, double TexelsPerPixel)
{
	const int32 Width = Texture.GetSizeX();
	const int32 Height = Texture.GetSizeY();
	if (Width <= 0 || Height <= 0 || Texture.GetPixels().Num() < Width * Height * 4)
	{
		return nullptr;
	}
	FImageTexture& Entry = Images[Texture.GetUniqueID()];
	Entry.LastUsedFrame = FrameNumber;
	const bool bChanged = Entry.Texture == 0 || Entry.Revision != Texture.GetRevision() || Entry.bSRGB != Texture.SRGB;
	// Levels finer than the screen shows are never sampled: they wait until the picture is drawn that large.
	const int32 NumLevels = static_cast<int32>(std::bit_width(static_cast<uint32>(FMath::Max(Width, Height))));
	// Picks the coarsest level that still has a texel for each pixel. A picture 1024 wide drawn
	// over 200 pixels has 5.12 texels per pixel, whose log2 is 2.36, so level 2, 256 wide, comes
	// first. Enlarged pictures get level 0.
	const int32 BaseLevel =
		FMath::Clamp(FMath::FloorToInt(std::log2(FMath::Max(TexelsPerPixel, 1.0))), 0, NumLevels - 1);
	// A picture drawn smaller again keeps its finer levels, so changing sizes do not upload it
	// each time.
	if (bChanged || BaseLevel < Entry.BaseLevel)
	{
		// A texture of its own each time: the storage is made once for the levels it holds, and the picture's
		// level BaseLevel is its first.
		glDeleteTextures(1, &Entry.Texture);
		glGenTextures(1, &Entry.Texture);
		glBindTexture(GL_TEXTURE_2D, Entry.Texture);
		glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
		const GLenum Format = Texture.SRGB ? GL_SRGB8_ALPHA8 : GL_RGBA8;
		// These are the levels below the full picture: level 1 is Levels[0], and level 0 is read
		// from the texture's own pixels.
		const TArray<TextureMips::FLevel> Levels =
			TextureMips::MakeLevels(Texture.GetPixels().GetData(), Width, Height, Texture.SRGB);
		const auto LevelSize = [&](int32 Level)
		{
			return Level == 0 ? FIntPoint(Width, Height) : FIntPoint(Levels[Level - 1].Width, Levels[Level - 1].Height);
		};
		// Storage made in one piece is filled once; levels defined one by one are copied again when first drawn.
		static const bool bHasStorage = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
		// With 11 levels and BaseLevel 2, 9 are stored and GL's level 0 is the picture's level 2.
		// Texture coordinates run from 0 to 1, so the quads need no change.
		const int32 NumStored = NumLevels - BaseLevel;
		if (bHasStorage)
		{
			glTexStorage2D(GL_TEXTURE_2D, NumStored, Format, LevelSize(BaseLevel).X, LevelSize(BaseLevel).Y);
		}
		for (int32 Level = BaseLevel; Level < NumLevels; ++Level)
		{
			const FIntPoint Size = LevelSize(Level);
			const uint8* Pixels = Level == 0 ? Texture.GetPixels().GetData() : Levels[Level - 1].Pixels.GetData();
			if (bHasStorage)
			{
				glTexSubImage2D(GL_TEXTURE_2D, Level - BaseLevel, 0, 0, Size.X, Size.Y, GL_RGBA, GL_UNSIGNED_BYTE,
								Pixels);
			}
			else
			{
				glTexImage2D(GL_TEXTURE_2D, Level - BaseLevel, Format, Size.X, Size.Y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
							 Pixels);
			}
		}
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, NumStored - 1);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
		Entry.Revision = Texture.GetRevision();
		Entry.bSRGB = Texture.SRGB;
		Entry.BaseLevel = BaseLevel;
		// Render asks for at least 1, so 0 matches no request and DrawBatches sets the parameter
		// on the new texture.
		Entry.Anisotropy = 0;
	}
	return &Entry;
}

// One texture serves whichever atlas came last and is filled again when the atlas, its revision or
// its size differs. A Render call uses a single atlas, so a refill cannot alter text already
// queued. Returns 0 for an atlas without complete data, and its text is then skipped.
GLuint FCanvasRenderer::AtlasTexture(const FFontAtlas* Atlas)
{
	if (!Atlas || Atlas->Width <= 0 || Atlas->Height <= 0 || Atlas->Coverage.Num() < Atlas->Width * Atlas->Height)
	{
		return 0;
	}
	if (FontTexture == 0)
	{
		glGenTextures(1, &FontTexture);
		glBindTexture(GL_TEXTURE_2D, FontTexture);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	}
	const FIntPoint Size(Atlas->Width, Atlas->Height);
	if (Atlas != FontAtlasSource || Atlas->Revision != FontRevision || Size != FontAtlasSize)
	{
		glBindTexture(GL_TEXTURE_2D, FontTexture);
		// Coverage has one byte per texel and no row padding. GL's default alignment of 4 would
		// read the rows of a 510-wide atlas as 512 bytes and slant the glyphs.
		glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Size.X, Size.Y, 0, GL_RED, GL_UNSIGNED_BYTE, Atlas->Coverage.GetData());
		FontAtlasSource = Atlas;
		FontRevision = Atlas->Revision;
		FontAtlasSize = Size;
	}
	return FontTexture;
}

// Joins the quad to the last batch only, because later elements must blend over earlier ones:
// picture, rectangle, same picture makes three batches. The two triangles share the diagonal from
// top left to bottom right.
void FCanvasRenderer::AddQuad(const FBatchSource& Source, const FVector2D Corners[4], const float UVs[4],
							  const FLinearColor& Color, float Mode)
{
	if (Batches.IsEmpty() || Batches.Last().Source.Texture != Source.Texture ||
		Batches.Last().Source.Anisotropy != Source.Anisotropy)
	{
		Batches.Add({Source, Vertices.Num(), 0});
	}
	// Corners go top left, top right, bottom right, bottom left; UVs are U0, V0, U1, V1.
	const float U[4] = {UVs[0], UVs[2], UVs[2], UVs[0]};
	const float V[4] = {UVs[1], UVs[1], UVs[3], UVs[3]};
	for (int32 Corner : {0, 1, 2, 0, 2, 3})
	{
		Vertices.Add({static_cast<float>(Corners[Corner].X), static_cast<float>(Corners[Corner].Y), U[Corner],
					  V[Corner], Color.R, Color.G, Color.B, Color.A, Mode});
	}
	Batches.Last().NumVertices += 6;
}

// Runs after the elements have been walked: pictures used in this frame then have a difference of
// 0, so no entry a batch points to is erased before it is drawn.
void FCanvasRenderer::ReleaseUnusedImages()
{
	for (auto It = Images.begin(); It != Images.end();)
	{
		if (FrameNumber - It->second.LastUsedFrame > FramesKeptUnused)
		{
			glDeleteTextures(1, &It->second.Texture);
			It = Images.erase(It);
		}
		else
		{
			++It;
		}
	}
}

// Draws over what the bound framebuffer holds, without clearing it. A list that yields no vertices
// still counts as a frame and lets old pictures go.
void FCanvasRenderer::Render(const FCanvasDrawList& List, FIntPoint TargetSize, int32 MaxAnisotropy)
{
	if (!PlainProgram.IsValid() || !SampledProgram.IsValid())
	{
		return;
	}
	++FrameNumber;
	Vertices.Reset();
	Batches.Reset();
	// Used only to choose mip levels and anisotropy. Vertices stay in canvas units, and the
	// viewport stretches them to the target.
	const FVector2D PixelsPerUnit(List.SizeX > 0 ? static_cast<double>(TargetSize.X) / List.SizeX : 1.0,
								  List.SizeY > 0 ? static_cast<double>(TargetSize.Y) / List.SizeY : 1.0);
	const float NoUV[4] = {0.0f, 0.0f, 0.0f, 0.0f};
	for (const FCanvasElement& Element : List.Elements)
	{
		switch (Element.Kind)
		{
			case ECanvasElement::Rect:
			{
				const FVector2D Corners[4] = {{Element.X, Element.Y},
											  {Element.X + Element.Width, Element.Y},
											  {Element.X + Element.Width, Element.Y + Element.Height},
											  {Element.X, Element.Y + Element.Height}};
				AddQuad(FBatchSource(), Corners, NoUV, Element.Color, ModeOf(SampleNone, Element.BlendMode));
				break;
			}
			case ECanvasElement::Line:
			{
				const FVector2D Start(Element.X, Element.Y);
				const FVector2D End(Element.X2, Element.Y2);
				const FVector2D Along = End - Start;
				const double Length = Along.Size();
				// A line without length has no direction, and the division by Length below would
				// fail.
				if (Length <= 0.0)
				{
					break;
				}
				// A thickness below one pixel still draws a hairline.
				const double HalfWidth = FMath::Max(Element.Thickness, 1.0f) * 0.5;
				// The direction turned by 90 degrees and scaled to half the thickness: from (0, 0)
				// to (10, 0) with thickness 4 it is (0, 10) x 0.2 = (0, 2), so the quad reaches 2
				// units to either side.
				const FVector2D Side = FVector2D(-Along.Y, Along.X) * (HalfWidth / Length);
				const FVector2D Corners[4] = {Start + Side, End + Side, End - Side, Start - Side};
				AddQuad(FBatchSource(), Corners, NoUV, Element.Color, ModeOf(SampleNone, Element.BlendMode));
				break;
			}
			case ECanvasElement::Texture:
			{
				if (!Element.Texture || Element.Texture->GetSizeX() <= 0 || Element.Texture->GetSizeY() <= 0)
				{
					break;
				}
				// Texels per screen pixel along the quad's two sides; turning the quad changes neither.
				const double AlongX = FMath::Abs(Element.UL) * Element.Texture->GetSizeX() /
									  FMath::Max(FMath::Abs(Element.Width) * PixelsPerUnit.X, 1e-6);
				// Negative sizes mirror the picture, so only magnitudes count, and the small floor
				// avoids dividing by zero. A full 512-texel side over 128 units at 2 pixels per
				// unit gives 512 / 256 = 2.
				const double AlongY = FMath::Abs(Element.VL) * Element.Texture->GetSizeY() /
									  FMath::Max(FMath::Abs(Element.Height) * PixelsPerUnit.Y, 1e-6);
				// The side with fewer texels per pixel decides, so neither side lacks a level it
				// needs.
				FImageTexture* Image = ImageTexture(*Element.Texture, FMath::Min(AlongX, AlongY));
				if (!Image)
				{
					break;
				}
				// Anisotropic filtering only pays where the texels are squeezed more one way than the other: a
				// picture drawn at its own shape gets plain trilinear filtering, which looks the same.
				const double Stretch = FMath::Max(AlongX, AlongY) / FMath::Max(FMath::Min(AlongX, AlongY), 1e-6);
				// Taking off 0.01 absorbs rounding: 1.005 still gives 1, while 2.5 gives 3 if
				// MaxAnisotropy allows it.
				const GLint Anisotropy =
					FMath::Clamp<GLint>(FMath::CeilToInt(Stretch - 0.01), 1, FMath::Max(MaxAnisotropy, 1));
				const FVector2D Pivot(Element.X + Element.Pivot.X * Element.Width,
									  Element.Y + Element.Pivot.Y * Element.Height);
				const double Radians = FMath::DegreesToRadians(static_cast<double>(Element.Rotation));
				const double Cos = std::cos(Radians), Sin = std::sin(Radians);
				FVector2D Corners[4] = {{Element.X, Element.Y},
										{Element.X + Element.Width, Element.Y},
										{Element.X + Element.Width, Element.Y + Element.Height},
										{Element.X, Element.Y + Element.Height}};
				// Positive angles turn clockwise on screen, the canvas' y axis pointing down.
				for (FVector2D& Corner : Corners)
				{
					const FVector2D D = Corner - Pivot;
					// At 90 degrees a corner at (1, 0) from the pivot moves to (0, 1), from right
					// of it to below.
					Corner = Pivot + FVector2D(D.X * Cos - D.Y * Sin, D.X * Sin + D.Y * Cos);
				}
				const float UVs[4] = {Element.U, Element.V, Element.U + Element.UL, Element.V + Element.VL};
				AddQuad({Image->Texture, Image, Anisotropy}, Corners, UVs, Element.Color,
						ModeOf(SampleImage, Element.BlendMode));
				break;
			}
			case ECanvasElement::Text:
			{
				const GLuint Texture = AtlasTexture(List.Atlas);
				if (Texture == 0)
				{
					break;
				}
				const float InvWidth = 1.0f / static_cast<float>(List.Atlas->Width);
				const float InvHeight = 1.0f / static_cast<float>(List.Atlas->Height);
				for (const FCanvasGlyphQuad& Glyph : Element.Glyphs)
				{
					const FVector2D Corners[4] = {{Glyph.X, Glyph.Y},
												  {Glyph.X + Glyph.Width, Glyph.Y},
												  {Glyph.X + Glyph.Width, Glyph.Y + Glyph.Height},
												  {Glyph.X, Glyph.Y + Glyph.Height}};
					// A glyph's size serves both on the canvas and in the atlas, one texel per
					// unit. At texel 64, 16 wide in a 512-wide atlas, U runs from 0.125 to
					// 0.15625.
					const float UVs[4] = {Glyph.AtlasX * InvWidth, Glyph.AtlasY * InvHeight,
										  (Glyph.AtlasX + Glyph.Width) * InvWidth,
										  (Glyph.AtlasY + Glyph.Height) * InvHeight};
					// Text is translucent whatever the element's blend mode says.
					AddQuad({Texture, nullptr, 1}, Corners, UVs, Element.Color,
							ModeOf(SampleCoverage, ECanvasBlendMode::Translucent));
				}
				break;
			}
		}
	}
	ReleaseUnusedImages();
	if (Vertices.IsEmpty())
	{
		return;
	}
	glViewport(0, 0, TargetSize.X, TargetSize.Y);
	// A list without a size is taken to be in target pixels, matching the factor of 1 in
	// PixelsPerUnit.
	DrawBatches(FIntPoint(List.SizeX > 0 ? List.SizeX : TargetSize.X, List.SizeY > 0 ? List.SizeY : TargetSize.Y));
}

void FCanvasRenderer::DrawBatches(FIntPoint CanvasSize)
{
	glDisable(GL_DEPTH_TEST);
	glDisable(GL_CULL_FACE);
	glEnable(GL_BLEND);
	// Colours arrive already multiplied by alpha. White at alpha 0.25 adds 0.25 to 0.75 of what
	// lies below; additive output has alpha 0 and keeps all of it.
	glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
	// Maps the canvas onto clip space, which is 2 wide: x = 480 of 1920 becomes 480 x 2 / 1920 - 1
	// = -0.5 in the vertex shader.
	const float ScaleX = 2.0f / static_cast<float>(CanvasSize.X);
	const float ScaleY = 2.0f / static_cast<float>(CanvasSize.Y);
	// Uniforms go to the program in use, so each is selected first. SampledProgram has to come
	// last: the Image uniform and the starting value of Current rely on it being in use.
	for (const FGLProgram* Program : {&PlainProgram, &SampledProgram})
	{
		Program->Use();
		glUniform2f(Program->Uniform("CanvasScale"), ScaleX, ScaleY);
	}
	glUniform1i(SampledProgram.Uniform("Image"), 0);
	glActiveTexture(GL_TEXTURE0);
	glBindVertexArray(VertexArray);
	glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer);
	glBufferData(GL_ARRAY_BUFFER, Vertices.Num() * sizeof(FVertex), Vertices.GetData(), GL_STREAM_DRAW);
	const FGLProgram* Current = &SampledProgram;
	for (const FBatch& Batch : Batches)
	{
		const FGLProgram* Wanted = Batch.Source.Texture != 0 ? &SampledProgram : &PlainProgram;
		if (Wanted != Current)
		{
			Wanted->Use();
			Current = Wanted;
		}
		// A picture is bound by its entry: drawn larger later in the frame, it may have been uploaded again into a
		// new texture, which serves the earlier quads too.
		FImageTexture* Image = Batch.Source.Image;
		if (Batch.Source.Texture != 0)
		{
			glBindTexture(GL_TEXTURE_2D, Image ? Image->Texture : Batch.Source.Texture);
		}
		// Anisotropy belongs to the texture, so the entry remembers the last value and GL is
		// called only on a change. The same picture drawn at two stretches is switched between its
		// batches.
		if (Image && Image->Anisotropy != Batch.Source.Anisotropy)
		{
			static const GLint MaxSupported = SupportedAnisotropy();
			if (MaxSupported > 1)
			{
				glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
								static_cast<GLfloat>(FMath::Min(Batch.Source.Anisotropy, MaxSupported)));
			}
			Image->Anisotropy = Batch.Source.Anisotropy;
		}
		glDrawArrays(GL_TRIANGLES, Batch.FirstVertex, Batch.NumVertices);
	}
	glBindVertexArray(0);
	// Depth testing and culling stay off, so a later pass that needs them has to enable them.
	glDisable(GL_BLEND);
}
