// The results grid of the last calculation as a model.
#pragma once

#include "Ergebnisraster.h"

struct Projektzustand;

// Symbols and units in the two fixed columns, formatted values in the two value columns, in the
// layout of type "T" (section moduli, edge stresses) or of the polygon types (centroid in y and
// z, principal axes, extreme corner stresses). A value cell is written only when Ergebnisse marks
// its result as computed by the last calculation; every other value cell stays empty.
Ergebnisraster ErgebnisTabelle(const Projektzustand &p);

// The format of second moments: four decimals when either moment is at most 1000, no decimals
// when both exceed 1000 and one exceeds 100000, two decimals otherwise.
QString Momentformat(float I1, float I2);
