/*
 * Keeps already-held keys in a set: membership blocks an event, and a blocked release ends the
 * membership.
 */
#include "HeldKeyFilter.h"

void FHeldKeyFilter::KeyboardArrived(const TArray<FKey>& HeldKeys)
{
	Held.Reset();
	for (const FKey& Key : HeldKeys)
	{
		Held.Add(Key);
	}
}

bool FHeldKeyFilter::Passes(const FKey& Key, EInputEvent Event)
{
	if (!Held.Contains(Key))
	{
		return true;
	}
	if (Event == IE_Released)
	{
		Held.Remove(Key);
	}
	return false;
}
