/*
 * Wraps file and directory operations behind one shared instance and reports failure through
 * return values. The query methods treat a null or empty path as not existing, and the changing
 * methods use them to check their arguments first. Filesystem calls take an error_code, so a
 * failed operation does not throw.
 */
#include "HAL/FileManager.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace
{
	std::filesystem::path ToPath(const TCHAR* Path)
	{
		return std::filesystem::path(FString(Path).ToUtf8());
	}
} // namespace

IFileManager& IFileManager::Get()
{
	static IFileManager Instance;
	return Instance;
}

bool IFileManager::MakeDirectory(const TCHAR* Path, bool Tree)
{
	if (!Path || !*Path)
	{
		return false;
	}
	std::error_code Error;
	if (Tree)
	{
		std::filesystem::create_directories(ToPath(Path), Error);
	}
	else
	{
		std::filesystem::create_directory(ToPath(Path), Error);
	}
	// The result of the create call is not used, because it is also false when the directory was
	// already there. Checking afterwards makes an existing directory count as success.
	return DirectoryExists(Path);
}

bool IFileManager::DirectoryExists(const TCHAR* Path) const
{
	std::error_code Error;
	return Path && *Path && std::filesystem::is_directory(ToPath(Path), Error);
}

bool IFileManager::FileExists(const TCHAR* Filename) const
{
	std::error_code Error;
	return Filename && *Filename && std::filesystem::is_regular_file(ToPath(Filename), Error);
}

int64 IFileManager::FileSize(const TCHAR* Filename) const
{
	if (!FileExists(Filename))
	{
		return -1;
	}
	std::error_code Error;
	const std::uintmax_t Size = std::filesystem::file_size(ToPath(Filename), Error);
	return Error ? -1 : static_cast<int64>(Size);
}

bool IFileManager::Delete(const TCHAR* Filename, bool RequireExists)
{
	if (!FileExists(Filename))
	{
		// A missing file counts as deleted unless RequireExists is set, but a directory at that
		// path is a failure.
		return !RequireExists && !DirectoryExists(Filename);
	}
	std::error_code Error;
	return std::filesystem::remove(ToPath(Filename), Error) && !Error;
}

bool IFileManager::Move(const TCHAR* Dest, const TCHAR* Src, bool Replace)
{
	if (!Dest || !*Dest || !FileExists(Src) || (!Replace && FileExists(Dest)))
	{
		return false;
	}
	// rename() replaces the destination atomically, so a reader sees the old file or the new one.
	return std::rename(FString(Src).ToUtf8().c_str(), FString(Dest).ToUtf8().c_str()) == 0;
}

bool IFileManager::DeleteDirectory(const TCHAR* Path, bool RequireExists, bool Tree)
{
	if (!DirectoryExists(Path))
	{
		return !RequireExists && !FileExists(Path);
	}
	std::error_code Error;
	if (Tree)
	{
		std::filesystem::remove_all(ToPath(Path), Error);
	}
	else
	{
		// Without Tree, remove() deletes the directory only if it is empty; otherwise it sets
		// Error.
		std::filesystem::remove(ToPath(Path), Error);
	}
	return !Error && !DirectoryExists(Path);
}
