// The fully plastic resistance of a polygon section under a normal force and two bending
// moments, and the utilisation of loads, plastic and elastic. A plain function of an outline and
// the yield strength; it knows neither the project state's single precision nor the windows.
#pragma once

#include "ErweiterteWerte.h"

#include <QString>
#include <optional>
#include <vector>

struct Projektzustand;

// A point of the space of the stress resultants, with the signs of the program's elastic
// stresses: about the elastic centroid (ys, zs), N = integral of sigma, My = -integral of
// sigma (z - zs), Mz = +integral of sigma (y - ys); force and force times length of the project.
struct Schnittkraefte {
    double N = 0;
    double My = 0;
    double Mz = 0;
};

// A straight neutral line of the fully plastic state: sigma = +fy where
// cos(winkel) (y - ys) + sin(winkel) (z - zs) > abstand, sigma = -fy on the other side.
struct PlastischeNulllinie {
    double winkel = 0;  // direction of the normal towards the +fy side, from the y axis towards
                        // the z axis, degrees in (-180, 180]
    double abstand = 0; // signed distance of the line from the elastic centroid, length
};

struct Tragfaehigkeit {
    // false: no values at all; meldung says why (a bad fy, an outline that gives no values).
    bool gueltig = false;
    // German message or note; also set when gueltig (type "T": the plastic values need a polygon
    // outline).
    QString meldung;

    double fy = 0; // the yield strength used, force per length squared
    double A = 0;  // area of the outline
    double ys = 0; // elastic centroid, about which the moments are taken
    double zs = 0;
    double Npl = 0;  // A fy
    double Mply = 0; // Wply fy: My at N = 0, Mz = 0
    double Mplz = 0; // Wplz fy

    Schnittkraefte last; // the loads the utilisations are of

    // Plastic utilisation: the loads times 1/etaPl lie on the fully plastic surface; 0 for zero
    // loads. Absent for type "T" (no polygon outline).
    std::optional<double> etaPl;
    // The point where the ray from the origin through the loads meets the surface (last / etaPl),
    // and a neutral line of that fully plastic state; both absent for zero loads or without
    // etaPl. The line is absent also when the limit is the whole section at +fy or -fy.
    std::optional<Schnittkraefte> grenze;
    std::optional<PlastischeNulllinie> nulllinie;

    // Elastic utilisation: the largest absolute elastic stress of the loads over fy (types "P"
    // and "A": at the corners of the outline; type "T": the larger of |sigma o| and |sigma u|).
    std::optional<double> etaEl;
};

// The resistance of the closed polygon through the points (closing edge implied, as for
// ErweiterteWerteBerechnen: slits and separate parts allowed) with the yield strength fy, and
// the utilisations of the loads; etaEl from the exact elastic corner stresses in double
// precision. Never throws; a bad fy or outline, or a value beyond the range of a double, gives
// gueltig == false with a German message.
Tragfaehigkeit TragfaehigkeitBerechnen(const std::vector<Punkt2> &umriss, double fy,
                                       const Schnittkraefte &last);

// The same for the project's outline (UmrissDesProjekts) and loads (N, My, Mz); etaEl from the
// same double-precision outline as etaPl (the program's own elastic stresses, computed on a copy,
// only where that gives none). Both utilisations are rounded to nine significant digits, so that
// the same limit reads alike in both. Type "T": gueltig with etaEl only and the note that the
// plastic values need a polygon outline.
Tragfaehigkeit TragfaehigkeitDesProjekts(const Projektzustand &p, double fy);
