// Assembly and solution of the warping problem on six-node triangles.
#include "Verwoelbung.h"

#include "CgalNetz.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <cmath>
#include <numeric>

// Degree-4 rule with six points (the symmetric rule of Dunavant).
const std::array<Gausspunkt, 6> Gausspunkte = {{
    {{0.445948490915965, 0.445948490915965, 0.108103018168070}, 0.223381589678011},
    {{0.445948490915965, 0.108103018168070, 0.445948490915965}, 0.223381589678011},
    {{0.108103018168070, 0.445948490915965, 0.445948490915965}, 0.223381589678011},
    {{0.091576213509771, 0.091576213509771, 0.816847572980459}, 0.109951743655322},
    {{0.091576213509771, 0.816847572980459, 0.091576213509771}, 0.109951743655322},
    {{0.816847572980459, 0.091576213509771, 0.091576213509771}, 0.109951743655322},
}};

Dreiecksnetz Quadratisch(const Dreiecke3 &netz)
{
    Dreiecksnetz q;
    q.knoten = netz.knoten;
    // Mid-side nodes by sorted edge: (smaller, larger corner, triangle*3+side).
    std::vector<std::array<int, 3>> seiten;
    seiten.reserve(netz.dreiecke.size() * 3);
    for (size_t t = 0; t < netz.dreiecke.size(); ++t) {
        for (int s = 0; s < 3; ++s) {
            const int a = netz.dreiecke[t][s];
            const int b = netz.dreiecke[t][(s + 1) % 3];
            seiten.push_back({std::min(a, b), std::max(a, b), static_cast<int>(t * 3 + s)});
        }
    }
    std::sort(seiten.begin(), seiten.end());
    q.dreiecke.resize(netz.dreiecke.size());
    for (size_t t = 0; t < netz.dreiecke.size(); ++t) {
        for (int s = 0; s < 3; ++s) {
            q.dreiecke[t][s] = netz.dreiecke[t][s];
        }
    }
    for (size_t i = 0; i < seiten.size(); ++i) {
        if (i == 0 || seiten[i][0] != seiten[i - 1][0] || seiten[i][1] != seiten[i - 1][1]) {
            const Punkt2 &a = netz.knoten[seiten[i][0]];
            const Punkt2 &b = netz.knoten[seiten[i][1]];
            q.knoten.push_back({(a.y + b.y) / 2, (a.z + b.z) / 2});
        }
        const int ts = seiten[i][2];
        q.dreiecke[ts / 3][3 + ts % 3] = static_cast<int>(q.knoten.size()) - 1;
    }
    return q;
}

void Formfunktionen(const std::array<double, 3> &L, const std::array<std::array<double, 2>, 3> &dL,
                    std::array<double, 6> &N, std::array<std::array<double, 2>, 6> &dN)
{
    for (int i = 0; i < 3; ++i) {
        N[i] = L[i] * (2 * L[i] - 1);
        for (int d = 0; d < 2; ++d) {
            dN[i][d] = (4 * L[i] - 1) * dL[i][d];
        }
        const int j = (i + 1) % 3;
        N[3 + i] = 4 * L[i] * L[j];
        for (int d = 0; d < 2; ++d) {
            dN[3 + i][d] = 4 * (L[i] * dL[j][d] + L[j] * dL[i][d]);
        }
    }
}

double Dreiecksgeometrie(const Dreiecksnetz &netz, const std::array<int, 6> &t,
                         std::array<std::array<double, 2>, 3> &dL)
{
    const Punkt2 &p1 = netz.knoten[t[0]];
    const Punkt2 &p2 = netz.knoten[t[1]];
    const Punkt2 &p3 = netz.knoten[t[2]];
    const double zweiA = (p2.y - p1.y) * (p3.z - p1.z) - (p3.y - p1.y) * (p2.z - p1.z);
    dL[0] = {(p2.z - p3.z) / zweiA, (p3.y - p2.y) / zweiA};
    dL[1] = {(p3.z - p1.z) / zweiA, (p1.y - p3.y) / zweiA};
    dL[2] = {(p1.z - p2.z) / zweiA, (p2.y - p1.y) / zweiA};
    return zweiA;
}

namespace {

int Wurzel(std::vector<int> &eltern, int i)
{
    while (eltern[i] != i) {
        eltern[i] = eltern[eltern[i]];
        i = eltern[i];
    }
    return i;
}

} // namespace

Verwoelbung VerwoelbungLoesen(const Dreiecksnetz &netz)
{
    Verwoelbung v;
    const int n = static_cast<int>(netz.knoten.size());
    if (n == 0) {
        return v;
    }

    // Connected parts, and one held node in each.
    std::vector<int> eltern(n);
    std::iota(eltern.begin(), eltern.end(), 0);
    for (const auto &t : netz.dreiecke) {
        for (int i = 1; i < 6; ++i) {
            eltern[Wurzel(eltern, t[i])] = Wurzel(eltern, t[0]);
        }
    }
    v.teil.assign(n, -1);
    std::vector<int> teilVonWurzel(n, -1);
    std::vector<bool> gehalten(n, false);
    for (int i = 0; i < n; ++i) {
        const int w = Wurzel(eltern, i);
        if (teilVonWurzel[w] < 0) {
            teilVonWurzel[w] = v.teile++;
            gehalten[i] = true;
        }
        v.teil[i] = teilVonWurzel[w];
    }

    std::vector<Eigen::Triplet<double>> eintraege;
    eintraege.reserve(netz.dreiecke.size() * 36 + v.teile);
    Eigen::VectorXd rechts = Eigen::VectorXd::Zero(n);
    std::array<std::array<double, 2>, 3> dL{};
    std::array<double, 6> N{};
    std::array<std::array<double, 2>, 6> dN{};
    for (const auto &t : netz.dreiecke) {
        const double flaeche = Dreiecksgeometrie(netz, t, dL) / 2;
        std::array<std::array<double, 6>, 6> k{};
        std::array<double, 6> f{};
        for (const Gausspunkt &g : Gausspunkte) {
            Formfunktionen(g.L, dL, N, dN);
            double y = 0;
            double z = 0;
            for (int i = 0; i < 3; ++i) {
                y += g.L[i] * netz.knoten[t[i]].y;
                z += g.L[i] * netz.knoten[t[i]].z;
            }
            const double w = g.gewicht * flaeche;
            for (int i = 0; i < 6; ++i) {
                f[i] += w * (z * dN[i][0] - y * dN[i][1]);
                for (int j = 0; j < 6; ++j) {
                    k[i][j] += w * (dN[i][0] * dN[j][0] + dN[i][1] * dN[j][1]);
                }
            }
        }
        for (int i = 0; i < 6; ++i) {
            if (gehalten[t[i]]) {
                continue;
            }
            rechts[t[i]] += f[i];
            for (int j = 0; j < 6; ++j) {
                if (!gehalten[t[j]]) {
                    eintraege.emplace_back(t[i], t[j], k[i][j]);
                }
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        if (gehalten[i]) {
            eintraege.emplace_back(i, i, 1.0);
        }
    }

    Eigen::SparseMatrix<double> K(n, n);
    K.setFromTriplets(eintraege.begin(), eintraege.end());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> loeser(K);
    if (loeser.info() != Eigen::Success) {
        return v;
    }
    const Eigen::VectorXd omega = loeser.solve(rechts);
    if (loeser.info() != Eigen::Success || !omega.allFinite()) {
        return v;
    }
    v.omega.assign(omega.data(), omega.data() + n);

    // Mean zero over each part.
    std::vector<double> flaeche(v.teile, 0);
    std::vector<double> integral(v.teile, 0);
    for (const auto &t : netz.dreiecke) {
        const double a = Dreiecksgeometrie(netz, t, dL) / 2;
        // The integral of a quadratic over a triangle: the mid-side nodes carry a third each.
        const double mitte = (v.omega[t[3]] + v.omega[t[4]] + v.omega[t[5]]) / 3;
        integral[v.teil[t[0]]] += a * mitte;
        flaeche[v.teil[t[0]]] += a;
    }
    for (int i = 0; i < n; ++i) {
        if (flaeche[v.teil[i]] > 0) {
            v.omega[i] -= integral[v.teil[i]] / flaeche[v.teil[i]];
        }
    }
    v.geloest = true;
    return v;
}
