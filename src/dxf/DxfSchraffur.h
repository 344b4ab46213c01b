// The boundaries of HATCH entities as outline entities.
#pragma once

#include "DxfZeichnung.h"

#include <optional>
#include <vector>

struct DL_HatchEdgeData;

// The entity of one edge of a hatch boundary (a line, an arc, an elliptic arc, a spline), or of a
// whole polyline boundary, in the hatch's own coordinates; nullopt for an edge without geometry.
std::optional<DxfElement> DxfSchraffurkante(const DL_HatchEdgeData &kante);

// Hatch boundaries count only where nothing else is drawn: when elemente hold other entities,
// their hatch boundaries are removed. Returns how many were removed.
std::size_t DxfSchraffurenWaehlen(std::vector<DxfElement> &elemente);
