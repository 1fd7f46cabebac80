// TavrineContentGen <content-source-dir> <output-content-dir>: builds the campus content from the layout.
#include "CampusModel.h"
#include "ContentWriter.h"
#include "Layout.h"

#include <cstdio>
#include <filesystem>

int main(int Argc, char** Argv)
{
	if (Argc != 3)
	{
		std::fprintf(stderr, "usage: TavrineContentGen <content-source-dir> <output-content-dir>\n");
		// Exit code 2 means a wrong call; a failed load or write returns 1.
		return 2;
	}
	const std::filesystem::path LayoutPath = std::filesystem::path(Argv[1]) / "Layout" / "Campus.json";
	std::string Error;
	const std::optional<ContentGen::FLayout> Layout = ContentGen::LoadLayout(LayoutPath.string(), Error);
	if (!Layout)
	{
		std::fprintf(stderr, "TavrineContentGen: %s\n", Error.c_str());
		return 1;
	}
	// Dereferencing Layout is valid only after the check above, which also stops a run with an
	// unreadable layout before WriteContent is called.
	const ContentGen::FCampusModel Model = ContentGen::BuildCampus(*Layout);
	if (!ContentGen::WriteContent(Model, Argv[2], Error))
	{
		std::fprintf(stderr, "TavrineContentGen: %s\n", Error.c_str());
		return 1;
	}
	// Leaves count as actors too: 40 blocks and 6 leaves print "46 actors (6 door leaves)".
	std::printf("TavrineContentGen: %zu actors (%zu door leaves) written to %s\n",
				Model.Blocks.size() + Model.Leaves.size(), Model.Leaves.size(), Argv[2]);
	return 0;
}
