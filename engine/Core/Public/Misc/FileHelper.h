#pragma once

#include "Containers/UnrealString.h"
#include "HAL/FileManager.h"

enum EFileWrite : uint32
{
	FILEWRITE_None = 0,
};

// Whole-file reads and writes.
struct FFileHelper
{
	enum class EEncodingOptions
	{
		// Plain bytes when every character is ASCII, else UTF-16 with a byte-order mark.
		AutoDetect,
		// One byte per character; characters above U+00FF become '?'.
		ForceAnsi,
		// UTF-16 little-endian with a byte-order mark.
		ForceUnicode,
		// UTF-8 with a byte-order mark.
		ForceUTF8,
		ForceUTF8WithoutBOM,
	};

	// Writes exactly the string's characters, nothing added, replacing any existing file. Missing directories
	// are made. The text goes to a temporary file first and is renamed into place, so a failed save leaves
	// the earlier file as it was. False, with a message on standard error, when the file could not be saved.
	static bool SaveStringToFile(const FString& String, const TCHAR* Filename,
								 EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect,
								 IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = FILEWRITE_None);

	// Reads a text file: UTF-8, or UTF-16 when it starts with a byte-order mark. Bytes that are not valid
	// UTF-8 read as U+FFFD. False, with Result untouched, when the file cannot be read.
	static bool LoadFileToString(FString& Result, const TCHAR* Filename);
	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);
};
