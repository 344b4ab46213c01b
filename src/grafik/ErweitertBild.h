// The picture of the extended values: outline, centroid, shear centre, plastic neutral axes and
// the torsion shear stress of a unit torque as a colour map.
#pragma once

#include "ErweiterteWerte.h"
#include "Zeichenflaeche.h"

#include <QColor>
#include <QRectF>
#include <QString>

// The colour of a value between 0 and 1 on the perceptually uniform viridis scale (dark violet
// to yellow), whose lightness grows steadily so that it stays readable in grey and for
// colour-blind readers. Values outside are held at the ends.
QColor Viridis(double anteil);

// Draws the picture into the rectangle (in the surface's current unit, origin top left) with the
// section to scale, the colour bar with its values at the right. einheit is the project's length
// unit, for the colour bar's unit. With netz the element edges are drawn over the colour map.
// Values that are not valid draw their note instead. Leaves DrawStyle 0; the font may change.
void ErweitertZeichnen(const ErweiterteWerte &werte, Zeichenflaeche &flaeche, const QRectF &bereich,
                       const QString &einheit, bool netz);
