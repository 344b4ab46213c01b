// Ellipses and splines to points, and the affine maps of extrusions and block inserts.
#pragma once

#include "DxfZeichnung.h"

#include <QString>
#include <vector>

// The points of an ellipse or an elliptic arc: the fewest equal parameter steps not larger than
// gamma degrees (at least three for a full ellipse); both ends exactly at their parameters, the
// last point of a full ellipse exactly on its first.
std::vector<DxfPunkt> DxfEllipsenpunkte(const DxfElement &e, double gamma);

// The points of a spline (NURBS from control points, knots and weights, or a smooth cubic through
// its fit points). Between its corners (knots where the curve may bend sharply) each smooth piece
// gets the fewest equal steps of the tangent's turning not larger than gamma degrees, as for an
// arc; the ends of every piece lie exactly on the curve, clamped ends on their control points.
// A spline that DxfSplineFehler finds faulty gives no points.
std::vector<DxfPunkt> DxfSplinepunkte(const DxfElement &e, double gamma);

// What is wrong with a spline's definition (German, without the entity's name), or empty.
QString DxfSplineFehler(const DxfElement &e);

// An upper bound of the points of an ellipse or spline at gamma, found without making them.
double DxfKurvenschaetzung(const DxfElement &e, double gamma);

// The map b after a: first a, then b.
DxfAbbildung DxfNacheinander(const DxfAbbildung &a, const DxfAbbildung &b);

// The points through the map (nothing to do for the identity).
void DxfAbbilden(std::vector<DxfPunkt> &punkte, const DxfAbbildung &abbildung);
