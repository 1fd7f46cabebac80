/*
 * Turns a string into positioned glyph quads that refer to a shared coverage atlas. LayoutText
 * resolves the typeface and line metrics, then walks the characters, asking GetGlyph for each one
 * and moving a pen by its advance. GetGlyph rasterises on the first request for a typeface, size
 * and code point, through FreeType or as a drawn box, and Place copies the bitmap into the atlas.
 * Results stay cached, failures included. Nothing here takes a lock, so calls on one cache must
 * not overlap.
 */
#include "Fonts/FontCache.h"

#include "FontAtlasBuilder.h"

#include <cstring>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <unordered_map>

DEFINE_LOG_CATEGORY_STATIC(LogFont, Log, All);

namespace
{
	constexpr int32 AtlasWidth = 2048;
	constexpr int32 AtlasInitialHeight = 512;
	// Coverage takes one byte a texel, so 2048 x 8192 comes to 16 MiB.
	constexpr int32 AtlasMaxHeight = 8192;
	constexpr float MinSizePoints = 1.0f;
	constexpr float MaxSizePoints = 400.0f;
	const char* const InterfaceFamily = "Noto Sans CJK SC";
	const TCHAR* const InterfaceFontDir = TEXT("/usr/share/fonts/opentype/noto");

	// Without a font file the text is set as empty boxes with about the interface font's metrics (em fractions),
	// so a layout keeps its place on screen.
	constexpr float FallbackAscent = 1.16f;
	constexpr float FallbackDescent = 0.288f;

	// LayoutText skips these without moving the pen, so "A", a newline and "B" come out as "AB" on
	// one line.
	bool IsControl(uint32 CodePoint)
	{
		return CodePoint < 0x20 || CodePoint == 0x7f;
	}

	// CJK, Hangul and full-width forms take a whole em; everything before them half an em.
	bool IsWide(uint32 CodePoint)
	{
		return CodePoint >= 0x1100;
	}

	// Space, no-break space and ideographic space: a fallback box for them would be visible, so
	// they only advance the pen.
	bool IsBlank(uint32 CodePoint)
	{
		return CodePoint == ' ' || CodePoint == 0xa0 || CodePoint == 0x3000;
	}

	// The size is a whole number of 1/64 points (12 points is 768), so that equality and hashing
	// are exact.
	struct FGlyphKey
	{
		int32 Typeface = 0;
		int32 Size64 = 0;
		uint32 CodePoint = 0;

		bool operator==(const FGlyphKey& Other) const
		{
			return Typeface == Other.Typeface && Size64 == Other.Size64 && CodePoint == Other.CodePoint;
		}
	};

	struct FGlyphKeyHash
	{
		size_t operator()(const FGlyphKey& Key) const
		{
			return HashCombine(HashCombine(GetTypeHash(Key.Typeface), GetTypeHash(Key.Size64)),
							   GetTypeHash(Key.CodePoint));
		}
	};

	struct FCachedGlyph
	{
		float Advance = 0.0f;
		// Bitmap offset from the pen: right of it and up from the baseline.
		int32 Left = 0;
		int32 Top = 0;
		int32 Width = 0;
		int32 Height = 0;
		// INDEX_NONE means there is nothing to draw, because the bitmap is empty or the atlas had
		// no room; Advance still counts.
		int32 AtlasX = INDEX_NONE;
		int32 AtlasY = INDEX_NONE;
		bool bMissing = false;
	};

	struct FLineMetrics
	{
		float Ascent = 0.0f;
		float Descent = 0.0f;
	};

	struct FTypeface
	{
		FName Name;
		FT_Face Face = nullptr;
		// The size last set on Face. 0 means none yet, which no request equals, since LayoutText
		// clamps sizes to at least 1 point (64).
		int32 CurrentSize64 = 0;
		// By size in 1/64 points: setting a size on the face costs far more than laying out a line.
		TMap<int32, FLineMetrics> LineMetrics;

		void SetSize(int32 Size64)
		{
			if (CurrentSize64 != Size64)
			{
				// The zero width means "same as the height"; at 96 dpi, 768 (12 points) gives 16
				// pixels to the em.
				FT_Set_Char_Size(Face, 0, Size64, 96, 96);
				CurrentSize64 = Size64;
			}
		}
	};
} // namespace

struct FFontCache::FImpl
{
	FT_Library Library = nullptr;
	TArray<FTypeface> Typefaces;
	FFontAtlasBuilder AtlasBuilder{AtlasWidth, AtlasInitialHeight, AtlasMaxHeight};
	// Callers hold references to entries while others are added; std::unordered_map keeps them
	// valid through a rehash.
	std::unordered_map<FGlyphKey, FCachedGlyph, FGlyphKeyHash> Glyphs;
	TSet<FName> ReportedTypefaceNames;
	bool bAtlasFullReported = false;

	FT_Face OpenInterfaceFace(const FString& Path, FName Typeface);
	int32 FindTypeface(FName Name);
	const FCachedGlyph& GetGlyph(int32 TypefaceIndex, int32 Size64, uint32 CodePoint);
	void RasteriseBox(FCachedGlyph& Glyph, float EmPixels, uint32 CodePoint);
	void Place(FCachedGlyph& Glyph, const uint8* Pixels, int32 Pitch);
};

// A collection holds the same design for several regions; the Chinese one is picked by its family name.
FT_Face FFontCache::FImpl::OpenInterfaceFace(const FString& Path, FName Typeface)
{
	const std::string PathUtf8 = Path.ToUtf8();
	FT_Face Probe = nullptr;
	// Face index -1 opens the file only to learn how many faces it holds.
	if (!Library || FT_New_Face(Library, PathUtf8.c_str(), -1, &Probe) != 0)
	{
		UE_LOG(LogFont, Error, TEXT("Cannot read the font file %s: text in the %s typeface is drawn as empty boxes"),
			   *Path, *Typeface.ToString());
		return nullptr;
	}
	const FT_Long FaceCount = Probe->num_faces;
	FT_Done_Face(Probe);
	for (FT_Long FaceIndex = 0; FaceIndex < FaceCount; ++FaceIndex)
	{
		FT_Face Face = nullptr;
		if (FT_New_Face(Library, PathUtf8.c_str(), FaceIndex, &Face) != 0)
		{
			continue;
		}
		if (Face->family_name && std::strcmp(Face->family_name, InterfaceFamily) == 0)
		{
			// The caller owns the open face, which the FFontCache destructor closes.
			return Face;
		}
		FT_Done_Face(Face);
	}
	// The loop has closed every face it opened, so the first one has to be opened again.
	FT_Face First = nullptr;
	if (FT_New_Face(Library, PathUtf8.c_str(), 0, &First) != 0)
	{
		UE_LOG(LogFont, Error, TEXT("Cannot read the font file %s: text in the %s typeface is drawn as empty boxes"),
			   *Path, *Typeface.ToString());
		return nullptr;
	}
	UE_LOG(LogFont, Warning, TEXT("%s has no face of the family %s; the %s typeface uses its first face"), *Path,
		   *FString(InterfaceFamily), *Typeface.ToString());
	return First;
}

int32 FFontCache::FImpl::FindTypeface(FName Name)
{
	for (int32 Index = 0; Index < Typefaces.Num(); ++Index)
	{
		if (Typefaces[Index].Name == Name)
		{
			return Index;
		}
	}
	// Text is laid out again and again, so an unknown name is logged only the first time.
	if (!ReportedTypefaceNames.Contains(Name))
	{
		ReportedTypefaceNames.Add(Name);
		UE_LOG(LogFont, Warning, TEXT("The interface font has no typeface %s; using %s"), *Name.ToString(),
			   *Typefaces[0].Name.ToString());
	}
	return 0;
}

void FFontCache::FImpl::Place(FCachedGlyph& Glyph, const uint8* Pixels, int32 Pitch)
{
	// An ordinary space has an empty bitmap; it keeps INDEX_NONE and takes no atlas room.
	if (Glyph.Width <= 0 || Glyph.Height <= 0)
	{
		return;
	}
	if (!AtlasBuilder.Add(Glyph.Width, Glyph.Height, Pixels, Pitch, Glyph.AtlasX, Glyph.AtlasY))
	{
		// The glyph stays cached in this state, so it is not tried again at this size, while other
		// new glyphs still are.
		Glyph.AtlasX = Glyph.AtlasY = INDEX_NONE;
		if (!bAtlasFullReported)
		{
			bAtlasFullReported = true;
			UE_LOG(LogFont, Error,
				   TEXT("The font atlas is full (%d x %d texels); glyphs not seen before are not drawn"), AtlasWidth,
				   AtlasMaxHeight);
		}
	}
}

// Draws a one-pixel outline standing on the baseline. At 12 points the em is 16 pixels, so "A"
// advances 8, with an inset of 1, a width of 6 and a height of 13.
void FFontCache::FImpl::RasteriseBox(FCachedGlyph& Glyph, float EmPixels, uint32 CodePoint)
{
	Glyph.Advance = FMath::RoundToFloat(EmPixels * (IsWide(CodePoint) ? 1.0f : 0.5f));
	if (IsBlank(CodePoint))
	{
		return;
	}
	const int32 Inset = FMath::Max(1, FMath::RoundToInt(EmPixels * 0.08f));
	Glyph.Left = Inset;
	Glyph.Width = FMath::Max(1, static_cast<int32>(Glyph.Advance) - 2 * Inset);
	Glyph.Height = FMath::Max(1, FMath::RoundToInt(EmPixels * 0.8f));
	Glyph.Top = Glyph.Height;
	TArray<uint8> Pixels;
	Pixels.SetNum(Glyph.Width * Glyph.Height);
	for (int32 Y = 0; Y < Glyph.Height; ++Y)
	{
		for (int32 X = 0; X < Glyph.Width; ++X)
		{
			const bool bEdge = X == 0 || Y == 0 || X == Glyph.Width - 1 || Y == Glyph.Height - 1;
			Pixels[Y * Glyph.Width + X] = bEdge ? 255 : 0;
		}
	}
	Place(Glyph, Pixels.GetData(), Glyph.Width);
}

const FCachedGlyph& FFontCache::FImpl::GetGlyph(int32 TypefaceIndex, int32 Size64, uint32 CodePoint)
{
	const FGlyphKey Key{TypefaceIndex, Size64, CodePoint};
	const auto Found = Glyphs.find(Key);
	if (Found != Glyphs.end())
	{
		return Found->second;
	}
	// The entry is added before it is filled, so every return below leaves a cached result and the
	// warning for a missing glyph comes once per typeface, size and code point.
	FCachedGlyph& Glyph = Glyphs[Key];
	FTypeface& Typeface = Typefaces[TypefaceIndex];
	if (!Typeface.Face)
	{
		RasteriseBox(Glyph, PointsToPixels(Size64 / 64.0f), CodePoint);
		return Glyph;
	}
	// The face is shared by all sizes and may still be set to another one, as LayoutText sets it
	// only when line metrics are first needed.
	Typeface.SetSize(Size64);
	const FT_UInt GlyphIndex = FT_Get_Char_Index(Typeface.Face, CodePoint);
	// Index 0 is both FreeType's answer for an unmapped character and the font's own missing-glyph
	// shape, so loading goes on as usual.
	if (GlyphIndex == 0)
	{
		Glyph.bMissing = true;
		UE_LOG(LogFont, Warning, TEXT("The %s typeface has no glyph for U+%04X; it is drawn as an empty box"),
			   *Typeface.Name.ToString(), CodePoint);
	}
	FT_GlyphSlot Slot = Typeface.Face->glyph;
	if (FT_Load_Glyph(Typeface.Face, GlyphIndex, FT_LOAD_DEFAULT) != 0 ||
		FT_Render_Glyph(Slot, FT_RENDER_MODE_NORMAL) != 0)
	{
		RasteriseBox(Glyph, PointsToPixels(Size64 / 64.0f), CodePoint);
		return Glyph;
	}
	// FreeType gives advances in 1/64 pixel.
	Glyph.Advance = Slot->advance.x / 64.0f;
	Glyph.Left = Slot->bitmap_left;
	Glyph.Top = Slot->bitmap_top;
	Glyph.Width = static_cast<int32>(Slot->bitmap.width);
	Glyph.Height = static_cast<int32>(Slot->bitmap.rows);
	// The slot's buffer is reused by the next load on this face, so the bitmap has to be copied
	// now.
	Place(Glyph, Slot->bitmap.buffer, Slot->bitmap.pitch);
	return Glyph;
}

FFontCache::FFontCache(const TArray<FTypefaceFile>& Typefaces) : Impl(std::make_unique<FImpl>())
{
	// FindTypeface falls back to index 0, so there must be at least one typeface.
	check(!Typefaces.IsEmpty());
	if (FT_Init_FreeType(&Impl->Library) != 0)
	{
		Impl->Library = nullptr;
		UE_LOG(LogFont, Error, TEXT("FreeType failed to start: all text is drawn as empty boxes"));
	}
	for (const FTypefaceFile& File : Typefaces)
	{
		FTypeface& Typeface = Impl->Typefaces.Emplace_GetRef();
		Typeface.Name = File.Typeface;
		// A typeface whose face is null stays in the list, so its name is still found and its text
		// is set as boxes.
		Typeface.Face = Impl->OpenInterfaceFace(File.Path, File.Typeface);
	}
}

FFontCache::~FFontCache()
{
	// Faces go before the library, because FT_Done_FreeType also frees any face still open and a
	// later FT_Done_Face would free it twice.
	for (FTypeface& Typeface : Impl->Typefaces)
	{
		if (Typeface.Face)
		{
			FT_Done_Face(Typeface.Face);
		}
	}
	if (Impl->Library)
	{
		FT_Done_FreeType(Impl->Library);
	}
}

FFontCache& FFontCache::Get()
{
	// Never destroyed: draw lists keep pointing at its atlas until the very end.
	static FFontCache* Cache =
		new FFontCache({{FName(TEXT("Regular")), FString(InterfaceFontDir) / TEXT("NotoSansCJK-Regular.ttc")},
						{FName(TEXT("Bold")), FString(InterfaceFontDir) / TEXT("NotoSansCJK-Bold.ttc")}});
	return *Cache;
}

FTextLayout FFontCache::LayoutText(const FString& Text, FName TypefaceName, float SizePoints)
{
	// Sizes outside 1 to 400 points are set at the nearer limit, which also bounds the bitmaps and
	// the keys (64 to 25600).
	const float Clamped = FMath::Clamp(SizePoints, MinSizePoints, MaxSizePoints);
	const int32 Size64 = FMath::RoundToInt(Clamped * 64.0f);
	const int32 TypefaceIndex = Impl->FindTypeface(TypefaceName);
	FTypeface& Typeface = Impl->Typefaces[TypefaceIndex];

	FLineMetrics* Metrics = Typeface.LineMetrics.Find(Size64);
	if (!Metrics)
	{
		Metrics = &Typeface.LineMetrics.Add(Size64);
		if (Typeface.Face)
		{
			Typeface.SetSize(Size64);
			Metrics->Ascent = Typeface.Face->size->metrics.ascender / 64.0f;
			// FreeType's descender is negative below the baseline; Descent is kept as a positive
			// length.
			Metrics->Descent = -Typeface.Face->size->metrics.descender / 64.0f;
		}
		else
		{
			const float EmPixels = PointsToPixels(Size64 / 64.0f);
			Metrics->Ascent = FMath::RoundToFloat(EmPixels * FallbackAscent);
			Metrics->Descent = FMath::RoundToFloat(EmPixels * FallbackDescent);
		}
	}
	FTextLayout Layout;
	Layout.Ascent = Metrics->Ascent;
	Layout.Height = Metrics->Ascent + Metrics->Descent;

	Layout.Glyphs.Reserve(Text.Len());
	float PenX = 0.0f;
	for (const TCHAR Char : Text)
	{
		const uint32 CodePoint = static_cast<uint32>(Char);
		if (IsControl(CodePoint))
		{
			continue;
		}
		// Each TCHAR is looked up by itself, and the pen moves by advances alone, without kerning.
		const FCachedGlyph& Glyph = Impl->GetGlyph(TypefaceIndex, Size64, CodePoint);
		Layout.MissingGlyphs += Glyph.bMissing ? 1 : 0;
		if (Glyph.AtlasX != INDEX_NONE)
		{
			FCanvasGlyphQuad& Quad = Layout.Glyphs.Emplace_GetRef();
			Quad.X = PenX + static_cast<float>(Glyph.Left);
			// Top counts up from the baseline while Y runs down from the line's top: with an
			// ascent of 19, a box 13 high starts at 6.
			Quad.Y = Layout.Ascent - static_cast<float>(Glyph.Top);
			Quad.Width = static_cast<float>(Glyph.Width);
			Quad.Height = static_cast<float>(Glyph.Height);
			Quad.AtlasX = Glyph.AtlasX;
			Quad.AtlasY = Glyph.AtlasY;
		}
		PenX += Glyph.Advance;
	}
	Layout.Width = PenX;
	return Layout;
}

const FFontAtlas& FFontCache::GetAtlas() const
{
	return Impl->AtlasBuilder.GetAtlas();
}
