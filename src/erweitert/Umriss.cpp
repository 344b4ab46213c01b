// Cleans an outline for meshing: merges points, splits edges at points lying on them, removes
// edges walked there and back (slits), refuses crossings and orients the rest.
#include "Umriss.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

double Abstand(const Punkt2 &a, const Punkt2 &b)
{
    return std::hypot(a.y - b.y, a.z - b.z);
}

// Distance of p from the segment a-b and the parameter of its foot point (0 at a, 1 at b).
std::pair<double, double> AbstandZurKante(const Punkt2 &p, const Punkt2 &a, const Punkt2 &b)
{
    const double dy = b.y - a.y;
    const double dz = b.z - a.z;
    const double ll = dy * dy + dz * dz;
    const double t = ll > 0 ? ((p.y - a.y) * dy + (p.z - a.z) * dz) / ll : 0;
    const double tc = std::clamp(t, 0.0, 1.0);
    return {Abstand(p, {a.y + tc * dy, a.z + tc * dz}), t};
}

QString KantenText(int herkunft, int anzahl)
{
    return QStringLiteral("%1–%2").arg(herkunft + 1).arg((herkunft + 1) % anzahl + 1);
}

// Chains the directed edges into closed loops.
std::vector<std::vector<Punkt2>> Schleifen(const std::vector<Punkt2> &punkte,
                                           const std::vector<Umrisskante> &kanten)
{
    std::multimap<int, int> ab; // start point -> edge
    for (size_t i = 0; i < kanten.size(); ++i) {
        ab.emplace(kanten[i].a, static_cast<int>(i));
    }
    std::vector<bool> benutzt(kanten.size(), false);
    std::vector<std::vector<Punkt2>> schleifen;
    for (size_t s = 0; s < kanten.size(); ++s) {
        if (benutzt[s]) {
            continue;
        }
        std::vector<Punkt2> schleife;
        int k = static_cast<int>(s);
        while (k >= 0 && !benutzt[k]) {
            benutzt[k] = true;
            schleife.push_back(punkte[kanten[k].a]);
            int weiter = -1;
            auto [von, bis] = ab.equal_range(kanten[k].b);
            for (auto it = von; it != bis; ++it) {
                if (!benutzt[it->second]) {
                    weiter = it->second;
                    break;
                }
            }
            k = weiter;
        }
        schleifen.push_back(std::move(schleife));
    }
    return schleifen;
}

// Merges points within the tolerance into u.punkte; gives each input point the number of its
// representative. Merging with a point that is not the previous one along the outline closes a
// gap.
std::vector<int> PunkteVereinen(const std::vector<Punkt2> &umriss, double toleranz,
                                BereinigterUmriss &u)
{
    const int n = static_cast<int>(umriss.size());
    std::vector<int> vertreter(n);
    for (int i = 0; i < n; ++i) {
        vertreter[i] = -1;
        for (size_t j = 0; j < u.punkte.size(); ++j) {
            const double d = Abstand(umriss[i], u.punkte[j]);
            if (d <= toleranz) {
                vertreter[i] = static_cast<int>(j);
                const bool nachbar = (i > 0 && vertreter[i - 1] == vertreter[i])
                                     || (i == n - 1 && vertreter[0] == vertreter[i]);
                if (d > 0 && !nachbar) {
                    u.spalte.push_back({umriss[i], d});
                }
                break;
            }
        }
        if (vertreter[i] < 0) {
            vertreter[i] = static_cast<int>(u.punkte.size());
            u.punkte.push_back(umriss[i]);
        }
    }
    return vertreter;
}

// The edges between the merged points without the zero-length ones, split at every point lying
// on them.
std::vector<Umrisskante> KantenTeilen(const std::vector<int> &vertreter, double toleranz,
                                      BereinigterUmriss &u)
{
    const int n = static_cast<int>(vertreter.size());
    std::vector<Umrisskante> kanten;
    for (int i = 0; i < n; ++i) {
        const int a = vertreter[i];
        const int b = vertreter[(i + 1) % n];
        if (a == b) {
            continue;
        }
        std::vector<std::pair<double, int>> auf;
        for (int p = 0; p < static_cast<int>(u.punkte.size()); ++p) {
            if (p == a || p == b) {
                continue;
            }
            const auto [d, t] = AbstandZurKante(u.punkte[p], u.punkte[a], u.punkte[b]);
            if (d <= toleranz && t > 0 && t < 1) {
                auf.emplace_back(t, p);
                if (d > 0) {
                    u.spalte.push_back({u.punkte[p], d});
                }
            }
        }
        std::sort(auf.begin(), auf.end());
        int von = a;
        for (const auto &[t, p] : auf) {
            kanten.push_back({von, p, i});
            von = p;
        }
        kanten.push_back({von, b, i});
    }
    return kanten;
}

// An edge walked there and back joins material on both sides: both go.
std::vector<Umrisskante> SchlitzeEntfernen(const std::vector<Umrisskante> &kanten)
{
    std::map<std::pair<int, int>, std::vector<int>> offen;
    std::vector<bool> weg(kanten.size(), false);
    for (size_t i = 0; i < kanten.size(); ++i) {
        auto gegen = offen.find({kanten[i].b, kanten[i].a});
        if (gegen != offen.end() && !gegen->second.empty()) {
            weg[gegen->second.back()] = true;
            weg[i] = true;
            gegen->second.pop_back();
        } else {
            offen[{kanten[i].a, kanten[i].b}].push_back(static_cast<int>(i));
        }
    }
    std::vector<Umrisskante> rest;
    for (size_t i = 0; i < kanten.size(); ++i) {
        if (!weg[i]) {
            rest.push_back(kanten[i]);
        }
    }
    return rest;
}

// Area and perimeter of the edges; turns them so that the material lies on their left and
// chains them into loops. False when they enclose no area.
bool Ausrichten(std::vector<Umrisskante> kanten, BereinigterUmriss &u)
{
    double flaeche2 = 0;
    for (const auto &k : kanten) {
        const Punkt2 &a = u.punkte[k.a];
        const Punkt2 &b = u.punkte[k.b];
        flaeche2 += a.y * b.z - b.y * a.z;
        u.umfang += Abstand(a, b);
    }
    if (!(std::abs(flaeche2) > 1e-12)) {
        return false;
    }
    if (flaeche2 < 0) {
        for (auto &k : kanten) {
            std::swap(k.a, k.b);
        }
    }
    u.flaeche = std::abs(flaeche2) / 2;
    u.kanten = std::move(kanten);
    u.schleifen = Schleifen(u.punkte, u.kanten);
    return true;
}

// Re-entrant corners: with the material on the left, a right turn; points where more than two
// edges meet count as sharp too. Also the smallest angle at any corner.
void EckenFinden(BereinigterUmriss &u)
{
    std::vector<int> hinein(u.punkte.size(), -1);
    std::vector<int> hinaus(u.punkte.size(), -1);
    std::vector<int> grad(u.punkte.size(), 0);
    for (size_t i = 0; i < u.kanten.size(); ++i) {
        hinaus[u.kanten[i].a] = static_cast<int>(i);
        hinein[u.kanten[i].b] = static_cast<int>(i);
        ++grad[u.kanten[i].a];
    }
    const double grenze = 30.0 * std::numbers::pi / 180.0;
    for (size_t p = 0; p < u.punkte.size(); ++p) {
        if (grad[p] == 0) {
            continue;
        }
        bool scharf = grad[p] > 1;
        if (!scharf) {
            const Punkt2 &a = u.punkte[u.kanten[hinein[p]].a];
            const Punkt2 &b = u.punkte[p];
            const Punkt2 &c = u.punkte[u.kanten[hinaus[p]].b];
            const double ky = b.y - a.y;
            const double kz = b.z - a.z;
            const double ly = c.y - b.y;
            const double lz = c.z - b.z;
            const double drehung = std::atan2(ky * lz - kz * ly, ky * ly + kz * lz);
            // The angle between the two edges at the corner, on the narrower side.
            u.kleinsterWinkel =
                std::min(u.kleinsterWinkel, 180 - std::abs(drehung) * 180 / std::numbers::pi);
            scharf = drehung < -grenze;
            if (!scharf && drehung < 0) {
                u.flacheEcken.emplace_back(b, std::min(std::hypot(ky, kz), std::hypot(ly, lz)) / 4);
            }
        }
        if (scharf) {
            u.scharfeEcken.push_back(u.punkte[p]);
        }
    }
}

} // namespace

BereinigterUmriss UmrissBereinigen(const std::vector<Punkt2> &umriss, double toleranz)
{
    BereinigterUmriss u;
    const std::vector<int> vertreter = PunkteVereinen(umriss, toleranz, u);
    if (u.punkte.size() < 3) {
        u.meldung = QStringLiteral(
            "Der Umriss hat weniger als drei verschiedene Punkte: keine erweiterten Werte.");
        return u;
    }
    std::vector<Umrisskante> rest = SchlitzeEntfernen(KantenTeilen(vertreter, toleranz, u));
    if (const auto kreuzung = KreuzendeKanten(u.punkte, rest)) {
        const int n = static_cast<int>(umriss.size());
        u.meldung = QStringLiteral("Die Kanten %1 und %2 kreuzen sich: keine erweiterten Werte.")
                        .arg(KantenText(rest[kreuzung->first].herkunft, n),
                             KantenText(rest[kreuzung->second].herkunft, n));
        return u;
    }
    if (!Ausrichten(std::move(rest), u)) {
        u.meldung = QStringLiteral("Der Umriss hat keine Fläche: keine erweiterten Werte.");
        return u;
    }
    EckenFinden(u);
    u.gueltig = true;
    return u;
}
