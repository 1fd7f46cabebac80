#include "CanvasItem.h"
#include "Styling/CoreStyle.h"

#include <benchmark/benchmark.h>

// One frame of the guide map's text: 60 labels and list rows in mixed sizes and both typefaces, with every glyph
// already on the atlas, as in every frame after the first.
static void BM_CanvasTextFrame(benchmark::State& State)
{
	const TCHAR* const Texts[] = {
		TEXT("东区大草坪"),			 TEXT("一餐外 · 老南门"),  TEXT("轻便电自"), TEXT("电动踏板"),
		TEXT("澄湾大学  /  青岚路"), TEXT("切换到餐厅与校门"), TEXT("M"),		 TEXT("TAB")};
	const FSlateFontInfo Fonts[] = {FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 13),
									FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), 12),
									FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 11)};
	FCanvasDrawList DrawList;
	for (auto _ : State)
	{
		DrawList.Reset(1440, 810);
		for (int32 Index = 0; Index < 60; ++Index)
		{
			FCanvasTextItem Item(FVector2D(100 + Index, 100 + 10 * Index), FText::FromString(Texts[Index % 8]),
								 Fonts[Index % 3], FLinearColor::White);
			Item.bCentreY = true;
			Item.Draw(DrawList);
		}
		benchmark::DoNotOptimize(DrawList.Elements.GetData());
	}
}
BENCHMARK(BM_CanvasTextFrame);
