#pragma once

#include "CoreMinimal.h"

// The overlay's 18 colours, the only ones it draws in. Linear values, exactly the sRGB decoding of the code
// beside each; alpha is plain.
inline constexpr FLinearColor HelpShadeColor(0.002428216f, 0.01370208f, 0.01938236f, 0.6f); // #081F26
inline constexpr FLinearColor MapShadeColor(0.001821162f, 0.01370208f, 0.02121901f, 0.62f); // #061F28
inline constexpr FLinearColor BoxColor(0.003676507f, 0.02121901f, 0.02732089f, 0.89f);		// #0C282E
inline constexpr FLinearColor MarkerColor(0.6724432f, 0.1195384f, 0.02732089f, 1.0f);		// #D6612E
inline constexpr FLinearColor InkColor(0.008568126f, 0.03310477f, 0.03688945f, 1.0f);		// #173336
inline constexpr FLinearColor CompassColor(0.03433981f, 0.08650046f, 0.09084171f, 1.0f);	// #345355
inline constexpr FLinearColor BarTrackColor(0.07036009f, 0.1328683f, 0.1384316f, 1.0f);		// #4B6668
inline constexpr FLinearColor TealColor(0.002428216f, 0.1746474f, 0.1441285f, 1.0f);		// #08746A
inline constexpr FLinearColor AmberColor(1.0f, 0.6307572f, 0.1620294f, 1.0f);				// #FFD070
inline constexpr FLinearColor MutedColor(0.09084171f, 0.1746474f, 0.1811642f, 1.0f);		// #557476
inline constexpr FLinearColor MintColor(0.2050787f, 0.7529422f, 0.5149177f, 1.0f);			// #7DE1BE
inline constexpr FLinearColor HelpRuleColor(0.5647115f, 0.6583748f, 0.6038274f, 1.0f);		// #C6D4CC
inline constexpr FLinearColor MapGroundColor(0.6444797f, 0.7681512f, 0.6172066f, 1.0f);		// #D2E3CE
inline constexpr FLinearColor MapRuleColor(0.5520114f, 0.6583748f, 0.6239604f, 1.0f);		// #C4D4CF
inline constexpr FLinearColor PaleTealColor(0.5583404f, 0.7304608f, 0.6795425f, 1.0f);		// #C5DED7
inline constexpr FLinearColor RowHighlightColor(0.7156935f, 0.8227857f, 0.7454042f, 1.0f);	// #DCEAE0
inline constexpr FLinearColor PaperColor(0.9301109f, 0.9301109f, 0.8549926f, 1.0f);			// #F7F7EE
inline constexpr FLinearColor LightColor(1.0f, 0.9822506f, 0.8796224f, 1.0f);				// #FFFDF1
