// Frames of the running game: the arrival view as the player sees it, and close views of the posed student and
// of a parked ride for looking at the models.
#include "CampusPicture.h"
#include "Components/BoxComponent.h"
#include "EngineLoop.h"
#include "GameFramework/PlayerController.h"
#include "InputKeyEventArgs.h"
#include "Misc/App.h"
#include "Misc/Paths.h"
#include "Render/SceneCollector.h"
#include "campus/CampusPlaces.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

using CampusPicture::ESubject;
using CampusPicture::EView;

namespace
{
	constexpr double FrameTime = 1.0 / 30.0;
	// Long enough for the camera and the body to settle, short enough for the arrival hint to be still up.
	constexpr int32 SettleFrames = 30;
	// The student's capsule radius and its standing height over the floor.
	constexpr double CapsuleRadius = 31.0;
	constexpr double StandingHeight = 90.2;
	// The walk across behind a ride starts this far to its left and is caught as it passes the middle.
	constexpr double WalkStart = 300.0;
	constexpr int32 MostWalkFrames = 90;
	// The model views look from this far off, so that near and far parts are drawn at nearly one scale.
	constexpr double ViewDistance = 3000.0;
	const FIntPoint ModelPictureSize(1440, 810);

	FLaunchOptions GameOptions(const FString& ProjectDir, bool bHeadless)
	{
		FLaunchOptions Options;
		Options.bWindowed = true;
		Options.bNullRHI = bHeadless;
		// Another build's folder is only read: the game's reports go to the tool's own Saved folder.
		Options.SavedDir = FPaths::ProjectSavedDir();
		Options.ProjectDir = ProjectDir;
		FApp::SetUseFixedTimeStep(true);
		FApp::SetFixedDeltaTime(FrameTime);
		return Options;
	}

	// The first frame runs the campus start-up; the student is then teleported to Place.
	ACampusStudent* StartAt(FEngineLoop& Loop, int32 Place)
	{
		Loop.Tick();
		APlayerController* Controller = Loop.GetPlayerController();
		ACampusStudent* Student = Controller ? Cast<ACampusStudent>(Controller->GetPawn()) : nullptr;
		if (Student == nullptr || !Student->GetFleet().IsValidIndex(Place) || Student->GetFleet()[Place] == nullptr)
		{
			return nullptr;
		}
		Student->TeleportToPlace(Place, false);
		return Student;
	}

	// The movement key that walks along Yaw while the camera looks along ViewYaw.
	FKey KeyToward(float Yaw, float ViewYaw)
	{
		switch (FMath::RoundToInt(FRotator::NormalizeAxis(Yaw - ViewYaw) / 90.0f))
		{
			case 0:
				return EKeys::W;
			case 1:
				return EKeys::D;
			case -1:
				return EKeys::A;
			default:
				return EKeys::S;
		}
	}

	// Walks the student across behind the ride, its capsule brushing the ride's parking box, and stops the game
	// as it passes the ride's middle line.
	void WalkAcrossTail(FEngineLoop& Loop, ACampusStudent& Student, const ACampusRide& Ride)
	{
		const UBoxComponent& Box = *Ride.ParkCollision;
		const double Tail = Box.GetRelativeLocation().X - Box.GetUnscaledBoxExtent().X;
		const FRotator Rotation = Ride.GetActorRotation();
		const FVector Start(Tail - CapsuleRadius - 0.5, -WalkStart, StandingHeight);
		Student.SetActorLocationAndRotation(Ride.GetActorLocation() + Rotation.RotateVector(Start),
											FRotator(0.0, Rotation.Yaw + 90.0, 0.0), false, nullptr,
											ETeleportType::TeleportPhysics);
		const FKey Key = KeyToward(static_cast<float>(Rotation.Yaw) + 90.0f, Student.ViewYaw);
		Loop.GetPlayerController()->InputKey(FInputKeyEventArgs(nullptr, 0, Key, IE_Pressed));
		for (int32 Frame = 0; Frame < MostWalkFrames; ++Frame)
		{
			Loop.Tick();
			if (Rotation.UnrotateVector(Student.GetActorLocation() - Ride.GetActorLocation()).Y >= 0.0)
			{
				break;
			}
		}
	}

	// Looking at Target from View's side of a subject that faces Yaw, framing Width centimetres across.
	FSceneViewInfo ViewOf(const FVector& Target, float Yaw, EView View, double Width)
	{
		const float Turn[] = {90.0f, 0.0f, 180.0f, 0.0f};
		const FRotator Rotation(View == EView::Top ? -90.0f : 0.0f, Yaw + Turn[static_cast<int32>(View)], 0.0f);
		FSceneViewInfo Info;
		Info.Location = Target - Rotation.Vector() * ViewDistance;
		Info.Rotation = Rotation;
		Info.FieldOfView = static_cast<float>(FMath::RadiansToDegrees(2.0 * FMath::Atan(Width * 0.5 / ViewDistance)));
		Info.NearPlane = static_cast<float>(ViewDistance - 500.0);
		Info.FarPlane = static_cast<float>(ViewDistance + 3000.0);
		return Info;
	}
} // namespace

int32 CampusPicture::RenderArrivalView(const FString& OutPath, int32 Place, const FString& ProjectDir, bool bHelpOpen)
{
	if (!GetCampusPlaces().IsValidIndex(Place))
	{
		return Fail(FString::Printf(TEXT("there is no place %d"), Place));
	}
	FLaunchOptions Options = GameOptions(ProjectDir, false);
	Options.ScreenshotPath = OutPath;
	FEngineLoop Loop;
	if (const int32 Code = Loop.Init(Options); Code != 0)
	{
		Loop.Exit();
		return Code;
	}
	if (StartAt(Loop, Place) == nullptr)
	{
		Loop.Exit();
		return Fail(TEXT("the game did not start on the campus"));
	}
	if (bHelpOpen)
	{
		Loop.GetPlayerController()->InputKey(FInputKeyEventArgs(nullptr, 0, EKeys::Tab, IE_Pressed));
		Loop.Tick();
		Loop.GetPlayerController()->InputKey(FInputKeyEventArgs(nullptr, 0, EKeys::Tab, IE_Released));
	}
	for (int32 Frame = 0; Frame < SettleFrames; ++Frame)
	{
		Loop.Tick();
	}
	return Loop.Exit();
}

int32 CampusPicture::RenderModelView(const FString& OutPath, ESubject Subject, EView View)
{
	FEngineLoop Loop;
	if (const int32 Code = Loop.Init(GameOptions(FString(), true)); Code != 0)
	{
		Loop.Exit();
		return Code;
	}
	ACampusStudent* Student = StartAt(Loop, 0);
	if (Student == nullptr)
	{
		Loop.Exit();
		return Fail(TEXT("the game did not start on the campus"));
	}
	FSceneViewInfo ModelView;
	if (Subject == ESubject::Student)
	{
		for (int32 Frame = 0; Frame < SettleFrames; ++Frame)
		{
			Loop.Tick();
		}
		// Head and shoulders.
		ModelView =
			ViewOf(Student->GetActorLocation() + FVector(0.0, 0.0, 55.0), GetCampusPlaces()[0].Yaw, View, 110.0);
	}
	else
	{
		const ACampusRide& Ride = *Student->GetFleet()[0];
		WalkAcrossTail(Loop, *Student, Ride);
		const FRotator Rotation = Ride.GetActorRotation();
		ModelView = ViewOf(Ride.GetActorLocation() + Rotation.RotateVector(FVector(-40.0, 0.0, 70.0)),
						   static_cast<float>(Rotation.Yaw), View, 340.0);
	}
	FSceneDescription Scene;
	CollectScene(*Loop.GetWorld(), nullptr, Scene);
	Scene.View = ModelView;
	Scene.Lighting.FogDensity = 0.0f;
	// The shadow cascades sit ahead of the camera: from this far off they must reach past the models.
	Scene.Lighting.NearShadowRadius = static_cast<float>(ViewDistance + 500.0);
	Scene.Lighting.ShadowRadius = static_cast<float>(ViewDistance + 2000.0);
	const int32 Code = WritePicture(Scene, ModelPictureSize, OutPath);
	Loop.Exit();
	return Code;
}
