// Splitting an outline joined by slits into its loops: edges walked there and back cancel, the
// remaining edges close into loops.
#include "Schlitze.h"

#include <map>
#include <utility>

namespace {

using Schluessel = std::pair<std::pair<double, double>, std::pair<double, double>>;

Schluessel Kante(const DxfPunkt &a, const DxfPunkt &b)
{
    return {{a.x, a.y}, {b.x, b.y}};
}

} // namespace

std::vector<DxfSchleife> SchlitzeLoesen(const std::vector<DxfPunkt> &umriss)
{
    std::vector<DxfPunkt> punkte;
    for (const DxfPunkt &p : umriss) {
        if (punkte.empty() || punkte.back().x != p.x || punkte.back().y != p.y) {
            punkte.push_back(p);
        }
    }
    while (punkte.size() > 1 && punkte.front().x == punkte.back().x
           && punkte.front().y == punkte.back().y) {
        punkte.pop_back();
    }
    const std::size_t n = punkte.size();
    if (n < 3) {
        return {};
    }
    // Edge k runs from point k to point k + 1. An edge meets its reverse: both are a slit.
    std::vector<bool> schlitz(n, false);
    std::multimap<Schluessel, std::size_t> offen;
    for (std::size_t k = 0; k < n; ++k) {
        const DxfPunkt &a = punkte[k];
        const DxfPunkt &b = punkte[(k + 1) % n];
        const auto gegen = offen.find(Kante(b, a));
        if (gegen != offen.end()) {
            schlitz[k] = true;
            schlitz[gegen->second] = true;
            offen.erase(gegen);
        } else {
            offen.emplace(Kante(a, b), k);
        }
    }
    // Follow the remaining edges: from the end of one to the next remaining edge that starts
    // there, looking on along the outline.
    std::multimap<std::pair<double, double>, std::size_t> abgang;
    for (std::size_t k = 0; k < n; ++k) {
        if (!schlitz[k]) {
            abgang.emplace(std::make_pair(punkte[k].x, punkte[k].y), k);
        }
    }
    std::vector<bool> genommen(n, false);
    std::vector<DxfSchleife> schleifen;
    for (std::size_t start = 0; start < n; ++start) {
        if (schlitz[start] || genommen[start]) {
            continue;
        }
        DxfSchleife schleife;
        std::size_t k = start;
        while (!genommen[k]) {
            genommen[k] = true;
            schleife.push_back(punkte[k]);
            const DxfPunkt &ende = punkte[(k + 1) % n];
            if (ende.x == punkte[start].x && ende.y == punkte[start].y) {
                break; // back where the loop began
            }
            const auto [von, bis] = abgang.equal_range({ende.x, ende.y});
            std::size_t naechste = n;
            std::size_t bester = n;
            for (auto it = von; it != bis; ++it) {
                const std::size_t abstand = (it->second + n - k) % n;
                if (!genommen[it->second] && abstand < bester) {
                    bester = abstand;
                    naechste = it->second;
                }
            }
            if (naechste == n) {
                break;
            }
            k = naechste;
        }
        if (schleife.size() >= 3) {
            schleifen.push_back(std::move(schleife));
        }
    }
    return schleifen;
}
