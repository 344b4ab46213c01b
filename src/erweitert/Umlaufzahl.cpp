// The winding number of the cleaned loops beside each of their edges.
#include "Umlaufzahl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Kante {
    Punkt2 a;
    Punkt2 b;
};

// How often the loops go round q anticlockwise.
int Umlaufzahl(const std::vector<Kante> &kanten, const Punkt2 &q)
{
    int w = 0;
    for (const Kante &k : kanten) {
        const double links = (k.b.y - k.a.y) * (q.z - k.a.z) - (q.y - k.a.y) * (k.b.z - k.a.z);
        if (k.a.z <= q.z) {
            if (k.b.z > q.z && links > 0) {
                ++w;
            }
        } else if (k.b.z <= q.z && links < 0) {
            --w;
        }
    }
    return w;
}

double Abstand(const Punkt2 &p, const Kante &k)
{
    const double dy = k.b.y - k.a.y;
    const double dz = k.b.z - k.a.z;
    const double l2 = dy * dy + dz * dz;
    const double t =
        l2 > 0 ? std::clamp(((p.y - k.a.y) * dy + (p.z - k.a.z) * dz) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.y - k.a.y - t * dy, p.z - k.a.z - t * dz);
}

} // namespace

bool MehrfachUmlaufen(const std::vector<std::vector<Punkt2>> &schleifen)
{
    std::vector<Kante> kanten;
    for (const auto &s : schleifen) {
        for (size_t i = 0; i < s.size(); ++i) {
            kanten.push_back({s[i], s[(i + 1) % s.size()]});
        }
    }
    for (size_t i = 0; i < kanten.size(); ++i) {
        const Kante &k = kanten[i];
        const double laenge = std::hypot(k.b.y - k.a.y, k.b.z - k.a.z);
        if (!(laenge > 0)) {
            continue;
        }
        const Punkt2 mitte{(k.a.y + k.b.y) / 2, (k.a.z + k.b.z) / 2};
        // Off the midpoint by less than the way to any other edge, so that both points lie in
        // the faces on either side of this edge.
        double frei = laenge / 2;
        for (size_t j = 0; j < kanten.size(); ++j) {
            if (j != i) {
                frei = std::min(frei, Abstand(mitte, kanten[j]));
            }
        }
        if (!(frei > 0)) {
            continue;
        }
        const double d = frei / 2 / laenge;
        const Punkt2 links{mitte.y - d * (k.b.z - k.a.z), mitte.z + d * (k.b.y - k.a.y)};
        const Punkt2 rechts{mitte.y + d * (k.b.z - k.a.z), mitte.z - d * (k.b.y - k.a.y)};
        if (Umlaufzahl(kanten, links) != 1 || Umlaufzahl(kanten, rechts) != 0) {
            return true;
        }
    }
    return false;
}
