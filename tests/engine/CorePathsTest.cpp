/*
 * Checks how paths are split, joined and made absolute, and where the project's directories lie.
 * Splitting and joining work on the text alone, so those paths need not exist; the directory test
 * also looks at the real file system. The project and saved directories can be overridden for the
 * whole process, so the last test takes back each override before it ends.
 */
#include "CoreMinimal.h"
#include "Misc/Paths.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(CorePaths, FilenameComponents)
{
	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* Extension;
		const TCHAR* Base;
		const TCHAR* Clean;
		const TCHAR* Directory;
	};
	// A dot counts as the start of an extension in the last component alone, so "shots.v2/screen"
	// has none, and the last dot wins in "archive.tar.gz". Backslashes separate too, and a
	// trailing slash leaves an empty file name.
	const FCase Cases[] = {
		{TEXT("Content/Maps/Campus.json"), TEXT("json"), TEXT("Campus"), TEXT("Campus.json"), TEXT("Content/Maps")},
		{TEXT("/Game/Campus/Rides/SM_CycleBody.glb"), TEXT("glb"), TEXT("SM_CycleBody"), TEXT("SM_CycleBody.glb"),
		 TEXT("/Game/Campus/Rides")},
		{TEXT("shots.v2/screen"), TEXT(""), TEXT("screen"), TEXT("screen"), TEXT("shots.v2")},
		{TEXT("archive.tar.gz"), TEXT("gz"), TEXT("archive.tar"), TEXT("archive.tar.gz"), TEXT("")},
		{TEXT("C:\\Guide\\Qinglan.png"), TEXT("png"), TEXT("Qinglan"), TEXT("Qinglan.png"), TEXT("C:\\Guide")},
		{TEXT("Saved/"), TEXT(""), TEXT(""), TEXT(""), TEXT("Saved")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(FString(Case.Path).ToUtf8());
		EXPECT_EQ(FPaths::GetExtension(Case.Path), Case.Extension);
		EXPECT_EQ(FPaths::GetBaseFilename(Case.Path), Case.Base);
		EXPECT_EQ(FPaths::GetCleanFilename(Case.Path), Case.Clean);
		EXPECT_EQ(FPaths::GetPath(Case.Path), Case.Directory);
	}
	EXPECT_EQ(FPaths::GetExtension(TEXT("Maps/Campus.json"), true), TEXT(".json"));
	// Passing false keeps the directory and strips the extension alone.
	EXPECT_EQ(FPaths::GetBaseFilename(TEXT("Maps/Campus.json"), false), TEXT("Maps/Campus"));
}

TEST(CorePaths, CombineAndFullPaths)
{
	EXPECT_EQ(FPaths::Combine(FString(TEXT("/build/Content")), TEXT("Guide/"), TEXT("Qinglan.png")),
			  TEXT("/build/Content/Guide/Qinglan.png"));
	EXPECT_EQ(FPaths::ConvertRelativePathToFull(TEXT("/base/"), TEXT("x/../y/./z")), TEXT("/base/y/z"));
	// An absolute second path ignores the base. Its backslash is turned round and its trailing
	// slash kept.
	EXPECT_EQ(FPaths::ConvertRelativePathToFull(TEXT("/base"), TEXT("/abs\\dir/")), TEXT("/abs/dir/"));

	// The first ".." cancels "a" and the second has nothing left to cancel, so the call fails and
	// leaves the text as it was, not half collapsed.
	FString Climbing(TEXT("a/../../b"));
	EXPECT_FALSE(FPaths::CollapseRelativeDirectories(Climbing));
	EXPECT_EQ(Climbing, TEXT("a/../../b"));

	FString Standard(TEXT("Saved/./Shots/../CampusCheck06.txt"));
	FPaths::MakeStandardFilename(Standard);
	EXPECT_EQ(Standard, FPaths::ProjectDir() + TEXT("Saved/CampusCheck06.txt"));
}

TEST(CorePaths, ProjectDirectories)
{
	// The project lives beside the executable, here the test program.
	const FString ProjectDir = FPaths::ProjectDir();
	// Asks the Linux kernel for the program's location, so the expected value does not depend on
	// the directory the tests are started from.
	const std::filesystem::path Executable = std::filesystem::read_symlink("/proc/self/exe");
	EXPECT_EQ(ProjectDir, FString(Executable.parent_path().string().c_str()) + TEXT("/"));
	EXPECT_EQ(FPaths::ProjectContentDir(), ProjectDir + TEXT("Content/"));
	EXPECT_EQ(FPaths::ProjectConfigDir(), ProjectDir + TEXT("Config/"));
	EXPECT_EQ(FPaths::ProjectSavedDir(), ProjectDir + TEXT("Saved/"));
	EXPECT_TRUE(FPaths::DirectoryExists(ProjectDir));

	FPaths::SetProjectSavedDir(TEXT("/tmp/run 7"));
	EXPECT_EQ(FPaths::ProjectSavedDir(), TEXT("/tmp/run 7/"));
	// A relative override is resolved against the working directory, not the project directory.
	FPaths::SetProjectSavedDir(TEXT("relative/out"));
	EXPECT_EQ(FPaths::ProjectSavedDir(),
			  FString(std::filesystem::current_path().string().c_str()) + TEXT("/relative/out/"));
	// An empty string removes the override, and the default below the project directory applies
	// again.
	FPaths::SetProjectSavedDir(FString());
	EXPECT_EQ(FPaths::ProjectSavedDir(), ProjectDir + TEXT("Saved/"));

	FPaths::SetProjectDir(TEXT("/opt/tavrine"));
	EXPECT_EQ(FPaths::ProjectContentDir(), TEXT("/opt/tavrine/Content/"));
	// Without this, later tests in the same process would still see the overridden directory.
	FPaths::SetProjectDir(FString());
	EXPECT_EQ(FPaths::ProjectDir(), ProjectDir);
}
