// Outlines drawn with a line width: some programs export the contour of each drawn line, which
// gives two loops a small constant distance apart where one edge of the section is meant.
#pragma once

#include "DxfKetten.h"

#include <vector>

struct DxfStrich {
    double breite = 0;               // the distance of the two loops; 0: no such pair
    std::vector<std::size_t> innere; // the inner loop of each pair
};

// Pairs of loops of which one lies inside the other at a nearly constant distance (within half
// of it either way) below 2 % of the loops' extent, all along both.
DxfStrich DxfStrichSuchen(const std::vector<DxfSchleife> &schleifen);
