// Small plane geometry of closed loops: area, containment, how two segments meet.
#pragma once

#include "DxfKetten.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// The smallest axis-parallel rectangle around the points of some loops. Without any point the
// limits stay at ±HUGE_VAL and Weite() is negative.
struct Schleifenrahmen {
    double xmin = HUGE_VAL;
    double ymin = HUGE_VAL;
    double xmax = -HUGE_VAL;
    double ymax = -HUGE_VAL;
    // The larger of the two extents.
    double Weite() const { return std::max(xmax - xmin, ymax - ymin); }
};

Schleifenrahmen RahmenDer(const std::vector<DxfSchleife> &schleifen);

// The signed area: positive for an anticlockwise loop.
double Schleifenflaeche(const DxfSchleife &s);

// true when p lies inside the loop (ray casting; a point on the boundary counts either way).
bool Innerhalb(const DxfSchleife &s, const DxfPunkt &p);

enum class Treffen { Keins, Kreuzen, Beruehren };

// How the segments a-b and c-d meet: not at all, crossing in their interiors, or touching (an end
// on the other segment, or overlapping along a line). eps is the area below which three points
// count as on one line. ort receives a place of the meeting.
Treffen SegmenteTreffen(const DxfPunkt &a, const DxfPunkt &b, const DxfPunkt &c, const DxfPunkt &d,
                        double eps, DxfPunkt &ort);

// The first place where two loops (or, with beide the same, a loop itself) cross or touch;
// adjacent edges of one loop meet at their common point and do not count.
std::optional<std::pair<Treffen, DxfPunkt>>
SchleifenTreffen(const DxfSchleife &s, const DxfSchleife &t, bool dieselbe, double eps);
