#include "EngineLoop.h"
#include "Engine/Canvas.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LevelLoader.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "GamePlatform.h"
#include "HAL/FileManager.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformTime.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include <filesystem>
#include <nlohmann/json.hpp>

DEFINE_LOG_CATEGORY_STATIC(LogInit, Log, All);

namespace
{
	// The longest a frame waits for events while the window is not shown.
	constexpr double HiddenFrameSeconds = 0.1;

	struct FGameMapsSettings
	{
		FString GameDefaultMap;
		FString GlobalDefaultGameMode;
	};

	// Config/DefaultEngine.json: {"GameMapsSettings": {"GameDefaultMap": ..., "GlobalDefaultGameMode": ...}}.
	bool LoadGameMapsSettings(const FString& ConfigFile, FGameMapsSettings& Out, FString& OutError)
	{
		FString Text;
		if (!FFileHelper::LoadFileToString(Text, *ConfigFile))
		{
			OutError = FString::Printf(TEXT("cannot read the configuration %s"), *ConfigFile);
			return false;
		}
		// With exceptions turned off, malformed text yields a discarded value instead of throwing.
		const nlohmann::json Json = nlohmann::json::parse(Text.ToUtf8(), nullptr, false);
		const auto Settings = Json.is_object() ? Json.find("GameMapsSettings") : Json.end();
		// The order matters: a missing section equals end() and must be caught before Settings is
		// dereferenced. A missing key yields a JSON null, which is not a string, so
		// {"GameMapsSettings": {"GameDefaultMap": 5}} is refused for its first key already.
		if (Json.is_discarded() || Settings == Json.end() || !Settings->is_object() ||
			!Settings->value("GameDefaultMap", nlohmann::json()).is_string() ||
			!Settings->value("GlobalDefaultGameMode", nlohmann::json()).is_string())
		{
			OutError = FString::Printf(
				TEXT("%s is not valid: it needs GameMapsSettings with GameDefaultMap and GlobalDefaultGameMode"),
				*ConfigFile);
			return false;
		}
		Out.GameDefaultMap = FString((*Settings)["GameDefaultMap"].get<std::string>().c_str());
		Out.GlobalDefaultGameMode = FString((*Settings)["GlobalDefaultGameMode"].get<std::string>().c_str());
		return true;
	}

	bool MakeDirectory(const FString& Directory, FString& OutError)
	{
		std::error_code Error;
		std::filesystem::create_directories(std::filesystem::path(Directory.ToUtf8()), Error);
		// create_directories returns false for a directory that already exists, so its result is
		// not used; the error code and the existence check decide.
		if (Error || !FPaths::DirectoryExists(Directory))
		{
			OutError = FString::Printf(TEXT("cannot create the directory %s"), *Directory);
			return false;
		}
		return true;
	}

	FString GetReportPath(const FRunReport& Report)
	{
		return FPaths::ProjectSavedDir() / Report.FileName;
	}

	// Done before anything is read, so that whatever the run then fails on, a report found afterwards is its own.
	bool RemoveEarlierReport(const FRunReport& Report, FString& OutError)
	{
		const FString Path = GetReportPath(Report);
		if (IFileManager::Get().Delete(*Path))
		{
			return true;
		}
		OutError = FString::Printf(TEXT("-%s: the earlier report %s cannot be removed, so this run can give no result"),
								   Report.Switch, *Path);
		return false;
	}

	// 0 when this run's report passes; otherwise 1, after saying why.
	int32 GetReportExitCode(const FRunReport& Report, int32 Frames)
	{
		const FString Path = GetReportPath(Report);
		FString Text;
		if (!FPaths::FileExists(Path) || !FFileHelper::LoadFileToString(Text, *Path))
		{
			UE_LOG(LogInit, Error, TEXT("-%s: the run ended after %d frames without writing its report %s"),
				   Report.Switch, Frames, *Path);
			return 1;
		}
		if (!Text.StartsWith(Report.PassPrefix, ESearchCase::CaseSensitive))
		{
			UE_LOG(LogInit, Error, TEXT("-%s: the run did not pass: %s"), Report.Switch, *Text);
			return 1;
		}
		return 0;
	}
} // namespace

FEngineLoop::FEngineLoop() = default;

FEngineLoop::~FEngineLoop()
{
	Exit();
}

int32 FEngineLoop::Init(const FLaunchOptions& InOptions)
{
	Options = InOptions;
	FString Error;
	auto Fail = [&Error](int32 Code)
	{
		UE_LOG(LogInit, Error, TEXT("%s"), *Error);
		return Code;
	};

	if (!Options.ProjectDir.IsEmpty())
	{
		FPaths::SetProjectDir(Options.ProjectDir);
	}
	if (!Options.SavedDir.IsEmpty())
	{
		FPaths::SetProjectSavedDir(Options.SavedDir);
	}
	if (!MakeDirectory(FPaths::ProjectSavedDir(), Error))
	{
		return Fail(2);
	}
	if (Options.Report != nullptr && !RemoveEarlierReport(*Options.Report, Error))
	{
		return Fail(1);
	}
	FGameMapsSettings MapsSettings;
	if (!LoadGameMapsSettings(FPaths::ProjectConfigDir() / TEXT("DefaultEngine.json"), MapsSettings, Error))
	{
		return Fail(1);
	}

	IConsoleManager::Get();
	FModuleManager::Get().StartupModules();
	bInitialized = true;

	GEngine = NewObject<UEngine>();
	UGameViewportClient* ViewportClient = NewObject<UGameViewportClient>(GEngine);
	GEngine->GameViewport = ViewportClient;
	ViewportClient->Viewport->SetSizeXY(FIntPoint(Options.ResX, Options.ResY));

	Platform = Options.bNullRHI ? CreateNullPlatform() : CreateWindowPlatform();
	FPlatformSettings PlatformSettings;
	PlatformSettings.ResX = Options.ResX;
	PlatformSettings.ResY = Options.ResY;
	PlatformSettings.bWindowed = Options.bWindowed;
	PlatformSettings.bNullRHI = Options.bNullRHI;
	PlatformSettings.bKeepLastFrame = !Options.ScreenshotPath.IsEmpty();
	if (Platform == nullptr)
	{
		Error = TEXT("the platform could not start (try -nullrhi)");
		return Fail(1);
	}
	// The platform has already said why it could not start.
	if (!Platform->Initialize(PlatformSettings))
	{
		return 1;
	}

	World = UWorld::CreateWorld(TEXT("GameWorld"));
	World->SetGameViewport(ViewportClient);
	ViewportClient->SetWorld(World);

	const FString MapFile = FLevelLoader::MapPathToFile(MapsSettings.GameDefaultMap, FPaths::ProjectContentDir());
	if (MapFile.IsEmpty())
	{
		Error = FString::Printf(TEXT("the start map %s is not a /Game/ path"), *MapsSettings.GameDefaultMap);
		return Fail(1);
	}
	if (!FLevelLoader::LoadLevel(*World, MapFile, Error))
	{
		return Fail(1);
	}

	UClass* GameModeClass = FindObject<UClass>(nullptr, *MapsSettings.GlobalDefaultGameMode);
	if (GameModeClass == nullptr || !GameModeClass->IsChildOf(AGameModeBase::StaticClass()))
	{
		Error = FString::Printf(TEXT("the game mode %s is not a registered game mode class"),
								*MapsSettings.GlobalDefaultGameMode);
		return Fail(1);
	}
	AGameModeBase* GameMode = World->SpawnActor<AGameModeBase>(GameModeClass);
	if (GameMode == nullptr)
	{
		Error = TEXT("the game mode could not be spawned");
		return Fail(1);
	}
	World->SetGameMode(GameMode);
	PlayerController = GameMode->Login();
	if (PlayerController == nullptr)
	{
		Error = TEXT("the local player could not join");
		return Fail(1);
	}
	GameMode->PostLogin(PlayerController);

	Canvas = NewObject<UCanvas>(GEngine);
	World->BeginPlay();
	bPlaying = true;
	LastFrameSeconds = FPlatformTime::Seconds();
	return 0;
}

void FEngineLoop::Tick()
{
	const double Now = FPlatformTime::Seconds();
	const double DeltaSeconds =
		FApp::UseFixedTimeStep() ? FApp::GetFixedDeltaTime() : FMath::Max(0.0, Now - LastFrameSeconds);
	LastFrameSeconds = Now;
	FApp::SetDeltaTime(DeltaSeconds);

	if (!IsValid(PlayerController))
	{
		PlayerController = World->GetFirstPlayerController();
	}
	Platform->PumpEvents(PlayerController);
	if (PlayerController != nullptr)
	{
		PlayerController->ProcessPlayerInput(static_cast<float>(DeltaSeconds), false);
	}
	World->Tick(LEVELTICK_All, static_cast<float>(DeltaSeconds));
	DrawHUD();
	if (Platform->IsShown())
	{
		Platform->Present(World, PlayerController, Canvas->GetDrawList());
	}
	else if (!FApp::UseFixedTimeStep())
	{
		// Nobody would see the picture: draw none, and give the machine back instead of spinning. A run with a
		// fixed frame time is counted in frames and goes on at full speed.
		Platform->WaitForEvents(HiddenFrameSeconds);
	}
	CollectGarbage();
	++FrameCount;
}

void FEngineLoop::DrawHUD()
{
	// Read anew each frame, so a resized window reaches both the viewport and the canvas before
	// the HUD draws.
	const FIntPoint Size = Platform->GetViewportSize();
	GEngine->GameViewport->Viewport->SetSizeXY(Size);
	Canvas->Init(Size.X, Size.Y);
	AHUD* HUD = IsValid(PlayerController) ? PlayerController->GetHUD() : nullptr;
	if (IsValid(HUD))
	{
		// The HUD holds the canvas only while it draws.
		HUD->Canvas = Canvas;
		HUD->PostRender();
		HUD->Canvas = nullptr;
	}
}

// A limit of 0 or less means no frame limit. With a limit of 3, the count reaches 3 at the end of
// the third Tick and the loop stops.
bool FEngineLoop::ShouldExit() const
{
	return (Options.ExitAfterFrames > 0 && FrameCount >= Options.ExitAfterFrames) || IsEngineExitRequested() ||
		   (Platform != nullptr && Platform->WantsQuit());
}

int32 FEngineLoop::Exit()
{
	if (!bInitialized)
	{
		return 0;
	}
	bInitialized = false;
	int32 ExitCode = 0;
	if (!Options.ScreenshotPath.IsEmpty() && Platform != nullptr && FrameCount > 0 &&
		!Platform->SaveScreenshot(Options.ScreenshotPath))
	{
		ExitCode = 1;
	}
	if (World != nullptr)
	{
		World->DestroyWorld();
		World = nullptr;
	}
	PlayerController = nullptr;
	Canvas = nullptr;
	Platform.reset();
	FModuleManager::Get().ShutdownModules();
	if (GEngine != nullptr)
	{
		GEngine->MarkAsGarbage();
		GEngine = nullptr;
	}
	CollectGarbage();
	if (Options.Report != nullptr && bPlaying && GetReportExitCode(*Options.Report, FrameCount) != 0)
	{
		ExitCode = 1;
	}
	bPlaying = false;
	return ExitCode;
}

int32 FEngineLoop::Run(int32 ArgC, char** ArgV, const FRunReport* Report)
{
	// Text that is not UTF-8 could only be read with replacement characters: a path would name another file.
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		if (!StringConv::IsValidUtf8(ArgV[Index]))
		{
			UE_LOG(LogInit, Error, TEXT("argument %d (%s) is not UTF-8 text"), Index, *FString(ArgV[Index]));
			return 2;
		}
	}
	FCommandLine::Set(*FCommandLine::BuildFromArgV(nullptr, ArgC, ArgV, nullptr));
	FLaunchOptions Options;
	FString Error;
	if (!FLaunchOptions::Parse(FCommandLine::Get(), Options, Error, Report))
	{
		UE_LOG(LogInit, Error, TEXT("%s"), *Error);
		// A run that cannot even start must not leave an earlier report behind either.
		if (Options.Report != nullptr)
		{
			FPaths::SetProjectSavedDir(Options.SavedDir);
			if (!RemoveEarlierReport(*Options.Report, Error))
			{
				UE_LOG(LogInit, Error, TEXT("%s"), *Error);
			}
		}
		return 2;
	}
	FEngineLoop Loop;
	if (const int32 InitCode = Loop.Init(Options); InitCode != 0)
	{
		Loop.Exit();
		return InitCode;
	}
	while (!Loop.ShouldExit())
	{
		Loop.Tick();
	}
	return Loop.Exit();
}
