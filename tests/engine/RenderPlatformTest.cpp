/*
 * Runs the windowed platform from input to screenshot, and the null platform beside it. For the
 * window tests a fixture opens a platform and makes a world with a player controller, or skips
 * when the platform cannot start. One test presents a scene with canvas drawing on top, saves the
 * frame as PNG and reads it back to compare pixels; the other pushes SDL events and reads the
 * controller's key state. Input reaches that state in two steps, PumpEvents and then
 * ProcessPlayerInput, so the checks come after both.
 */
#include "Camera/CameraComponent.h"
#include "CanvasItem.h"
#include "Engine/Canvas.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GamePlatform.h"
#include "InputMode.h"
#include "RenderTestSupport.h"
#include "Styling/CoreStyle.h"
#include <SDL.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

namespace
{
	struct FPngPicture
	{
		int32 Width = 0;
		int32 Height = 0;
		TArray<uint8> Pixels;

		// Three bytes a pixel, rows from the top without padding: in a picture 1440 wide, (2, 1)
		// starts at (1440 + 2) * 3 = 4326. X and Y have to lie inside the picture.
		FColor At(int32 X, int32 Y) const
		{
			const int32 Index = (Y * Width + X) * 3;
			return FColor(Pixels[Index], Pixels[Index + 1], Pixels[Index + 2]);
		}
	};

	bool ReadPng(const FString& Path, FPngPicture& Out)
	{
		png_image Image{};
		Image.version = PNG_IMAGE_VERSION;
		if (!png_image_begin_read_from_file(&Image, Path.ToUtf8().c_str()))
		{
			return false;
		}
		// Set between the two libpng calls: the first fills in the file's own format, and both
		// PNG_IMAGE_SIZE and the conversion in the second go by this field. A 1440 x 810 picture
		// takes 3499200 bytes.
		Image.format = PNG_FORMAT_RGB;
		Out.Width = static_cast<int32>(Image.width);
		Out.Height = static_cast<int32>(Image.height);
		Out.Pixels.SetNum(static_cast<int32>(PNG_IMAGE_SIZE(Image)));
		// A row stride of 0 means tightly packed rows, as At expects. When this step fails, Out
		// already has its new size.
		return png_image_finish_read(&Image, nullptr, Out.Pixels.GetData(), 0, nullptr) != 0;
	}

	// The uint8 operands are promoted to int, so a difference can be negative before Abs. A code
	// of 214 matches 213 to 215; alpha is not compared.
	bool Near(const FColor& A, const FColor& B)
	{
		return FMath::Abs(A.R - B.R) <= 1 && FMath::Abs(A.G - B.G) <= 1 && FMath::Abs(A.B - B.B) <= 1;
	}

	// Whether any pixel of the rectangle shows the colour: text is only partly ink.
	bool AnyPixelNear(const FPngPicture& Picture, int32 X0, int32 Y0, int32 X1, int32 Y1, const FColor& Color)
	{
		for (int32 Y = Y0; Y < Y1; ++Y)
		{
			for (int32 X = X0; X < X1; ++X)
			{
				if (Near(Picture.At(X, Y), Color))
				{
					return true;
				}
			}
		}
		return false;
	}

	FString TempPath(const TCHAR* Name)
	{
		// The process id keeps test runs going on at the same time from sharing a file.
		return FString::Printf(TEXT("/tmp/tavrine-%d-%s"), static_cast<int32>(getpid()), Name);
	}

	class FWindowPlatformTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Platform = CreateWindowPlatform();
			FPlatformSettings Settings;
			Settings.bKeepLastFrame = true;
			if (!Platform->Initialize(Settings))
			{
				// GTEST_SKIP returns from SetUp, leaving World and Controller null. TearDown still
				// runs after a skip, so it has to test World first.
				GTEST_SKIP() << "no display to open a window on";
			}
			World = UWorld::CreateWorld();
			Controller = World->SpawnActor<APlayerController>();
		}
		void TearDown() override
		{
			if (World)
			{
				World->DestroyWorld();
			}
		}

		std::unique_ptr<IGamePlatform> Platform;
		UWorld* World = nullptr;
		APlayerController* Controller = nullptr;
	};
} // namespace

// A frame of the campus's kind: meshes seen through the pawn's camera, and over them rectangles in four
// palette colours, a picture and text in both typefaces; the screenshot holds exactly those colours.
TEST_F(FWindowPlatformTest, PresentsSceneAndHudAndSavesTheFrame)
{
	const FString Path = TempPath(TEXT("frame.png"));
	EXPECT_FALSE(Platform->SaveScreenshot(Path)) << "nothing shown yet";

	AStaticMeshActor* Ground = World->SpawnActor<AStaticMeshActor>(FVector(0, 0, -10), FRotator::ZeroRotator);
	Ground->GetStaticMeshComponent()->SetStaticMesh(UStaticMesh::MakeBox(
		NAME_None, FVector(8000, 8000, 10), FVector::ZeroVector, false, FLinearColor(0.16f, 0.3f, 0.1f)));
	UStaticMesh* Block = UStaticMesh::MakeBox(NAME_None, FVector(120, 120, 200), FVector::ZeroVector, false,
											  FLinearColor(0.75f, 0.68f, 0.58f));
	for (int32 Index = 0; Index < 24; ++Index)
	{
		// Six blocks to a row, four rows: index 7 stands at x = 600 + 550 = 1150, y = -1400 + 900
		// = -500, turned by 161 degrees.
		World
			->SpawnActor<AStaticMeshActor>(FVector(600 + (Index % 6) * 550, -1400 + (Index / 6) * 900, 200),
										   FRotator(0, Index * 23.0, 0))
			->GetStaticMeshComponent()
			->SetStaticMesh(Block);
	}
	ADefaultPawn* Pawn = SpawnViewPawn(*World, FVector(-900, 0, 0), FRotator::ZeroRotator);
	Controller->Possess(Pawn);
	UCameraComponent* Camera = NewObject<UCameraComponent>(Pawn);
	Camera->AttachToComponent(Pawn->GetRootComponent(), FAttachmentTransformRules::KeepRelativeTransform);
	Camera->SetRelativeLocation(FVector(0, 0, 420));
	Camera->SetRelativeRotation(FRotator(-14, 8, 0));
	Camera->SetFieldOfView(80.0f);
	Camera->RegisterComponent();

	const FIntPoint Size = Platform->GetViewportSize();
	// The pixel positions below are written for this size, so any other one ends the test here.
	ASSERT_EQ(Size, FIntPoint(1440, 810));
	UCanvas* Canvas = NewObject<UCanvas>();
	Canvas->Init(Size.X, Size.Y);
	// Translucent, spanning 40 to 600 across and 40 to 370 down. The swatches and the picture on
	// it are opaque, so their codes do not depend on the scene behind.
	const FLinearColor Box(0.003676507f, 0.02121901f, 0.02732089f, 0.89f);
	FCanvasTileItem Panel(FVector2D(40, 40), FVector2D(560, 330), Box);
	Canvas->DrawItem(Panel);
	struct FSwatch
	{
		FLinearColor Linear;
		FColor Code;
	};
	const FSwatch Swatches[] = {
		{{0.6724432f, 0.1195384f, 0.02732089f}, FColor(0xD6, 0x61, 0x2E)},
		{{0.002428216f, 0.1746474f, 0.1441285f}, FColor(0x08, 0x74, 0x6A)},
		{{1.0f, 0.6307572f, 0.1620294f}, FColor(0xFF, 0xD0, 0x70)},
		{{0.2050787f, 0.7529422f, 0.5149177f}, FColor(0x7D, 0xE1, 0xBE)},
	};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		// Swatch 1 spans 190 to 310 across and 60 to 130 down; the check at x = 120 + 130 = 250, y
		// = 95 is its centre.
		FCanvasTileItem Swatch(FVector2D(60 + Index * 130, 60), FVector2D(120, 70), Swatches[Index].Linear);
		Canvas->DrawItem(Swatch);
	}
	UTexture2D* Picture = NewObject<UTexture2D>();
	FImageRGBA8 Image;
	Image.Width = Image.Height = 16;
	for (int32 Texel = 0; Texel < 256; ++Texel)
	{
		// The remainder by 16 is the column: texel 40 is in column 8, the right half. Stretched to
		// 200 pixels from x = 60, the halves meet at 160, between the samples at 110 and 210.
		const bool bLeft = Texel % 16 < 8;
		Image.Pixels.Append({static_cast<uint8>(bLeft ? 0xC6 : 0x17), static_cast<uint8>(bLeft ? 0xD4 : 0x33),
							 static_cast<uint8>(bLeft ? 0xCC : 0x36), 255});
	}
	Picture->SetImage(Image);
	FCanvasTileItem Tile(FVector2D(60, 150), Picture, FVector2D(200, 100), FVector2D(0, 0), FVector2D(1, 1),
						 FLinearColor::White);
	Tile.BlendMode = SE_BLEND_Opaque;
	Canvas->DrawItem(Tile);
	const FLinearColor Light(1.0f, 0.9822506f, 0.8796224f);
	FCanvasTextItem Regular(FVector2D(290, 180), FText::FromString(TEXT("澄湾大学 · 青岚路")),
							FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 24), Light);
	// With this, y = 180 is the middle of the text, and the search below covers 20 pixels to
	// either side of it.
	Regular.bCentreY = true;
	Canvas->DrawItem(Regular);
	FCanvasTextItem Bold(FVector2D(290, 240), FText::FromString(TEXT("东区 12.5 km/h")),
						 FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), 24), Light);
	Bold.bCentreY = true;
	Canvas->DrawItem(Bold);

	Platform->Present(World, Controller, Canvas->GetDrawList());
	ASSERT_TRUE(Platform->SaveScreenshot(Path));
	FPngPicture Shot;
	ASSERT_TRUE(ReadPng(Path, Shot));
	// Removed as soon as it is read, before the size assertions that can end the test.
	std::remove(Path.ToUtf8().c_str());
	ASSERT_EQ(Shot.Width, 1440);
	ASSERT_EQ(Shot.Height, 810);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_TRUE(Near(Shot.At(120 + Index * 130, 95), Swatches[Index].Code)) << "swatch " << Index;
	}
	EXPECT_TRUE(Near(Shot.At(110, 200), FColor(0xC6, 0xD4, 0xCC))) << "the picture's left half";
	EXPECT_TRUE(Near(Shot.At(210, 200), FColor(0x17, 0x33, 0x36))) << "the picture's right half";
	EXPECT_TRUE(AnyPixelNear(Shot, 290, 160, 600, 200, FColor(0xFF, 0xFD, 0xF1))) << "regular text";
	EXPECT_TRUE(AnyPixelNear(Shot, 290, 220, 600, 260, FColor(0xFF, 0xFD, 0xF1))) << "bold text";
	// Outside the HUD the scene shows: sky at the top, the ground below.
	const FColor Sky = Shot.At(1200, 20);
	// Just the order of the channels is tested for the scene, not exact codes: the ground's linear
	// colour has 0.3 green against 0.1 blue.
	const FColor Grass = Shot.At(720, 780);
	EXPECT_GT(Sky.B, Sky.R);
	EXPECT_GT(Grass.G, Grass.B);

	// A frame has been shown by now, so this refusal comes from the path, unlike the one at the
	// start.
	EXPECT_FALSE(Platform->SaveScreenshot(TEXT("/nonexistent-dir/frame.png")));
	EXPECT_FALSE(Platform->WantsQuit());
}

// Window events reach the controller as the engine's keys: repeats dropped, wheel notches as presses, mouse
// motion as axes with y up, and closing the window as a quit.
TEST_F(FWindowPlatformTest, EventsReachThePlayerController)
{
	Controller->SetInputMode(FInputModeGameOnly());
	Controller->bShowMouseCursor = false;
	// This first round drains events already queued, such as those from opening the window, so
	// that they do not mix with the ones pushed below.
	Platform->PumpEvents(Controller);
	Controller->ProcessPlayerInput(0.0f, false);

	auto PushKey = [](Uint32 Type, SDL_Keycode Code, Uint8 Repeat)
	{
		SDL_Event Event{};
		Event.type = Type;
		Event.key.keysym.sym = Code;
		Event.key.keysym.scancode = SDL_GetScancodeFromKey(Code);
		Event.key.repeat = Repeat;
		SDL_PushEvent(&Event);
	};
	PushKey(SDL_KEYDOWN, SDLK_w, 0);
	PushKey(SDL_KEYDOWN, SDLK_F2, 0);
	// Down and up arrive within one pump: F2 has to count as just pressed and yet not as held.
	PushKey(SDL_KEYUP, SDLK_F2, 0);
	PushKey(SDL_KEYDOWN, SDLK_LSHIFT, 0);
	SDL_Event Wheel{};
	Wheel.type = SDL_MOUSEWHEEL;
	Wheel.wheel.y = -2;
	SDL_PushEvent(&Wheel);
	// Another window on the same display may hold the focus; the mouse is only the game's while it has it.
	SDL_Event Focus{};
	Focus.type = SDL_WINDOWEVENT;
	Focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
	SDL_PushEvent(&Focus);
	SDL_Event Motion{};
	Motion.type = SDL_MOUSEMOTION;
	Motion.motion.xrel = 7;
	// SDL counts y downward, so 3 here becomes -3 on the controller's axis.
	Motion.motion.yrel = 3;
	SDL_PushEvent(&Motion);
	Platform->PumpEvents(Controller);
	Controller->ProcessPlayerInput(0.0f, false);

	EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::W));
	EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::W));
	EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::F2));
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::F2));
	EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::LeftShift));
	EXPECT_TRUE(Controller->WasInputKeyJustPressed(EKeys::MouseScrollDown)) << "rolled toward the user";
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::MouseScrollDown));
	EXPECT_FALSE(Controller->WasInputKeyJustPressed(EKeys::MouseScrollUp));
	float DeltaX = 0, DeltaY = 0;
	Controller->GetInputMouseDelta(DeltaX, DeltaY);
	EXPECT_FLOAT_EQ(DeltaX, 7.0f);
	EXPECT_FLOAT_EQ(DeltaY, -3.0f) << "moving toward the user is negative";

	// The operating system's key repeat is no new press.
	PushKey(SDL_KEYDOWN, SDLK_w, 1);
	Platform->PumpEvents(Controller);
	Controller->ProcessPlayerInput(0.0f, false);
	EXPECT_TRUE(Controller->IsInputKeyDown(EKeys::W));
	EXPECT_FALSE(Controller->WasInputKeyJustPressed(EKeys::W));

	PushKey(SDL_KEYUP, SDLK_w, 0);
	SDL_Event Quit{};
	Quit.type = SDL_QUIT;
	SDL_PushEvent(&Quit);
	Platform->PumpEvents(Controller);
	Controller->ProcessPlayerInput(0.0f, false);
	EXPECT_FALSE(Controller->IsInputKeyDown(EKeys::W));
	EXPECT_TRUE(Platform->WantsQuit());
}

TEST(RenderNullPlatform, KeepsTheConfiguredViewportAndRendersNothing)
{
	std::unique_ptr<IGamePlatform> Platform = CreateNullPlatform();
	FPlatformSettings Settings;
	Settings.ResX = 1024;
	Settings.ResY = 768;
	Settings.bNullRHI = true;
	ASSERT_TRUE(Platform->Initialize(Settings));
	EXPECT_EQ(Platform->GetViewportSize(), FIntPoint(1024, 768));
	Platform->PumpEvents(nullptr);
	// A null world, a null controller and an empty list have to be accepted, and even after this
	// call there is no frame to save.
	Platform->Present(nullptr, nullptr, FCanvasDrawList());
	EXPECT_FALSE(Platform->WantsQuit());
	EXPECT_FALSE(Platform->SaveScreenshot(TempPath(TEXT("null.png"))));
}
