#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

// Feeds every file of the given corpus directories to the fuzz target once, as libFuzzer would, so that the
// corpus is checked on every build and with every compiler. A crash or an abort fails the run.
int main(int ArgC, char** ArgV)
{
	int Replayed = 0;
	for (int Index = 1; Index < ArgC; ++Index)
	{
		std::vector<std::filesystem::path> Files;
		for (const auto& Entry : std::filesystem::directory_iterator(ArgV[Index]))
		{
			Files.push_back(Entry.path());
		}
		std::sort(Files.begin(), Files.end());
		for (const std::filesystem::path& File : Files)
		{
			std::ifstream Stream(File, std::ios::binary);
			const std::vector<char> Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
			LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
			++Replayed;
		}
	}
	std::printf("replayed %d inputs\n", Replayed);
	return Replayed > 0 ? 0 : 1;
}
