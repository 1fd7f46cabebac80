#include "PartMeshes.h"

namespace ContentGen
{
	namespace
	{
		const std::array<double, 3> Skin{0.93, 0.76, 0.62};
		const std::array<double, 3> Shirt{0.20, 0.46, 0.78};
		const std::array<double, 3> Trousers{0.18, 0.20, 0.28};
		const std::array<double, 3> Hair{0.10, 0.08, 0.07};
		const std::array<double, 3> ShoeColour{0.92, 0.92, 0.90};
		const std::array<double, 3> Sole{0.25, 0.25, 0.27};

		// Pivot at the pelvis; the neck is 46.5 cm up and the shoulder joints 38.2 cm up and 32 cm out.
		FMesh Body()
		{
			FMesh Mesh{"StudentBody", "People"};
			Mesh.AddBox(Mesh.Paint(Trousers), {0, 0, -2}, {10, 15, 8});
			Mesh.AddBox(Mesh.Paint(Shirt), {0, 0, 20}, {10.5, 17, 15});
			Mesh.AddBox(Mesh.Paint(Shirt), {0, 0, 37}, {9.5, 24, 5});
			for (double Side : {-1.0, 1.0})
			{
				Mesh.AddSphere(Mesh.Paint(Shirt), {0, 28.5 * Side, 37.5}, {7, 7, 6.5});
			}
			Mesh.AddCylinder(Mesh.Paint(Skin), {0.8, 0, 44}, {0, 0, 1}, 5, 4, 12);
			return Mesh;
		}

		// Pivot at the neck.
		FMesh Head()
		{
			FMesh Mesh{"StudentHead", "People"};
			Mesh.AddCylinder(Mesh.Paint(Skin), {0, 0, 2}, {0, 0, 1}, 4.8, 3, 12);
			Mesh.AddSphere(Mesh.Paint(Skin), {1, 0, 15}, {10.5, 9.5, 12});
			Mesh.AddSphere(Mesh.Paint(Hair), {-2, 0, 18}, {10.8, 10.2, 10.6});
			Mesh.AddBox(Mesh.Paint(Skin), {11.2, 0, 14.5}, {1.2, 1.1, 2});
			return Mesh;
		}

		// Modelled in the head's frame: the pair is centred 18.1 cm above the pivot, on the face.
		FMesh Eyes()
		{
			FMesh Mesh{"StudentEyes", "People"};
			for (double Side : {-1.0, 1.0})
			{
				Mesh.AddSphere(Mesh.Paint({0.06, 0.05, 0.05}), {10.6, 3.7 * Side, 18.1}, {1.2, 1.5, 1.7}, 6, 10);
			}
			return Mesh;
		}

		// A limb segment hanging from its upper joint along −Z.
		FMesh Segment(const std::string& Name, double SegmentLength, double Radius, const std::array<double, 3>& Colour,
					  bool bHand)
		{
			FMesh Mesh{Name, "People"};
			Mesh.AddSphere(Mesh.Paint(Colour), {0, 0, 0}, {Radius, Radius, Radius}, 6, 10);
			Mesh.AddCylinder(Mesh.Paint(Colour), {0, 0, -SegmentLength * 0.5}, {0, 0, 1}, Radius * 0.92,
							 SegmentLength * 0.5, 12);
			if (bHand)
			{
				Mesh.AddSphere(Mesh.Paint(Skin), {0, 0, -SegmentLength - 1.5}, {3.2, 2.4, 4.6}, 6, 10);
			}
			return Mesh;
		}

		// Pivot at the ankle, 9.1 cm above the sole.
		FMesh Shoe(const std::string& Name)
		{
			FMesh Mesh{Name, "People"};
			Mesh.AddBox(Mesh.Paint(ShoeColour), {6, 0, -5}, {12.5, 5, 3.6});
			Mesh.AddBox(Mesh.Paint(Sole), {6.5, 0, -8.6}, {13, 5.3, 0.5});
			Mesh.AddCylinder(Mesh.Paint(Trousers), {0, 0, -1}, {0, 0, 1}, 4.6, 2.5, 12);
			return Mesh;
		}
	} // namespace

	std::vector<FMesh> BuildStudentMeshes()
	{
		std::vector<FMesh> Meshes{Body(), Head(), Eyes()};
		for (const char* Side : {"L", "R"})
		{
			const std::string S = Side;
			Meshes.push_back(Segment("StudentArm" + S, 28.4, 5.0, Shirt, false));
			Meshes.push_back(Segment("StudentFore" + S, 31.0, 4.0, Skin, true));
			Meshes.push_back(Segment("StudentThigh" + S, 38.5, 7.0, Trousers, false));
			Meshes.push_back(Segment("StudentShin" + S, 38.5, 5.4, Trousers, false));
			Meshes.push_back(Shoe("StudentShoe" + S));
		}
		return Meshes;
	}
} // namespace ContentGen
