// The values that follow from the flexure functions: shear stresses of unit shear forces at
// every node and the shear areas by the energy.
#pragma once

#include "ErweiterteWerte.h"
#include "Verwoelbung.h"

#include <array>
#include <vector>

// Section quantities of the flexure problem in the mesh's centroidal coordinates.
struct Biegeaufgabe {
    Biegeachsen achsen;
    double I1 = 0; // about axis 1: the integral of zeta^2
    double I2 = 0; // the integral of eta^2
};

struct Schubwerte {
    bool gegeben = false; // false: no flexure functions (separate parts)
    // (tau_xy, tau_xz) at each node of the unit shear forces Vy = 1 and Vz = 1 through the shear
    // centre.
    std::vector<std::array<double, 2>> tauVy;
    std::vector<std::array<double, 2>> tauVz;
    // The shear energy of V along y is Vy^2 / (2 G Ay): Ay = 1 / integral of |tau(Vy = 1)|^2.
    double Ay = 0;
    double Az = 0;
};

// tau of a shear force V along principal axis 1 is V / (2 (1 + nu) I2) (grad(chi) - d), along
// axis 2 V / (2 (1 + nu) I1) (grad(chi) - d).
Schubwerte SchubwerteBerechnen(const Dreiecksnetz &netz, const Verwoelbung &v,
                               const Biegeaufgabe &b);
