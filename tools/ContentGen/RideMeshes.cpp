/*
 * Builds the eight ride meshes, a body, a steering unit and two wheels for each of two rides, from
 * hand-placed boxes, bars and cylinders. BuildRideMeshes is the entry point; each helper fills its
 * own FMesh and returns it, sharing nothing but the colour constants. Bodies are modelled up from
 * floor level, steering units and wheels about their axles. Dimensions that must meet across two
 * meshes are therefore repeated as plain numbers in both, and have to be changed together.
 */
#include "PartMeshes.h"

namespace ContentGen
{
	namespace
	{
		const std::array<double, 3> Tyre{0.08, 0.08, 0.09};
		const std::array<double, 3> Metal{0.62, 0.64, 0.67};
		const std::array<double, 3> Dark{0.16, 0.17, 0.19};
		const std::array<double, 3> Lamp{1.0, 0.93, 0.62};

		// A wheel about its local Y axis: a ring of bars for the tyre, spokes and a hub, so its turning shows.
		FMesh Wheel(const std::string& Name, double Radius, double TyreThickness, double Width)
		{
			FMesh Mesh{Name, "Rides"};
			const int Segments = 24;
			// Centre line of the tyre, set in by half its thickness so the outside comes out at
			// about Radius: 30.2 with a 3.4 tyre gives 28.5.
			const double RingRadius = Radius - TyreThickness * 0.5;
			for (int Step = 0; Step < Segments; ++Step)
			{
				const double A = 2.0 * Pi * Step / Segments;
				const double B = 2.0 * Pi * (Step + 1) / Segments;
				const FVec3 From{RingRadius * std::cos(A), 0, RingRadius * std::sin(A)};
				const FVec3 To{RingRadius * std::cos(B), 0, RingRadius * std::sin(B)};
				const FVec3 Out = Normalise((From + To) * 0.5);
				const FVec3 Along = Normalise(To - From);
				// Slightly longer than the chord so the ring closes.
				Mesh.AddBox(Mesh.Paint(Tyre), (From + To) * 0.5,
							{Length(To - From) * 0.5 + 0.4, Width * 0.5, TyreThickness * 0.5}, Along, {0, 1, 0}, Out);
			}
			// Each bar spans a full diameter, so six of them, 30 degrees apart over half a turn,
			// show as twelve spokes.
			for (int Spoke = 0; Spoke < 6; ++Spoke)
			{
				const double A = Pi * Spoke / 6.0;
				const FVec3 Dir{std::cos(A), 0, std::sin(A)};
				// The ends stop 1 cm short of the tyre's centre line, still buried in the tyre. Up
				// is the wheel's axis because the spoke at 90 degrees runs along Z, parallel to
				// the default Up.
				Mesh.AddBar(Mesh.Paint(Metal), Dir * -(RingRadius - 1.0), Dir * (RingRadius - 1.0), 1.4, {0, 1, 0});
			}
			Mesh.AddCylinder(Mesh.Paint(Dark), {0, 0, 0}, {0, 1, 0}, Radius * 0.2, Width * 0.5 + 1.0, 16);
			return Mesh;
		}

		FMesh CycleBody()
		{
			FMesh Mesh{"CycleBody", "Rides"};
			const std::array<double, 3> Frame{0.12, 0.48, 0.52};
			const FVec3 Crank{24, 0, 30};
			// The height equals the rear wheel's radius, which puts the bottom of the tyre at z =
			// 0.
			const FVec3 Rear{-46.3, 0, 30.2};
			const FVec3 SeatTop{-2, 0, 72};
			const FVec3 Head{63, 0, 74};
			// This reference is used again after other colours are painted, which relies on
			// Primitives being a deque.
			FMeshPrimitive& Tube = Mesh.Paint(Frame);
			Mesh.AddBar(Tube, Crank, SeatTop, 3.6);
			Mesh.AddBar(Tube, Crank, Head, 4.2);
			Mesh.AddBar(Tube, {0, 0, 66}, Head, 3.2);
			for (double Side : {-5.0, 5.0})
			{
				// At 5 cm out, the stays pass outside the wheel's hub, which reaches 3.8 * 0.5 + 1
				// = 2.9 cm from the middle.
				Mesh.AddBar(Tube, Crank + FVec3{0, Side, 0}, Rear + FVec3{0, Side, 0}, 2.0);
				Mesh.AddBar(Tube, SeatTop + FVec3{0, Side, -4}, Rear + FVec3{0, Side, 0}, 2.0);
				// Rack over the rear wheel.
				Mesh.AddBar(Mesh.Paint(Metal), {-6, Side * 2, 64}, {-58, Side * 2, 64}, 1.6);
				Mesh.AddBar(Mesh.Paint(Metal), {-56, Side * 2, 64}, Rear + FVec3{0, Side * 2, 0}, 1.4);
			}
			// Battery along the down tube.
			const FVec3 Down = Normalise(Head - Crank);
			// Down is about (0.66, 0, 0.75), so the centre lands near (38.6, 0, 49.5). The cross
			// product gives the box a third axis square to the tube.
			Mesh.AddBox(Mesh.Paint(Dark), Crank + Down * 22.0 + FVec3{0, 0, 3}, {14, 4.5, 3.5}, Down, {0, 1, 0},
						Cross(Down, {0, 1, 0}) * -1.0);
			Mesh.AddBar(Mesh.Paint(Metal), {-2, 0, 72}, {0, 0, 75}, 2.6);
			Mesh.AddBox(Mesh.Paint(Dark), {0, 0, 76.4}, {13, 7.5, 1.7});
			Mesh.AddCylinder(Mesh.Paint(Metal), Crank, {0, 1, 0}, 6.0, 3.0, 16);
			for (double Side : {-1.0, 1.0})
			{
				// Both pedals share one X and Z, so the cranks point the same way instead of
				// opposing each other.
				const FVec3 Pedal{27.2, 14.9 * Side, 23.7};
				Mesh.AddBar(Mesh.Paint(Metal), Crank + FVec3{0, 7.0 * Side, 0}, Pedal - FVec3{0, 3.0 * Side, 0}, 1.8);
				Mesh.AddBox(Mesh.Paint(Dark), Pedal, {5, 4, 1});
			}
			return Mesh;
		}

		// Steering unit of the e-bike, pivot at the front axle (72.9, 0, 30.2).
		FMesh CycleSteer()
		{
			FMesh Mesh{"CycleSteer", "Rides"};
			const std::array<double, 3> Frame{0.12, 0.48, 0.52};
			// Added to the axle position this is (63.9, 0, 74.2), which meets Head in CycleBody at
			// (63, 0, 74).
			const FVec3 Crown{-9, 0, 44};
			const FVec3 Bar{-24.5, 0, 74.4};
			for (double Side : {-5.5, 5.5})
			{
				Mesh.AddBar(Mesh.Paint(Frame), {0, Side, 0}, Crown + FVec3{0, Side, 0}, 2.2);
			}
			Mesh.AddBox(Mesh.Paint(Frame), Crown, {2.5, 7, 2});
			Mesh.AddBar(Mesh.Paint(Frame), Crown, Bar, 3.2);
			Mesh.AddBar(Mesh.Paint(Metal), Bar + FVec3{0, -29.7, 0}, Bar + FVec3{0, 29.7, 0}, 2.4);
			for (double Side : {-1.0, 1.0})
			{
				Mesh.AddBox(Mesh.Paint(Dark), Bar + FVec3{0, 25.5 * Side, 0}, {1.8, 5.5, 1.8});
			}
			Mesh.AddBox(Mesh.Paint(Lamp), {-4, 0, 52}, {2, 4, 3});
			// Mudguard: its underside is 32.7 cm above the axle, 2.5 cm clear of the 30.2 cm
			// wheel.
			Mesh.AddBox(Mesh.Paint(Metal), {0, 0, 33.5}, {15.5, 3.5, 0.8});
			return Mesh;
		}

		FMesh MopedBody()
		{
			FMesh Mesh{"MopedBody", "Rides"};
			const std::array<double, 3> Shell{0.86, 0.36, 0.22};
			const std::array<double, 3> Trim{0.95, 0.95, 0.93};
			Mesh.AddBox(Mesh.Paint(Dark), {28, 0, 21.9}, {23, 17, 2});
			Mesh.AddBox(Mesh.Paint(Shell), {-26, 0, 48}, {34, 18, 19});
			Mesh.AddBox(Mesh.Paint(Dark), {-10, 0, 72.2}, {25, 15, 4.1});
			Mesh.AddBox(Mesh.Paint(Shell), {56, 0, 52}, {6, 21, 31});
			Mesh.AddBox(Mesh.Paint(Trim), {-61, 0, 56}, {1.5, 12, 3});
			Mesh.AddBox(Mesh.Paint({0.85, 0.08, 0.06}), {-61.5, 0, 62}, {1, 8, 2});
			for (double Side : {-9.0, 9.0})
			{
				Mesh.AddBar(Mesh.Paint(Metal), {-22, Side, 32}, {-50.4, Side, 25.7}, 3.0);
			}
			Mesh.AddBox(Mesh.Paint(Shell), {-50, 0, 36}, {16, 9, 2});
			return Mesh;
		}

		// Steering unit of the e-scooter, pivot at the front axle (73.5, 0, 25.7).
		FMesh MopedSteer()
		{
			FMesh Mesh{"MopedSteer", "Rides"};
			// Repeats the value in MopedBody; both must change together for the two meshes to
			// match.
			const std::array<double, 3> Shell{0.86, 0.36, 0.22};
			const FVec3 Top{-11, 0, 52};
			const FVec3 Bar{-25.7, 0, 78.2};
			for (double Side : {-7.0, 7.0})
			{
				Mesh.AddBar(Mesh.Paint(Metal), {0, Side, 0}, Top + FVec3{0, Side, 0}, 3.0);
			}
			Mesh.AddBar(Mesh.Paint(Dark), Top, Bar, 5.0);
			Mesh.AddBox(Mesh.Paint(Shell), Bar + FVec3{2, 0, 1}, {6, 14, 4});
			Mesh.AddBar(Mesh.Paint(Metal), Bar + FVec3{0, -30.3, 0}, Bar + FVec3{0, 30.3, 0}, 2.6);
			for (double Side : {-1.0, 1.0})
			{
				Mesh.AddBox(Mesh.Paint(Dark), Bar + FVec3{0, 26 * Side, 0}, {2, 5, 2});
			}
			Mesh.AddBox(Mesh.Paint(Lamp), Bar + FVec3{8.5, 0, 0}, {1.5, 6, 3});
			// The underside, at 27.8 cm, clears the 25.7 cm wheel by 2.1 cm.
			Mesh.AddBox(Mesh.Paint(Shell), {0, 0, 29}, {15, 6, 1.2});
			return Mesh;
		}
	} // namespace

	std::vector<FMesh> BuildRideMeshes()
	{
		return {CycleBody(), CycleSteer(), Wheel("CycleFront", 30.2, 3.4, 3.8), Wheel("CycleRear", 30.2, 3.4, 3.8),
				MopedBody(), MopedSteer(), Wheel("MopedFront", 25.7, 6.5, 8.5), Wheel("MopedRear", 25.7, 6.5, 8.5)};
	}
} // namespace ContentGen
