// The stresses of a load case at every node of the extended values' mesh: normal stress from N,
// My, Mz, shear stress from Vy, Vz, Mt and the von Mises stress. Cheap enough to follow every
// change of the loads without a new mesh.
#pragma once

#include "ErweiterteWerte.h"

#include <QString>
#include <optional>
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

// A corner stress of the program's own calculation (the results table), to be matched.
struct Eckspannung {
    Punkt2 ort;
    double sigma = 0;
};

// A place left out of a maximum, and why (German).
struct Ausgelassen {
    Punkt2 ort;
    QString grund;
};

struct Knotenspannungen {
    bool gueltig = false; // false: the values have no mesh (w.torsion false)
    // sigma = N/A - M1/I1 zeta + M2/I2 eta in the principal centroidal axes (eta, zeta); tau the
    // magnitude of (tau_xy, tau_xz) summed over Vy, Vz, Mt; sigmaV = sqrt(sigma^2 + 3 tau^2).
    // Vy and Vz count only when w.schub.
    std::vector<double> sigma;
    std::vector<double> tau;
    std::vector<double> sigmaV;
    // At a node near a re-entrant corner (w.eckennah) sigmaV takes the exact sigma of the node
    // with the shear stress of the corner's stand-in node outside the band (Eckbereich::ersatz),
    // as tau there grows without bound as the mesh refines.
    //
    // The largest |sigma| over the nodes, the corners of the outline (sigma is linear over the
    // section, exact there) and the given corner stresses, its place a corner where it is one;
    // the largest tau over the nodes away from the corners; the largest sigmaV over all nodes,
    // never below sigmaMax.
    Spannungsspitze sigmaMax;
    Spannungsspitze tauMax;
    Spannungsspitze sigmaVMax;
    // sigmaVMax at a node near a re-entrant corner: the node whose shear stress entered in place
    // of the singular one there (the nearest node outside the corner's band).
    std::optional<Punkt2> sigmaVTauVon;
    // The corners whose bands tau_max leaves out (and where sigmaV takes the stand-in's tau);
    // empty when the load case has no shear force and no torque.
    std::vector<Ausgelassen> ausgelassen;
};

// ecken: the corner stresses of the program's own calculation for the same N, My, Mz
// (EckspannungenDesProjekts), so that sigmaMax is never below one of them; may be empty. They
// count only when every one lies at a corner of w.umrisse (not those of an outline changed
// since).
Knotenspannungen SpannungenAnKnoten(const ErweiterteWerte &w, const Schnittgroessen &s,
                                    const std::vector<Eckspannung> &ecken = {});

// One paragraph for a page or a window: the corners left out of tau_max (up to six named, the
// count of the others), and where sigmaVMax took the tau of a stand-in node. Empty when nothing
// was left out.
QString Auslassungstext(const Knotenspannungen &k);

struct Projektzustand;
// The corner stresses of the project's own polygon calculation for the normal force and moments
// of s, computed on a copy (the project is not changed); empty for type "T" or when the
// calculation gives no stresses.
std::vector<Eckspannung> EckspannungenDesProjekts(const Projektzustand &p,
                                                  const Schnittgroessen &s);
