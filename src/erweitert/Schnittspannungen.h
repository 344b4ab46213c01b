// The stresses of a load case at every node of the extended values' mesh: normal stress from N,
// My, Mz, shear stress from Vy, Vz, Mt and the von Mises stress. Cheap enough to follow every
// change of the loads without a new mesh.
#pragma once

#include "ErweiterteWerte.h"

#include <vector>

// Section forces in the project's units; moments about the centroid's y and z axes, the shear
// forces through the shear centre, Mt about the shear centre.
struct Schnittgroessen {
    double N = 0;
    double My = 0;
    double Mz = 0;
    double Vy = 0;
    double Vz = 0;
    double Mt = 0;
};

struct Spannungsspitze {
    double wert = 0;
    Punkt2 ort;
};

struct Knotenspannungen {
    bool gueltig = false; // false: the values have no mesh (w.torsion false)
    // sigma = N/A - M1/I1 zeta + M2/I2 eta in the principal centroidal axes (eta, zeta); tau the
    // magnitude of (tau_xy, tau_xz) summed over Vy, Vz, Mt; sigmaV = sqrt(sigma^2 + 3 tau^2).
    // Vy and Vz count only when w.schub.
    std::vector<double> sigma;
    std::vector<double> tau;
    std::vector<double> sigmaV;
    // Largest |sigma|, tau and sigmaV over the nodes away from the corners (w.eckennah), and a
    // place where each occurs.
    Spannungsspitze sigmaMax;
    Spannungsspitze tauMax;
    Spannungsspitze sigmaVMax;
};

Knotenspannungen SpannungenAnKnoten(const ErweiterteWerte &w, const Schnittgroessen &s);
