#include "overlay/CampusOverlayFrame.h"

#include "CanvasItem.h"
#include "Engine/Canvas.h"
#include "Engine/Engine.h"
#include "GameFramework/HUD.h"
#include "Styling/CoreStyle.h"
#include "overlay/CampusOverlayPalette.h"

void FCampusOverlayFrame::DrawCanvasText(FString Text, float X, float Y, int32 Size, const FLinearColor& Color,
										 bool bBold, bool bCentreX) const
{
	// Design sizes are pixel heights of the design screen; fonts are sized in points at 96 dpi.
	const int32 FontSize = FMath::Max(7, FMath::RoundToInt(0.75f * static_cast<float>(Size) * UiScale));
	// Looked up once: a name is found by its text, and the overlay draws a hundred texts a frame.
	static const FName BoldTypeface(TEXT("Bold"));
	static const FName RegularTypeface(TEXT("Regular"));
	const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(bBold ? BoldTypeface : RegularTypeface,
																static_cast<float>(FontSize), FFontOutlineSettings());
	FCanvasTextItem Item(FVector2D(X * UiScale, Y * UiScale), FText::FromString(Text), Font, Color);
	Item.Font = UEngine::GetMediumFont();
	Item.bCentreX = bCentreX;
	Item.bCentreY = true;
	HUD.Canvas->DrawItem(Item);
}

void FCampusOverlayFrame::FillCircle(float X, float Y, float Radius, const FLinearColor& Color) const
{
	const int32 R = FMath::Max(3, FMath::CeilToInt(Radius * UiScale));
	const int32 CentreX = FMath::FloorToInt(X * UiScale + 0.5f);
	const int32 CentreY = FMath::FloorToInt(Y * UiScale + 0.5f);
	for (int32 Row = -R; Row < R; ++Row)
	{
		// Sampling at the middle of the row keeps the root's argument positive, as Row + 0.5 stays
		// within R - 0.5 of the centre. With R = 3 the half widths run 1.66, 2.60, 2.96 and back.
		const double HalfWidth = FMath::Sqrt(static_cast<double>(R) * R - FMath::Square(Row + 0.5));
		// A little over a pixel high, so that no seam shows between the rows.
		HUD.DrawRect(Color, static_cast<float>(CentreX - HalfWidth), static_cast<float>(CentreY + Row),
					 static_cast<float>(2.0 * HalfWidth), 1.08f);
	}
}

void FCampusOverlayFrame::DrawKeyBadge(FString Label, float X, float Y, float Width, const FLinearColor& BadgeColor,
									   const FLinearColor& LabelColor) const
{
	DrawRect(BadgeColor, X, Y - 13.0f, Width, 26.0f);
	DrawCanvasText(std::move(Label), X + Width / 2.0f, Y, 16, LabelColor, true, true);
}

void FCampusOverlayFrame::DrawMapLabel(double XMetres, double YMetres, const TCHAR* Text) const
{
	const FCampusDesignPoint Point = MapPoint(XMetres, YMetres);
	DrawCanvasText(Text, Point.X, Point.Y, 19, InkColor, true, true);
}

// The added offsets are where the campus origin lies on the picture; +X goes right and +Y down.
// The point (-210, -250) lands 336 units in on both axes, the middle, and X = 1010 at 672, the
// right edge. Points beyond the square are not clamped.
FCampusDesignPoint FCampusOverlayFrame::MapPoint(double XMetres, double YMetres) const
{
	// The 672-unit picture shows a 2440 m square of the campus centred on (-210 m, -250 m).
	return {static_cast<float>(MapLeft + 393.8360655737705 + XMetres * 0.2754098360655738),
			static_cast<float>(MapTop + 404.8524590163934 + YMetres * 0.2754098360655738)};
}

void FCampusOverlayFrame::DrawRect(const FLinearColor& Color, float X, float Y, float Width, float Height) const
{
	HUD.DrawRect(Color, X * UiScale, Y * UiScale, Width * UiScale, Height * UiScale);
}

void FCampusOverlayFrame::DrawLine(float StartX, float StartY, float EndX, float EndY, const FLinearColor& Color,
								   float Thickness) const
{
	HUD.DrawLine(StartX * UiScale, StartY * UiScale, EndX * UiScale, EndY * UiScale, Color, Thickness * UiScale);
}
