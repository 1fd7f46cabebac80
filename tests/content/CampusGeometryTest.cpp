// The stand-in queries the content tests rely on, checked on a few boxes of known shape.
#include "CampusGeometry.h"

#include <gtest/gtest.h>

using namespace ContentGen;
using namespace CampusGeometry;

namespace
{
	FCampusModel Boxes()
	{
		FCampusModel Model;
		FBlock Floor;
		Floor.Name = "Floor";
		Floor.Center = {0, 0, -5};
		Floor.Size = {1000, 1000, 30};
		FBlock Post = Floor;
		Post.Name = "Post";
		Post.Center = {200, 0, 100};
		Post.Size = {20, 400, 200};
		Post.Yaw = 45.0;
		FBlock Ghost = Post;
		Ghost.Name = "Ghost";
		Ghost.Center = {-200, 0, 100};
		Ghost.bSolid = false;
		Model.Blocks = {Floor, Post, Ghost};
		return Model;
	}
} // namespace

TEST(CampusGeometry, GroundIsTheHighestSolidTopInTheWindow)
{
	const FCampusModel Model = Boxes();
	EXPECT_DOUBLE_EQ(*FindGround(Model, 0, 0, 20, 85, 170), 10.0);
	EXPECT_FALSE(FindGround(Model, 0, 0, 200, 10, 100)) << "the floor lies below the window";
	EXPECT_DOUBLE_EQ(*FindGround(Model, 200, 0, 150, 100, 170), 200.0) << "the post's top";
	EXPECT_DOUBLE_EQ(*FindGround(Model, -200, 0, 150, 100, 170), 10.0) << "a ghost is not ground";
}

TEST(CampusGeometry, CapsuleTouchesWhatItReaches)
{
	const FCampusModel Model = Boxes();
	EXPECT_EQ(CapsuleOverlap(Model, {0, 0, 10 + 90.2}, 31, 88), nullptr) << "floating 2.2 cm over the floor";
	EXPECT_EQ(CapsuleOverlap(Model, {0, 0, 10 + 87}, 31, 88)->Name, "Floor");
	// The post is turned 45 degrees: its 10 cm half-thickness lies along (1, -1).
	EXPECT_EQ(CapsuleOverlap(Model, {200 + 30, 30, 100}, 31, 88), nullptr);
	EXPECT_EQ(CapsuleOverlap(Model, {200 + 20, 20, 100}, 31, 88)->Name, "Post");
	EXPECT_EQ(CapsuleOverlap(Model, {-200, 0, 100}, 31, 88), nullptr) << "ghosts never block";
	// Above the post's top the capsule's round end decides.
	EXPECT_EQ(CapsuleOverlap(Model, {200, 0, 200 + 88 + 1}, 31, 88), nullptr);
}

TEST(CampusGeometry, SegmentsAndSweepsFindTheTurnedPost)
{
	const FCampusModel Model = Boxes();
	EXPECT_EQ(SegmentBlock(Model, {0, -300, 100}, {400, 300, 100})->Name, "Post");
	EXPECT_EQ(SegmentBlock(Model, {0, 0, 100}, {100, 0, 100}), nullptr);
	EXPECT_EQ(SweepBlock(Model, {0, 0, 100.2}, {100, 0, 100.2}, 31, 88), nullptr); // 61 cm short of the post
	EXPECT_EQ(SweepBlock(Model, {0, 0, 100.2}, {400, 0, 100.2}, 31, 88)->Name, "Post");
}
