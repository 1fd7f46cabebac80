/*
 * Tests saving, loading and file management against the real file system. The fixture gives each
 * test its own directory under the system's temporary path and removes it afterwards. Raw bytes
 * are written and read with standard streams, so the helpers under test are not checked against
 * themselves. The failure tests share one rule: a save that cannot finish returns false, leaves
 * the earlier content as it was and adds no entry to the directory.
 */
#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
	namespace fs = std::filesystem;

	class CoreFile : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// The process id and test name keep tests apart when several run at once. Leftovers
			// under the same name are cleared before use.
			Root = fs::temp_directory_path() / ("tavrine-core-file-" + std::to_string(getpid()) + "-" +
												testing::UnitTest::GetInstance()->current_test_info()->name());
			fs::remove_all(Root);
			fs::create_directories(Root);
		}
		void TearDown() override
		{
			std::error_code Error;
			// One test takes write permission from this directory, and its content could not be
			// deleted without it. In the other tests the directory does not exist; the error code
			// overloads keep that from throwing.
			fs::permissions(Root / "locked", fs::perms::owner_all, Error);
			fs::remove_all(Root, Error);
		}

		FString PathOf(const std::string& Relative) const { return FString((Root / Relative).string().c_str()); }

		static std::string ReadBytes(const FString& Path)
		{
			std::ifstream File(Path.ToUtf8(), std::ios::binary);
			return std::string(std::istreambuf_iterator<char>(File), {});
		}

		// The stream is a temporary, so it is flushed and closed when the statement ends and the
		// bytes are there for the next call. The parent directory must already exist, since a
		// stream does not create one.
		static void WriteBytes(const FString& Path, const std::string& Bytes)
		{
			std::ofstream(Path.ToUtf8(), std::ios::binary) << Bytes;
		}

		// Only the named files, so a failed save has left no temporary file behind.
		TArray<FString> Entries(const std::string& Relative = "") const
		{
			TArray<FString> Names;
			for (const fs::directory_entry& Entry : fs::directory_iterator(Root / Relative))
			{
				Names.Add(FString(Entry.path().filename().string().c_str()));
			}
			// Directory iteration has no fixed order, so the names are sorted before they are
			// compared.
			Names.Sort();
			return Names;
		}

		fs::path Root;
	};

	const FString Report(TEXT("ok=1 mounted=1 exited=1 travel=127.13 walk=38.02 block=0 station=22 leaves=82"));
} // namespace

TEST_F(CoreFile, SavesExactlyTheTextAsUtf8WithoutBom)
{
	// Neither Saved nor Deeper exists yet; the save has to create both.
	const FString Target = PathOf("Saved/Deeper/CampusCheck06.txt");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Report, *Target, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM,
											  &IFileManager::Get(), 0));
	EXPECT_EQ(ReadBytes(Target), Report.ToUtf8());

	// A shorter text replaces the file whole, and non-ASCII text is written as UTF-8.
	const FString Shorter(TEXT("西区餐厅 · ok"));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Shorter, *Target, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM));
	EXPECT_EQ(ReadBytes(Target), reinterpret_cast<const char*>(u8"西区餐厅 · ok"));
	EXPECT_EQ(Entries("Saved/Deeper"), TArray<FString>{TEXT("CampusCheck06.txt")});
}

TEST_F(CoreFile, EveryEncodingReadsBack)
{
	using EEncoding = FFileHelper::EEncodingOptions;
	struct FCase
	{
		EEncoding Encoding;
		FString Text;
		// The bytes the file must begin with: a byte order mark, if the encoding writes one, then
		// the start of the text. For example U+5C9A is E5 B2 9A in UTF-8 and 9A 5C in
		// little-endian UTF-16.
		std::string Start;
	};
	const FCase Cases[] = {
		{EEncoding::ForceUTF8WithoutBOM, TEXT("岚溪桥头 \U0001F6B2"), "\xE5\xB2\x9A"},
		{EEncoding::ForceUTF8, TEXT("岚溪桥头"), "\xEF\xBB\xBF\xE5"},
		{EEncoding::ForceUnicode, TEXT("岚溪 \U0001F6B2"), "\xFF\xFE\x9A\x5C"},
		{EEncoding::AutoDetect, TEXT("plain ascii"), "plain"},
		{EEncoding::AutoDetect, TEXT("青岚"), "\xFF\xFE"},
		{EEncoding::ForceAnsi, TEXT("caf\u00E9"), "caf\xE9"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text.ToUtf8());
		const FString Target = PathOf("encoded.txt");
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Case.Text, *Target, Case.Encoding));
		EXPECT_EQ(ReadBytes(Target).substr(0, Case.Start.size()), Case.Start);
		FString Loaded;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *Target));
		// The ANSI file holds a lone 0xE9, which is not valid UTF-8, and carries no mark naming
		// its encoding. Only the success of the load is checked for it.
		if (Case.Encoding != EEncoding::ForceAnsi)
		{
			EXPECT_EQ(Loaded, Case.Text);
		}
	}
	const FString Target = PathOf("ansi.txt");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("a青b"), *Target, EEncoding::ForceAnsi));
	// A character with no single-byte form becomes a question mark, and the save still succeeds.
	EXPECT_EQ(ReadBytes(Target), "a?b");
}

TEST_F(CoreFile, FailedSaveKeepsWhatWasThere)
{
	// The parent is a file, so no directory can be made.
	WriteBytes(PathOf("Blocker"), "keep");
	EXPECT_FALSE(FFileHelper::SaveStringToFile(Report, *PathOf("Blocker/Saved/CampusCheck06.txt")));
	EXPECT_EQ(ReadBytes(PathOf("Blocker")), "keep");

	// The target is a directory, which a file cannot replace.
	fs::create_directories(Root / "Taken" / "inner");
	EXPECT_FALSE(FFileHelper::SaveStringToFile(Report, *PathOf("Taken")));
	EXPECT_TRUE(fs::is_directory(Root / "Taken" / "inner"));
	EXPECT_EQ(Entries(), (TArray<FString>{TEXT("Blocker"), TEXT("Taken")}));

	EXPECT_FALSE(FFileHelper::SaveStringToFile(Report, TEXT("")));
}

TEST_F(CoreFile, WriteFailingHalfwayKeepsTheEarlierFile)
{
	const FString Target = PathOf("CampusCheck06.txt");
	WriteBytes(Target, "earlier run");
	// A file size limit makes the write stop part of the way through, as a full disk would.
	rlimit Previous{};
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Previous), 0);
	// Only the soft limit is lowered. An ordinary process may raise that again up to the hard
	// limit, which makes the restore below possible.
	rlimit Small = Previous;
	Small.rlim_cur = 4096;
	// By default SIGXFSZ kills the process when the limit is passed. Ignored, it lets the write
	// fail with an error, so it must be set before the limit drops.
	const auto PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
	// 65536 letters take 65536 bytes in UTF-8, sixteen times the limit of 4096.
	const bool bSaved = FFileHelper::SaveStringToFile(FString(std::wstring(65536, L'x')), *Target,
													  FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM);
	// The limit holds for the whole process, so it is lifted before any check can report to a
	// file, and before the signal handler returns.
	setrlimit(RLIMIT_FSIZE, &Previous);
	std::signal(SIGXFSZ, PreviousHandler);

	EXPECT_FALSE(bSaved);
	EXPECT_EQ(ReadBytes(Target), "earlier run");
	EXPECT_EQ(Entries(), TArray<FString>{TEXT("CampusCheck06.txt")});
}

TEST_F(CoreFile, UnwritableDirectoryKeepsTheEarlierFile)
{
	if (geteuid() == 0)
	{
		GTEST_SKIP() << "permissions do not bind the superuser";
	}
	fs::create_directories(Root / "locked");
	WriteBytes(PathOf("locked/CampusCheck06.txt"), "earlier run");
	// Without write permission the directory can still be listed and read, but no entry can be
	// created, renamed or removed. The file itself stays writable, so the refusal expected below
	// comes from the directory.
	fs::permissions(Root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
	EXPECT_FALSE(FFileHelper::SaveStringToFile(Report, *PathOf("locked/CampusCheck06.txt")));
	EXPECT_EQ(ReadBytes(PathOf("locked/CampusCheck06.txt")), "earlier run");
	EXPECT_EQ(Entries("locked"), TArray<FString>{TEXT("CampusCheck06.txt")});
}

TEST_F(CoreFile, LoadingMissingAndMalformedFiles)
{
	FString Text(TEXT("untouched"));
	TArray<uint8> Bytes{1, 2};
	EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *PathOf("missing.json")));
	EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *PathOf("missing.png")));
	// The path names a directory, which cannot be loaded as text.
	EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *FString((Root).string().c_str())));
	EXPECT_EQ(Text, TEXT("untouched"));
	EXPECT_EQ(Bytes.Num(), 2);

	// The length is given because the text holds a zero byte, at which a plain C string would end.
	// Each of the two invalid bytes turns into one U+FFFD, and the zero is kept.
	WriteBytes(PathOf("broken.txt"), std::string("ok\xC0\xAF\x00z", 6));
	ASSERT_TRUE(FFileHelper::LoadFileToString(Text, *PathOf("broken.txt")));
	EXPECT_EQ(Text.GetStdString(), std::wstring(L"ok\xFFFD\xFFFD") + L'\0' + L"z");
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *PathOf("broken.txt")));
	EXPECT_EQ(Bytes, (TArray<uint8>{'o', 'k', 0xC0, 0xAF, 0x00, 'z'}));

	// After the UTF-16 mark come 41 00, the letter A; 00 D8, half of a surrogate pair without its
	// partner; and a single leftover byte 42. The last two each load as U+FFFD.
	WriteBytes(PathOf("odd.txt"), std::string("\xFF\xFE\x41\x00\x00\xD8\x42", 7));
	ASSERT_TRUE(FFileHelper::LoadFileToString(Text, *PathOf("odd.txt")));
	EXPECT_EQ(Text.GetStdString(), std::wstring(L"A\xFFFD\xFFFD"));
}

TEST_F(CoreFile, FileManagerBasics)
{
	IFileManager& Files = IFileManager::Get();
	const FString Dir = PathOf("a/b/c");
	// Without the second argument only the last directory may be missing, and here a and a/b are
	// missing too.
	EXPECT_FALSE(Files.MakeDirectory(*Dir));
	EXPECT_TRUE(Files.MakeDirectory(*Dir, true));
	EXPECT_TRUE(Files.MakeDirectory(*Dir, true)) << "an existing directory is fine";
	EXPECT_TRUE(FPaths::DirectoryExists(Dir));

	const FString File = Dir / TEXT("x.txt");
	WriteBytes(File, "12345");
	EXPECT_TRUE(FPaths::FileExists(File));
	EXPECT_FALSE(FPaths::FileExists(Dir));
	EXPECT_EQ(Files.FileSize(*File), 5);
	EXPECT_EQ(Files.FileSize(*Dir), -1);

	const FString Moved = PathOf("a/y.txt");
	WriteBytes(Moved, "old");
	// The destination comes first, then the source. With false an existing destination is kept; by
	// default it is replaced, as the next call shows.
	EXPECT_FALSE(Files.Move(*Moved, *File, false));
	EXPECT_TRUE(Files.Move(*Moved, *File));
	EXPECT_EQ(ReadBytes(Moved), "12345");
	EXPECT_FALSE(Files.FileExists(*File));

	// Deleting a missing file counts as success unless the second argument demands that it exists.
	EXPECT_TRUE(Files.Delete(*File)) << "already gone";
	EXPECT_FALSE(Files.Delete(*File, true));
	EXPECT_FALSE(Files.DeleteDirectory(*PathOf("a"))) << "not empty";
	EXPECT_TRUE(Files.DeleteDirectory(*PathOf("a"), true, true));
	EXPECT_FALSE(Files.DirectoryExists(*PathOf("a")));
}
