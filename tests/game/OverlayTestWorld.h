#pragma once

#include "CanvasDrawList.h"
#include "CoreMinimal.h"
#include "Engine/Canvas.h"
#include "campus/CampusPlaces.h"
#include "overlay/CampusOverlay.h"

#include "StudentTestWorld.h"

// The student's world with its overlay drawing into a recording canvas of the given size, as the engine's HUD
// pass does each frame. The student has played long enough that the walking tip is gone.
struct FOverlayTestWorld : FStudentTestWorld
{
	ACampusOverlay* Overlay = nullptr;
	UCanvas* Canvas = nullptr;

	explicit FOverlayTestWorld(int32 SizeX = 1440, int32 SizeY = 810)
	{
		Overlay = World->SpawnActor<ACampusOverlay>();
		Overlay->PlayerOwner = Controller;
		Canvas = NewObject<UCanvas>();
		Canvas->Init(SizeX, SizeY);
		Overlay->Canvas = Canvas;
		Student->PlayTime = 20.0f;
	}

	// One HUD pass on a fresh canvas.
	const TArray<FCanvasElement>& Draw()
	{
		Canvas->Init(Canvas->SizeX, Canvas->SizeY);
		Overlay->DrawHUD();
		return Canvas->GetDrawList().Elements;
	}

	void MoveStudentTo(int32 PlaceIndex)
	{
		const FCampusPlace& Place = GetCampusPlaces()[PlaceIndex];
		Student->SetActorLocation(FVector(Place.X * 100.0, Place.Y * 100.0, Place.Z * 100.0 + 90.2));
	}

	const FCanvasElement* FindText(const FString& Text) const
	{
		for (const FCanvasElement& Element : Canvas->GetDrawList().Elements)
		{
			if (Element.Kind == ECanvasElement::Text && Element.Text == Text)
			{
				return &Element;
			}
		}
		return nullptr;
	}

	int32 CountRects(const FLinearColor& Color) const
	{
		int32 Count = 0;
		for (const FCanvasElement& Element : Canvas->GetDrawList().Elements)
		{
			Count += Element.Kind == ECanvasElement::Rect && Element.Color == Color ? 1 : 0;
		}
		return Count;
	}

	// The first rectangle of that colour and size in pixels, wherever it is.
	const FCanvasElement* FindRect(const FLinearColor& Color, float Width, float Height) const
	{
		for (const FCanvasElement& Element : Canvas->GetDrawList().Elements)
		{
			if (Element.Kind == ECanvasElement::Rect && Element.Color == Color &&
				FMath::Abs(Element.Width - Width) < 1e-3f && FMath::Abs(Element.Height - Height) < 1e-3f)
			{
				return &Element;
			}
		}
		return nullptr;
	}
};

// Where a text was anchored, in pixels: its vertical centre, and its left end (its X) or its centre.
inline float TextCentreX(const FCanvasElement& Text)
{
	return Text.X + Text.Width / 2.0f;
}
inline float TextCentreY(const FCanvasElement& Text)
{
	return Text.Y + Text.Height / 2.0f;
}
