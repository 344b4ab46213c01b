// The boundaries of HATCH entities as outline entities.
#pragma once

#include "DxfZeichnung.h"

#include <optional>
#include <vector>

struct DL_HatchEdgeData;

// The entity of one edge of a hatch boundary (a line, an arc, an elliptic arc, a spline), or of a
// whole polyline boundary, in the hatch's own coordinates; nullopt for an edge without geometry.
std::optional<DxfElement> DxfSchraffurkante(const DL_HatchEdgeData &kante);

// What the outline is made of when elemente hold hatch boundaries and other entities: the other
// entities when they close a loop at the angle step gamma (the hatches only fill it), else the
// hatch boundaries alone. Returns which were left out, and how many entities.
struct DxfSchraffurwahl {
    enum class Weg { Nichts, Schraffuren, Andere };
    Weg weg = Weg::Nichts;
    std::size_t anzahl = 0;
};
DxfSchraffurwahl DxfSchraffurenWaehlen(std::vector<DxfElement> &elemente, double gamma,
                                       double toleranz = 1e-6);
