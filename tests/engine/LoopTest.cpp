/*
 * Runs the engine loop headless against a small project written to a temporary directory and
 * checks what start-up, the frames and shut-down leave behind. A pawn, a HUD and a game mode made
 * for the test are reached through the configuration the fixture writes; as the loop ticks, the
 * pawn and the HUD note their calls in one shared record, which the tests read afterwards. The
 * record also carries orders the other way: at a chosen tick the pawn quits or writes a report.
 * The order is Init, Tick until ShouldExit, then Exit. The switch parser and the entry point that
 * takes raw arguments are tested here too.
 */
#include "Engine/Canvas.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/StaticMeshActor.h"
#include "EngineLoop.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "HAL/PlatformMisc.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace
{
	// What the spawned actors saw, and what the running test wants of them. The loop creates the
	// actors itself, so a test has no constructor through which to hand them anything and both
	// directions go through this record.
	struct FLoopRecord
	{
		int32 PawnTicks = 0;
		// Ticks in which the pawn was possessed by a local player controller. If it equals
		// PawnTicks, possession was complete before the first tick.
		int32 GuardedTicks = 0;
		int32 HUDDraws = 0;
		FIntPoint CanvasSize;
		// Zero means never: PawnTicks is raised before it is compared, so the first value compared
		// is 1.
		int32 QuitAtTick = 0;
		// The pawn writes Report.txt into the saved directory at that tick and asks to exit, as a self-check does.
		int32 ReportAtTick = 0;
		FString ReportLine;
		TArray<FString> EndPlays;
		// The order of pawn ticks and HUD draws across frames, which the separate counters cannot
		// show.
		TArray<FString> Sequence;
	};
	// Shared by all tests in the process, so SetUp starts it afresh, and so must a test that runs
	// several loops and compares tick numbers.
	FLoopRecord Record;
} // namespace

class ALoopTestPawn : public ACharacter
{
	DECLARE_CLASS_BODY(ALoopTestPawn, ACharacter)

public:
	explicit ALoopTestPawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
	{
		// Tick is overridden to count frames and to act at a chosen one; with this off, the tests
		// that wait for the pawn to quit or report would get neither.
		PrimaryActorTick.bCanEverTick = true;
	}
	void Tick(float DeltaSeconds) override
	{
		Super::Tick(DeltaSeconds);
		++Record.PawnTicks;
		Record.Sequence.Add(TEXT("tick"));
		const APlayerController* Controller = Cast<APlayerController>(GetController());
		Record.GuardedTicks += Controller != nullptr && Controller->IsLocalController() ? 1 : 0;
		if (Record.PawnTicks == Record.QuitAtTick)
		{
			UKismetSystemLibrary::QuitGame(this, nullptr, EQuitPreference::Quit, false);
		}
		if (Record.PawnTicks == Record.ReportAtTick)
		{
			// Written before the exit request and into whatever saved directory the loop has set,
			// so a passing run also shows that Options.SavedDir reached FPaths.
			FFileHelper::SaveStringToFile(Record.ReportLine, *(FPaths::ProjectSavedDir() / TEXT("Report.txt")));
			FPlatformMisc::RequestExit(false, TEXT("LoopTestPawn"));
		}
	}
	void EndPlay(const EEndPlayReason::Type Reason) override
	{
		// Noted once per EndPlay call, so a test can tell a single end of play from a missing or
		// repeated one.
		Record.EndPlays.Add(TEXT("pawn"));
		Super::EndPlay(Reason);
	}
};

class ALoopTestHUD : public AHUD
{
	DECLARE_CLASS_BODY(ALoopTestHUD, AHUD)

public:
	explicit ALoopTestHUD(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
	void DrawHUD() override
	{
		++Record.HUDDraws;
		Record.Sequence.Add(TEXT("hud"));
		// Canvas is read only inside the draw call; the size is copied out so that it can be
		// compared after the frame.
		Record.CanvasSize = FIntPoint(Canvas->SizeX, Canvas->SizeY);
	}
};

class ALoopTestMode : public AGameModeBase
{
	DECLARE_CLASS_BODY(ALoopTestMode, AGameModeBase)

public:
	explicit ALoopTestMode(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
	{
		// The configuration names only the mode; these two lines are how the pawn and the HUD come
		// into play.
		DefaultPawnClass = ALoopTestPawn::StaticClass();
		HUDClass = ALoopTestHUD::StaticClass();
	}
};

// Package and name together form the path used in the configuration: "/Script/LoopTest" and
// "LoopTestMode" give "/Script/LoopTest.LoopTestMode". The names are registered without the
// leading A of the C++ class.
IMPLEMENT_CLASS(ALoopTestPawn, TEXT("/Script/LoopTest"), TEXT("LoopTestPawn")) {}

// The registered name also serves the case where the configured mode is an existing class that is
// not a game mode.
IMPLEMENT_CLASS(ALoopTestHUD, TEXT("/Script/LoopTest"), TEXT("LoopTestHUD")) {}

IMPLEMENT_CLASS(ALoopTestMode, TEXT("/Script/LoopTest"), TEXT("LoopTestMode")) {}

// A statically linked module: the loop makes it at start-up and destroys it at shut-down.
class FLoopTestModule : public FDefaultGameModuleImpl
{
public:
	// Static, because the module object belongs to the module manager and its counts are read
	// after it has been destroyed.
	static inline int32 Startups = 0;
	static inline int32 Shutdowns = 0;
	void StartupModule() override { ++Startups; }
	void ShutdownModule() override { ++Shutdowns; }
};

IMPLEMENT_MODULE(FLoopTestModule, LoopTestModule)

namespace
{
	// The level that loads. The second Rotation number is the yaw, so the Door's [0, -90, 0] is
	// read back as Yaw -90. The Ground's mesh names an asset that the temporary project does not
	// contain.
	const char* const ValidLevel = R"({
		"Name": "Loop",
		"PlayerStart": {"Location": [100, 0, 92], "Rotation": [0, 90, 0]},
		"Sun": {"Rotation": [-40, 20, 0], "Intensity": 2.5},
		"Actors": [
			{"Class": "StaticMeshActor", "Name": "Ground", "Mesh": "/Game/Test/SM_None.SM_None",
			 "Location": [0, 0, -10], "Rotation": [0, 0, 0], "Scale": [10, 10, 1], "Collision": "BlockAll",
			 "CastShadow": false},
			{"Class": "StaticMeshActor", "Name": "Door", "Location": [500, 0, 0], "Rotation": [0, -90, 0],
			 "Collision": "NoCollision"}
		]})";

	// A project directory of its own: Config/DefaultEngine.json and Content/Maps/Loop.json.
	class FLoopTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Record = FLoopRecord();
			SavedProjectDir = FPaths::ProjectDir();
			// The test's name keeps the tests of one run apart. The name can recur in a later run
			// with the same seed, hence the removal of leftovers before anything is written.
			Dir = std::filesystem::temp_directory_path() /
				  ("TavrineLoopTest_" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "_" +
				   testing::UnitTest::GetInstance()->current_test_info()->name());
			std::filesystem::remove_all(Dir);
			// Each test starts from a project that loads; those about failures overwrite one of
			// the two files afterwards.
			WriteConfig("/Game/Maps/Loop", "/Script/LoopTest.LoopTestMode");
			WriteLevel(ValidLevel);
			Options.bNullRHI = true;
			Options.ProjectDir = FString(Dir.string().c_str());
		}
		void TearDown() override
		{
			// The paths, the fixed time step and the exit request are process-wide and would
			// otherwise reach the next test.
			FPaths::SetProjectDir(SavedProjectDir);
			FPaths::SetProjectSavedDir(FString());
			FApp::SetUseFixedTimeStep(false);
			ResetEngineExitRequest();
			std::filesystem::remove_all(Dir);
		}
		void WriteFile(const std::filesystem::path& Path, const std::string& Text)
		{
			// Opening a stream does not create directories. The temporary stream is closed at the
			// end of its statement, so the text is on disk before the loop reads it; an existing
			// file is replaced.
			std::filesystem::create_directories(Path.parent_path());
			std::ofstream(Path) << Text;
		}
		void WriteConfig(const std::string& Map, const std::string& Mode)
		{
			// Map and Mode go between the JSON quotes as they are, without escaping, so they must
			// not contain quotes or backslashes.
			WriteFile(Dir / "Config" / "DefaultEngine.json", R"({"GameMapsSettings": {"GameDefaultMap": ")" + Map +
																 R"(", "GlobalDefaultGameMode": ")" + Mode + R"("}})");
		}
		void WriteLevel(const std::string& Text) { WriteFile(Dir / "Content" / "Maps" / "Loop.json", Text); }

		// A report run of its own: an earlier, passing report lies in its saved directory.
		void ArmReportRun()
		{
			// Sets by hand what parsing -Check would set, the frame limit included, because these
			// options never pass through Parse.
			Options.Report = &Report;
			Options.ExitAfterFrames = Report.MaxFrames;
			Options.SavedDir = FString((Dir / "Saved").string().c_str());
			WriteFile(ReportFile(), "ok=1 from an earlier run");
		}
		std::filesystem::path ReportFile() const { return Dir / "Saved" / "Report.txt"; }
		// Expects a loop whose Init returned 0. The frame count can still be read after it
		// returns.
		int32 Play(FEngineLoop& Loop)
		{
			while (!Loop.ShouldExit())
			{
				Loop.Tick();
			}
			return Loop.Exit();
		}

		// The switch name, the report's file name, the text a passing report begins with and the
		// frame limit. Options keeps a pointer to it, so it has to outlive every loop that uses
		// those options; as a fixture member it does.
		const FRunReport Report = {TEXT("Check"), TEXT("Report.txt"), TEXT("ok=1 "), 40};

		std::filesystem::path Dir;
		FString SavedProjectDir;
		FLaunchOptions Options;
	};
} // namespace

TEST_F(FLoopTest, RunsFramesHeadlessWithAFixedStepThenEndsPlay)
{
	FApp::SetFixedDeltaTime(1.0 / 30.0);
	FApp::SetUseFixedTimeStep(true);
	Options.ExitAfterFrames = 3;
	Options.ResX = 800;
	Options.ResY = 600;
	// Other tests start the loop as well and raise these counters, so they are zeroed before this
	// Init.
	FLoopTestModule::Startups = FLoopTestModule::Shutdowns = 0;
	FEngineLoop Loop;
	ASSERT_EQ(Loop.Init(Options), 0);
	EXPECT_EQ(FLoopTestModule::Startups, 1);
	ASSERT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("LoopTestModule")));
	EXPECT_TRUE(FModuleManager::Get().GetModule(TEXT("LoopTestModule"))->IsGameModule());
	UWorld* World = Loop.GetWorld();
	APlayerController* Player = Loop.GetPlayerController();
	ASSERT_NE(Player, nullptr);
	EXPECT_TRUE(Player->IsLocalController());
	EXPECT_EQ(World->GetFirstPlayerController(), Player);
	ASSERT_NE(GEngine, nullptr);
	EXPECT_EQ(GEngine->GameViewport->Viewport->GetSizeXY(), FIntPoint(800, 600));

	// The level: the actors in file order, with their settings; the pawn stands at the player start.
	TArray<AStaticMeshActor*> Placed;
	for (TActorIterator<AStaticMeshActor> It(World); It; ++It)
	{
		Placed.Add(*It);
	}
	ASSERT_EQ(Placed.Num(), 2);
	EXPECT_EQ(Placed[0]->GetName(), TEXT("Ground"));
	EXPECT_EQ(Placed[0]->GetStaticMeshComponent()->GetStaticMesh(), nullptr) << "a missing mesh leaves the actor";
	EXPECT_FALSE(Placed[0]->GetStaticMeshComponent()->CastShadow);
	EXPECT_EQ(Placed[0]->GetActorScale3D(), FVector(10.0, 10.0, 1.0));
	EXPECT_EQ(Placed[1]->GetStaticMeshComponent()->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	EXPECT_NEAR(Placed[1]->GetActorRotation().Yaw, -90.0, 1e-9);
	EXPECT_FLOAT_EQ(World->Sun.Intensity, 2.5f);
	ALoopTestPawn* Pawn = Cast<ALoopTestPawn>(Player->GetPawn());
	ASSERT_NE(Pawn, nullptr);
	// Play has begun by the time Init returns, before the first Tick.
	EXPECT_TRUE(Pawn->HasActorBegunPlay());

	while (!Loop.ShouldExit())
	{
		Loop.Tick();
	}
	EXPECT_EQ(Loop.GetFrameCount(), 3);
	EXPECT_EQ(Record.PawnTicks, 3);
	EXPECT_EQ(Record.GuardedTicks, 3);
	EXPECT_EQ(Record.HUDDraws, 3);
	EXPECT_EQ(Record.CanvasSize, FIntPoint(800, 600));
	EXPECT_EQ(Record.Sequence,
			  (TArray<FString>{TEXT("tick"), TEXT("hud"), TEXT("tick"), TEXT("hud"), TEXT("tick"), TEXT("hud")}))
		<< "the HUD draws after the world has ticked, once a frame";
	// The step is narrowed to float before the world adds it up, so the expected value is narrowed
	// as well. 3.0 * (1.0 / 30.0) in plain double differs by some billionths, more than
	// EXPECT_DOUBLE_EQ allows.
	EXPECT_DOUBLE_EQ(World->GetTimeSeconds(), 3.0 * static_cast<float>(1.0 / 30.0));
	EXPECT_EQ(Loop.Exit(), 0);
	EXPECT_EQ(Record.EndPlays, TArray<FString>{TEXT("pawn")});
	EXPECT_EQ(GEngine, nullptr);
	EXPECT_EQ(FLoopTestModule::Shutdowns, 1);
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("LoopTestModule")));
}

TEST_F(FLoopTest, QuitGameEndsTheLoopAfterThatFrame)
{
	// No frame limit is set in this test, so the pawn's request alone ends the loop.
	Record.QuitAtTick = 2;
	// Headless there is no picture to save: the run says so in its exit code.
	Options.ScreenshotPath = FString((Dir / "Shot.png").string().c_str());
	FEngineLoop Loop;
	ASSERT_EQ(Loop.Init(Options), 0);
	while (!Loop.ShouldExit())
	{
		Loop.Tick();
	}
	EXPECT_EQ(Loop.GetFrameCount(), 2);
	EXPECT_EQ(Record.HUDDraws, 2) << "the frame that asked to quit is finished";
	EXPECT_EQ(Loop.Exit(), 1);
	EXPECT_EQ(Record.EndPlays.Num(), 1);
}

TEST_F(FLoopTest, BrokenStartFilesGiveAClearFailure)
{
	struct FCase
	{
		const char* Name;
		std::string Level;
		std::string Map;
		std::string Mode;
		// What the message must say.
		const char* Reason = "";
	};
	const FCase Cases[] = {
		{"not JSON", "{\"Actors\": [", "/Game/Maps/Loop", "/Script/LoopTest.LoopTestMode"},
		{"no actors", "{\"Name\": \"Loop\"}", "/Game/Maps/Loop", "/Script/LoopTest.LoopTestMode"},
		{"bad location", R"({"Actors": [{"Class": "StaticMeshActor", "Location": [1, 2]}]})", "/Game/Maps/Loop",
		 "/Script/LoopTest.LoopTestMode"},
		{"unknown class", R"({"Actors": [{"Class": "Light"}]})", "/Game/Maps/Loop", "/Script/LoopTest.LoopTestMode"},
		// Sizes that the collision world cannot take.
		{"huge scale", R"({"Actors": [{"Class": "StaticMeshActor", "Scale": [1e150, 1e150, 1e150]}]})",
		 "/Game/Maps/Loop", "/Script/LoopTest.LoopTestMode", "actor 0: \"Scale\" must be three numbers from -100000"},
		{"far actor", R"({"Actors": [{"Class": "StaticMeshActor", "Location": [0, -1.5e7, 0]}]})", "/Game/Maps/Loop",
		 "/Script/LoopTest.LoopTestMode", "actor 0: \"Location\" must be three numbers from -10000000"},
		{"far start", R"({"PlayerStart": {"Location": [0, 0, 1e300]}, "Actors": []})", "/Game/Maps/Loop",
		 "/Script/LoopTest.LoopTestMode", "PlayerStart: \"Location\""},
		{"bad collision", R"({"Actors": [{"Class": "StaticMeshActor", "Collision": "Soft"}]})", "/Game/Maps/Loop",
		 "/Script/LoopTest.LoopTestMode"},
		{"missing map", ValidLevel, "/Game/Maps/Nowhere", "/Script/LoopTest.LoopTestMode"},
		{"unknown mode", ValidLevel, "/Game/Maps/Loop", "/Script/LoopTest.NoSuchMode"},
		{"mode of the wrong kind", ValidLevel, "/Game/Maps/Loop", "/Script/LoopTest.LoopTestHUD"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		WriteLevel(Case.Level);
		WriteConfig(Case.Map, Case.Mode);
		FEngineLoop Loop;
		testing::internal::CaptureStderr();
		EXPECT_EQ(Loop.Init(Options), 1);
		const std::string Message = testing::internal::GetCapturedStderr();
		EXPECT_NE(Message.find(Case.Reason), std::string::npos) << Message;
		// Compares the text, not the pointer. The cases that keep the valid level fail on the map
		// or the mode, and the checks on the world are not made for them.
		if (Case.Level != ValidLevel)
		{
			ASSERT_NE(Loop.GetWorld(), nullptr);
			EXPECT_EQ(Loop.GetWorld()->GetActors().Num(), 0) << "a broken level spawns nothing";
		}
		// Exit also follows a failed Init: it returns 0 and clears GEngine, so the next case
		// starts without remains of this one.
		EXPECT_EQ(Loop.Exit(), 0);
		EXPECT_EQ(GEngine, nullptr);
	}
	// The last case left a valid level behind, so the configuration is the only thing missing.
	std::filesystem::remove(Dir / "Config" / "DefaultEngine.json");
	FEngineLoop Loop;
	EXPECT_EQ(Loop.Init(Options), 1) << "no configuration";

	// A saved directory that cannot be made (its parent is a file) is a bad switch value.
	WriteFile(Dir / "NotADirectory", "x");
	Options.SavedDir = FString((Dir / "NotADirectory" / "Saved").string().c_str());
	FEngineLoop SavedLoop;
	// The configuration is still missing here, yet the result is 2 and not 1: the saved directory
	// is judged before the configuration can fail the start.
	EXPECT_EQ(SavedLoop.Init(Options), 2);
}

TEST(LoopOptions, SwitchesAndTheirBadValues)
{
	FLaunchOptions Options;
	FString Error;
	// Switches may begin with - or /, and unknown ones such as -CampusCheck are passed over
	// without an error.
	ASSERT_TRUE(FLaunchOptions::Parse(
		TEXT("-nullrhi -ResX=1280 /ResY=720 -ExitAfterFrames=5 -SavedDir=/tmp/x -Screenshot=shot.png -CampusCheck"),
		Options, Error));
	EXPECT_TRUE(Options.bNullRHI);
	EXPECT_FALSE(Options.bWindowed);
	EXPECT_EQ(Options.ResX, 1280);
	EXPECT_EQ(Options.ResY, 720);
	EXPECT_EQ(Options.ExitAfterFrames, 5);
	EXPECT_EQ(Options.SavedDir, TEXT("/tmp/x"));
	EXPECT_EQ(Options.ScreenshotPath, TEXT("shot.png"));

	FLaunchOptions Defaults;
	ASSERT_TRUE(FLaunchOptions::Parse(TEXT("-windowed -SomethingElse=3"), Defaults, Error));
	EXPECT_TRUE(Defaults.bWindowed);
	EXPECT_EQ(Defaults.ResX, 1440);
	EXPECT_EQ(Defaults.ResY, 810);
	EXPECT_EQ(Defaults.ExitAfterFrames, 0);

	// Zero frames is refused when given, although 0 is the value that stands when the switch is
	// absent. 2.5 is refused rather than cut to 2.
	for (const TCHAR* Bad : {TEXT("-ResX=wide"), TEXT("-ResY=0"), TEXT("-ResX=-5"), TEXT("-ExitAfterFrames=0"),
							 TEXT("-ExitAfterFrames=2.5"), TEXT("-SavedDir="), TEXT("-Screenshot=")})
	{
		FLaunchOptions Parsed;
		FString Reason;
		EXPECT_FALSE(FLaunchOptions::Parse(Bad, Parsed, Reason)) << FString(Bad).ToUtf8();
		EXPECT_FALSE(Reason.IsEmpty());
	}

	// The report run: asked for by its switch, limited to its frames unless -ExitAfterFrames says otherwise, and
	// unknown when its saved directory is bad.
	const FRunReport Report = {TEXT("Check"), TEXT("Report.txt"), TEXT("ok=1 "), 40};
	FLaunchOptions Check;
	// The switch comes from the report's name and matches in any letter case, but only as a whole
	// word: -Checked below does not ask for the report.
	ASSERT_TRUE(FLaunchOptions::Parse(TEXT("-nullrhi -check"), Check, Error, &Report));
	EXPECT_EQ(Check.Report, &Report);
	EXPECT_EQ(Check.ExitAfterFrames, 40);
	FLaunchOptions Longer;
	// The given limit wins even though it stands before -Check.
	ASSERT_TRUE(FLaunchOptions::Parse(TEXT("-ExitAfterFrames=900 -Check"), Longer, Error, &Report));
	EXPECT_EQ(Longer.ExitAfterFrames, 900);
	FLaunchOptions Unasked;
	ASSERT_TRUE(FLaunchOptions::Parse(TEXT("-Checked"), Unasked, Error, &Report));
	EXPECT_EQ(Unasked.Report, nullptr);
	FLaunchOptions Nowhere;
	EXPECT_FALSE(FLaunchOptions::Parse(TEXT("-Check -SavedDir="), Nowhere, Error, &Report));
	EXPECT_EQ(Nowhere.Report, nullptr);
}

TEST_F(FLoopTest, AReportRunExitsWithZeroOnlyForAPassingReportOfItsOwn)
{
	struct FCase
	{
		const char* Name;
		int32 ReportAtTick;
		const char* Line;
		// -ExitAfterFrames, when given.
		int32 ExitAfterFrames;
		int32 ExitCode;
		int32 Frames;
	};
	// Cut short: the report is due at tick 10 but the limit is 5, so the loop ends after 5 frames
	// with no report and the exit code is 1. The passing text is compared with letter case, so
	// "OK=1" fails.
	const FCase Cases[] = {
		{"passing report", 3, "ok=1 mounted=1", 0, 0, 3},
		{"failing report", 3, "ok=0 mounted=1", 0, 1, 3},
		{"passing report in other letters", 3, "OK=1 mounted=1", 0, 1, 3},
		{"cut short before the report", 10, "ok=1 mounted=1", 5, 1, 5},
		// Nothing in the game plays the check: the run still ends, at its frame limit.
		{"no report at all", 0, "", 0, 1, 40},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ArmReportRun();
		Options.ExitAfterFrames = Case.ExitAfterFrames != 0 ? Case.ExitAfterFrames : Report.MaxFrames;
		Record = FLoopRecord();
		Record.ReportAtTick = Case.ReportAtTick;
		Record.ReportLine = FString(Case.Line);
		// The pawn of the previous case asked to exit, and that request outlives its loop.
		ResetEngineExitRequest();
		FEngineLoop Loop;
		ASSERT_EQ(Loop.Init(Options), 0);
		EXPECT_FALSE(std::filesystem::exists(ReportFile())) << "the earlier report is gone before play";
		// Capturing starts after Init, so only what the frames and Exit print is judged: nothing
		// for a pass, something for a failure.
		testing::internal::CaptureStderr();
		EXPECT_EQ(Play(Loop), Case.ExitCode);
		const std::string Message = testing::internal::GetCapturedStderr();
		EXPECT_EQ(Loop.GetFrameCount(), Case.Frames);
		EXPECT_EQ(Message.empty(), Case.ExitCode == 0) << Message;
	}

	// A plain run knows nothing of reports.
	Options.Report = nullptr;
	Options.ExitAfterFrames = 2;
	// Clears the tick count and the orders to the pawn. The last case wrote no report and so asked
	// for no exit, which leaves no request pending for this loop.
	Record = FLoopRecord();
	FEngineLoop Plain;
	ASSERT_EQ(Plain.Init(Options), 0);
	EXPECT_EQ(Play(Plain), 0);
}

TEST_F(FLoopTest, NoFailedStartOfAReportRunLeavesAnEarlierReport)
{
	// Each breaks a different stage of the start: reading the configuration, reading the level,
	// finding the game mode.
	const std::function<void()> Spoilers[] = {
		[this] { WriteFile(Dir / "Config" / "DefaultEngine.json", "{"); },
		[this] { WriteLevel("{\"Actors\": ["); },
		[this] { WriteConfig("/Game/Maps/Loop", "/Script/LoopTest.NoSuchMode"); },
	};
	for (const std::function<void()>& Spoil : Spoilers)
	{
		ArmReportRun();
		Spoil();
		FEngineLoop Loop;
		testing::internal::CaptureStderr();
		EXPECT_EQ(Loop.Init(Options), 1);
		// The text is not needed, but the capture has to be ended before the next round can begin
		// another.
		testing::internal::GetCapturedStderr();
		EXPECT_FALSE(std::filesystem::exists(ReportFile()));
		Loop.Exit();
		// Both files are put back, whichever was broken, so that the next round has a single
		// fault.
		WriteConfig("/Game/Maps/Loop", "/Script/LoopTest.LoopTestMode");
		WriteLevel(ValidLevel);
	}

	// An earlier report that cannot be removed: the run does not start, since it could give no result.
	ArmReportRun();
	std::filesystem::remove(ReportFile());
	// A directory with something in it takes the report's place, since a plain remove fails on a
	// directory that is not empty.
	std::filesystem::create_directories(ReportFile() / "inside");
	FEngineLoop Stuck;
	testing::internal::CaptureStderr();
	EXPECT_EQ(Stuck.Init(Options), 1);
	const std::string Message = testing::internal::GetCapturedStderr();
	EXPECT_NE(Message.find("-Check: the earlier report"), std::string::npos) << Message;
	EXPECT_NE(Message.find("cannot be removed"), std::string::npos) << Message;
	// Unlike a broken level, which leaves an empty world, this failure comes before any world
	// exists.
	EXPECT_EQ(Stuck.GetWorld(), nullptr) << "nothing was loaded";
}

TEST_F(FLoopTest, BadSwitchesEndTheRunBeforeItStartsAndTakeTheEarlierReport)
{
	ArmReportRun();
	// Run reads only its arguments, not the fixture's Options, so the saved directory is passed as
	// a switch. The string has to outlive the cases, which hold its c_str().
	const std::string SavedDir = "-SavedDir=" + (Dir / "Saved").string();
	// Run replaces the process-wide command line; it is kept here and put back at the end.
	const std::string PreviousCommandLine = FString(FCommandLine::Get()).ToUtf8();
	struct FCase
	{
		std::vector<const char*> Arguments;
		bool bReportRemoved;
	};
	const FCase Cases[] = {
		{{"Tavrine", "-Check", SavedDir.c_str(), "-ResX=wide"}, true},
		{{"Tavrine", SavedDir.c_str(), "-Check", "-ExitAfterFrames=0"}, true},
		// Text that is not UTF-8 is refused before it is read at all.
		{{"Tavrine", "-Check", SavedDir.c_str(), "-Screenshot=shot\xff.png"}, false},
		{{"Tavrine", "-Check", "-SavedDir=\xc0\xafSaved"}, false},
	};
	for (const FCase& Case : Cases)
	{
		// Armed anew for each case, since the first two remove the report.
		ArmReportRun();
		testing::internal::CaptureStderr();
		// Run takes char** as main receives it, hence the cast. 2 is the code for bad switches; 1
		// is a failed start.
		EXPECT_EQ(FEngineLoop::Run(static_cast<int32>(Case.Arguments.size()), const_cast<char**>(Case.Arguments.data()),
								   &Report),
				  2);
		const std::string Message = testing::internal::GetCapturedStderr();
		// One newline means one line of message, with nothing from a start that should not have
		// happened.
		EXPECT_EQ(std::count(Message.begin(), Message.end(), '\n'), 1) << Message;
		// The two values must be opposites: a removed report must not exist, and one not removed
		// must still be there.
		EXPECT_NE(std::filesystem::exists(ReportFile()), Case.bReportRemoved) << Message;
	}
	FCommandLine::Set(*FString(PreviousCommandLine.c_str()));
}
