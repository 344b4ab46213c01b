// Turns the outline entities of a drawing into closed loops of points: arcs into points at an
// angle step, lines, arcs and open polylines whose ends meet into chains.
#pragma once

#include "DxfZeichnung.h"

#include <QString>
#include <vector>

using DxfSchleife = std::vector<DxfPunkt>; // closed; the last point joins the first

// A chain whose ends do not meet: how many entities of which kinds, where it ends, its gap.
struct DxfOffeneKette {
    int linien = 0;
    int boegen = 0;
    int polylinien = 0;
    int ellipsen = 0; // also elliptic arcs
    int splines = 0;
    DxfPunkt anfang;        // the first point of the chain
    DxfPunkt ende;          // the last point, or the end nearer to another chain's end
    double luecke = 0;      // back to its first point, or to the nearer end of another chain
    bool zuAnderer = false; // luecke is to the end of another chain, at nachbar
    DxfPunkt nachbar;
};

struct DxfKettenErgebnis {
    std::vector<DxfSchleife> schleifen;
    std::vector<DxfOffeneKette> offen;
    int flachen = 0;    // closed chains without area, left out
    int ohneLaenge = 0; // open entities shorter than the joining tolerance, left out
    QString fehler;     // German message: more than two ends meet (with the place)
};

// The points of an arc of sweep degrees: the fewest equal steps not larger than gamma, at least
// one (and at least three for a full circle).
int DxfBogenschritte(double sweep, double gamma);

// An upper bound of the points DxfKetten makes of the entities at gamma, found without making
// them (an arc at a tiny step would otherwise ask for millions).
double DxfPunktschaetzung(const std::vector<DxfElement> &elemente, double gamma);

// Chains the entities (in one coordinate system) into loops. Ends meet when they lie within
// toleranz times the drawing's extent (the joining tolerance); an entity shorter than that is
// left out, an arc keeps its end points exactly and gets points at steps of at most gamma
// degrees. Points of a loop that lie on a straight run within the tolerance are left out.
DxfKettenErgebnis DxfKetten(const std::vector<DxfElement> &elemente, double gamma,
                            double toleranz = 1e-6);

// The points of one entity in its own coordinates (before its abbildung), arcs at gamma.
std::vector<DxfPunkt> DxfElementpunkte(const DxfElement &e, double gamma);

// "Die Kette aus 5 Linien", "Die Kette aus 2 Linien und 1 Bogen", ...
QString DxfKettenName(const DxfOffeneKette &kette);

// A number for a message: at most 6 significant digits in the locale (German "0,8", "30").
QString DxfZahl(double wert);
// A place for a message: "(30; 5)".
QString DxfOrt(const DxfPunkt &p);
