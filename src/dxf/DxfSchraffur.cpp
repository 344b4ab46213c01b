// Hatch edges from dxflib to outline entities.
#include "DxfSchraffur.h"

#include "DxfKetten.h"

#include <algorithm>
#include <cmath>
#include <dxflib/dl_entities.h>

namespace {

// dxflib gives the angles in radians, those of clockwise edges as DXF stores them: of the arc
// mirrored in x. The same arc anticlockwise runs from 360° - end to 360° - start.
void Winkel(DxfElement &e, const DL_HatchEdgeData &k)
{
    const double a1 = k.angle1 * 180.0 / M_PI;
    const double a2 = k.angle2 * 180.0 / M_PI;
    e.winkel1 = k.ccw ? a1 : 360.0 - a2;
    e.winkel2 = k.ccw ? a2 : 360.0 - a1;
}

// A coordinate of a point as dxflib lists it, 0 where the list is short.
double Wert(const std::vector<double> &punkt, std::size_t i)
{
    return i < punkt.size() ? punkt[i] : 0.0;
}

} // namespace

std::optional<DxfElement> DxfSchraffurkante(const DL_HatchEdgeData &k)
{
    if (!k.defined) {
        return std::nullopt;
    }
    DxfElement e;
    e.schraffur = true;
    switch (k.type) {
    case 1:
        e.art = DxfElement::Art::Linie;
        e.scheitel = {{k.x1, k.y1, 0}, {k.x2, k.y2, 0}};
        return e;
    case 2:
        e.art = DxfElement::Art::Bogen;
        e.mitte = {k.cx, k.cy};
        e.radius = k.radius;
        Winkel(e, k);
        return e;
    case 3:
        e.art = DxfElement::Art::Ellipse;
        e.mitte = {k.cx, k.cy};
        e.achse = {k.mx, k.my};
        e.verhaeltnis = k.ratio;
        Winkel(e, k);
        return e;
    case 4:
        e.art = DxfElement::Art::Spline;
        e.grad = static_cast<int>(k.degree);
        for (std::size_t i = 0; i < k.controlPoints.size(); ++i) {
            const std::vector<double> &p = k.controlPoints[i];
            const double w = i < k.weights.size() ? k.weights[i] : 1.0;
            e.scheitel.push_back({Wert(p, 0), Wert(p, 1), w});
        }
        e.knoten = k.knots;
        for (const std::vector<double> &p : k.fitPoints) {
            e.passpunkte.push_back({Wert(p, 0), Wert(p, 1)});
        }
        return e;
    default:
        break;
    }
    if (k.vertices.empty()) {
        return std::nullopt;
    }
    // A polyline boundary: its vertices with their bulges.
    e.art = DxfElement::Art::Polylinie;
    e.geschlossen = true;
    for (const std::vector<double> &v : k.vertices) {
        e.scheitel.push_back({Wert(v, 0), Wert(v, 1), Wert(v, 2)});
    }
    return e;
}

DxfSchraffurwahl DxfSchraffurenWaehlen(std::vector<DxfElement> &elemente, double gamma,
                                       double toleranz)
{
    std::vector<DxfElement> andere;
    std::vector<DxfElement> raender;
    for (DxfElement &e : elemente) {
        (e.schraffur ? raender : andere).push_back(std::move(e));
    }
    if (raender.empty() || andere.empty()) {
        elemente = raender.empty() ? std::move(andere) : std::move(raender);
        return {};
    }
    // Too many points to chain: the refusal follows with the other entities.
    const bool umriss = DxfPunktschaetzung(andere, gamma) > 1e6
                        || !DxfKetten(andere, gamma, toleranz).schleifen.empty();
    const std::size_t weg = umriss ? raender.size() : andere.size();
    elemente = umriss ? std::move(andere) : std::move(raender);
    return {umriss ? DxfSchraffurwahl::Weg::Schraffuren : DxfSchraffurwahl::Weg::Andere, weg};
}
