/*
 * Registers the game's classes and its module during static start-up. Initialisers within one
 * source file run from top to bottom, so the order of the macros here is the order of
 * registration. The body after a class macro lists that class's properties, pairing a text name
 * with a member pointer.
 */
#include "Camera/CameraComponent.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/Texture2D.h"
#include "GameFramework/SpringArmComponent.h"
#include "Modules/ModuleManager.h"
#include "UObject/ClassRegistration.h"
#include "module/CampusPlayMode.h"
#include "overlay/CampusOverlay.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

// Static start-up, in this order: the four classes of the package, the project name, the module.

IMPLEMENT_CLASS(ACampusPlayMode, TEXT("/Script/Tavrine"), TEXT("CampusPlayMode")) {}

IMPLEMENT_CLASS(ACampusRide, TEXT("/Script/Tavrine"), TEXT("CampusRide"))
{
	// The compiler does not compare the text with the member, so a renamed field needs its text
	// changed by hand. Transient marks run-time state that is not saved.
	Class.AddProperty(TEXT("Frame"), &ACampusRide::Frame, CPF_Transient);
	Class.AddProperty(TEXT("Body"), &ACampusRide::Body, CPF_Transient);
	Class.AddProperty(TEXT("SteeringUnit"), &ACampusRide::SteeringUnit, CPF_Transient);
	Class.AddProperty(TEXT("Front"), &ACampusRide::Front, CPF_Transient);
	Class.AddProperty(TEXT("Rear"), &ACampusRide::Rear, CPF_Transient);
	Class.AddProperty(TEXT("ParkCollision"), &ACampusRide::ParkCollision, CPF_Transient);
}

IMPLEMENT_CLASS(ACampusStudent, TEXT("/Script/Tavrine"), TEXT("CampusStudent"))
{
	Class.AddProperty(TEXT("Arm"), &ACampusStudent::Arm, CPF_Transient);
	Class.AddProperty(TEXT("Eye"), &ACampusStudent::Eye, CPF_Transient);
	Class.AddProperty(TEXT("Model"), &ACampusStudent::Model, CPF_Transient);
	Class.AddProperty(TEXT("Parts"), &ACampusStudent::Parts, CPF_Transient);
	Class.AddProperty(TEXT("Fleet"), &ACampusStudent::Fleet, CPF_Transient);
	Class.AddProperty(TEXT("Riding"), &ACampusStudent::Riding, CPF_Transient);
	Class.AddProperty(TEXT("Near"), &ACampusStudent::Near, CPF_Transient);
}

IMPLEMENT_CLASS(ACampusOverlay, TEXT("/Script/Tavrine"), TEXT("CampusOverlay"))
{
	// Filled on the first DrawGuideMap call, and left null when the picture cannot be loaded.
	Class.AddProperty(TEXT("CampusMap"), &ACampusOverlay::CampusMap, CPF_Transient);
}

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Tavrine, "Tavrine")
