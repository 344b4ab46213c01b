// A plot of one interaction curve of the plastic resistance, with the load and its limit point.
#pragma once

#include "Zeichenflaeche.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

// What one plot shows, in the project's units: x to the right, y upwards.
struct Interaktionsdiagramm {
    QString titel;                 // "N–My bei Mz = 0"
    QString nameX;                 // "My"
    QString nameY;                 // "N"
    QString einheitX;              // "kNcm"
    QString einheitY;              // "kN"
    std::vector<QPointF> kurve;    // closed: the last point joins the first
    std::optional<QPointF> last;   // the project's loads in this plane
    std::optional<QPointF> grenze; // where the ray from the origin through the load meets the curve
    QString meldung;               // drawn in place of the curve when there is none
};

// The texts beside the marked points, which say what they are without their colour.
extern const QString LastpunktText;
extern const QString GrenzpunktText;

// Draws the plot into the rectangle (in the surface's current unit, origin top left): the title,
// a frame with round values along both axes and the axes' names and units, the axes through the
// origin, the curve, the ray from the origin through the load point (and on to the limit point
// beyond it), the load point as a filled square and the limit point as a circle, each labelled.
// Without a curve the title and the message. Leaves DrawStyle 0; the font stays.
void InteraktionZeichnen(const Interaktionsdiagramm &d, Zeichenflaeche &flaeche,
                         const QRectF &bereich);
