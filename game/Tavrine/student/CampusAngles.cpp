/*
 * Folds by remainder instead of looping, each side keeping its own boundary: 190 gives -170, 540
 * gives 180.
 */
#include "student/CampusAngles.h"

#include <cmath>

double FoldHalfTurn(double Degrees)
{
	if (Degrees > 180.0)
	{
		const double Over = std::fmod(Degrees - 180.0, 360.0);
		return Over == 0.0 ? 180.0 : Over - 180.0;
	}
	if (Degrees < -180.0)
	{
		const double Under = std::fmod(-180.0 - Degrees, 360.0);
		return Under == 0.0 ? -180.0 : 180.0 - Under;
	}
	return Degrees;
}
