#pragma once

#include "Containers/UnrealString.h"

// The engine's file system access. Paths are UTF-8 on disk; failures return false (or -1) and never throw.
class IFileManager
{
public:
	static IFileManager& Get();

	// With Tree, every missing parent is made too. True when the directory exists afterwards.
	bool MakeDirectory(const TCHAR* Path, bool Tree = false);
	bool DirectoryExists(const TCHAR* Path) const;
	bool FileExists(const TCHAR* Filename) const;
	// Size in bytes, or -1 when there is no such file.
	int64 FileSize(const TCHAR* Filename) const;
	// A file that is not there counts as deleted unless RequireExists is set.
	bool Delete(const TCHAR* Filename, bool RequireExists = false);
	// Renames Src to Dest in one step, replacing Dest only when Replace is set.
	bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace = true);
	// Without Tree only an empty directory is removed.
	bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false);
};
