/*
 * Implements the platform interface without a window or renderer: most calls do nothing or return
 * a constant, while Initialize stores the viewport size that GetViewportSize reports.
 */
#include "GamePlatform.h"

DEFINE_LOG_CATEGORY_STATIC(LogPlatform, Log, All);

namespace
{
	// Headless: no window and no pictures, but a viewport of the configured size for the HUD to record into.
	class FNullPlatform final : public IGamePlatform
	{
	public:
		bool Initialize(const FPlatformSettings& Settings) override
		{
			// Each side is kept at 1 or more, so a configured 0 by 720 becomes 1 by 720.
			ViewportSize = FIntPoint(FMath::Max(Settings.ResX, 1), FMath::Max(Settings.ResY, 1));
			return true;
		}
		void PumpEvents(APlayerController* Controller) override {}
		bool WantsQuit() const override { return false; }
		FIntPoint GetViewportSize() const override { return ViewportSize; }
		void Present(UWorld* World, APlayerController* ViewController, const FCanvasDrawList& Canvas) override {}
		bool SaveScreenshot(const FString& Path) override
		{
			UE_LOG(LogPlatform, Error, TEXT("no screenshot %s: nothing is rendered with -nullrhi"), *Path);
			return false;
		}
		bool IsShown() const override { return true; }
		// Returns at once, so a caller gets no pacing from this wait.
		void WaitForEvents(double MaxSeconds) override {}
		int32 GetLastDrawCalls() const override { return 0; }

	private:
		FIntPoint ViewportSize = FIntPoint(1440, 810);
	};
} // namespace

std::unique_ptr<IGamePlatform> CreateNullPlatform()
{
	return std::make_unique<FNullPlatform>();
}
