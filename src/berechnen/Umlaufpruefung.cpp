// Crossings, slits and the sense of rotation of a polygon outline, decided with exact signs.
#include "Umlaufpruefung.h"

#include "Projektzustand.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Ecke {
    float y = 0;
    float z = 0;
    bool operator==(const Ecke &andere) const = default;
};

// The exact sign of a sum of doubles. The sum is kept as a non-overlapping expansion (each
// addition split into its rounded result and its exact error); its largest component, the last,
// carries the sign.
template <std::size_t N> int Vorzeichen(const std::array<double, N> &summanden)
{
    std::array<double, N> teile{};
    std::size_t anzahl = 0;
    for (const double x : summanden) {
        double q = x;
        std::size_t neu = 0;
        for (std::size_t i = 0; i < anzahl; ++i) {
            const double summe = q + teile[i];
            const double b = summe - q;
            const double a = summe - b;
            const double fehler = (q - a) + (teile[i] - b);
            q = summe;
            if (fehler != 0) {
                teile[neu++] = fehler;
            }
        }
        teile[neu++] = q;
        anzahl = neu;
    }
    for (std::size_t i = anzahl; i-- > 0;) {
        if (teile[i] != 0) {
            return teile[i] > 0 ? 1 : -1;
        }
    }
    return 0;
}

// +1 when c lies left of the line a -> b, -1 right of it, 0 on it. Every product of two floats
// is exact in double, so only the sum needs care.
int Lage(const Ecke &a, const Ecke &b, const Ecke &c)
{
    const auto d = [](float u, float v) { return static_cast<double>(u) * static_cast<double>(v); };
    return Vorzeichen(std::array<double, 6>{d(b.y, c.z), -d(b.y, a.z), -d(a.y, c.z), -d(b.z, c.y),
                                            d(b.z, a.y), d(a.z, c.y)});
}

struct Kante {
    Ecke a;
    Ecke b;
    int nummer = 0; // 1-based
};

std::vector<Kante> Kanten(const Projektzustand &p)
{
    std::vector<Kante> kanten;
    const int n = p.n >= 1 && p.n <= MaxZeilen ? p.n : 0;
    for (int k = 1; k <= n; ++k) {
        const int weiter = k % n + 1;
        const Ecke a{p.y[static_cast<std::size_t>(k)], p.z[static_cast<std::size_t>(k)]};
        const Ecke b{p.y[static_cast<std::size_t>(weiter)], p.z[static_cast<std::size_t>(weiter)]};
        if (!(a == b)) {
            kanten.push_back({a, b, k});
        }
    }
    return kanten;
}

// The coordinate along which a non-degenerate edge advances: y, or z for an edge parallel to z.
float Entlang(const Kante &k, const Ecke &e)
{
    return k.a.y != k.b.y ? e.y : e.z;
}

// For two edges on one line: +1 when they share a stretch of positive length running the same
// way, -1 running opposite ways, 0 when they share no stretch.
int Ueberdeckung(const Kante &k, const Kante &l)
{
    if (Lage(k.a, k.b, l.a) != 0 || Lage(k.a, k.b, l.b) != 0) {
        return 0;
    }
    const float k1 = Entlang(k, k.a);
    const float k2 = Entlang(k, k.b);
    const float l1 = Entlang(k, l.a);
    const float l2 = Entlang(k, l.b);
    const float von = std::max(std::min(k1, k2), std::min(l1, l2));
    const float bis = std::min(std::max(k1, k2), std::max(l1, l2));
    if (!(von < bis)) {
        return 0;
    }
    return (k1 < k2) == (l1 < l2) ? 1 : -1;
}

// Whether e lies strictly between the ends of the edge k, on it.
bool ImInneren(const Kante &k, const Ecke &e)
{
    if (Lage(k.a, k.b, e) != 0) {
        return false;
    }
    const float t = Entlang(k, e);
    return t > std::min(Entlang(k, k.a), Entlang(k, k.b))
           && t < std::max(Entlang(k, k.a), Entlang(k, k.b));
}

bool Kreuzen(const Kante &k, const Kante &l)
{
    const int o1 = Lage(k.a, k.b, l.a);
    const int o2 = Lage(k.a, k.b, l.b);
    const int o3 = Lage(l.a, l.b, k.a);
    const int o4 = Lage(l.a, l.b, k.b);
    if (o1 * o2 < 0 && o3 * o4 < 0) {
        return true;
    }
    return o1 == 0 && o2 == 0 && Ueberdeckung(k, l) > 0;
}

QString Kantentext(int k, int n)
{
    return QStringLiteral("%1–%2").arg(k).arg(k % n + 1);
}

} // namespace

std::optional<std::pair<int, int>> ErsteKreuzung(const Projektzustand &p)
{
    const std::vector<Kante> kanten = Kanten(p);
    std::optional<std::pair<int, int>> erste;
    const auto merken = [&erste](int k1, int k2) {
        const std::pair<int, int> paar(std::min(k1, k2), std::max(k1, k2));
        if (!erste || paar < *erste) {
            erste = paar;
        }
    };
    const std::size_t m = kanten.size();
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = i + 1; j < m; ++j) {
            if (Kreuzen(kanten[i], kanten[j])) {
                merken(kanten[i].nummer, kanten[j].nummer);
            }
        }
    }
    // A corner inside another edge, with the outline coming from one side of that edge and
    // leaving to the other: it passes through the edge there.
    for (std::size_t i = 0; i < m; ++i) {
        const Kante &hinein = kanten[i];
        const Kante &hinaus = kanten[(i + 1) % m];
        for (std::size_t j = 0; j < m; ++j) {
            const Kante &k = kanten[j];
            if (j != i && j != (i + 1) % m && ImInneren(k, hinein.b)
                && Lage(k.a, k.b, hinein.a) * Lage(k.a, k.b, hinaus.b) < 0) {
                merken(k.nummer, hinein.nummer);
            }
        }
    }
    return erste;
}

std::vector<bool> Schlitzkanten(const Projektzustand &p)
{
    const std::vector<Kante> kanten = Kanten(p);
    std::vector<bool> schlitz(static_cast<std::size_t>(std::max<int>(p.n, 0)) + 1, false);
    for (std::size_t i = 0; i < kanten.size(); ++i) {
        for (std::size_t j = i + 1; j < kanten.size(); ++j) {
            if (Ueberdeckung(kanten[i], kanten[j]) < 0) {
                schlitz[static_cast<std::size_t>(kanten[i].nummer)] = true;
                schlitz[static_cast<std::size_t>(kanten[j].nummer)] = true;
            }
        }
    }
    return schlitz;
}

QStringList Umrisswarnungen(const Projektzustand &p)
{
    QStringList warnungen;
    if (p.Typ == u"T" || (p.Ergebnisse & ErgA) == 0) {
        return warnungen;
    }
    if (const auto kreuzung = ErsteKreuzung(p)) {
        warnungen << QStringLiteral("Achtung: die Kanten %1 und %2 kreuzen sich; die Werte gelten "
                                    "nicht für einen einfachen Querschnitt.")
                         .arg(Kantentext(kreuzung->first, p.n), Kantentext(kreuzung->second, p.n));
    }
    if (p.A < 0) {
        warnungen << QStringLiteral(
            "Umlaufsinn im Uhrzeigersinn: Fläche und Flächenmomente sind negativ.");
    }
    return warnungen;
}

bool UmlaufsinnUmkehren(Projektzustand &p)
{
    if (p.Typ == u"P" && p.n >= 2 && p.n <= MaxZeilen) {
        std::reverse(p.y.begin() + 1, p.y.begin() + p.n + 1);
        std::reverse(p.z.begin() + 1, p.z.begin() + p.n + 1);
        return true;
    }
    if (p.Typ != u"A" || p.nE < 2 || p.nE > MaxZeilen) {
        return false;
    }
    // Walked backwards from corner 1, corner c comes after corner c + 1: its turn changes sign
    // and the edge leaving it is the old edge arriving at it, reversed.
    const int nE = p.nE;
    const Reihe r = p.r;
    const Reihe alfa = p.alfa;
    const Reihe l = p.l;
    p.beta[0] = static_cast<float>(std::remainder(
        static_cast<double>(p.beta[0]) + static_cast<double>(alfa[1]) + 180.0, 360.0));
    for (int j = 1; j <= nE; ++j) {
        const auto c = static_cast<std::size_t>(j == 1 ? 1 : nE + 2 - j);
        const auto zeile = static_cast<std::size_t>(j);
        p.r[zeile] = r[c];
        p.alfa[zeile] = alfa[c] == 0 ? 0.0F : -alfa[c]; // no "-0" in the table
        p.l[zeile] = l[c == 1 ? static_cast<std::size_t>(nE) : c - 1];
    }
    return true;
}
