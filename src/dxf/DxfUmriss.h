// The import's decisions between the drawing and the project: which entities, in which unit,
// moved where, which loops are boundaries and which holes, and one outline joined by slits.
#pragma once

#include "DxfEinheiten.h"
#include "DxfKetten.h"
#include "DxfZeichnung.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The largest number of points of a type "P" outline (the arrays hold 200, one for the copy).
inline constexpr int DxfHoechstPunkte = 199;

struct DxfOptionen {
    QString ebene;                          // empty: every layer; case does not matter
    double gamma = 5;                       // angle step on arcs, degrees
    QString einheit = QStringLiteral("cm"); // the project's length unit: mm, cm or m
    // The unit ($INSUNITS code) of a drawing that names none, neither by $INSUNITS nor by
    // $MEASUREMENT; gewaehlt when the user said so (else it is the usual mm, and the note says
    // how to change it).
    int annahme = 4;
    bool annahmeGewaehlt = false;
    // A drawing of outlines drawn with a line width (two loops a small constant distance apart,
    // polylines with a width): take the outer loop instead of refusing.
    bool aussen = false;
    // Two loops a small constant distance apart are a thin wall (a tube): both are taken as
    // drawn instead of refusing.
    bool wand = false;
};

struct DxfUmriss {
    bool ok = false;
    QString fehler;               // German message when not ok
    bool strichbreite = false;    // refused as drawn with a line width: DxfOptionen::aussen helps
    bool zweiUmrisse = false;     // refused for two loops close together: DxfOptionen::wand helps
    QStringList hinweise;         // what the user should know: ignored entities and chains, units
    std::vector<DxfPunkt> punkte; // the outline in the project's unit, moved, at most 199 points
    DxfPunkt verschiebung;        // what was added to every point
    std::vector<DxfSchleife> schleifen; // the loops before joining (moved), for pictures
};

// The outline of the drawing (or of the layer optionen.ebene) as a type "P" outline: outer
// boundaries anticlockwise, holes clockwise, each loop joined to its neighbour by a slit along
// the shortest bridge that crosses no loop. Refuses (ok false, fehler) when no closed loop
// exists, chains are ambiguous, loops cross or touch, the outline needs more than 199 points, or
// its size (too large, too small, too far from the origin for double precision) gives no section;
// a refusal names the entities passed over by type. Every conversion of units is noted.
DxfUmriss DxfUmrissBilden(const DxfZeichnung &zeichnung, const DxfOptionen &optionen);

// A layer with an outline of its own, and its loops (in the project's unit, moved), for a picture.
struct DxfEbene {
    QString name;
    std::vector<DxfSchleife> schleifen;
};

// The layers of the drawing that give an outline on their own, in the drawing's order.
std::vector<DxfEbene> DxfEbenenMitUmriss(const DxfZeichnung &zeichnung,
                                         const DxfOptionen &optionen);
