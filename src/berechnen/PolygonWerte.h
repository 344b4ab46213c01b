// Section values, principal axes and corner stresses of a polygon (types "P" and "A").
#pragma once

struct Projektzustand;
class Dialog;

// Computes from the n corner points y, z (the last joins the first; counter-clockwise gives a
// positive area) the area A, the centroid zs, ys, the second moments Iy, Iz, Iyz about it, the
// principal angle phi (degrees, from the y axis to the axis of I1) with I1 and I2 (or phi = 0,
// I1 = Iy, I2 = Iz when Hauptachsen is false), and the stress sig at each corner under N, My, Mz
// with its extremes sigo (maxs), sigu (mins) and sigMax. Writes the closing copies y(n+1),
// z(n+1) and sig(n+1) of point 1.
// The sums are formed relative to point 1, so a small section far from the origin keeps its
// digits. Returns false after the message for an area below 1e-5 (the centroid, principal values
// and stresses are then not computed and Ergebnisse marks nothing), after the message for a count
// outside the arrays, or after the message for results beyond the number range. A principal
// moment of exactly 0 under a moment about its axis gives a message and no stresses (sig 0,
// sigMax 1, unmarked) while the section values stand; the function then still returns true.
bool PolygonWerte(Projektzustand &p, Dialog &dialog);

// Clears the marks in Ergebnisse and sets every result of a polygon calculation to 0, so that
// nothing of an earlier calculation is shown when this one stops early.
void PolygonErgebnisseLeeren(Projektzustand &p);
