// Interaction curves: sections of the fully plastic surface of a polygon section by the planes
// Mz = 0, My = 0 and N = const.
#pragma once

#include "Tragfaehigkeit.h"

#include <QString>
#include <optional>
#include <vector>

struct Projektzustand;

enum class Interaktionsebene {
    NMy,  // N and My at Mz = 0
    NMz,  // N and Mz at My = 0
    MyMz, // My and Mz at a given N
};

// "N-My", "N-Mz", "My-Mz".
QString Ebenenname(Interaktionsebene ebene);
// The plane of one of those names; nullopt for anything else.
std::optional<Interaktionsebene> EbeneAusName(const QString &name);

struct Interaktionskurve {
    bool gueltig = false;
    QString meldung; // German, when not gueltig

    Interaktionsebene ebene = Interaktionsebene::MyMz;
    double fy = 0;
    double N = 0; // the normal force of the plane My-Mz (0 for the others)

    // Points on the surface in the plane, going once around anticlockwise in the plane's two
    // axes (N-My: N to the right, My upwards; N-Mz likewise; My-Mz: My to the right, Mz
    // upwards); the closing segment back to the first point is implied. Denser where the curve
    // bends.
    std::vector<Schnittkraefte> punkte;

    // The loads in the plane (the third component set to the plane's: Mz = 0, My = 0 or N), and
    // where the ray from the plane's origin ((0, 0, 0), or (N, 0, 0) for My-Mz) through them
    // meets the curve; grenze is absent when the loads in the plane are zero.
    Schnittkraefte last;
    std::optional<Schnittkraefte> grenze;
};

// The curve of the polygon through the points (as for TragfaehigkeitBerechnen) in the plane, with
// at least mindestpunkte points; nEbene is the N of the plane My-Mz and must lie within
// -Npl < N < Npl (else a German message). Never throws.
Interaktionskurve InteraktionskurveBerechnen(const std::vector<Punkt2> &umriss, double fy,
                                             Interaktionsebene ebene, const Schnittkraefte &last,
                                             double nEbene = 0, int mindestpunkte = 72);

// The curve of the project's outline and loads; the plane My-Mz at nEbene, or at the project's
// N when absent. Type "T" gives the message that the curves need a polygon outline.
Interaktionskurve InteraktionDesProjekts(const Projektzustand &p, double fy,
                                         Interaktionsebene ebene,
                                         std::optional<double> nEbene = std::nullopt,
                                         int mindestpunkte = 72);
