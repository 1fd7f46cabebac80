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

		// The face is this ellipsoid of skin in the head's frame (pivot at the neck); the eyes sit on it.
		const FVec3 FaceCentre{1, 0, 15};
		const FVec3 FaceRadii{10.5, 9.5, 12};
		constexpr double EyeApart = 3.7; // from the middle of the face
		constexpr double EyeHeight = 18.7;

		// Pivot at the pelvis; the neck is 46.5 cm up and the shoulder joints 38.2 cm up and 32.05 cm out.
		FMesh Body()
		{
			FMesh Mesh{"StudentBody", "People"};
			Mesh.AddBox(Mesh.Paint(Trousers), {0, 0, -2}, {10, 15, 8});
			Mesh.AddBox(Mesh.Paint(Shirt), {0, 0, 20}, {10.5, 17, 15});
			// The shoulders run level out to the joints, as high as the upper arm's round top, and round off seen
			// from above, so that they pass into the arms without a bulge.
			Mesh.AddBox(Mesh.Paint(Shirt), {0, 0, 38.2}, {9.5, 24, 5});
			for (double Side : {-1.0, 1.0})
			{
				Mesh.AddCylinder(Mesh.Paint(Shirt), {0, 24 * Side, 38.2}, {0, 0, 1}, 9.5, 5, 16);
			}
			Mesh.AddCylinder(Mesh.Paint(Skin), {0.8, 0, 44}, {0, 0, 1}, 5, 4, 12);
			return Mesh;
		}

		// Pivot at the neck.
		FMesh Head()
		{
			FMesh Mesh{"StudentHead", "People"};
			Mesh.AddCylinder(Mesh.Paint(Skin), {0, 0, 2}, {0, 0, 1}, 4.8, 3, 12);
			Mesh.AddSphere(Mesh.Paint(Skin), FaceCentre, FaceRadii);
			Mesh.AddSphere(Mesh.Paint(Hair), {-2, 0, 18}, {10.8, 10.2, 10.6});
			Mesh.AddBox(Mesh.Paint(Skin), {11.2, 0, 14.5}, {1.2, 1.1, 2});
			return Mesh;
		}

		// Modelled in the head's frame. Each eye is a flat lens laid on the curve of the face and sunk into it, so
		// that it shows from the front and stays inside the head's outline from the side and from above.
		FMesh Eyes()
		{
			FMesh Mesh{"StudentEyes", "People"};
			for (double Side : {-1.0, 1.0})
			{
				// The point of the face at the eye, and the face's outward normal there.
				const double Y = EyeApart * Side;
				const double Z = EyeHeight;
				const double Across =
					1.0 - std::pow(Y / FaceRadii.Y, 2) - std::pow((Z - FaceCentre.Z) / FaceRadii.Z, 2);
				const FVec3 Surface{FaceCentre.X + FaceRadii.X * std::sqrt(Across), Y, Z};
				const FVec3 Offset = Surface - FaceCentre;
				const FVec3 Normal =
					Normalise({Offset.X / (FaceRadii.X * FaceRadii.X), Offset.Y / (FaceRadii.Y * FaceRadii.Y),
							   Offset.Z / (FaceRadii.Z * FaceRadii.Z)});
				const FVec3 Level = Normalise(Cross({0, 0, 1}, Normal));
				Mesh.AddSphere(Mesh.Paint({0.06, 0.05, 0.05}), Surface - Normal * 0.2, {1.5, 1.3, 0.3}, 6, 10,
							   Cross(Level, Normal), Level, Normal);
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
