/*
 * Sets the pawn and HUD classes in the constructor, before play can begin.
 */
#include "module/CampusPlayMode.h"

#include "overlay/CampusOverlay.h"
#include "student/CampusStudent.h"

ACampusPlayMode::ACampusPlayMode() : Super(FObjectInitializer::Get())
{
	DefaultPawnClass = ACampusStudent::StaticClass();
	HUDClass = ACampusOverlay::StaticClass();
}
