#include "Misc/App.h"

#include "Containers/UnrealString.h"
#include "Logging/LogMacros.h"

#include <cmath>

DEFINE_LOG_CATEGORY_STATIC(LogApp, Log, All);

namespace
{
	// Constant-initialised, so they are valid before any static initialiser runs.
	bool bUseFixedTimeStep = false;
	double FixedDeltaTime = 1.0 / 30.0;
	double DeltaTime = 1.0 / 30.0;

	// Never destroyed: the name is set during static initialisation and may be read during static destruction.
	FString& ProjectName()
	{
		static FString* Name = new FString();
		return *Name;
	}
} // namespace

const TCHAR* FApp::GetProjectName()
{
	return *ProjectName();
}

void FApp::SetProjectName(const TCHAR* Name)
{
	ProjectName() = FString(Name);
}

bool FApp::UseFixedTimeStep()
{
	return bUseFixedTimeStep;
}

void FApp::SetUseFixedTimeStep(bool bVal)
{
	bUseFixedTimeStep = bVal;
}

double FApp::GetFixedDeltaTime()
{
	return FixedDeltaTime;
}

void FApp::SetFixedDeltaTime(double Seconds)
{
	if (!(Seconds > 0.0) || !std::isfinite(Seconds))
	{
		UE_LOG(LogApp, Warning, TEXT("Ignoring the fixed frame time %g s: it must be a positive number"), Seconds);
		return;
	}
	FixedDeltaTime = Seconds;
}

double FApp::GetDeltaTime()
{
	return DeltaTime;
}

void FApp::SetDeltaTime(double Seconds)
{
	DeltaTime = Seconds;
}
