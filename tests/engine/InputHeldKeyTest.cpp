#include "HeldKeyFilter.h"
#include <gtest/gtest.h>

// Keys down when the keyboard arrives are not presses until let go: Escape held at start does not quit, E held
// does not mount. Other keys, and later presses of the held ones, pass.
TEST(InputHeldKeys, KeysHeldWhenTheKeyboardArrivesAreNotPresses)
{
	FHeldKeyFilter Filter;
	Filter.KeyboardArrived({EKeys::Escape, EKeys::E});
	struct FStep
	{
		FKey Key;
		EInputEvent Event;
		bool bPasses;
		const char* What;
	};
	const FStep Steps[] = {
		{EKeys::Escape, IE_Pressed, false, "Escape reported down as the focus arrives"},
		{EKeys::Escape, IE_Pressed, false, "its key repeat"},
		{EKeys::W, IE_Pressed, true, "a key pressed afterwards"},
		{EKeys::W, IE_Released, true, "and let go"},
		{EKeys::Escape, IE_Released, false, "the held key let go: its press never passed"},
		{EKeys::Escape, IE_Pressed, true, "pressed again: a press"},
		{EKeys::Escape, IE_Released, true, "and its release"},
		{EKeys::E, IE_Released, false, "E let go without a repeat"},
		{EKeys::E, IE_Pressed, true, "E pressed afresh"},
	};
	for (const FStep& Step : Steps)
	{
		EXPECT_EQ(Filter.Passes(Step.Key, Step.Event), Step.bPasses) << Step.What;
	}
}

// Each arrival of the keyboard (the focus comes back) says afresh what is held.
TEST(InputHeldKeys, EachArrivalReplacesTheHeldKeys)
{
	FHeldKeyFilter Filter;
	Filter.KeyboardArrived({EKeys::E});
	Filter.KeyboardArrived({EKeys::Escape});
	EXPECT_TRUE(Filter.Passes(EKeys::E, IE_Pressed)) << "no longer held";
	EXPECT_FALSE(Filter.Passes(EKeys::Escape, IE_Pressed)) << "held at the second arrival";
	Filter.KeyboardArrived({});
	EXPECT_TRUE(Filter.Passes(EKeys::Escape, IE_Pressed)) << "nothing held";
}
