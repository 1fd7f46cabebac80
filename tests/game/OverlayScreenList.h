#pragma once

#include "CanvasDrawList.h"
#include "CoreMinimal.h"

#include <cmath>
#include <gtest/gtest.h>

// A screen of the overlay as the list of what it draws, in drawing order: rectangles, lines, texts and discs (the
// rows a filled circle is drawn with), in canvas pixels. A test writes down, in design units, the list a screen
// should draw, and compares it with the canvas, item by item: every place, size, colour, typeface and alignment.
enum class EScreenItem : uint8
{
	Rect,
	Line,
	Text,
	Disc,
	Texture,
};

struct FScreenItem
{
	EScreenItem Kind = EScreenItem::Rect;
	FLinearColor Color;
	// Rect and Texture: the rectangle. Line: from (X, Y) to (X2, Y2). Disc: the centre and the radius in Width.
	// Text: the anchor, the vertical centre and the left end or, centred, the middle.
	float X = 0.0f;
	float Y = 0.0f;
	float Width = 0.0f;
	float Height = 0.0f;
	float X2 = 0.0f;
	float Y2 = 0.0f;
	float Thickness = 0.0f;
	FString Text;
	int32 FontSize = 0;
	bool bBold = false;
	bool bCentred = false;
};

inline FScreenItem MakeScreenItem(EScreenItem Kind, const FLinearColor& Color, float X, float Y, float Width = 0.0f,
								  float Height = 0.0f)
{
	FScreenItem Item;
	Item.Kind = Kind;
	Item.Color = Color;
	Item.X = X;
	Item.Y = Y;
	Item.Width = Width;
	Item.Height = Height;
	return Item;
}

inline const char* ScreenItemKindName(EScreenItem Kind)
{
	const char* const Names[] = {"rect", "line", "text", "disc", "texture"};
	return Names[static_cast<int32>(Kind)];
}

// What a screen should draw, written in design units and turned into pixels as the overlay's helpers do.
class FExpectedScreen
{
public:
	explicit FExpectedScreen(float InScale = 1.0f) : Scale(InScale) {}

	void Rect(const FLinearColor& Color, float X, float Y, float Width, float Height)
	{
		Add(MakeScreenItem(EScreenItem::Rect, Color, X * Scale, Y * Scale, Width * Scale, Height * Scale));
	}
	void Line(float X, float Y, float X2, float Y2, const FLinearColor& Color, float Thickness)
	{
		FScreenItem Item = MakeScreenItem(EScreenItem::Line, Color, X * Scale, Y * Scale);
		Item.X2 = X2 * Scale;
		Item.Y2 = Y2 * Scale;
		Item.Thickness = Thickness * Scale;
		Add(Item);
	}
	void Text(const FString& Text, float X, float Y, int32 Size, const FLinearColor& Color, bool bBold, bool bCentred)
	{
		FScreenItem Item = MakeScreenItem(EScreenItem::Text, Color, X * Scale, Y * Scale);
		Item.Text = Text;
		Item.FontSize = FMath::Max(7, static_cast<int32>(std::floor(0.75 * Size * Scale + 0.5)));
		Item.bBold = bBold;
		Item.bCentred = bCentred;
		Add(Item);
	}
	// A disc of whole-pixel rows about the pixel nearest its centre, at least three pixels in radius.
	void Disc(float X, float Y, float Radius, const FLinearColor& Color)
	{
		const float PixelRadius = FMath::Max(3.0f, std::ceil(Radius * Scale));
		Add(MakeScreenItem(EScreenItem::Disc, Color, std::floor(X * Scale + 0.5f), std::floor(Y * Scale + 0.5f),
						   PixelRadius));
	}
	void Texture(float X, float Y, float Width, float Height)
	{
		Add(MakeScreenItem(EScreenItem::Texture, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f), X * Scale, Y * Scale,
						   Width * Scale, Height * Scale));
	}
	// A key badge: its box 26 high about Y, then its label centred on it.
	void Badge(const FString& Label, float X, float Y, float Width, const FLinearColor& BadgeColor,
			   const FLinearColor& LabelColor)
	{
		Rect(BadgeColor, X, Y - 13.0f, Width, 26.0f);
		Text(Label, X + Width / 2.0f, Y, 16, LabelColor, true, true);
	}

	const TArray<FScreenItem>& GetItems() const { return Items; }

private:
	void Add(const FScreenItem& Item) { Items.Add(Item); }

	float Scale;
	TArray<FScreenItem> Items;
};

// The canvas's draw list read back as screen items: the one-pixel rows of a filled circle become one disc.
inline TArray<FScreenItem> ReadScreen(const TArray<FCanvasElement>& Elements)
{
	constexpr float DiscRowHeight = 1.08f;
	TArray<FScreenItem> Items;
	for (int32 Index = 0; Index < Elements.Num(); ++Index)
	{
		const FCanvasElement& Element = Elements[Index];
		FScreenItem Item =
			MakeScreenItem(EScreenItem::Rect, Element.Color, Element.X, Element.Y, Element.Width, Element.Height);
		Item.X2 = Element.X2;
		Item.Y2 = Element.Y2;
		Item.Thickness = Element.Thickness;
		switch (Element.Kind)
		{
			case ECanvasElement::Rect:
				if (Element.Height == DiscRowHeight)
				{
					int32 Last = Index;
					while (Last + 1 < Elements.Num() && Elements[Last + 1].Kind == ECanvasElement::Rect &&
						   Elements[Last + 1].Height == DiscRowHeight && Elements[Last + 1].Color == Element.Color &&
						   Elements[Last + 1].Y == Elements[Last].Y + 1.0f)
					{
						++Last;
					}
					const float Radius = static_cast<float>(Last - Index + 1) / 2.0f;
					Item.Kind = EScreenItem::Disc;
					Item.X = Element.X + Element.Width / 2.0f;
					Item.Y = Element.Y + Radius;
					Item.Width = Radius;
					Index = Last;
				}
				break;
			case ECanvasElement::Line:
				Item.Kind = EScreenItem::Line;
				break;
			case ECanvasElement::Texture:
				Item.Kind = EScreenItem::Texture;
				break;
			case ECanvasElement::Text:
				Item.Kind = EScreenItem::Text;
				Item.Text = Element.Text;
				Item.FontSize = Element.FontSize;
				Item.bBold = Element.Typeface == FName(TEXT("Bold"));
				// Left end and middle both kept: the expected item says which one is the anchor.
				Item.X2 = Element.X + Element.Width / 2.0f;
				Item.Y = Element.Y + Element.Height / 2.0f;
				break;
		}
		Items.Add(Item);
	}
	return Items;
}

// The screen drew exactly the expected items in the expected order; each difference is reported with its place
// in the list.
inline void ExpectScreen(const TArray<FCanvasElement>& Drawn, const FExpectedScreen& Expected)
{
	constexpr float Tolerance = 2e-3f;
	const TArray<FScreenItem> Items = ReadScreen(Drawn);
	const TArray<FScreenItem>& Wanted = Expected.GetItems();
	EXPECT_EQ(Items.Num(), Wanted.Num()) << "items drawn";
	for (int32 Index = 0; Index < FMath::Min(Items.Num(), Wanted.Num()); ++Index)
	{
		const FScreenItem& Got = Items[Index];
		const FScreenItem& Want = Wanted[Index];
		SCOPED_TRACE(testing::Message() << "item " << Index << ", a " << ScreenItemKindName(Want.Kind) << " "
										<< Want.Text.ToUtf8() << " at (" << Want.X << ", " << Want.Y << ")");
		ASSERT_EQ(Got.Kind, Want.Kind) << "got a " << ScreenItemKindName(Got.Kind) << " " << Got.Text.ToUtf8();
		EXPECT_EQ(Got.Color, Want.Color);
		EXPECT_NEAR(Got.Kind == EScreenItem::Text && Want.bCentred ? Got.X2 : Got.X, Want.X, Tolerance);
		EXPECT_NEAR(Got.Y, Want.Y, Tolerance);
		switch (Want.Kind)
		{
			case EScreenItem::Rect:
			case EScreenItem::Texture:
				EXPECT_NEAR(Got.Width, Want.Width, Tolerance);
				EXPECT_NEAR(Got.Height, Want.Height, Tolerance);
				break;
			case EScreenItem::Line:
				EXPECT_NEAR(Got.X2, Want.X2, Tolerance);
				EXPECT_NEAR(Got.Y2, Want.Y2, Tolerance);
				EXPECT_NEAR(Got.Thickness, Want.Thickness, Tolerance);
				break;
			case EScreenItem::Disc:
				EXPECT_EQ(Got.Width, Want.Width) << "radius";
				break;
			case EScreenItem::Text:
				EXPECT_EQ(Got.Text, Want.Text);
				EXPECT_EQ(Got.FontSize, Want.FontSize);
				EXPECT_EQ(Got.bBold, Want.bBold);
				break;
		}
	}
}
