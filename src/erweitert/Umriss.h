// The outline made ready for meshing: points merged within a tolerance, repeated points and
// zero-length edges dropped, slits removed, crossings refused.
#pragma once

#include "CgalNetz.h"
#include "ErweiterteWerte.h"

#include <QString>
#include <vector>

// A gap that the tolerance closed: two points of the outline that are not neighbours along it, or
// a point and an edge, closer than the tolerance but not equal. Material on both sides is joined.
struct Spalt {
    Punkt2 ort;        // the point that was moved onto the other side
    double breite = 0; // its distance from there
};

struct BereinigterUmriss {
    bool gueltig = false;
    QString meldung; // why not, in German

    std::vector<Punkt2> punkte;                 // distinct points
    std::vector<Umrisskante> kanten;            // directed so that the material lies on their left
    std::vector<std::vector<Punkt2>> schleifen; // outer loops anticlockwise, holes clockwise
    // The edges for the mesh: kanten without the points that lie on the straight line between
    // their neighbours within the tolerance (extra points on an edge, collinear to rounding).
    // Only the mesh and the corners below use them; the section's values use the loops.
    std::vector<Umrisskante> netzKanten;
    // Corners of the mesh's edges; a point turning by less than EckenSchwelle is none.
    std::vector<Punkt2> scharfeEcken; // re-entrant corners turning by more than 30 degrees
    // Re-entrant corners turning by less (the points of a rounded corner): a polygon's weak
    // stress singularity, left out within a quarter of the shorter edge (point, distance).
    std::vector<std::pair<Punkt2, double>> flacheEcken;
    std::vector<Spalt> spalte;    // gaps closed by the tolerance
    double kleinsterWinkel = 180; // the smallest angle at a corner, inside or outside, degrees
    double flaeche = 0;
    double umfang = 0;
};

// The turning angle, radians, below which a point of the outline is no corner: well above what
// rounding of single-precision points on a straight edge gives, well below the facets of a
// rounded corner.
constexpr double EckenSchwelle = 0.1 * 3.14159265358979323846 / 180;

// umriss: the closed polygon, coordinates of order one (the caller scales); its closing edge is
// implied. toleranz: points closer than this are one point, a point closer than this to an edge
// lies on it; where that joins parts of the outline that are not neighbours, spalte says so.
// geradeToleranz (at least toleranz): a point within this of the straight line between its
// neighbours is left out of the mesh's edges.
BereinigterUmriss UmrissBereinigen(const std::vector<Punkt2> &umriss, double toleranz,
                                   double geradeToleranz = 0);

// The outline cleaned as for the extended values: loops with the material on their left, slits
// removed, in coordinates of order one: input = (y0, z0) + L * loop point. No loops, with a
// German meldung, when the points give no values.
struct SkalierteSchleifen {
    std::vector<std::vector<Punkt2>> schleifen;
    double y0 = 0;
    double z0 = 0;
    double L = 1;
};
SkalierteSchleifen BereinigteSchleifen(std::vector<Punkt2> umriss, QString &meldung);
