// The campus's swing gates: how many leaves, where, and how they are shaped for the door code.
#include "CampusFixture.h"

#include <set>

using namespace ContentGen;

TEST_F(CampusTest, LevelHoldsEightyTwoLeavesAtTheGatedPlaces)
{
	ASSERT_EQ(Model().Leaves.size(), 82u);
	// The places whose arrival hint tells the student to walk through the gate.
	const std::set<int> Gated{9, 15, 21, 22, 23, 24, 25, 26, 27, 28};
	std::set<int> Seen;
	for (const FDoorLeaf& Leaf : Model().Leaves)
	{
		const int Place = Model().Layout.Gates[Leaf.Gate].Place;
		EXPECT_TRUE(Gated.count(Place)) << Leaf.Name;
		Seen.insert(Place);
	}
	EXPECT_EQ(Seen, Gated);
}

TEST_F(CampusTest, EachLaneIsClosedByTwoLeavesMeetingInItsMiddle)
{
	for (size_t Index = 0; Index + 1 < Model().Leaves.size(); Index += 2)
	{
		const FDoorLeaf& A = Model().Leaves[Index];
		const FDoorLeaf& B = Model().Leaves[Index + 1];
		SCOPED_TRACE(A.Name);
		ASSERT_EQ(A.Gate, B.Gate);
		ASSERT_EQ(A.Lane, B.Lane);
		const FLayoutGate& Gate = Model().Layout.Gates[A.Gate];
		// Facing each other across the lane, their free edges a few centimetres apart.
		EXPECT_NEAR(std::abs(std::remainder(A.Yaw - B.Yaw, 360.0)), 180.0, 1e-9);
		EXPECT_NEAR(Length(A.Edge() - B.Edge()), 4.0, 1e-6);
		EXPECT_NEAR(A.Length() + B.Length() + 4.0, Gate.LaneWidth * 100.0, 1e-6);
		// Each lane is wider than the student's capsule.
		EXPECT_GT(Gate.LaneWidth * 100.0, 62.0 + 20.0);
		EXPECT_NEAR(A.Hinge.Z, Model().Layout.Places[Gate.Place].Z * 100.0, 1e-9);
	}
}

TEST_F(CampusTest, WalkedLaneLiesOnTheGatePlacesLine)
{
	for (const FDoorLeaf& Leaf : Model().Leaves)
	{
		if (Leaf.Lane != 0)
		{
			continue;
		}
		const FLayoutGate& Gate = Model().Layout.Gates[Leaf.Gate];
		const FLayoutPlace& Place = Model().Layout.Places[Gate.Place];
		const FVec3 Edge = Leaf.Edge();
		const FVec2 Offset{Edge.X - Place.X * 100.0, Edge.Y - Place.Y * 100.0};
		EXPECT_NEAR(Dot(Offset, Heading(Place.Yaw)), Gate.Ahead * 100.0, 1e-6) << Leaf.Name;
		EXPECT_NEAR(std::abs(Dot(Offset, RightOf(Place.Yaw))), 2.0, 1e-6) << Leaf.Name;
	}
}
