// Shear stresses and shear areas from the flexure functions.
#include "Schubwerte.h"

#include <cmath>

namespace {

using Vektor = std::array<double, 2>;

// The stresses of unit shear forces along y and along z from those along the principal axes.
std::array<Vektor, 2> InEingabeachsen(const Biegeachsen &b, const Vektor &t1, const Vektor &t2)
{
    // Vy = 1 is c along axis 1 and -s along axis 2; Vz = 1 is s along axis 1 and c along axis 2.
    return {{{b.c * t1[0] - b.s * t2[0], b.c * t1[1] - b.s * t2[1]},
             {b.s * t1[0] + b.c * t2[0], b.s * t1[1] + b.c * t2[1]}}};
}

// tau of the unit shear forces along the principal axes at p, from the gradients of the flexure
// functions there.
std::array<Vektor, 2> Hauptspannungen(const Biegeaufgabe &b, const Punkt2 &p,
                                      const std::array<Vektor, 2> &gradient)
{
    const double faktor = 2 * (1 + b.achsen.nu);
    const std::array<double, 2> k = {1 / (faktor * b.I2), 1 / (faktor * b.I1)};
    std::array<Vektor, 2> tau{};
    for (int achse = 0; achse < 2; ++achse) {
        const Vektor d = Biegeterm(b.achsen, achse, p);
        tau[achse] = {k[achse] * (gradient[achse][0] - d[0]),
                      k[achse] * (gradient[achse][1] - d[1])};
    }
    return tau;
}

void Knotenwerte(const Dreiecksnetz &netz, const Verwoelbung &v, const Biegeaufgabe &b,
                 Schubwerte &s)
{
    std::vector<char> verwaist;
    const std::array<std::vector<Vektor>, 2> gradient = {
        KnotenGradienten(netz, v.chi[0], &verwaist), KnotenGradienten(netz, v.chi[1])};
    const size_t n = netz.knoten.size();
    s.tauVy.assign(n, {0, 0});
    s.tauVz.assign(n, {0, 0});
    for (size_t i = 0; i < n; ++i) {
        if (verwaist[i]) {
            continue;
        }
        const std::array<Vektor, 2> haupt =
            Hauptspannungen(b, netz.knoten[i], {gradient[0][i], gradient[1][i]});
        const std::array<Vektor, 2> t = InEingabeachsen(b.achsen, haupt[0], haupt[1]);
        s.tauVy[i] = t[0];
        s.tauVz[i] = t[1];
    }
}

// The integrals of |tau|^2 of the unit shear forces along y and along z.
Vektor Energien(const Dreiecksnetz &netz, const Verwoelbung &v, const Biegeaufgabe &b)
{
    Vektor energie{0, 0};
    std::array<std::array<double, 2>, 3> dL{};
    std::array<double, 6> N{};
    std::array<std::array<double, 2>, 6> dN{};
    for (const auto &t : netz.dreiecke) {
        const double a = Dreiecksgeometrie(netz, t, dL) / 2;
        for (const Gausspunkt &g : Gausspunkte) {
            Formfunktionen(g.L, dL, N, dN);
            Punkt2 p;
            for (int i = 0; i < 3; ++i) {
                p.y += g.L[i] * netz.knoten[t[i]].y;
                p.z += g.L[i] * netz.knoten[t[i]].z;
            }
            std::array<Vektor, 2> gradient{};
            for (int achse = 0; achse < 2; ++achse) {
                for (int i = 0; i < 6; ++i) {
                    gradient[achse][0] += dN[i][0] * v.chi[achse][t[i]];
                    gradient[achse][1] += dN[i][1] * v.chi[achse][t[i]];
                }
            }
            const std::array<Vektor, 2> haupt = Hauptspannungen(b, p, gradient);
            const std::array<Vektor, 2> tau = InEingabeachsen(b.achsen, haupt[0], haupt[1]);
            for (int r = 0; r < 2; ++r) {
                energie[r] += g.gewicht * a * (tau[r][0] * tau[r][0] + tau[r][1] * tau[r][1]);
            }
        }
    }
    return energie;
}

} // namespace

Schubwerte SchubwerteBerechnen(const Dreiecksnetz &netz, const Verwoelbung &v,
                               const Biegeaufgabe &b)
{
    Schubwerte s;
    const size_t n = netz.knoten.size();
    if (v.chi[0].size() != n || v.chi[1].size() != n || !(b.I1 > 0) || !(b.I2 > 0)) {
        return s;
    }
    Knotenwerte(netz, v, b, s);
    const Vektor energie = Energien(netz, v, b);
    if (!(energie[0] > 0) || !(energie[1] > 0)) {
        return s;
    }
    s.Ay = 1 / energie[0];
    s.Az = 1 / energie[1];
    s.gegeben = std::isfinite(s.Ay) && std::isfinite(s.Az);
    return s;
}
