// What the polygon formulas cannot see in an outline: edges that cross, slits walked out and
// back, and the sense of rotation; and the command that reverses it.
#pragma once

#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

struct Projektzustand;

// Edge k runs from point k to point k + 1 of y, z (edge n back to point 1); n outside 1..200
// counts as no points. Zero-length edges are left out. Decided exactly for the single-precision
// coordinates, so a touch is never mistaken for a crossing.

// The first pair of edges (k1 < k2, smallest k1, then k2) whose interiors cross, that pass
// through one another at a corner lying inside an edge, or that run along the same stretch in the
// same direction (walked twice). Edges that meet only at their ends, and slits, do not count.
std::optional<std::pair<int, int>> ErsteKreuzung(const Projektzustand &p);

// Per edge (index 1..n; index 0 unused): true for a slit edge, one that shares a stretch of
// positive length with another edge running the opposite way. Such a pair joins a hole or a
// separate part to the outline and encloses no material.
std::vector<bool> Schlitzkanten(const Projektzustand &p);

// The warnings for the results of a polygon type: edges that cross (the first pair named), and
// a clockwise outline (negative area). Empty for type "T" and before the area was computed.
QStringList Umrisswarnungen(const Projektzustand &p);

// Reverses the sense of rotation of the input: type "P" reverses the order of its corner points;
// type "A" walks its corners backwards from corner 1 (the turns change sign, each radius stays at
// its corner, the start direction follows). false for type "T" and for fewer than two rows.
bool UmlaufsinnUmkehren(Projektzustand &p);
