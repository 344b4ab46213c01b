// One outline of several loops, joined by slits, and back: a slit is an edge walked there and
// back, which adds no area, so the polygon calculation sees the region of all loops.
#pragma once

#include "DxfKetten.h"

#include <vector>

// Joins loops of which no two cross or touch into one closed outline. A loop inside an odd number
// of others is a hole and runs clockwise, every other loop anticlockwise (the loops are turned in
// place). Each loop is joined to its enclosing boundary, a hole beside it or a separate part by
// the shortest bridge between two of their points that crosses no loop and no other bridge; the
// outline walks each bridge there and back, so every bridge adds two points.
std::vector<DxfPunkt> SchlitzeZiehen(std::vector<DxfSchleife> &schleifen);

// The loops of an outline that may hold slits: edges walked there and back (between exactly equal
// points) are left out and the rest is followed into closed loops, in the order of the outline.
// Repeated points are dropped; loops of fewer than three points too.
std::vector<DxfSchleife> SchlitzeLoesen(const std::vector<DxfPunkt> &umriss);
