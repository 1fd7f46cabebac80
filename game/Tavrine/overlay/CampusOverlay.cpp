/*
 * Fills the frame and hands it to one screen; without a canvas, a student pawn or a visible
 * interface it draws nothing of its own.
 */
#include "overlay/CampusOverlay.h"

#include "Engine/Canvas.h"
#include "Engine/Texture2D.h"
#include "overlay/CampusOverlayFrame.h"
#include "student/CampusStudent.h"

ACampusOverlay::ACampusOverlay(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bMapLoadTried = false;
	CampusMap = nullptr;
}

void ACampusOverlay::DrawHUD()
{
	Super::DrawHUD();

	ACampusStudent* Student = Cast<ACampusStudent>(GetOwningPawn());
	if (Canvas == nullptr || Student == nullptr || Student->bUiHidden)
	{
		return;
	}
	FCampusOverlayFrame Frame(*this);
	// The scale must be set before a screen draws, since the helpers multiply by it.
	if (!Frame.SetCanvasSize(Canvas->SizeX, Canvas->SizeY))
	{
		return;
	}
	Frame.ReadStudent(*Student);

	// An open map wins when both panels are flagged open.
	if (Student->bMapOpen)
	{
		DrawGuideMap(Frame, *Student);
	}
	else if (Student->bHelpOpen)
	{
		DrawHelpPanel(Frame);
	}
	else
	{
		DrawStatusDisplay(Frame, *Student);
	}
}
