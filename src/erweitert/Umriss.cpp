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

// The edges without the points on straight runs: from each point that stays, the edge reaches
// as far along the loop as every point passed lies within the tolerance of it. Points where
// more than two edges meet stay; a loop of such points only keeps its most bent point as the
// start.
std::vector<Umrisskante> GeradeZusammenfassen(const BereinigterUmriss &u, double toleranz)
{
    const size_t n = u.punkte.size();
    std::vector<int> hinaus(n, -1);
    std::vector<int> grad(n, 0);
    for (size_t i = 0; i < u.kanten.size(); ++i) {
        hinaus[u.kanten[i].a] = static_cast<int>(i);
        ++grad[u.kanten[i].a];
        ++grad[u.kanten[i].b];
    }
    const auto weiter = [&](int punkt) { return grad[punkt] == 2 ? hinaus[punkt] : -1; };
    // Start points: every junction, and in each loop of plain points the one farthest from
    // the line through its neighbours.
    std::vector<char> bleibt(n, 0);
    std::vector<char> gesehen(u.kanten.size(), 0);
    for (size_t s = 0; s < u.kanten.size(); ++s) {
        if (grad[u.kanten[s].a] != 2) {
            bleibt[u.kanten[s].a] = 1;
        }
    }
    for (size_t s = 0; s < u.kanten.size(); ++s) {
        if (gesehen[s]) {
            continue;
        }
        int bester = -1;
        double weitester = -1;
        bool frei = true;
        for (int k = static_cast<int>(s); k >= 0 && !gesehen[k]; k = weiter(u.kanten[k].b)) {
            gesehen[k] = 1;
            const int p = u.kanten[k].b;
            const int q = weiter(p);
            if (q < 0 || bleibt[p]) {
                frei = false;
                break;
            }
            const double d =
                AbstandZurKante(u.punkte[p], u.punkte[u.kanten[k].a], u.punkte[u.kanten[q].b])
                    .first;
            if (d > weitester) {
                weitester = d;
                bester = p;
            }
        }
        if (frei && bester >= 0) {
            bleibt[bester] = 1;
        }
    }
    std::vector<Umrisskante> netz;
    std::vector<char> begonnen(u.kanten.size(), 0);
    for (size_t s = 0; s < u.kanten.size(); ++s) {
        // Along the loop from a point that stays, run after run, to where a run began before.
        for (int k = static_cast<int>(s); k >= 0 && !begonnen[k] && bleibt[u.kanten[k].a];) {
            begonnen[k] = 1;
            const Umrisskante &erste = u.kanten[k];
            // Reach as far as the points passed allow.
            std::vector<int> lauf{erste.a, erste.b};
            int ende = erste.b;
            while (!bleibt[ende]) {
                const int kandidat = u.kanten[weiter(ende)].b;
                bool gerade = kandidat != erste.a;
                for (size_t i = 1; i < lauf.size() && gerade; ++i) {
                    gerade = AbstandZurKante(u.punkte[lauf[i]], u.punkte[lauf.front()],
                                             u.punkte[kandidat])
                                 .first
                             <= toleranz;
                }
                if (!gerade) {
                    break;
                }
                lauf.push_back(kandidat);
                ende = kandidat;
            }
            netz.push_back({erste.a, ende, erste.herkunft});
            bleibt[ende] = 1;
            k = weiter(ende);
        }
    }
    return netz;
}

// Re-entrant corners of the mesh's edges: with the material on the left, a right turn by more
// than EckenSchwelle; points where more than two edges meet count as sharp too. Also the
// smallest angle at any corner.
void EckenFinden(BereinigterUmriss &u)
{
    const std::vector<Umrisskante> &kanten = u.netzKanten;
    std::vector<int> hinein(u.punkte.size(), -1);
    std::vector<int> hinaus(u.punkte.size(), -1);
    std::vector<int> grad(u.punkte.size(), 0);
    for (size_t i = 0; i < kanten.size(); ++i) {
        hinaus[kanten[i].a] = static_cast<int>(i);
        hinein[kanten[i].b] = static_cast<int>(i);
        ++grad[kanten[i].a];
    }
    const double grenze = 30.0 * std::numbers::pi / 180.0;
    for (size_t p = 0; p < u.punkte.size(); ++p) {
        if (grad[p] == 0) {
            continue;
        }
        bool scharf = grad[p] > 1;
        if (!scharf) {
            const Punkt2 &a = u.punkte[kanten[hinein[p]].a];
            const Punkt2 &b = u.punkte[p];
            const Punkt2 &c = u.punkte[kanten[hinaus[p]].b];
            const double ky = b.y - a.y;
            const double kz = b.z - a.z;
            const double ly = c.y - b.y;
            const double lz = c.z - b.z;
            const double drehung = std::atan2(ky * lz - kz * ly, ky * ly + kz * lz);
            // The angle between the two edges at the corner, on the narrower side.
            u.kleinsterWinkel =
                std::min(u.kleinsterWinkel, 180 - std::abs(drehung) * 180 / std::numbers::pi);
            scharf = drehung < -grenze;
            if (!scharf && drehung < -EckenSchwelle) {
                u.flacheEcken.emplace_back(b, std::min(std::hypot(ky, kz), std::hypot(ly, lz)) / 4);
            }
        }
        if (scharf) {
            u.scharfeEcken.push_back(u.punkte[p]);
        }
    }
}

} // namespace

BereinigterUmriss UmrissBereinigen(const std::vector<Punkt2> &umriss, double toleranz,
                                   double geradeToleranz)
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
    u.netzKanten = GeradeZusammenfassen(u, std::max(toleranz, geradeToleranz));
    EckenFinden(u);
    u.gueltig = true;
    return u;
}
