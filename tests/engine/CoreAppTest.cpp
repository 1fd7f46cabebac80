/*
 * Checks the process-wide application settings, the exit flag and the platform clock. Settings
 * outlive a single test, so the time step and the project name are saved first and put back at the
 * end. The exit flag is cleared before and after the orderly request.
 */
#include "CoreMinimal.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformTime.h"
#include "Misc/App.h"

#include <gtest/gtest.h>
#include <limits>

TEST(CoreApp, FixedTimeStepSettings)
{
	const double Previous = FApp::GetFixedDeltaTime();
	FApp::SetFixedDeltaTime(1.0 / 30.0);
	EXPECT_EQ(FApp::GetFixedDeltaTime(), 1.0 / 30.0);
	EXPECT_EQ(static_cast<float>(FApp::GetFixedDeltaTime()), 0.033333335f);
	for (const double Bad :
		 {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
	{
		// Zero, negative, NaN and infinite steps are ignored, so the 1/30 set above must survive
		// each round.
		FApp::SetFixedDeltaTime(Bad);
		EXPECT_EQ(FApp::GetFixedDeltaTime(), 1.0 / 30.0) << Bad;
	}
	FApp::SetUseFixedTimeStep(true);
	EXPECT_TRUE(FApp::UseFixedTimeStep());
	FApp::SetUseFixedTimeStep(false);
	EXPECT_FALSE(FApp::UseFixedTimeStep());
	FApp::SetFixedDeltaTime(Previous);
}

TEST(CoreApp, ProjectName)
{
	const FString Previous = FApp::GetProjectName();
	FApp::SetProjectName(TEXT("Tavrine"));
	EXPECT_EQ(FString(FApp::GetProjectName()), TEXT("Tavrine"));
	FApp::SetProjectName(*Previous);
	EXPECT_TRUE(FApp::IsGame());
}

TEST(CoreApp, ExitRequests)
{
	ResetEngineExitRequest();
	EXPECT_FALSE(IsEngineExitRequested());
	FPlatformMisc::RequestExit(false, TEXT("CoreApp test"));
	EXPECT_TRUE(IsEngineExitRequested()) << "an orderly exit only raises the flag";
	ResetEngineExitRequest();
	EXPECT_FALSE(IsEngineExitRequested());
	// A forced exit ends the process with code 0, so gtest runs it in a child process.
	EXPECT_EXIT(FPlatformMisc::RequestExit(true), testing::ExitedWithCode(0), "");
}

TEST(CoreApp, ClockNeverRunsBackwards)
{
	const double Seconds = FPlatformTime::Seconds();
	const uint64 Cycles = FPlatformTime::Cycles64();
	EXPECT_GE(FPlatformTime::Seconds(), Seconds);
	EXPECT_GE(FPlatformTime::Cycles64(), Cycles);
	// Cycles turned into seconds must share their origin with Seconds(), give or take one second.
	EXPECT_NEAR(FPlatformTime::ToSeconds64(FPlatformTime::Cycles64()), FPlatformTime::Seconds(), 1.0);
}
