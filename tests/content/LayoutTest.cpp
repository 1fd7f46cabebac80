// Reading the editable layout: the repository's file, and broken files that must be refused with a reason.
#include "CampusFixture.h"

using namespace ContentGen;

TEST(CampusLayout, LoadsTheThirtyOnePlacesAsWritten)
{
	std::string Error;
	const std::optional<FLayout> Layout = LoadLayout(CampusLayoutPath(), Error);
	ASSERT_TRUE(Layout) << Error;
	ASSERT_EQ(Layout->Places.size(), 31u);
	EXPECT_EQ(Layout->Places[21].Name, "一餐外 · 老南门");
	EXPECT_DOUBLE_EQ(Layout->Places[6].X, -877.18324);
	// Compared to within a few units in the last place, so a reader that went through float would
	// fail.
	EXPECT_DOUBLE_EQ(Layout->Places[6].Yaw, 174.4307);
	EXPECT_FALSE(Layout->Places[6].bCycle);
	// Places without an offset of their own park at the common one.
	EXPECT_DOUBLE_EQ(Layout->Places[29].ParkingOffset.X, 74.0);
	EXPECT_DOUBLE_EQ(Layout->Places[29].ParkingOffset.Y, 115.0);
	// Place 9 carries its own offset, which must win over the common one.
	EXPECT_DOUBLE_EQ(Layout->Places[9].ParkingOffset.Y, -168.0);
}

TEST(CampusLayout, WaterLiesAboveTheGrass)
{
	// Level with the grass, or within the depth buffer's reach of it, the creek would not show from afar.
	std::string Error;
	const std::optional<FLayout> Layout = LoadLayout(CampusLayoutPath(), Error);
	ASSERT_TRUE(Layout) << Error;
	// With no water at all the loop below would pass without checking anything.
	ASSERT_FALSE(Layout->Water.empty());
	for (const FLayoutPath& Water : Layout->Water)
	{
		// Layout heights are in metres, so the water's top stands at least 2 cm above the
		// ground's.
		EXPECT_GE(Water.Top, Layout->Ground.Top + 0.02) << Water.Name;
	}
}

TEST(CampusLayout, MissingFileIsReportedWithItsPath)
{
	std::string Error;
	EXPECT_FALSE(LoadLayout("/nonexistent/Campus.json", Error));
	EXPECT_NE(Error.find("/nonexistent/Campus.json"), std::string::npos) << Error;
}

TEST(CampusLayout, BrokenLayoutsAreRefusedWithTheFaultyEntry)
{
	std::string Error;
	// The unbroken file must load first; otherwise a refusal below could come from the file itself
	// and not from the fault put into it.
	const std::optional<FLayout> Good = LoadLayout(CampusLayoutPath(), Error);
	ASSERT_TRUE(Good) << Error;
	std::ifstream File(CampusLayoutPath());
	const nlohmann::json Original = nlohmann::json::parse(File);

	struct FCase
	{
		const char* What;
		// Changes the parsed layout in place, putting in the one fault under test.
		std::function<void(nlohmann::json&)> Break;
		const char* Expected; // part of the message
	};
	// The indices refer to the repository's layout, so reordering its entries can make a case
	// break something else. Places run from 0 to 30: erasing 30 leaves thirty, and a gate at place
	// 31 points one past the last.
	const FCase Cases[] = {
		{"a place too few", [](nlohmann::json& J) { J["Places"].erase(30); }, "31 campus places"},
		{"a place without a name", [](nlohmann::json& J) { J["Places"][3].erase("Name"); }, "Places[3]"},
		{"a height as text", [](nlohmann::json& J) { J["Places"][4]["Z"] = "0.11"; }, "Places[4].Z"},
		{"an unknown material", [](nlohmann::json& J) { J["Surfaces"][0]["Material"] = "Lava"; }, "Lava"},
		{"a built-in material removed", [](nlohmann::json& J) { J["Materials"].erase("GateHousing"); }, "GateHousing"},
		{"an inverted rectangle",
		 [](nlohmann::json& J) {
			 J["Buildings"][0]["Max"] = {-300, -300};
		 },
		 "Buildings[0]"},
		{"a gate at no place", [](nlohmann::json& J) { J["Gates"][0]["Place"] = 31; }, "Gates[0].Place"},
		{"a road of one point",
		 [](nlohmann::json& J) {
			 // The double braces make a list holding the single point [0, 0], not a list of two
			 // numbers.
			 J["Roads"][0]["Points"] = {{0, 0}};
		 },
		 "Roads[0].Points"},
		{"a building roof below its floor", [](nlohmann::json& J) { J["Buildings"][1]["Height"] = -1; },
		 "Buildings[1]"},
		{"water without a top", [](nlohmann::json& J) { J["Water"][0].erase("Top"); }, "Water[0]: missing \"Top\""},
		{"a hall wider than its building",
		 [](nlohmann::json& J) { J["Buildings"][6]["Entrances"][0]["Hall"]["Width"] = 120; },
		 "Buildings[6].Entrances[0].Hall"},
		{"a hall without its floor",
		 [](nlohmann::json& J) { J["Buildings"][6]["Entrances"][0]["Hall"].erase("Floor"); },
		 "Hall: missing \"Floor\""},
		{"two halls in one building",
		 [](nlohmann::json& J)
		 {
			 nlohmann::json& Entrances = J["Buildings"][6]["Entrances"];
			 // The copy brings its hall along, so the building now has two.
			 Entrances.push_back(Entrances[0]);
			 // The copy gets a position of its own, so the entrances are not simply duplicates.
			 Entrances[1]["At"] = 40;
		 },
		 "one hall at most"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Each case starts from a fresh copy, so faults do not pile up from one case to the next.
		nlohmann::json Broken = Original;
		Case.Break(Broken);
		// Cleared so that the message of an earlier case cannot satisfy the search below.
		Error.clear();
		EXPECT_FALSE(ParseLayout(Broken.dump(), Error));
		EXPECT_NE(Error.find(Case.Expected), std::string::npos) << Error;
	}
	Error.clear();
	// Text cut off in the middle is not JSON at all. It must come back as a message, since an
	// exception let out of ParseLayout would fail the test.
	EXPECT_FALSE(ParseLayout("{ \"Places\": [", Error));
	EXPECT_FALSE(Error.empty());
}
