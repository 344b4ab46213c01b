// Plane geometry of loops for the import and the export.
#include "Umrissgeometrie.h"

#include <algorithm>
#include <cmath>

namespace {

// Twice the signed area of the triangle a, b, c: positive when c lies left of a→b. For a = (0,0),
// b = (1,0), c = (0,1) it gives 1·1 − 0·0 = 1.
double Kreuz(const DxfPunkt &a, const DxfPunkt &b, const DxfPunkt &c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The sign of wert, with any value within eps of zero counting as 0, which means the three points
// lie on one line.
int Seite(double wert, double eps)
{
    return wert > eps ? 1 : (wert < -eps ? -1 : 0);
}

// c lies on the segment a-b, given that the three are on one line.
bool AufStrecke(const DxfPunkt &a, const DxfPunkt &b, const DxfPunkt &c)
{
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y
           && c.y <= std::max(a.y, b.y);
}

} // namespace

double Schleifenflaeche(const DxfSchleife &s)
{
    double summe = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const DxfPunkt &a = s[i];
        const DxfPunkt &b = s[(i + 1) % s.size()];
        // Coordinates are taken relative to s[0], so large offsets cancel before they are
        // multiplied. For the unit square (0,0),(1,0),(1,1),(0,1) the terms are 0, 1, 1, 0, which
        // gives 2/2 = 1. An empty loop gives 0.
        summe += (a.x - s[0].x) * (b.y - s[0].y) - (b.x - s[0].x) * (a.y - s[0].y);
    }
    return summe / 2.0;
}

bool Innerhalb(const DxfSchleife &s, const DxfPunkt &p)
{
    bool innen = false;
    for (std::size_t i = 0, j = s.size() - 1; i < s.size(); j = i++) {
        const DxfPunkt &a = s[i];
        const DxfPunkt &b = s[j];
        // The half-open test counts an edge only when it straddles p.y, so a corner lying exactly
        // at p.y counts once. A horizontal edge never passes the test, so it never reaches the
        // division. An empty loop gives false.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            innen = !innen;
        }
    }
    return innen;
}

Treffen SegmenteTreffen(const DxfPunkt &a, const DxfPunkt &b, const DxfPunkt &c, const DxfPunkt &d,
                        double eps, DxfPunkt &ort)
{
    // A quick rejection when the boxes of the segments do not overlap.
    if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x)
        || std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y)) {
        return Treffen::Keins;
    }
    const int s1 = Seite(Kreuz(a, b, c), eps);
    const int s2 = Seite(Kreuz(a, b, d), eps);
    const int s3 = Seite(Kreuz(c, d, a), eps);
    const int s4 = Seite(Kreuz(c, d, b), eps);
    // Each segment has its ends strictly on opposite sides of the other's line.
    if (s1 * s2 < 0 && s3 * s4 < 0) {
        // t is the part of a-b before the crossing. For c-d from (0,−1) to (0,1), a = (−1,0) gives
        // 2 and b = (1,0) gives −2, so t = 2/4 = 0.5 and ort = (0,0).
        const double t = Kreuz(c, d, a) / (Kreuz(c, d, a) - Kreuz(c, d, b));
        ort = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        return Treffen::Kreuzen;
    }
    // Cases are tried in the order c, d, a, b, and the first end that is collinear and within the
    // other segment becomes ort. So overlapping segments report one of their ends.
    const std::pair<int, const DxfPunkt *> faelle[] = {{s1, &c}, {s2, &d}, {s3, &a}, {s4, &b}};
    const DxfPunkt *strecken[][2] = {{&a, &b}, {&a, &b}, {&c, &d}, {&c, &d}};
    for (int i = 0; i < 4; ++i) {
        if (faelle[i].first == 0
            && AufStrecke(*strecken[i][0], *strecken[i][1], *faelle[i].second)) {
            ort = *faelle[i].second;
            return Treffen::Beruehren;
        }
    }
    return Treffen::Keins;
}

std::optional<std::pair<Treffen, DxfPunkt>>
SchleifenTreffen(const DxfSchleife &s, const DxfSchleife &t, bool dieselbe, double eps)
{
    const std::size_t n = s.size();
    const std::size_t m = t.size();
    for (std::size_t i = 0; i < n; ++i) {
        // With dieselbe, s and t must be the same loop, and j starting past i tests each pair of
        // edges once.
        for (std::size_t j = dieselbe ? i + 1 : 0; j < m; ++j) {
            // Neighbouring edges of one loop share a point by nature.
            if (dieselbe && (j == i + 1 || (i == 0 && j == n - 1))) {
                continue;
            }
            DxfPunkt ort;
            const Treffen art =
                SegmenteTreffen(s[i], s[(i + 1) % n], t[j], t[(j + 1) % m], eps, ort);
            if (art != Treffen::Keins) {
                // The first meeting in the order of i, then j, not the nearest.
                return std::make_pair(art, ort);
            }
        }
    }
    return std::nullopt;
}

Schleifenrahmen RahmenDer(const std::vector<DxfSchleife> &schleifen)
{
    // With no points the limits stay unchanged.
    Schleifenrahmen r;
    for (const DxfSchleife &s : schleifen) {
        for (const DxfPunkt &p : s) {
            r.xmin = std::min(r.xmin, p.x);
            r.ymin = std::min(r.ymin, p.y);
            r.xmax = std::max(r.xmax, p.x);
            r.ymax = std::max(r.ymax, p.y);
        }
    }
    return r;
}
