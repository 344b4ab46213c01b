// Finding the two edges of a drawn line by the distances between two loops.
#include "DxfStrich.h"

#include "Umrissgeometrie.h"

#include <algorithm>
#include <cmath>

namespace {

double ZurStrecke(const DxfPunkt &p, const DxfPunkt &a, const DxfPunkt &b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double ZurSchleife(const DxfPunkt &p, const DxfSchleife &s)
{
    double d = HUGE_VAL;
    for (std::size_t i = 0; i < s.size(); ++i) {
        d = std::min(d, ZurStrecke(p, s[i], s[(i + 1) % s.size()]));
    }
    return d;
}

// The distances from the corners and the middles of the edges of s to the loop t.
std::vector<double> Abstaende(const DxfSchleife &s, const DxfSchleife &t)
{
    std::vector<double> d;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const DxfPunkt &a = s[i];
        const DxfPunkt &b = s[(i + 1) % s.size()];
        d.push_back(ZurSchleife(a, t));
        d.push_back(ZurSchleife({(a.x + b.x) / 2, (a.y + b.y) / 2}, t));
    }
    return d;
}

} // namespace

DxfStrich DxfStrichSuchen(const std::vector<DxfSchleife> &schleifen)
{
    DxfStrich strich;
    const double grenze = 0.02 * RahmenDer(schleifen).Weite();
    for (std::size_t j = 0; j < schleifen.size(); ++j) {
        for (std::size_t i = 0; i < schleifen.size(); ++i) {
            if (i == j || !Innerhalb(schleifen[i], schleifen[j].front())) {
                continue;
            }
            std::vector<double> innen = Abstaende(schleifen[j], schleifen[i]);
            const auto [lo, hi] = std::minmax_element(innen.begin(), innen.end());
            if (!(*lo > 0) || *hi >= grenze || *hi > 1.5 * *lo) {
                continue;
            }
            // The outer loop runs along the inner one all its way too: its corners lie farther
            // off only where the inner loop cuts a corner.
            const std::vector<double> aussen = Abstaende(schleifen[i], schleifen[j]);
            if (*std::max_element(aussen.begin(), aussen.end()) > std::min(4 * *hi, grenze)) {
                continue;
            }
            const auto mitte = innen.begin() + static_cast<std::ptrdiff_t>(innen.size() / 2);
            std::nth_element(innen.begin(), mitte, innen.end());
            strich.breite = std::max(strich.breite, *mitte);
            strich.innere.push_back(j);
            break;
        }
    }
    return strich;
}
