#pragma once

#include "CoreMinimal.h"

class ACampusRide;
class ACampusStudent;
class AHUD;
struct FCampusPlace;

// A point of the design screen.
struct FCampusDesignPoint
{
	float X = 0.0f;
	float Y = 0.0f;
};

// One frame of the overlay: the design space, what every screen reads of the student, and the drawing helpers
// the screens share. Layouts are written for a 1440 x 810 design screen; a canvas of another shape gets more
// room to the right or at the bottom. The helpers take design units and turn them into canvas pixels.
struct FCampusOverlayFrame
{
	explicit FCampusOverlayFrame(AHUD& InHUD) : HUD(InHUD) {}

	// False for an empty canvas, which has no scale: nothing can be laid out on it.
	bool SetCanvasSize(int32 SizeX, int32 SizeY);
	void ReadStudent(const ACampusStudent& Student);

	// The place nearest to (X, Y) in metres, height ignored; of equally near places the earlier one.
	static int32 FindNearestPlace(const TArray<FCampusPlace>& Places, double X, double Y, double& OutDistance);

	// Text centred vertically on Y, and horizontally on X with bCentreX, else starting at X.
	void DrawCanvasText(FString Text, float X, float Y, int32 Size, const FLinearColor& Color, bool bBold,
						bool bCentreX) const;
	// A filled disc of one-pixel rows, at least three pixels in radius.
	void FillCircle(float X, float Y, float Radius, const FLinearColor& Color) const;
	// A key badge 26 high whose left edge is X and whose middle is Y, with its label centred on it.
	void DrawKeyBadge(FString Label, float X, float Y, float Width, const FLinearColor& BadgeColor,
					  const FLinearColor& LabelColor) const;
	// A region label at a campus point on this frame's guide-map picture.
	void DrawMapLabel(double XMetres, double YMetres, const TCHAR* Text) const;
	// Where a campus point in metres lies on this frame's guide-map picture.
	FCampusDesignPoint MapPoint(double XMetres, double YMetres) const;

	void DrawRect(const FLinearColor& Color, float X, float Y, float Width, float Height) const;
	void DrawLine(float StartX, float StartY, float EndX, float EndY, const FLinearColor& Color, float Thickness) const;

	AHUD& HUD;
	float UiScale = 1.0f;
	float DesignWidth = 1440.0f;
	float DesignHeight = 810.0f;

	const TArray<FCampusPlace>* Places = nullptr;
	// The student's position in metres.
	double StudentX = 0.0;
	double StudentY = 0.0;
	double StudentZ = 0.0;
	int32 NearestPlace = 0;
	double NearestDistance = 0.0;
	// Horizontal speed in km/h.
	float SpeedKmh = 0.0f;
	ACampusRide* Riding = nullptr;

	// Top-left corner of the guide-map picture; the guide map sets it before drawing on the picture.
	float MapLeft = 0.0f;
	float MapTop = 0.0f;
};
