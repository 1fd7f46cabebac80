/*
 * Switches the renderer between three fixed sets of console variable values. ApplyQuality picks a
 * preset by number, writes its values one by one through SetConsoleFloat and, if asked, shows the
 * preset's label as a hint.
 */
#include "student/CampusQuality.h"

#include "HAL/IConsoleManager.h"
#include "student/CampusStudent.h"

namespace
{
	constexpr int32 QualityVariableCount = 7;

	// Resolution scale, sharpening, texture filtering and streaming pool; motion blur and depth of field off.
	const TCHAR* const QualityVariables[QualityVariableCount] = {
		TEXT("r.ScreenPercentage"),	   TEXT("r.SecondaryScreenPercentage.GameViewport"),
		TEXT("r.Tonemapper.Sharpen"),  TEXT("r.MaxAnisotropy"),
		TEXT("r.Streaming.PoolSize"),  TEXT("r.MotionBlurQuality"),
		TEXT("r.DepthOfFieldQuality"),
	};

	struct FQualityPreset
	{
		// Values[i] belongs to QualityVariables[i], so both lists must keep the same order; a
		// value left out of a preset would be written as 0.
		float Values[QualityVariableCount];
		const TCHAR* Label;
	};

	const FQualityPreset& GetQualityPreset(int32 Preset)
	{
		static const FQualityPreset Sharp{{125.0f, 100.0f, 0.95f, 16.0f, 2304.0f, 0.0f, 0.0f}, TEXT("超清  ·  125%")};
		static const FQualityPreset Native{{100.0f, 100.0f, 0.9f, 16.0f, 1600.0f, 0.0f, 0.0f}, TEXT("原生  ·  100%")};
		static const FQualityPreset Smooth{{80.0f, 100.0f, 0.8f, 16.0f, 1152.0f, 0.0f, 0.0f}, TEXT("流畅  ·  80%")};
		switch (Preset)
		{
			case 1:
				return Sharp;
			case 3:
				return Smooth;
			// Any number but 1 and 3 ends here, 2 included.
			default:
				return Native;
		}
	}
} // namespace

void SetConsoleFloat(const TCHAR* Name, float Value)
{
	IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name);
	if (Variable == nullptr)
	{
		return;
	}
	// "%g" drops trailing zeros, so 125.0f is written as "125" and 0.95f as "0.95". At this
	// priority a value already set from the console stays.
	Variable->Set(*FString::Printf(TEXT("%g"), static_cast<double>(Value)), ECVF_SetByCode);
}

void ACampusStudent::ApplyQuality(int32 Preset, bool bAnnounce)
{
	const FQualityPreset& Column = GetQualityPreset(Preset);
	for (int32 Index = 0; Index < QualityVariableCount; ++Index)
	{
		SetConsoleFloat(QualityVariables[Index], Column.Values[Index]);
	}
	if (bAnnounce)
	{
		ShowHint(Column.Label, 2.0f);
	}
}
