// The warping function of St. Venant torsion by finite elements: six-node triangles, assembled
// and solved with Eigen.
#pragma once

#include "ErweiterteWerte.h"

#include <array>
#include <vector>

struct Dreiecke3;

// Adds the mid-side nodes to a mesh of three-node triangles; the corners keep their numbers.
Dreiecksnetz Quadratisch(const Dreiecke3 &netz);

// Gauss points of degree 4 on a triangle (barycentric coordinates and weights summing to 1).
struct Gausspunkt {
    std::array<double, 3> L;
    double gewicht;
};
extern const std::array<Gausspunkt, 6> Gausspunkte;

// Values and gradients of the six shape functions at barycentric L, for a triangle with the
// corner gradients dL (d/dy, d/dz of L1, L2, L3).
void Formfunktionen(const std::array<double, 3> &L, const std::array<std::array<double, 2>, 3> &dL,
                    std::array<double, 6> &N, std::array<std::array<double, 2>, 6> &dN);

// Twice the signed area and the gradients of the barycentric coordinates of triangle t.
double Dreiecksgeometrie(const Dreiecksnetz &netz, const std::array<int, 6> &t,
                         std::array<std::array<double, 2>, 3> &dL);

// The gradient (d/dy, d/dz) of a field given at the nodes of the six-node mesh, at every node,
// averaged over the triangles meeting there. Nodes of no triangle get zero and, when verwaist is
// given, true there.
std::vector<std::array<double, 2>> KnotenGradienten(const Dreiecksnetz &netz,
                                                    const std::vector<double> &feld,
                                                    std::vector<char> *verwaist = nullptr);

// The principal centroidal axes of the mesh's coordinates and Poisson's ratio: axis 1 has the
// direction (c, s), eta along it and zeta along axis 2 = (-s, c).
struct Biegeachsen {
    double c = 1;
    double s = 0;
    double nu = 0.3;
    double eta(const Punkt2 &p) const { return p.y * c + p.z * s; }
    double zeta(const Punkt2 &p) const { return -p.y * s + p.z * c; }
};

// The term d of the flexure function of a shear force along axis 1 (achse 0) or axis 2
// (achse 1), in the mesh's components: tau is proportional to grad(chi) - d.
std::array<double, 2> Biegeterm(const Biegeachsen &b, int achse, const Punkt2 &p);

struct Verwoelbung {
    bool geloest = false;
    std::vector<double> omega; // per node; mean zero over each connected part
    std::vector<int> teil;     // connected part of each node
    int teile = 0;
    // The flexure functions of shear forces along principal axis 1 and axis 2, when asked for
    // and the mesh is one connected part (empty otherwise).
    std::array<std::vector<double>, 2> chi;
};

// Solves: integral of grad(omega) . grad(v) = integral of (z dv/dy - y dv/dz) for all v, on the
// mesh in coordinates about the point the warping refers to. One node per connected part is held
// at zero (the problem has only Neumann conditions), then each part is shifted to mean zero.
// With biegung and one connected part, on the same factorisation the flexure functions of the
// St. Venant flexure problem in centroidal coordinates: for a shear force along the axis of the
// coordinate u (eta or zeta), laplace(chi) = -2 u with grad(chi) . n = d . n on the boundary:
// integral of grad(chi) . grad(v) = integral of (d . grad(v) + 2 (1 + nu) u v).
Verwoelbung VerwoelbungLoesen(const Dreiecksnetz &netz, const Biegeachsen *biegung = nullptr);
