#include "Collision/CollisionWorld.h"

#include <gtest/gtest.h>

namespace
{
	constexpr double PostSpacing = 300.0;
	constexpr int32 NumPosts = 80;

	// A ground slab and a row of posts on it, 100 cm square and 200 cm tall; each body's user data is its
	// tag, 0 for the ground and the post's number from 1.
	struct FPostRow
	{
		FCollisionWorld World;
		int32 Tags[NumPosts + 1];
		FCollisionWorld::FBody* Bodies[NumPosts + 1] = {};

		FPostRow()
		{
			for (int32 Tag = 0; Tag <= NumPosts; ++Tag)
			{
				Tags[Tag] = Tag;
			}
			Bodies[0] = World.AddBody(&Tags[0]);
			World.SetBodyGeometry(Bodies[0],
								  FCollisionGeometry::MakeBox(FVector(PostSpacing * (NumPosts + 1), 1000.0, 10.0),
															  FTransform(FQuat::Identity, FVector(0, 0, -10))));
		}

		void AddPost(int32 Tag) { Bodies[Tag] = World.AddBody(&Tags[Tag]); }
		void PlacePost(int32 Tag, const FVector& Base)
		{
			World.SetBodyGeometry(Bodies[Tag],
								  FCollisionGeometry::MakeBox(FVector(50.0, 50.0, 100.0),
															  FTransform(FQuat::Identity, Base + FVector(0, 0, 100))));
		}
		static FVector PostBase(int32 Tag) { return FVector(Tag * PostSpacing, 0.0, 0.0); }

		// The tag of what a trace straight down at X, Y meets first, -1 for nothing.
		int32 TagBelow(double X, double Y) const
		{
			FCollisionWorldHit Hit;
			if (!World.LineTrace(FVector(X, Y, 500.0), FVector(X, Y, -100.0), false, nullptr, &Hit))
			{
				return -1;
			}
			return *static_cast<const int32*>(Hit.UserData);
		}
	};
} // namespace

// Everything here is static: the broadphase must not pair solids, or every solid added, moved or removed pays
// for all the solids it touches, and shutting down a large level takes quadratic time.
TEST(CollisionWorld, SolidsNeverPairWithOneAnother)
{
	FPostRow Row;
	for (int32 Tag = 1; Tag <= NumPosts; ++Tag)
	{
		Row.AddPost(Tag);
		// Wider than the spacing: each post overlaps its neighbours as well as the ground.
		Row.World.SetBodyGeometry(Row.Bodies[Tag],
								  FCollisionGeometry::MakeBox(FVector(PostSpacing * 0.6, 50.0, 100.0),
															  FTransform(FQuat::Identity, FPostRow::PostBase(Tag))));
	}
	EXPECT_EQ(Row.TagBelow(PostSpacing * 5.0, 0.0), 5);
	Row.PlacePost(1, FPostRow::PostBase(40));
	EXPECT_EQ(Row.TagBelow(PostSpacing * 40.0, 0.0), 1) << "the moved post is found where it stands now";
	EXPECT_EQ(Row.World.NumBroadphasePairs(), 0);
	for (int32 Tag = 1; Tag <= NumPosts; ++Tag)
	{
		Row.World.RemoveBody(Row.Bodies[Tag]);
	}
	EXPECT_EQ(Row.World.NumBodies(), 1);
	EXPECT_EQ(Row.TagBelow(PostSpacing * 5.0, 0.0), 0);
}

// The broadphase tree is rebuilt after a level's worth of solids arrives, not after every few: solids added
// or moved since the last rebuild are found at once, and queries answer the same either way.
TEST(CollisionWorld, QueriesSeeEverySolidWhereItStandsHoweverTheTreeGrew)
{
	FPostRow Row;
	constexpr int32 Loaded = 60;
	for (int32 Tag = 1; Tag <= Loaded; ++Tag)
	{
		Row.AddPost(Tag);
		Row.PlacePost(Tag, FPostRow::PostBase(Tag));
	}
	EXPECT_EQ(Row.TagBelow(PostSpacing * 7.0, 0.0), 7);
	// Added one at a time between queries, as the game parks its rides after the level has loaded.
	for (int32 Tag = Loaded + 1; Tag <= NumPosts; ++Tag)
	{
		Row.AddPost(Tag);
		Row.PlacePost(Tag, FPostRow::PostBase(Tag));
		EXPECT_EQ(Row.TagBelow(PostSpacing * Tag, 0.0), Tag);
	}
	// Moved from the row to beside it.
	for (int32 Tag = 1; Tag <= 10; ++Tag)
	{
		Row.PlacePost(Tag, FPostRow::PostBase(Tag) + FVector(0.0, 500.0, 0.0));
	}
	for (int32 Tag = 1; Tag <= NumPosts; ++Tag)
	{
		const bool bMoved = Tag <= 10;
		EXPECT_EQ(Row.TagBelow(PostSpacing * Tag, 0.0), bMoved ? 0 : Tag) << "post " << Tag;
		EXPECT_EQ(Row.TagBelow(PostSpacing * Tag, 500.0), bMoved ? Tag : 0) << "post " << Tag;
	}

	// A sphere rolled along the row stops at the first post in its way; a box dropped on a post overlaps it.
	FCollisionWorldHit Hit;
	const FCollisionGeometry Ball = FCollisionGeometry::MakeSphere(40.0);
	ASSERT_TRUE(Row.World.Sweep(Ball, FQuat::Identity, FVector(100.0, 0.0, 100.0),
								FVector(PostSpacing * NumPosts, 0.0, 100.0), false, nullptr, &Hit));
	EXPECT_EQ(*static_cast<const int32*>(Hit.UserData), 11);
	EXPECT_NEAR(Hit.ImpactPoint.X, PostSpacing * 11.0 - 50.0, 0.1);
	EXPECT_TRUE(Row.World.Overlap(FCollisionGeometry::MakeBox(FVector(20.0)), FQuat::Identity,
								  FPostRow::PostBase(3) + FVector(0.0, 500.0, 150.0), false, nullptr));
	EXPECT_FALSE(Row.World.Overlap(FCollisionGeometry::MakeBox(FVector(20.0)), FQuat::Identity,
								   FPostRow::PostBase(3) + FVector(0.0, 0.0, 150.0), false, nullptr));
}
