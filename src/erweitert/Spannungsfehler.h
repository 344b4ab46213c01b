// Error estimates of a load case's stress maxima: their change between the final mesh of the
// extended values and the mesh before it.
#pragma once

#include "ErweiterteWerte.h"
#include "Schnittspannungen.h"

struct Spannungsfehler {
    // false: only one mesh was made, or the last refinement did not resolve the stress peaks
    // (ErweiterteWerte::spannungenGeschaetzt); then the three values are 0 and mean nothing.
    bool geschaetzt = false;
    // Relative changes of the largest |sigma|, tau and sigmaV (0.005 for 0.5 %).
    double sigma = 0;
    double tau = 0;
    double sigmaV = 0;
};

// s the load case, k its node stresses on w's final mesh (SpannungenAnKnoten(w, s, ecken)).
Spannungsfehler SpannungsfehlerSchaetzen(const ErweiterteWerte &w, const Schnittgroessen &s,
                                         const Knotenspannungen &k,
                                         const std::vector<Eckspannung> &ecken = {});
