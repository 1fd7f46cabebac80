#pragma once

// Folds an angle in degrees into -180 to 180 by whole turns. Unlike FRotator::NormalizeAxis it keeps -180 for odd
// multiples of a half turn below -180.
double FoldHalfTurn(double Degrees);
