// Turns a rounded outline (type "A") into a polygon and computes it.
#pragma once

#include <QtGlobal>

struct Projektzustand;
class Dialog;

// Walks the nE corners from corner 1 at the origin: the edge leaving corner k has the direction
// beta(k) = beta(k-1) + alfa(k) (degrees, positive to the left; beta(0) is beta0) and the length
// l(k). A corner with radius r(k) = 0 is stored as a point; a rounded corner is replaced by
// points on the arc touching both edges, at steps of at least gamma degrees. Then the closing gap
// is checked against Toleranz (a warning only), n and y, z receive the points and PolygonWerte
// runs. At most 199 points are generated.
// Returns false after a stop (200th point, no section, a count outside the arrays) or when
// PolygonWerte fails; Ergebnisse then marks nothing.
bool Ausrunden(Projektzustand &p, Dialog &dialog);

// The part of Ausrunden before the polygon calculation: beta, yE, zE, the points in y, z and
// their count n, with the same messages and stops. Results are left as they are.
bool Ausrundungspunkte(Projektzustand &p, Dialog &dialog);

// The number of steps on the arc of a rounded corner turning by alfa: the integer part of
// |alfa / gamma|, at least 1 and at most the largest 16-bit count. The arc has one point more.
qint16 Bogenschritte(float alfa, float gamma);
