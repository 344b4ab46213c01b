// Whole-number rounding to the nearest integer, a half going to the even neighbour.
#pragma once

#include <cmath>

// 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Independent of the floating-point rounding mode.
inline double RundenGerade(double wert)
{
    const double unten = std::floor(wert);
    const double rest = wert - unten;
    if (rest > 0.5) {
        return unten + 1.0;
    }
    if (rest < 0.5) {
        return unten;
    }
    return std::fmod(unten, 2.0) == 0.0 ? unten : unten + 1.0;
}
