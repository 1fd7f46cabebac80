#include "Render/FrameRenderer.h"

namespace
{
	constexpr float MinScreenPercentage = 10.0f;
	constexpr float MaxScreenPercentage = 200.0f;
} // namespace

bool FFrameRenderer::Initialize()
{
	return SceneRenderer.Initialize() && CanvasRenderer.Initialize();
}

FIntPoint FFrameRenderer::ScaledSceneSize(FIntPoint OutputSize, float ScreenPercentage)
{
	// Nonsense values (negative, NaN, absurdly large) fall back into the range the targets can hold.
	const float Percentage = FMath::IsNaN(ScreenPercentage)
								 ? 100.0f
								 : FMath::Clamp(ScreenPercentage, MinScreenPercentage, MaxScreenPercentage);
	// At 50 percent, 1440 x 810 becomes 720 x 405. The floor of 1 keeps tiny outputs from rounding
	// to zero: 4 pixels at 10 percent would be 0.4.
	return FIntPoint(FMath::Max(1, FMath::RoundToInt(OutputSize.X * Percentage / 100.0f)),
					 FMath::Max(1, FMath::RoundToInt(OutputSize.Y * Percentage / 100.0f)));
}

void FFrameRenderer::RenderFrame(const FSceneDescription* Scene, const FCanvasDrawList& Canvas, FIntPoint OutputSize,
								 const FFrameSettings& Settings)
{
	OutputSize = FIntPoint(FMath::Max(OutputSize.X, 1), FMath::Max(OutputSize.Y, 1));
	SceneSize = ScaledSceneSize(OutputSize, Settings.ScreenPercentage);
	if (!bDrawsToWindow)
	{
		OutputTarget.Resize(OutputSize);
	}
	const GLuint Output = bDrawsToWindow ? 0 : OutputTarget.GetFramebuffer();
	auto BindOutput = [&]()
	{
		glBindFramebuffer(GL_FRAMEBUFFER, Output);
		glViewport(0, 0, OutputSize.X, OutputSize.Y);
	};
	glEnable(GL_FRAMEBUFFER_SRGB);
	// Below the screen's own resolution the picture is meant to be cheap, and its scaling up costs a pass: the
	// sun's shadow takes a single filtered tap there.
	const bool bSoftShadows = SceneSize.X >= OutputSize.X;

	if (!Scene)
	{
		BindOutput();
		glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
		glClear(GL_COLOR_BUFFER_BIT);
	}
	else if (SceneSize == OutputSize)
	{
		BindOutput();
		SceneRenderer.Render(*Scene, SceneSize, bSoftShadows);
	}
	else
	{
		SceneTarget.Resize(SceneSize);
		SceneTarget.Bind();
		SceneRenderer.Render(*Scene, SceneSize, bSoftShadows);
		// Filtered in linear light: the copy decodes and encodes sRGB while sRGB writes are on.
		glBindFramebuffer(GL_READ_FRAMEBUFFER, SceneTarget.GetFramebuffer());
		glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Output);
		glBlitFramebuffer(0, 0, SceneSize.X, SceneSize.Y, 0, 0, OutputSize.X, OutputSize.Y, GL_COLOR_BUFFER_BIT,
						  GL_LINEAR);
	}

	SceneDrawCalls = Scene ? SceneRenderer.GetLastStats().NumDrawCalls : 0;
	BindOutput();
	CanvasRenderer.Render(Canvas, OutputSize, Settings.MaxAnisotropy);

	if (!bDrawsToWindow)
	{
		// With sRGB writes off the copy moves the codes as they are, whatever the window's framebuffer is.
		glDisable(GL_FRAMEBUFFER_SRGB);
		glBindFramebuffer(GL_READ_FRAMEBUFFER, Output);
		glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
		glBlitFramebuffer(0, 0, OutputSize.X, OutputSize.Y, 0, 0, OutputSize.X, OutputSize.Y, GL_COLOR_BUFFER_BIT,
						  GL_NEAREST);
	}
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
	bHasFrame = !bDrawsToWindow;
}

int32 FFrameRenderer::GetLastDrawCalls() const
{
	return SceneDrawCalls + CanvasRenderer.GetLastDrawCalls();
}

bool FFrameRenderer::ReadLastFrame(TArray<uint8>& OutPixels, FIntPoint& OutSize) const
{
	if (!bHasFrame)
	{
		return false;
	}
	OutSize = OutputTarget.GetSize();
	TArray<uint8> Rgba;
	Rgba.SetNum(OutSize.X * OutSize.Y * 4);
	glBindFramebuffer(GL_READ_FRAMEBUFFER, OutputTarget.GetFramebuffer());
	// Makes rows tightly packed, matching the index arithmetic below.
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, OutSize.X, OutSize.Y, GL_RGBA, GL_UNSIGNED_BYTE, Rgba.GetData());
	glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
	OutPixels.SetNum(OutSize.X * OutSize.Y * 3);
	for (int32 Row = 0; Row < OutSize.Y; ++Row)
	{
		// GL returns the bottom row first and the image wants the top row first: with three rows,
		// row 0 is read from source row 2. Alpha is dropped on the way.
		const uint8* Source = &Rgba[(OutSize.Y - 1 - Row) * OutSize.X * 4];
		uint8* Target = &OutPixels[Row * OutSize.X * 3];
		for (int32 Column = 0; Column < OutSize.X; ++Column)
		{
			Target[Column * 3 + 0] = Source[Column * 4 + 0];
			Target[Column * 3 + 1] = Source[Column * 4 + 1];
			Target[Column * 3 + 2] = Source[Column * 4 + 2];
		}
	}
	return true;
}
