// What the generator writes: the level file, the mesh files it names, and the guide image.
#include "CampusFixture.h"
#include "ContentWriter.h"
#include "GuideImage.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>

using namespace ContentGen;
namespace fs = std::filesystem;

namespace
{
	// The content file behind an object path "/Game/Campus/<Folder>/SM_<Name>.SM_<Name>".
	fs::path MeshFile(const fs::path& Content, const std::string& ObjectPath)
	{
		// Everything before the first dot is the package: "/Game/Campus/Gates/SM_A.SM_A" gives
		// "/Game/Campus/Gates/SM_A", and without its leading "/Game/" that becomes
		// Campus/Gates/SM_A.glb under Content.
		const std::string Package = ObjectPath.substr(0, ObjectPath.find('.'));
		// The object after the dot must repeat the package's last component. A mismatch fails the
		// running test, but a path still comes back.
		EXPECT_EQ(ObjectPath.substr(ObjectPath.find('.') + 1), Package.substr(Package.rfind('/') + 1));
		return Content / (Package.substr(std::string("/Game/").size()) + ".glb");
	}

	bool ReadPng(const fs::path& Path, int& Width, int& Height, std::vector<uint8_t>& Rgb)
	{
		// libpng checks the version before it reads anything, so it is set ahead of the call.
		png_image Image{};
		Image.version = PNG_IMAGE_VERSION;
		if (!png_image_begin_read_from_file(&Image, Path.c_str()))
		{
			return false;
		}
		// Asking for RGB here makes libpng expand whatever the file stores, a palette included, to
		// three bytes a pixel. PNG_IMAGE_SIZE depends on the format, so this comes before the
		// resize.
		Image.format = PNG_FORMAT_RGB;
		Width = static_cast<int>(Image.width);
		Height = static_cast<int>(Image.height);
		Rgb.resize(PNG_IMAGE_SIZE(Image));
		return png_image_finish_read(&Image, nullptr, Rgb.data(), 0, nullptr) != 0;
	}

	class ContentOutputTest : public CampusTest
	{
	protected:
		// The first call writes the whole content; later calls in the process return the same
		// folder, so tests must only read from it.
		static const fs::path& Written()
		{
			// One folder per test process, since the tests may run side by side; removed when the process ends.
			static const fs::path Dir = fs::temp_directory_path() / ("TavrineContentTest" + std::to_string(getpid()));
			// The initialiser of a static runs once, so a failed write is reported in the test
			// that called first and is not tried again.
			static const bool bWritten = []
			{
				// Process ids are reused: files left by a run that crashed could otherwise satisfy
				// the existence checks.
				fs::remove_all(Dir);
				std::string Error;
				EXPECT_TRUE(WriteContent(Model(), Dir.string(), Error)) << Error;
				// Registered after Dir is constructed, so the handler runs before Dir is
				// destroyed.
				std::atexit([] { fs::remove_all(Dir); });
				return true;
			}();
			(void)bWritten;
			return Dir;
		}
	};
} // namespace

TEST_F(ContentOutputTest, LevelNamesEveryActorsMeshByAnObjectPathThatExists)
{
	std::ifstream File(Written() / "Maps" / "Campus.json");
	ASSERT_TRUE(File);
	const nlohmann::json Level = nlohmann::json::parse(File);
	EXPECT_EQ(Level["Name"], "Campus");
	const nlohmann::json& Actors = Level["Actors"];
	EXPECT_LT(Actors.size(), 5000u) << "the level should stay a few thousand boxes at most";

	std::set<std::string> Names;
	int Leaves = 0;
	for (const nlohmann::json& Actor : Actors)
	{
		const std::string Name = Actor["Name"];
		EXPECT_TRUE(Names.insert(Name).second) << "two actors named " << Name;
		EXPECT_EQ(Actor["Class"], "StaticMeshActor");
		EXPECT_TRUE(fs::exists(MeshFile(Written(), Actor["Mesh"]))) << Actor["Mesh"];
		// Entries 0 and 2 stay zero: an actor is turned about one axis only, by entry 1.
		EXPECT_EQ(Actor["Rotation"][0], 0.0) << Name;
		EXPECT_EQ(Actor["Rotation"][2], 0.0) << Name;
		// The leaves share one mesh. Scale[0] goes unchecked because a leaf's length follows the
		// width of its lane.
		if (Actor["Mesh"] == DoorLeafPath)
		{
			++Leaves;
			EXPECT_EQ(Actor["Collision"], "NoCollision");
			EXPECT_EQ(Actor["Scale"][1], 1.0);
			EXPECT_EQ(Actor["Scale"][2], 1.0);
		}
	}
	// As many as the model has leaves; one written with another mesh would be missing from this
	// count.
	EXPECT_EQ(Leaves, 82);

	const FVec3 Start = Model().Places[0].Point;
	EXPECT_DOUBLE_EQ(Level["PlayerStart"]["Location"][0].get<double>(), Start.X);
	EXPECT_DOUBLE_EQ(Level["PlayerStart"]["Location"][1].get<double>(), Start.Y);
}

TEST_F(ContentOutputTest, EveryPartMeshTheGameLoadsIsWritten)
{
	// 2 x 4 ride parts, 3 + 2 x 5 student parts and the door leaf: 22 paths in all.
	std::vector<std::string> Paths;
	for (const char* Kind : {"Cycle", "Moped"})
	{
		for (const char* Part : {"Body", "Steer", "Front", "Rear"})
		{
			const std::string Name = std::string("SM_") + Kind + Part;
			Paths.push_back("/Game/Campus/Rides/" + Name + "." + Name);
		}
	}
	for (const char* Part : {"Body", "Head", "Eyes"})
	{
		Paths.push_back(std::string("/Game/Campus/People/SM_Student") + Part + ".SM_Student" + Part);
	}
	for (const char* Side : {"L", "R"})
	{
		for (const char* Part : {"Arm", "Fore", "Thigh", "Shin", "Shoe"})
		{
			const std::string Name = std::string("SM_Student") + Part + Side;
			Paths.push_back("/Game/Campus/People/" + Name + "." + Name);
		}
	}
	Paths.push_back(DoorLeafPath);
	for (const std::string& Path : Paths)
	{
		EXPECT_TRUE(fs::exists(MeshFile(Written(), Path))) << Path;
	}
}

TEST_F(ContentOutputTest, GuideImageIsASharpSquareThatShowsEachPlaceOnItsPad)
{
	int Width = 0, Height = 0;
	std::vector<uint8_t> Rgb;
	ASSERT_TRUE(ReadPng(Written() / "Guide" / "Qinglan.png", Width, Height, Rgb));
	EXPECT_EQ(Width, Height);
	EXPECT_GE(Width, 900) << "a 672-unit square at 1920 x 1080 is 896 pixels";

	// The colour of the paved pads, as the image stores sRGB bytes.
	const std::array<double, 3>& Paving = Model().Layout.Materials.at("Paving");
	for (size_t Index = 0; Index < Model().Layout.Places.size(); ++Index)
	{
		const FLayoutPlace& Place = Model().Layout.Places[Index];
		SCOPED_TRACE("place " + std::to_string(Index));
		// The guide map's own transform of a campus point onto the picture.
		const double U = 336.0 + (Place.X + 210.0) * 672.0 / 2440.0;
		// Worked out here without GuidePixel, so a mistake there is not repeated. 2440 m span 672
		// units about the centre: X = -210 gives 336, which is column 1024 of 2048.
		const double V = 336.0 + (Place.Y + 250.0) * 672.0 / 2440.0;
		const int Column = static_cast<int>(U / 672.0 * Width);
		const int Row = static_cast<int>(V / 672.0 * Height);
		// A place off the picture must stop the test here, before its row and column index into
		// Rgb.
		ASSERT_TRUE(Column >= 0 && Column < Width && Row >= 0 && Row < Height);
		const uint8_t* Pixel = &Rgb[(static_cast<size_t>(Row) * Width + Column) * 3];
		for (int Channel = 0; Channel < 3; ++Channel)
		{
			// An exact match: the pixel has to be plain paving, with no blending. A channel of 0.5
			// becomes 127.5 and rounds to 128.
			EXPECT_EQ(Pixel[Channel], static_cast<uint8_t>(std::lround(Paving[Channel] * 255.0)));
		}
	}
}

TEST(GuideImage, PixelsFollowTheGuideMapsSquare)
{
	int Column = 0, Row = 0;
	// The corner lies half the span from the centre: -210 - 1220 = -1430 and -250 - 1220 = -1470.
	GuidePixel(-1430.0, -1470.0, 2048, Column, Row);
	EXPECT_EQ(Column, 0);
	EXPECT_EQ(Row, 0);
	GuidePixel(-210.0, -250.0, 2048, Column, Row);
	EXPECT_EQ(Column, 1024);
	EXPECT_EQ(Row, 1024);
	// Just inside the far corner: 2439.99 / 2440 x 2048 is 2047.99, cut to 2047. At 1010 the
	// result would be 2048, one past the last column.
	GuidePixel(1009.99, 969.99, 2048, Column, Row);
	EXPECT_EQ(Column, 2047);
	EXPECT_EQ(Row, 2047);
}

// The picture is read while the game draws a frame, so it is stored as palette indices while it has no more
// colours than a palette holds, and as RGB beyond that; either way every pixel comes back as drawn.
TEST(GuideImage, EncodesEveryPixelExactly)
{
	// 256 colours just fill a palette and 257 are the first too many; with 4096 each of the 64 x
	// 64 pixels has its own.
	for (const int Colours : {3, 256, 257, 4096})
	{
		FGuideImage Image;
		Image.Size = 64;
		for (int Pixel = 0; Pixel < Image.Size * Image.Size; ++Pixel)
		{
			// The high byte goes into green, so colour 256 is (0, 1, 77) and differs from colour
			// 0, (0, 0, 77). With the low byte alone, 257 colours would still fit a palette.
			const int Colour = Pixel % Colours;
			Image.Rgb.insert(Image.Rgb.end(), {static_cast<uint8_t>(Colour), static_cast<uint8_t>(Colour >> 8), 77});
		}
		std::string Bytes;
		std::string Error;
		ASSERT_TRUE(EncodePng(Image, "test", Bytes, Error)) << Error;
		png_image Png{};
		Png.version = PNG_IMAGE_VERSION;
		ASSERT_TRUE(png_image_begin_read_from_memory(&Png, Bytes.data(), Bytes.size()));
		// Reading the header filled in the format as stored, so this check must come before the
		// next line overwrites it.
		EXPECT_EQ((Png.format & PNG_FORMAT_FLAG_COLORMAP) != 0, Colours <= 256) << Colours << " colours";
		Png.format = PNG_FORMAT_RGB;
		std::vector<uint8_t> Rgb(PNG_IMAGE_SIZE(Png));
		ASSERT_TRUE(png_image_finish_read(&Png, nullptr, Rgb.data(), 0, nullptr));
		EXPECT_EQ(Rgb, Image.Rgb) << Colours << " colours";
	}
}

TEST_F(CampusTest, UnwritableOutputIsReportedAndLeavesNoPartialFiles)
{
	const fs::path Blocker = fs::temp_directory_path() / ("TavrineContentBlocker" + std::to_string(getpid()));
	fs::remove_all(Blocker);
	// The temporary stream closes at the end of the statement, so the file exists before
	// WriteContent runs. No folder can be made beneath a regular file, whatever the user's rights.
	std::ofstream(Blocker.string()) << "a file where the output folder should be";
	std::string Error;
	EXPECT_FALSE(WriteContent(Model(), (Blocker / "Content").string(), Error));
	EXPECT_FALSE(Error.empty());
	fs::remove(Blocker);
}

TEST(ContentWriter, AFailedWriteKeepsTheEarlierFile)
{
	const fs::path Dir = fs::temp_directory_path() / ("TavrineAtomicWrite" + std::to_string(getpid()));
	fs::remove_all(Dir);
	fs::create_directories(Dir);
	const fs::path Target = Dir / "Level.json";
	std::string Error;
	ASSERT_TRUE(WriteFileAtomically(Target.string(), "first", Error)) << Error;
	// A directory where the temporary file would go makes the next write fail.
	fs::create_directories(Dir / "Level.json.tmp");
	EXPECT_FALSE(WriteFileAtomically(Target.string(), "second", Error));
	std::ifstream File(Target);
	std::string Text;
	// Reads one word, which is the whole text here; an appended "firstsecond" would fail as well
	// as a replaced one.
	File >> Text;
	EXPECT_EQ(Text, "first");
	fs::remove_all(Dir);
}
