// The campus model built once from the repository's layout, shared by the content tests.
#pragma once

#include "CampusModel.h"
#include "Layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

inline std::string CampusLayoutPath()
{
	return std::string(TAVRINE_CONTENT_SOURCE_DIR) + "/Layout/Campus.json";
}

class CampusTest : public ::testing::Test
{
protected:
	// Built on the first call and kept for the whole process. A failed load is kept too, as an
	// empty model, and is not tried again.
	static const ContentGen::FCampusModel& Model()
	{
		static const ContentGen::FCampusModel Built = []
		{
			std::string Error;
			const std::optional<ContentGen::FLayout> Layout = ContentGen::LoadLayout(CampusLayoutPath(), Error);
			if (!Layout)
			{
				ADD_FAILURE() << Error;
				return ContentGen::FCampusModel{};
			}
			return ContentGen::BuildCampus(*Layout);
		}();
		return Built;
	}

	// A fatal failure here skips the test body, so tests may index the places without checking the
	// count.
	void SetUp() override { ASSERT_EQ(Model().Places.size(), 31u) << "the campus layout did not load"; }
};
