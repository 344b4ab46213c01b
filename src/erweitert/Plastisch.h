// Elastic and plastic values of a polygon outline, exact for the polygon: the plastic neutral
// axes come from clipping the outline by half-planes.
#pragma once

#include "ErweiterteWerte.h"

#include <vector>

// Area, centroid and the second moments about the centroid: Iy = integral of (z - zs)^2,
// Iz = integral of (y - ys)^2, Iyz = integral of (y - ys)(z - zs).
struct Flaechenwerte {
    double A = 0;
    double ys = 0;
    double zs = 0;
    double Iy = 0;
    double Iz = 0;
    double Iyz = 0;
};

// schleifen: closed loops with the material on their left (outer boundaries anticlockwise,
// holes clockwise); slits walked there and back may stay, they add nothing.
Flaechenwerte FlaechenwerteBerechnen(const std::vector<std::vector<Punkt2>> &schleifen);

// Area and first moments (integral of y, of z) of the part of the loops where
// ny y + nz z >= c; (ny, nz) is a unit normal.
struct Halbebenenteil {
    double A = 0;
    double Sy = 0;
    double Sz = 0;
};
Halbebenenteil HalbebeneSchneiden(const std::vector<std::vector<Punkt2>> &schleifen, double ny,
                                  double nz, double c);

// Fills A, ys, zs, phi, I1, I2 and the plastic values of w (Wply, zpl, Wplz, ypl, Wpl1, Wpl2 and
// the shape factors) from the loops.
void PlastischeWerteBerechnen(const std::vector<std::vector<Punkt2>> &schleifen,
                              ErweiterteWerte &w);
