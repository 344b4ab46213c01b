// Whether the loops of a cleaned outline cover every part of the section once: each side of
// each edge must have the winding number 1 (material) on its left and 0 on its right.
#pragma once

#include "ErweiterteWerte.h"

#include <vector>

// true when some part of the plane is encircled more than once or clockwise (a lobe of a
// figure-eight run the other way, a hole run the same way as the outer edge). schleifen: closed
// loops without crossings, the closing edges implied.
bool MehrfachUmlaufen(const std::vector<std::vector<Punkt2>> &schleifen);
