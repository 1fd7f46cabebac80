#pragma once

#include "CoreMinimal.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformMisc.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "student/CampusSelfCheck.h"

#include <filesystem>
#include <string>
#include <unistd.h>

// Everything process-wide that a self-check run changes, given back afterwards: the command line, the saved
// directory (a fresh temporary one), the engine's time step, the exit request and the console variables.
struct FScopedSelfCheckEnvironment
{
	FString PreviousCommandLine = FCommandLine::Get();
	bool bPreviousFixedStep = FApp::UseFixedTimeStep();
	double PreviousFixedDelta = FApp::GetFixedDeltaTime();
	std::filesystem::path SavedDir =
		std::filesystem::temp_directory_path() / ("tavrine-selfcheck-" + std::to_string(getpid()));

	explicit FScopedSelfCheckEnvironment(const TCHAR* CommandLine = TEXT(""))
	{
		std::filesystem::remove_all(SavedDir);
		std::filesystem::create_directories(SavedDir);
		FPaths::SetProjectSavedDir(FString(SavedDir.c_str()));
		FCommandLine::Set(CommandLine);
		IConsoleManager::Get().ResetToDefaults();
		ResetEngineExitRequest();
	}
	~FScopedSelfCheckEnvironment()
	{
		FCommandLine::Set(*PreviousCommandLine);
		FApp::SetFixedDeltaTime(PreviousFixedDelta);
		FApp::SetUseFixedTimeStep(bPreviousFixedStep);
		FPaths::SetProjectSavedDir(FString());
		IConsoleManager::Get().ResetToDefaults();
		ResetEngineExitRequest();
		std::error_code Error;
		std::filesystem::remove_all(SavedDir, Error);
	}

	FScopedSelfCheckEnvironment(const FScopedSelfCheckEnvironment&) = delete;
	FScopedSelfCheckEnvironment& operator=(const FScopedSelfCheckEnvironment&) = delete;

	bool HasReport() const { return FPaths::FileExists(GetCheckReportPath()); }

	// The report's bytes as they are on disk.
	std::string ReadReport() const
	{
		TArray<uint8> Bytes;
		FFileHelper::LoadFileToArray(Bytes, *GetCheckReportPath());
		return std::string(reinterpret_cast<const char*>(Bytes.GetData()), static_cast<size_t>(Bytes.Num()));
	}
};

// The game viewport that the engine gives every world it runs; the key injection needs it.
inline UGameViewportClient* AddGameViewport(UWorld& World)
{
	UGameViewportClient* ViewportClient = NewObject<UGameViewportClient>();
	ViewportClient->SetWorld(&World);
	World.SetGameViewport(ViewportClient);
	return ViewportClient;
}
