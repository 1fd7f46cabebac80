#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(CoreMath, Placeholder)
{
	EXPECT_EQ(FRotator::NormalizeAxis(-278.0), 82.0);
}
