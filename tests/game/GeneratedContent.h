#pragma once

#include "CoreMinimal.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

// A file of the content the build generates beside the test program (the TavrineContent target). A test that
// reads the generated campus, meshes or picture asks for it first, so that without it the test fails and names
// the file, instead of passing without having checked anything.
inline ::testing::AssertionResult HasGeneratedContent(const TCHAR* RelativePath)
{
	const FString Path = FPaths::ProjectContentDir() / RelativePath;
	if (FPaths::FileExists(Path))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "the generated content is missing: " << TCHAR_TO_UTF8(*Path)
										 << " (build the TavrineContent target)";
}
