#include "student/CampusSelfCheck.h"

#include "Dom/JsonObject.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformMisc.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "student/CampusStudent.h"

namespace
{
	struct FCheckScriptStep
	{
		const TCHAR* Keys;
		int32 Frames;
	};

	// One pass over what a visitor does: presets, a teleport, a ride with boost and braking, the guide map and
	// two walks through gates. The lengths leave every action time to settle before the next.
	const FCheckScriptStep CheckScript[] = {
		{TEXT(""), 24},	   // settle at place 0
		{TEXT("!"), 8},	   // preset 1
		{TEXT("@"), 8},	   // preset 2
		{TEXT("#"), 8},	   // preset 3
		{TEXT("7"), 15},   // map closed: place 6, the west canteen
		{TEXT("E"), 9},	   // get on its moped
		{TEXT("W+"), 213}, // ride west with boost
		{TEXT("_"), 52},   // brake to a stop
		{TEXT("E"), 10},   // get off
		{TEXT("M"), 10},   // open the map, which loads the guide picture
		{TEXT("?"), 8},	   // page 2
		{TEXT("6"), 12},   // place 21, the old south gate
		{TEXT("W"), 125},  // walk through its gate
		{TEXT(""), 36},	   // stand
		{TEXT("M"), 7},	   // the map again, on page 1
		{TEXT("?"), 8},	   // page 2
		{TEXT("7"), 14},   // place 22, the bridgehead
		{TEXT("W"), 149},  // walk through its gate
		{TEXT(""), 45},	   // stand; the report follows
	};

	// The bit of QualityBits that a preset step earns when it left its value in "r.ScreenPercentage"; 0 for any
	// other step.
	int32 GetVerifiedQualityBit(const FString& Keys)
	{
		struct FPresetCheck
		{
			const TCHAR* Keys;
			float ScreenPercentage;
			int32 Bit;
		};
		static const FPresetCheck Checks[] = {{TEXT("!"), 125.0f, 1}, {TEXT("@"), 100.0f, 2}, {TEXT("#"), 80.0f, 4}};

		const IConsoleVariable* ScreenPercentage =
			IConsoleManager::Get().FindConsoleVariable(TEXT("r.ScreenPercentage"));
		for (const FPresetCheck& Check : Checks)
		{
			if (ScreenPercentage != nullptr && Keys == Check.Keys &&
				ScreenPercentage->GetFloat() == Check.ScreenPercentage)
			{
				return Check.Bit;
			}
		}
		return 0;
	}
} // namespace

void AddCheckStep(ACampusStudent& Student, const FString& Keys, int32 Frames)
{
	const TSharedRef<FJsonObject> Step = MakeShared<FJsonObject>();
	Step->SetStringField(TEXT("keys"), Keys);
	Step->SetNumberField(TEXT("frames"), static_cast<double>(Frames));
	Student.CheckSteps.Add(MakeShared<FJsonValueObject>(Step));
}

FString GetCheckStepKeys(const TSharedPtr<FJsonValue>& Step)
{
	const TSharedPtr<FJsonObject> Object = Step ? Step->AsObject() : nullptr;
	FString Keys;
	if (Object)
	{
		Object->TryGetStringField(TEXT("keys"), Keys);
	}
	return Keys;
}

int32 GetCheckStepFrames(const TSharedPtr<FJsonValue>& Step)
{
	const TSharedPtr<FJsonObject> Object = Step ? Step->AsObject() : nullptr;
	return Object ? Object->GetIntegerField(TEXT("frames")) : 0;
}

void ACampusStudent::SetupSelfCheck()
{
	if (!FParse::Param(FCommandLine::Get(), TEXT("CampusCheck")))
	{
		return;
	}
	bCheckMode = true;
	bCheckRunning = true;

	// Counted in frames, the run must not depend on how fast the machine draws them.
	FApp::SetFixedDeltaTime(1.0 / 30.0);
	FApp::SetUseFixedTimeStep(true);

	for (const FCheckScriptStep& Step : CheckScript)
	{
		AddCheckStep(*this, Step.Keys, Step.Frames);
	}
}

void ACampusStudent::UpdateSelfCheck(float DeltaTime)
{
	if (CheckStep < 0 || CheckStep >= CheckSteps.Num())
	{
		return;
	}
	++CheckFrames;
	// Any stop against an obstacle or any moment in the air means the route is not what the check expects.
	if (bBlocked || GetCharacterMovement()->IsFalling())
	{
		bCheckBlocked = true;
	}

	const TSharedPtr<FJsonValue>& Step = CheckSteps[CheckStep];
	++CheckStepFrame;
	if (CheckStepFrame < GetCheckStepFrames(Step))
	{
		return;
	}

	QualityBits |= GetVerifiedQualityBit(GetCheckStepKeys(Step));
	++CheckStep;
	CheckStepFrame = 0;
	PlayCheckKeys();

	if (CheckStep >= CheckSteps.Num())
	{
		WriteCheckReport(*this);
		FPlatformMisc::RequestExit(false, TEXT("CampusSelfCheck"));
	}
}
