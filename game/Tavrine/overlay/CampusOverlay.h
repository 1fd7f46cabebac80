#pragma once

#include "CoreMinimal.h"
#include "GameFramework/HUD.h"

#include "CampusOverlay.generated.h"

class ACampusStudent;
class UTexture2D;
struct FCampusOverlayFrame;

// The whole on-screen interface, drawn once a frame: the guide map, the help panel or the status display.
UCLASS()
class ACampusOverlay : public AHUD
{
	GENERATED_BODY()

public:
	explicit ACampusOverlay(const FObjectInitializer& ObjectInitializer);
	virtual ~ACampusOverlay() override = default;

	virtual void DrawHUD() override;

	UTexture2D* GetCampusMap() const { return CampusMap; }

	// The guide image has already been looked for.
	bool bMapLoadTried = false;

private:
	// The three screens; a frame draws exactly one of them.
	void DrawGuideMap(FCampusOverlayFrame& Frame, ACampusStudent& Student);
	void DrawHelpPanel(const FCampusOverlayFrame& Frame) const;
	void DrawStatusDisplay(const FCampusOverlayFrame& Frame, const ACampusStudent& Student) const;

	// The guide-map picture, loaded the first time the map is drawn; null for good when that failed.
	UPROPERTY(Transient)
	TObjectPtr<UTexture2D> CampusMap;
};
