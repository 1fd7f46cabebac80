/*
 * Supplies the project's directories and edits path strings. The directories come from one shared
 * settings object: the project directory is found on first use and cached, and content, config and
 * saved directories are built from it unless a saved directory was set. Stored directories use
 * forward slashes and end in one, so names can be appended directly. The string helpers do not
 * touch the disk; only the two existence tests ask the file manager.
 */
#include "Misc/Paths.h"

#include "HAL/FileManager.h"

#include <filesystem>
#include <system_error>

namespace
{
	struct FPathSettings
	{
		FString ProjectDir;
		FString SavedDir;
	};

	// Never destroyed: paths may be asked for while statics are torn down.
	FPathSettings& Settings()
	{
		static FPathSettings* Storage = new FPathSettings;
		return *Storage;
	}

	// An empty Directory would come back as "/", which is why both setters deal with empty input
	// before calling this.
	FString WithTrailingSlash(FString Directory)
	{
		FPaths::NormalizeFilename(Directory);
		if (!Directory.EndsWith(TEXT("/")))
		{
			Directory += TEXT("/");
		}
		return Directory;
	}

	FString ExecutableDir()
	{
		// With an error_code these filesystem calls report failure instead of throwing. If the
		// link cannot be read, the working directory is used.
		std::error_code Error;
		const std::filesystem::path Executable = std::filesystem::read_symlink("/proc/self/exe", Error);
		const std::filesystem::path Directory = Error ? std::filesystem::current_path(Error) : Executable.parent_path();
		return WithTrailingSlash(FString(Directory.string().c_str()));
	}

	FString CurrentDir()
	{
		std::error_code Error;
		return WithTrailingSlash(FString(std::filesystem::current_path(Error).string().c_str()));
	}

	int32 LastSeparator(const FString& Path)
	{
		for (int32 Index = Path.Len() - 1; Index >= 0; --Index)
		{
			if (Path[Index] == L'/' || Path[Index] == L'\\')
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
} // namespace

FString FPaths::ProjectDir()
{
	FPathSettings& Paths = Settings();
	if (Paths.ProjectDir.IsEmpty())
	{
		Paths.ProjectDir = ExecutableDir();
	}
	return Paths.ProjectDir;
}

FString FPaths::ProjectContentDir()
{
	return ProjectDir() + TEXT("Content/");
}

FString FPaths::ProjectConfigDir()
{
	return ProjectDir() + TEXT("Config/");
}

FString FPaths::ProjectSavedDir()
{
	const FString& Override = Settings().SavedDir;
	return Override.IsEmpty() ? ProjectDir() + TEXT("Saved/") : Override;
}

void FPaths::SetProjectDir(const FString& Directory)
{
	// Storing an empty string drops the cached value, so the next ProjectDir call works it out
	// again from the executable.
	Settings().ProjectDir = Directory.IsEmpty() ? FString() : WithTrailingSlash(Directory);
}

void FPaths::SetProjectSavedDir(const FString& Directory)
{
	if (Directory.IsEmpty())
	{
		Settings().SavedDir.Empty();
		return;
	}
	// Resolved against the working directory now, so a later change of working directory does not
	// move an absolute result.
	Settings().SavedDir = WithTrailingSlash(ConvertRelativePathToFull(CurrentDir(), Directory));
}

bool FPaths::FileExists(const FString& Filename)
{
	return IFileManager::Get().FileExists(*Filename);
}

bool FPaths::DirectoryExists(const FString& Directory)
{
	return IFileManager::Get().DirectoryExists(*Directory);
}

FString FPaths::GetExtension(const FString& Path, bool bIncludeDot)
{
	const FString Filename = GetCleanFilename(Path);
	// Searching the clean filename keeps a dot in a directory from counting: "a.b/file" has no
	// extension, and "x.tar.gz" gives "gz".
	const int32 Dot = Filename.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	if (Dot == INDEX_NONE)
	{
		return FString();
	}
	return Filename.Mid(bIncludeDot ? Dot : Dot + 1);
}

FString FPaths::GetCleanFilename(const FString& Path)
{
	// With no separator, INDEX_NONE + 1 is 0 and the whole path is returned. A path ending in a
	// slash gives an empty name.
	return Path.Mid(LastSeparator(Path) + 1);
}

FString FPaths::GetBaseFilename(const FString& Path, bool bRemovePath)
{
	const FString Extension = GetExtension(Path, true);
	const FString WithoutExtension = Path.LeftChop(Extension.Len());
	return bRemovePath ? GetCleanFilename(WithoutExtension) : WithoutExtension;
}

FString FPaths::GetPath(const FString& Path)
{
	const int32 Separator = LastSeparator(Path);
	return Separator == INDEX_NONE ? FString() : Path.Left(Separator);
}

bool FPaths::IsRelative(const FString& Path)
{
	return !Path.StartsWith(TEXT("/")) && !Path.StartsWith(TEXT("\\"));
}

void FPaths::NormalizeFilename(FString& Path)
{
	Path = Path.Replace(TEXT("\\"), TEXT("/"));
}

// Resolves "." and ".." by text alone, ignoring symbolic links: "/a/./b/../c" becomes "/a/c".
// Returns false and leaves Path unchanged if ".." would climb above the first segment.
bool FPaths::CollapseRelativeDirectories(FString& Path)
{
	FString Normal = Path;
	NormalizeFilename(Normal);
	const bool bAbsolute = Normal.StartsWith(TEXT("/"));
	const bool bTrailing = Normal.EndsWith(TEXT("/"));
	TArray<FString> Segments;
	Normal.ParseIntoArray(Segments, TEXT("/"), true);
	TArray<FString> Kept;
	for (const FString& Segment : Segments)
	{
		if (Segment == TEXT("."))
		{
			continue;
		}
		if (Segment == TEXT(".."))
		{
			if (Kept.IsEmpty())
			{
				return false;
			}
			Kept.Pop();
			continue;
		}
		Kept.Add(Segment);
	}
	FString Result = FString::Join(Kept, TEXT("/"));
	if (bAbsolute)
	{
		Result = TEXT("/") + Result;
	}
	if (bTrailing && !Result.IsEmpty() && !Result.EndsWith(TEXT("/")))
	{
		Result += TEXT("/");
	}
	Path = Result;
	return true;
}

FString FPaths::ConvertRelativePathToFull(const FString& Path)
{
	return ConvertRelativePathToFull(ProjectDir(), Path);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& Path)
{
	FString Full = Path;
	NormalizeFilename(Full);
	if (IsRelative(Full))
	{
		Full = BasePath / Full;
	}
	// The result is ignored on purpose of the fallback: if collapsing fails, Full keeps its joined
	// form with the ".." still in it.
	CollapseRelativeDirectories(Full);
	return Full;
}

void FPaths::MakeStandardFilename(FString& Path)
{
	Path = ConvertRelativePathToFull(Path);
}
