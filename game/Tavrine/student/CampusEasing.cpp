/*
 * Eases a float without overshoot: at speed 10, a 0.2 s frame clamps 2 to 1.
 */
#include "student/CampusEasing.h"

float InterpTo(float Current, float Target, float DeltaTime, float Speed)
{
	const float Gap = Target - Current;
	if (Speed <= 0.0f || Gap * Gap < 1e-8f)
	{
		return Target;
	}
	return Current + FMath::Clamp(DeltaTime * Speed, 0.0f, 1.0f) * Gap;
}
