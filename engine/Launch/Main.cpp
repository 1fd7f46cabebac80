/*
 * Program entry: runs the engine loop and returns its result.
 */
#include "EngineLoop.h"

int main(int ArgC, char** ArgV)
{
	return FEngineLoop::Run(ArgC, ArgV);
}
