// The section values that follow from the warping function: St. Venant torsion constant, shear
// stresses and torsion modulus, shear centre and warping constant.
#pragma once

#include "ErweiterteWerte.h"
#include "Plastisch.h"
#include "Verwoelbung.h"

#include <array>
#include <optional>
#include <vector>

struct Torsionswerte {
    double It = 0;
    double Wt = 0;
    Punkt2 tauMaxOrt;
    std::vector<double> tau;                           // per node, for a unit torque
    std::vector<std::array<double, 2>> tauKomponenten; // (tau_xy, tau_xz) of that stress
    std::vector<char> eckennah; // per node: left out of the maxima near a corner
    bool woelbung = false;      // shear centre and Iw are defined (one connected part)
    double yM = 0;
    double zM = 0;
    double Iw = 0;
};

// netz and omega in coordinates about the centroid, f the area values in the same coordinates.
// Stresses within the given distance of a corner (point, distance) are left out of the maximum.
Torsionswerte TorsionswerteBerechnen(const Dreiecksnetz &netz, const Verwoelbung &v,
                                     const Flaechenwerte &f,
                                     const std::vector<std::pair<Punkt2, double>> &ecken);
