/*
 * Saves and loads whole files as text or bytes. Saving encodes the text, writes it to a temporary
 * file beside the target and then renames it over the target, so a failed save leaves the old file
 * in place. Loading reads all bytes first and picks the decoder from the byte order mark, taking
 * files without one as UTF-8. Failed saves are logged, while failed loads only return false.
 */
#include "Misc/FileHelper.h"

#include "Logging/LogMacros.h"
#include "Misc/Paths.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

DEFINE_LOG_CATEGORY_STATIC(LogFileHelper, Log, All);

namespace
{
	void AppendUtf16(std::string& Bytes, const FString& Text)
	{
		auto Unit = [&Bytes](uint32 Value)
		{
			Bytes += static_cast<char>(Value & 0xFF);
			Bytes += static_cast<char>((Value >> 8) & 0xFF);
		};
		// The byte order mark comes first; written low byte first it is FF FE, which
		// LoadFileToString recognises.
		Unit(0xFEFF);
		for (const TCHAR Char : Text)
		{
			uint32 Code = static_cast<uint32>(Char);
			// Surrogate codes and values beyond Unicode cannot be encoded alone and become the
			// replacement character. A negative TCHAR turns into a huge unsigned value and is
			// caught here too.
			if (Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
			{
				Code = 0xFFFD;
			}
			if (Code >= 0x10000)
			{
				// Codes above 0xFFFF need two units: 0x1F600 less 0x10000 is 0xF600, whose upper
				// bits give 0xD83D and lower ten bits 0xDE00.
				Unit(0xD800 + ((Code - 0x10000) >> 10));
				Unit(0xDC00 + ((Code - 0x10000) & 0x3FF));
			}
			else
			{
				Unit(Code);
			}
		}
	}

	std::string Encode(const FString& Text, FFileHelper::EEncodingOptions Encoding)
	{
		using EEncoding = FFileHelper::EEncodingOptions;
		if (Encoding == EEncoding::AutoDetect)
		{
			// Pure ASCII is written one byte per character, anything else as UTF-16. Empty text
			// counts as ASCII and makes an empty file.
			const bool bAscii =
				std::all_of(Text.begin(), Text.end(), [](TCHAR Char) { return Char >= 0 && Char < 0x80; });
			Encoding = bAscii ? EEncoding::ForceAnsi : EEncoding::ForceUnicode;
		}
		std::string Bytes;
		switch (Encoding)
		{
			case EEncoding::ForceAnsi:
				for (const TCHAR Char : Text)
				{
					Bytes += (Char >= 0 && Char <= 0xFF) ? static_cast<char>(Char) : '?';
				}
				break;
			case EEncoding::ForceUnicode:
				AppendUtf16(Bytes, Text);
				break;
			case EEncoding::ForceUTF8:
				Bytes = "\xEF\xBB\xBF" + Text.ToUtf8();
				break;
			default:
				Bytes = Text.ToUtf8();
				break;
		}
		return Bytes;
	}

	FString DecodeUtf16(const std::string& Bytes, bool bBigEndian)
	{
		std::wstring Out;
		auto UnitAt = [&](size_t At)
		{
			const uint32 A = static_cast<uint8>(Bytes[At]);
			const uint32 B = static_cast<uint8>(Bytes[At + 1]);
			return bBigEndian ? (A << 8) | B : (B << 8) | A;
		};
		// Skips the two bytes of the byte order mark, which the caller has already checked.
		size_t At = 2;
		for (; At + 1 < Bytes.size(); At += 2)
		{
			const uint32 Unit = UnitAt(At);
			// A high surrogate is joined with the low one after it, and the extra step skips that
			// second unit. A surrogate without its partner becomes the replacement character.
			if (Unit >= 0xD800 && Unit <= 0xDBFF && At + 3 < Bytes.size())
			{
				const uint32 Low = UnitAt(At + 2);
				if (Low >= 0xDC00 && Low <= 0xDFFF)
				{
					Out += static_cast<wchar_t>(0x10000 + ((Unit - 0xD800) << 10) + (Low - 0xDC00));
					At += 2;
					continue;
				}
			}
			Out += (Unit >= 0xD800 && Unit <= 0xDFFF) ? L'\xFFFD' : static_cast<wchar_t>(Unit);
		}
		// An odd number of bytes leaves half a unit at the end, which is shown as one replacement
		// character.
		if (At < Bytes.size())
		{
			Out += L'\xFFFD';
		}
		return FString(Out);
	}

	bool ReadBytes(const TCHAR* Filename, std::string& Out)
	{
		if (!Filename || !IFileManager::Get().FileExists(Filename))
		{
			return false;
		}
		std::FILE* File = std::fopen(FString(Filename).ToUtf8().c_str(), "rb");
		if (!File)
		{
			return false;
		}
		std::string Bytes;
		char Buffer[65536];
		size_t Read = 0;
		while ((Read = std::fread(Buffer, 1, sizeof(Buffer), File)) > 0)
		{
			Bytes.append(Buffer, Read);
		}
		// fread returns 0 both at the end of the file and on an error; ferror tells them apart and
		// must be asked before the file is closed. Out is assigned only after a complete read.
		const bool bFailed = std::ferror(File) != 0;
		std::fclose(File);
		if (bFailed)
		{
			return false;
		}
		Out = std::move(Bytes);
		return true;
	}

	// Unique per process and call, so two saves never share a temporary file.
	FString TemporaryName(const FString& Filename)
	{
		static std::atomic<uint32> Counter{0};
		return FString::Printf(TEXT("%s.tmp%d_%u"), *Filename, static_cast<int32>(getpid()), Counter++);
	}

	bool WriteBytes(const FString& Path, const std::string& Bytes, FString& OutError)
	{
		std::FILE* File = std::fopen(Path.ToUtf8().c_str(), "wb");
		if (!File)
		{
			OutError = FString(std::strerror(errno));
			return false;
		}
		// Flushing here brings out errors, such as a full disk, that buffering would otherwise
		// delay until the close.
		const bool bWritten =
			std::fwrite(Bytes.data(), 1, Bytes.size(), File) == Bytes.size() && std::fflush(File) == 0;
		if (!bWritten)
		{
			OutError = FString(std::strerror(errno));
		}
		// The file is closed even after a failed write, but then the earlier reason is kept.
		if (std::fclose(File) != 0 && bWritten)
		{
			OutError = FString(std::strerror(errno));
			return false;
		}
		return bWritten;
	}
} // namespace

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions,
								   IFileManager* FileManager, uint32 WriteFlags)
{
	const FString Target(Filename);
	if (Target.IsEmpty())
	{
		UE_LOG(LogFileHelper, Error, TEXT("Cannot save a file without a name"));
		return false;
	}
	IFileManager& Files = FileManager ? *FileManager : IFileManager::Get();
	const FString Directory = FPaths::GetPath(Target);
	if (!Directory.IsEmpty() && !Files.MakeDirectory(*Directory, true))
	{
		UE_LOG(LogFileHelper, Error, TEXT("Cannot save '%s': the directory '%s' cannot be made"), *Target, *Directory);
		return false;
	}
	// The temporary name extends the target's own path, so both lie in the same directory and the
	// rename does not have to cross file systems.
	const FString Temporary = TemporaryName(Target);
	FString Reason;
	if (!WriteBytes(Temporary, Encode(String, EncodingOptions), Reason))
	{
		Files.Delete(*Temporary);
		UE_LOG(LogFileHelper, Error, TEXT("Cannot save '%s': %s"), *Target, *Reason);
		return false;
	}
	if (!Files.Move(*Target, *Temporary, true))
	{
		// errno is read before Delete, whose own calls could overwrite it.
		Reason = FString(std::strerror(errno));
		Files.Delete(*Temporary);
		UE_LOG(LogFileHelper, Error, TEXT("Cannot save '%s': %s"), *Target, *Reason);
		return false;
	}
	return true;
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename)
{
	std::string Bytes;
	if (!ReadBytes(Filename, Bytes))
	{
		return false;
	}
	if (Bytes.size() >= 2 && static_cast<uint8>(Bytes[0]) == 0xFF && static_cast<uint8>(Bytes[1]) == 0xFE)
	{
		Result = DecodeUtf16(Bytes, false);
	}
	else if (Bytes.size() >= 2 && static_cast<uint8>(Bytes[0]) == 0xFE && static_cast<uint8>(Bytes[1]) == 0xFF)
	{
		Result = DecodeUtf16(Bytes, true);
	}
	else
	{
		// compare() stops at the end of shorter input, so files under three bytes, even empty
		// ones, simply have no mark.
		const bool bBom = Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
		Result = FString(StringConv::FromUtf8(bBom ? Bytes.substr(3) : Bytes));
	}
	return true;
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename)
{
	std::string Bytes;
	// TArray counts in int32, so larger files are refused instead of having their size cut.
	if (!ReadBytes(Filename, Bytes) || Bytes.size() > static_cast<size_t>(INT32_MAX))
	{
		return false;
	}
	Result = TArray<uint8>(reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int32>(Bytes.size()));
	return true;
}
