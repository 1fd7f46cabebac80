#pragma once

#include "CampusTestWorld.h"

// The test world with the campus start-up marked done: no rides and no jump to place 0, so the student stays on
// the bare floor where it was spawned, facing and looking as freshly made.
struct FStudentTestWorld : FCampusTestWorld
{
	FStudentTestWorld() { Student->bStarted = true; }
};
