#pragma once

#include "Containers/UnrealString.h"

// Where the project's files live, and path text helpers. Directories are returned with a trailing '/'.
class FPaths
{
public:
	// The executable's directory unless the launcher set another.
	static FString ProjectDir();
	static FString ProjectContentDir();
	static FString ProjectConfigDir();
	// <ProjectDir>/Saved/ unless overridden.
	static FString ProjectSavedDir();

	static void SetProjectDir(const FString& Directory);
	// A relative directory is taken from the current working directory; an empty one restores the default.
	static void SetProjectSavedDir(const FString& Directory);

	static bool FileExists(const FString& Filename);
	static bool DirectoryExists(const FString& Directory);

	// "Maps/Campus.json" -> "json" (".json" with bIncludeDot); a dot in a directory name does not count.
	static FString GetExtension(const FString& Path, bool bIncludeDot = false);
	// "Maps/Campus.json" -> "Campus.json".
	static FString GetCleanFilename(const FString& Path);
	// "Maps/Campus.json" -> "Campus" ("Maps/Campus" without bRemovePath).
	static FString GetBaseFilename(const FString& Path, bool bRemovePath = true);
	// "Maps/Campus.json" -> "Maps".
	static FString GetPath(const FString& Path);

	static bool IsRelative(const FString& Path);
	// Backslashes become slashes.
	static void NormalizeFilename(FString& Path);
	// Removes "." and "dir/.." segments; false (path untouched) when ".." would climb above the start.
	static bool CollapseRelativeDirectories(FString& Path);
	// Relative paths are taken from the project directory, as the engine does.
	static FString ConvertRelativePathToFull(const FString& Path);
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& Path);
	// A full, normalised path with no "." or ".." segments.
	static void MakeStandardFilename(FString& Path);

	// Joins the parts with exactly one '/' between each two.
	template <typename... PathTypes>
	static FString Combine(const FString& First, const PathTypes&... Rest)
	{
		FString Result = First;
		((Result = Result / FString(Rest)), ...);
		return Result;
	}
};
