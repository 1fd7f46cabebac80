#pragma once

#include "ride/CampusRide.h"
#include "student/CampusInput.h"

#include "CampusStudentTestAccess.h"
#include "CampusTestWorld.h"
#include "RideTestFixture.h"

// The test world with the campus start-up marked done and one ride parked 150 cm ahead of the student, facing
// along +x unless turned: the student gets on with E and rides on the open floor slab.
struct FRidingTestWorld : FCampusTestWorld
{
	static constexpr float FrameTime = 1.0f / 30.0f;

	ACampusRide* Ride = nullptr;

	explicit FRidingTestWorld(bool bCycle = true, double RideYaw = 0.0,
							  const FVector& StudentLocation = FVector(0.0, 0.0, 92.2))
		: FCampusTestWorld(StudentLocation)
	{
		Student->bStarted = true;
		Ride = SpawnParkedRide(World, GetRideSpot(StudentLocation), RideYaw, bCycle);
		Student->PlaceRideOnGround(Ride, 1.0f, 0.0, true);
		FCampusStudentTestAccess::Fleet(*Student).Add(Ride);
	}

	// On the floor under the student's capsule, 150 cm ahead of it.
	static FVector GetRideSpot(const FVector& StudentLocation)
	{
		return FVector(StudentLocation.X + 150.0, StudentLocation.Y, StudentLocation.Z - 92.2 + 0.25);
	}

	// Lets the student land, then presses E for one frame.
	void Mount()
	{
		Frames(3);
		PressE();
	}

	void PressE()
	{
		Press(EKeys::E);
		Frame();
		Release(EKeys::E);
	}

	// One riding step with a hand-made input and no engine movement: the speed, steering and heading rules alone.
	void Step(const FCampusInput& Input, float DeltaTime = FrameTime) { Student->UpdateMovement(Input, DeltaTime); }
};

// The input of a frame with the movement axes and the held keys given.
inline FCampusInput MakeRideInput(float Forward, float Right = 0.0f, bool bSprint = false, bool bSlow = false,
								  bool bSpace = false)
{
	FCampusInput Input;
	Input.MoveForward = Forward;
	Input.MoveRight = Right;
	Input.bSprintHeld = bSprint;
	Input.bSlowHeld = bSlow;
	Input.bSpaceHeld = bSpace;
	return Input;
}
