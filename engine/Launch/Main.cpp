#include "EngineLoop.h"

// The game's scripted self-check: -CampusCheck plays it and writes CampusCheck06.txt into the saved directory,
// whose first field says whether it passed. It takes 761 frames; the program's exit status is its result.
static const FRunReport CampusCheck = {TEXT("CampusCheck"), TEXT("CampusCheck06.txt"), TEXT("ok=1 "), 3000};

int main(int ArgC, char** ArgV)
{
	return FEngineLoop::Run(ArgC, ArgV, &CampusCheck);
}
