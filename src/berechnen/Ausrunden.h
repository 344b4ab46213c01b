// Turns a rounded outline (type "A") into a polygon and computes it.
#pragma once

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
