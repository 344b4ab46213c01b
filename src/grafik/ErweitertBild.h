// The picture of the extended values: outline, centroid, shear centre, plastic neutral axes and
// a stress as a colour map.
#pragma once

#include "Bildfeld.h"
#include "ErweiterteWerte.h"
#include "Farbbalken.h"
#include "Zeichenflaeche.h"

#include <QRectF>
#include <QString>
#include <QTransform>

// The note drawn in place of the mesh when its elements are too small to read at this size.
extern const QString NetzZuFeinText;

// Draws the picture into the rectangle (in the surface's current unit, origin top left) with the
// section to scale, `feld` as a colour map with the place of its largest value marked and
// labelled, and its colour bar with values at the right (neither without a range to colour).
// With netz the element edges are drawn over the colour map where the elements are large enough
// to read, else a note says why they are not. ansicht zooms and pans the section within the
// rectangle (a scale and a shift in the surface's unit; the identity fits the whole section); the
// labels and the colour bar stay in place and in view. Values that are not valid draw their note
// instead. Leaves DrawStyle 0; the font may change.
void ErweitertZeichnen(const ErweiterteWerte &werte, const Bildfeld &feld, Zeichenflaeche &flaeche,
                       const QRectF &bereich, bool netz, const QTransform &ansicht = {});

// The picture of the torsion shear stress of a unit torque (TorsionsBildfeld); einheit is the
// project's length unit.
void ErweitertZeichnen(const ErweiterteWerte &werte, Zeichenflaeche &flaeche, const QRectF &bereich,
                       const QString &einheit, bool netz, const QTransform &ansicht = {});
