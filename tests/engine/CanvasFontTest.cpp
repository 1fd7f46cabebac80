/*
 * Lays out text through the font cache and checks the measurements, the glyph quads and the atlas
 * they point into. Most tests share the cache returned by Get(), so glyphs rasterised by one test
 * are still there for the next; checks on the atlas therefore compare revisions taken just before
 * and after a call instead of expecting fixed values. The test for unreadable files builds caches
 * of its own, which keeps its broken fonts away from the shared one. Messages are checked by
 * capturing stderr around the calls that may log.
 */
#include "Fonts/FontCache.h"

#include <gtest/gtest.h>

namespace
{
	const FName Regular(TEXT("Regular"));
	const FName Bold(TEXT("Bold"));

	// Every character outside ASCII that the overlay shows: place names, labels, hints, help and the map's
	// credit line.
	const TCHAR* const InterfaceCharacters =
		TEXT("·©、。一三上下不与业东两中书二云五人会位低住体作侧便倒停先公关内再冲出切到刹刺前加动北区南厅原发受可右"
			 "后听启周商四回园图地场坐坛坪型基堂外大头奠学定室寓对岚左已帆并应开弄弯往径心怎意慢我或打找按挪换排操收"
			 "教方旁时明显晨暂曦月有本术杏松板林标校样格桥楼模步汀江沿活流清游湖湾溪滚漫澄点片物献环球生田电画畅界的"
			 "直研碍示离称移究空穿站第篮素网置群老者育自艺节草荫藏行街西视角调贡质走起超足跃距路跳踏车转轮轻辆辰边过"
			 "近返进远退通逛速道部里键镜门闭间闸阻隐障霁青靠面顾食餐馆驿骑鼠（），");

	// Runs from 0x21 to 0x7e, 94 characters. The space at 0x20 is left out because a blank gets no
	// quad, which would upset the comparison of glyph count with text length.
	FString PrintableAscii()
	{
		FString Text;
		for (TCHAR Char = 0x21; Char < 0x7f; ++Char)
		{
			Text.AppendChar(Char);
		}
		return Text;
	}
} // namespace

TEST(CanvasFont, EveryInterfaceCharacterHasAGlyphInBothTypefaces)
{
	const FString Text = FString(InterfaceCharacters) + PrintableAscii();
	for (const FName Typeface : {Regular, Bold})
	{
		// Both typefaces get the whole text in one call, so a failure tells how many glyphs are
		// missing but not which.
		const FTextLayout Layout = FFontCache::Get().LayoutText(Text, Typeface, 12.0f);
		EXPECT_EQ(Layout.MissingGlyphs, 0) << Typeface.ToString().ToUtf8();
		EXPECT_EQ(Layout.Glyphs.Num(), Text.Len()) << "every visible character leaves ink";
	}
}

TEST(CanvasFont, ChineseIsOneEmWideAndAsciiNarrower)
{
	// 12 points at 96 dpi is 16 pixels to the em.
	EXPECT_FLOAT_EQ(FFontCache::PointsToPixels(12.0f), 16.0f);
	FFontCache& Fonts = FFontCache::Get();
	const FTextLayout Chinese = Fonts.LayoutText(TEXT("岚溪片区"), Bold, 12.0f);
	// Four characters at 16 pixels each make 64; the pixel of tolerance leaves room for rounded
	// advances.
	EXPECT_NEAR(Chinese.Width, 4 * 16.0f, 1.0f);
	const FTextLayout FullWidth = Fonts.LayoutText(TEXT("（）"), Regular, 12.0f);
	EXPECT_NEAR(FullWidth.Width, 2 * 16.0f, 1.0f);

	const FTextLayout Latin = Fonts.LayoutText(TEXT("WASD"), Bold, 12.0f);
	// The lower bound is 25.6 pixels for the four letters, the upper one the width of four Chinese
	// characters, about 64.
	EXPECT_GT(Latin.Width, 2 * 16.0f * 0.8f);
	EXPECT_LT(Latin.Width, Chinese.Width);
	// Twice the point size should give about twice the width; 1.9 allows for rounding at either
	// size.
	EXPECT_GT(Fonts.LayoutText(TEXT("W"), Regular, 24.0f).Width,
			  1.9f * Fonts.LayoutText(TEXT("W"), Regular, 12.0f).Width);

	// Blanks count: three spaces make the text wider than none.
	EXPECT_GT(Fonts.LayoutText(TEXT("F   视角"), Regular, 12.0f).Width,
			  Fonts.LayoutText(TEXT("F视角"), Regular, 12.0f).Width);
	// Control characters take no room.
	EXPECT_FLOAT_EQ(Fonts.LayoutText(TEXT("E\tE\n"), Regular, 12.0f).Width,
					Fonts.LayoutText(TEXT("EE"), Regular, 12.0f).Width);
}

TEST(CanvasFont, LineHeightIsTheFontsNotTheInks)
{
	FFontCache& Fonts = FFontCache::Get();
	const FTextLayout Low = Fonts.LayoutText(TEXT("ace"), Regular, 12.0f);
	const FTextLayout Tall = Fonts.LayoutText(TEXT("国Ág"), Regular, 12.0f);
	const FTextLayout Empty = Fonts.LayoutText(FString(), Regular, 12.0f);
	// Compared exactly: lines of different text must stack evenly, whatever accents or descenders
	// they hold.
	EXPECT_EQ(Low.Height, Tall.Height);
	EXPECT_EQ(Empty.Height, Low.Height);
	EXPECT_EQ(Empty.Width, 0.0f);
	// Noto Sans CJK: ascender 1.16 em, descender 0.288 em.
	EXPECT_NEAR(Low.Height, 1.448f * 16.0f, 1.5f);
	// 1.16 em of 16 pixels is 18.56, and the full line comes to about 23.17.
	EXPECT_NEAR(Low.Ascent, 1.16f * 16.0f, 1.0f);

	// Glyphs sit inside the line box.
	for (const FCanvasGlyphQuad& Quad : Tall.Glyphs)
	{
		EXPECT_GE(Quad.Y, 0.0f);
		EXPECT_LE(Quad.Y + Quad.Height, Tall.Height);
	}
}

TEST(CanvasFont, GlyphsAreRasterisedOnceAndShared)
{
	FFontCache& Fonts = FFontCache::Get();
	const FTextLayout First = Fonts.LayoutText(TEXT("返回校园"), Regular, 17.0f);
	// The revision is copied as a number, so later layouts cannot change the value compared
	// against.
	const uint32 Revision = Fonts.GetAtlas().Revision;
	// The same four characters in another order: the third of the first text is the first of this
	// one, so those two quads must share one place in the atlas.
	const FTextLayout Again = Fonts.LayoutText(TEXT("校园返回"), Regular, 17.0f);
	EXPECT_EQ(Fonts.GetAtlas().Revision, Revision) << "no new texels for glyphs seen before";
	EXPECT_EQ(First.Glyphs[2].AtlasX, Again.Glyphs[0].AtlasX);
	EXPECT_EQ(First.Glyphs[2].AtlasY, Again.Glyphs[0].AtlasY);

	Fonts.LayoutText(TEXT("校园"), Bold, 17.0f);
	EXPECT_GT(Fonts.GetAtlas().Revision, Revision) << "the bold face is rasterised separately";

	const FFontAtlas& Atlas = Fonts.GetAtlas();
	// One coverage value per texel; the bounds checked below are what keeps a quad from reading
	// past a row or the end of the array.
	ASSERT_EQ(Atlas.Coverage.Num(), Atlas.Width * Atlas.Height);
	for (const FCanvasGlyphQuad& Quad : First.Glyphs)
	{
		EXPECT_LE(Quad.AtlasX + Quad.Width, Atlas.Width);
		EXPECT_LE(Quad.AtlasY + Quad.Height, Atlas.Height);
	}
}

TEST(CanvasFont, UnknownTypefaceUsesTheFirst)
{
	FFontCache& Fonts = FFontCache::Get();
	testing::internal::CaptureStderr();
	const float Italic = Fonts.LayoutText(TEXT("东门 Gate"), FName(TEXT("Italic")), 15.0f).Width;
	// Asks for the unknown name again within the same capture, so that a repeated message would
	// show up in the log.
	Fonts.LayoutText(TEXT("东门"), FName(TEXT("Italic")), 15.0f);
	const std::string Log = testing::internal::GetCapturedStderr();
	EXPECT_FLOAT_EQ(Italic, Fonts.LayoutText(TEXT("东门 Gate"), Regular, 15.0f).Width);
	// The first and last occurrence coincide unless the name was logged more than once.
	EXPECT_EQ(Log.find("Italic"), Log.rfind("Italic")) << "reported once: " << Log;
}

// A missing or broken font file costs one message; text still lays out, as empty boxes, at about the real
// font's metrics.
TEST(CanvasFont, UnreadableFontFileDrawsEmptyBoxes)
{
	const std::string BrokenPath = testing::TempDir() + "broken-font.ttc";
	FILE* Broken = fopen(BrokenPath.c_str(), "wb");
	ASSERT_NE(Broken, nullptr);
	fputs("not a font", Broken);
	fclose(Broken);

	// Two ways to fail: a file that cannot be opened, and one that opens but holds no font.
	for (const FString& Path : {FString(TEXT("/nonexistent/NoFont.ttc")), FString(BrokenPath.c_str())})
	{
		testing::internal::CaptureStderr();
		FFontCache Fonts({{Regular, Path}});
		const FTextLayout Layout = Fonts.LayoutText(TEXT("东门 N"), Regular, 12.0f);
		// Another size and other characters, to show that neither brings a second message.
		Fonts.LayoutText(TEXT("西区"), Regular, 19.0f);
		const std::string Log = testing::internal::GetCapturedStderr();

		EXPECT_NE(Log.find(Path.ToUtf8()), std::string::npos) << Log;
		// The first line break is also the last character, so the log holds exactly one line.
		EXPECT_EQ(Log.find('\n'), Log.size() - 1) << "one line: " << Log;
		EXPECT_EQ(Layout.Glyphs.Num(), 3) << "a box for each visible character, none for the blank";
		// The two Chinese characters take a full em of 16 pixels each, the blank and the N half an
		// em each: 48 in all.
		EXPECT_NEAR(Layout.Width, 16.0f + 16.0f + 8.0f + 8.0f, 0.01f);
		EXPECT_NEAR(Layout.Height, 1.448f * 16.0f, 1.0f);
		// Boxes drawn for want of a font file are not counted as missing glyphs.
		EXPECT_EQ(Layout.MissingGlyphs, 0);
	}
}

TEST(CanvasFont, OutOfRangeSizesAreClamped)
{
	FFontCache& Fonts = FFontCache::Get();
	EXPECT_GT(Fonts.LayoutText(TEXT("M"), Regular, 0.0f).Height, 0.0f);
	EXPECT_GT(Fonts.LayoutText(TEXT("M"), Regular, -5.0f).Height, 0.0f);
	// At 1.448 em to the line, a height below 2000 means an em below about 1381 pixels, or some
	// 1036 points, however large the size asked for.
	EXPECT_LT(Fonts.LayoutText(TEXT("M"), Regular, 1.0e9f).Height, 2000.0f);
}
