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

// Copies the corner nodes, then lists every triangle side as (smaller corner, larger corner,
// triangle*3+side) and sorts the list, so a side shared by two triangles gives two neighbouring
// entries. Each run of equal corner pairs gets one new mid-side node. For example, sides (2,5) of
// triangle 0 side 1 and of triangle 3 side 0 share one midpoint, written to q.dreiecke[0][4] and
// q.dreiecke[3][3].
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
            // Side s runs from corner s to corner (s+1)%3; its mid-side node becomes node 3+s,
            // which is decoded at the end of the next loop.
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
        // A new midpoint is appended only at the first entry of a run. Later entries of the run
        // reuse the node appended last.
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

// Quadratic shape functions: L(2L-1) at the corners and 4 L_i L_j at mid-side node 3+i, where j =
// i+1 mod 3. Derivatives follow by the chain rule from the constant dL. At L=(1,0,0), N0=1 and the
// others are 0; at L=(0.5,0.5,0), N3=1 and N0=0.5*(1-1)=0.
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

// Returns twice the signed area, positive for anticlockwise corners. Callers halve it for the area
// without taking its absolute value. The gradient of each barycentric coordinate is the edge
// opposite it, turned and divided by 2A.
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

// Each triangle evaluates the gradient of the quadratic field at its own six nodes. A node shared
// by several triangles gets the mean of their values, because gradients jump between elements.
// Nodes in no triangle keep (0,0) and are marked in verwaist when it is given.
std::vector<std::array<double, 2>> KnotenGradienten(const Dreiecksnetz &netz,
                                                    const std::vector<double> &feld,
                                                    std::vector<char> *verwaist)
{
    // Barycentric coordinates of the six nodes.
    static const std::array<std::array<double, 3>, 6> knotenL = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.5, 0.5, 0}, {0, 0.5, 0.5}, {0.5, 0, 0.5}}};
    std::vector<std::array<double, 2>> gradient(netz.knoten.size(), {0, 0});
    std::vector<int> anzahl(netz.knoten.size(), 0);
    std::array<std::array<double, 2>, 3> dL{};
    std::array<double, 6> N{};
    std::array<std::array<double, 2>, 6> dN{};
    for (const auto &t : netz.dreiecke) {
        Dreiecksgeometrie(netz, t, dL);
        for (int k = 0; k < 6; ++k) {
            Formfunktionen(knotenL[k], dL, N, dN);
            for (int i = 0; i < 6; ++i) {
                // dN here is taken at node k's barycentric coordinates, so the sum over i is the
                // element's gradient at that node.
                gradient[t[k]][0] += dN[i][0] * feld[t[i]];
                gradient[t[k]][1] += dN[i][1] * feld[t[i]];
            }
            ++anzahl[t[k]];
        }
    }
    for (size_t i = 0; i < gradient.size(); ++i) {
        if (anzahl[i] > 0) {
            gradient[i][0] /= anzahl[i];
            gradient[i][1] /= anzahl[i];
        }
    }
    if (verwaist) {
        verwaist->resize(anzahl.size());
        for (size_t i = 0; i < anzahl.size(); ++i) {
            (*verwaist)[i] = anzahl[i] == 0 ? 1 : 0;
        }
    }
    return gradient;
}

// Builds the load term in the principal axes, then turns it into y,z with c and s. Example: achse
// 0, eta=1, zeta=0, nu=0.3 gives laengs=0.15 and quer=0, so (0.15, 0) when c=1 and s=0.
std::array<double, 2> Biegeterm(const Biegeachsen &b, int achse, const Punkt2 &p)
{
    const double eta = b.eta(p);
    const double zeta = b.zeta(p);
    // In the principal components (along eta, along zeta): for a force along eta
    // nu ((eta^2 - zeta^2) / 2, eta zeta), for one along zeta nu (eta zeta, (zeta^2 - eta^2) / 2).
    const double quer = b.nu * eta * zeta;
    const double laengs =
        b.nu * (achse == 0 ? eta * eta - zeta * zeta : zeta * zeta - eta * eta) / 2;
    const double dEta = achse == 0 ? laengs : quer;
    const double dZeta = achse == 0 ? quer : laengs;
    return {b.c * dEta - b.s * dZeta, b.s * dEta + b.c * dZeta};
}

namespace {

// Union-find root with path halving: each step points a node at its grandparent, shortening later
// searches.
int Wurzel(std::vector<int> &eltern, int i)
{
    while (eltern[i] != i) {
        eltern[i] = eltern[eltern[i]];
        i = eltern[i];
    }
    return i;
}

// The connected parts of the mesh, and one held node in each.
std::vector<bool> TeileFinden(const Dreiecksnetz &netz, Verwoelbung &v)
{
    // Joins all six nodes of each triangle to the root of corner 0. The lowest-numbered node of
    // each root becomes the held node, and parts are numbered in that order. A node in no triangle
    // is a part of its own and held.
    const int n = static_cast<int>(netz.knoten.size());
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
    return gehalten;
}

// The flexure functions' share of an element's right-hand sides (columns 1 and 2) at a Gauss
// point p of weight w.
void Biegelasten(const Biegeachsen &b, const Punkt2 &p, double w, const std::array<double, 6> &N,
                 const std::array<std::array<double, 2>, 6> &dN,
                 std::array<std::array<double, 6>, 3> &f)
{
    // u[achse] picks eta for the force along eta and zeta for the one along zeta, matching the
    // axis passed to Biegeterm.
    const std::array<double, 2> u = {b.eta(p), b.zeta(p)};
    for (int achse = 0; achse < 2; ++achse) {
        const std::array<double, 2> d = Biegeterm(b, achse, p);
        for (int i = 0; i < 6; ++i) {
            f[1 + achse][i] +=
                w * (d[0] * dN[i][0] + d[1] * dN[i][1] + 2 * (1 + b.nu) * u[achse] * N[i]);
        }
    }
}

// The stiffness matrix of the Laplace operator and the right-hand sides (one column each), with
// the held nodes fixed at zero.
struct Gleichungen {
    Eigen::SparseMatrix<double> K;
    Eigen::MatrixXd rechts;
};

// Integrates each element with the six-point rule. The Gauss point's position comes from the
// corners alone, since mid-side nodes are midpoints. Held nodes get no rows or columns, only a 1
// on the diagonal and a zero right-hand side, so their solution is zero. This fixes the constant
// the Laplace problem leaves free in each part, which LDLT needs. setFromTriplets adds duplicate
// entries.
Gleichungen Zusammenbauen(const Dreiecksnetz &netz, const std::vector<bool> &gehalten,
                          const Biegeachsen *biegung)
{
    const int n = static_cast<int>(netz.knoten.size());
    std::vector<Eigen::Triplet<double>> eintraege;
    // The reservation only sizes the allocation; more entries still fit.
    eintraege.reserve(netz.dreiecke.size() * 36 + n / 8);
    Gleichungen g;
    // Column 0 is the torsion load; columns 1 and 2, present only with biegung, are the flexure
    // loads.
    g.rechts = Eigen::MatrixXd::Zero(n, biegung ? 3 : 1);
    std::array<std::array<double, 2>, 3> dL{};
    std::array<double, 6> N{};
    std::array<std::array<double, 2>, 6> dN{};
    for (const auto &t : netz.dreiecke) {
        const double flaeche = Dreiecksgeometrie(netz, t, dL) / 2;
        std::array<std::array<double, 6>, 6> k{};
        std::array<std::array<double, 6>, 3> f{};
        for (const Gausspunkt &gp : Gausspunkte) {
            Formfunktionen(gp.L, dL, N, dN);
            double y = 0;
            double z = 0;
            for (int i = 0; i < 3; ++i) {
                y += gp.L[i] * netz.knoten[t[i]].y;
                z += gp.L[i] * netz.knoten[t[i]].z;
            }
            const double w = gp.gewicht * flaeche;
            for (int i = 0; i < 6; ++i) {
                // The torsion load is the integral of (z, -y) against the shape function's
                // gradient.
                f[0][i] += w * (z * dN[i][0] - y * dN[i][1]);
                for (int j = 0; j < 6; ++j) {
                    k[i][j] += w * (dN[i][0] * dN[j][0] + dN[i][1] * dN[j][1]);
                }
            }
            if (biegung) {
                Biegelasten(*biegung, {y, z}, w, N, dN, f);
            }
        }
        for (int i = 0; i < 6; ++i) {
            if (gehalten[t[i]]) {
                continue;
            }
            for (int spalte = 0; spalte < g.rechts.cols(); ++spalte) {
                g.rechts(t[i], spalte) += f[spalte][i];
            }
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
    g.K.resize(n, n);
    g.K.setFromTriplets(eintraege.begin(), eintraege.end());
    return g;
}

// Shifts a function to mean zero over each connected part.
void Mittelfrei(const Dreiecksnetz &netz, const Verwoelbung &v, std::vector<double> &werte)
{
    // For a quadratic over a triangle, the corners carry weight zero and the mid-side nodes a
    // third each, so the integral is exact. Each part's mean is subtracted on its own; for
    // example, an integral of 2 over an area of 4 shifts every node of that part by -0.5. A part
    // with no area, a lone node, is left unchanged.
    std::vector<double> flaeche(v.teile, 0);
    std::vector<double> integral(v.teile, 0);
    std::array<std::array<double, 2>, 3> dL{};
    for (const auto &t : netz.dreiecke) {
        const double a = Dreiecksgeometrie(netz, t, dL) / 2;
        // The integral of a quadratic over a triangle: the mid-side nodes carry a third each.
        const double mitte = (werte[t[3]] + werte[t[4]] + werte[t[5]]) / 3;
        // All six nodes of a triangle lie in one part, so corner 0's part stands for the whole
        // element.
        integral[v.teil[t[0]]] += a * mitte;
        flaeche[v.teil[t[0]]] += a;
    }
    for (size_t i = 0; i < werte.size(); ++i) {
        if (flaeche[v.teil[i]] > 0) {
            werte[i] -= integral[v.teil[i]] / flaeche[v.teil[i]];
        }
    }
}

} // namespace

// Finds the parts, assembles, factors once and solves every column. On a failed factorisation or a
// non-finite solution it returns with geloest false and no functions. Only omega is shifted to
// mean zero; the chi are stored as solved. With more than one part there is one column and chi
// stays empty.
Verwoelbung VerwoelbungLoesen(const Dreiecksnetz &netz, const Biegeachsen *biegung)
{
    Verwoelbung v;
    const int n = static_cast<int>(netz.knoten.size());
    if (n == 0) {
        return v;
    }
    const std::vector<bool> gehalten = TeileFinden(netz, v);
    // Separate parts carry a shear force in no defined share: no flexure functions.
    const Biegeachsen *biegen = v.teile == 1 ? biegung : nullptr;
    const Gleichungen g = Zusammenbauen(netz, gehalten, biegen);
    // One factorisation for all right-hand sides.
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> loeser(g.K);
    if (loeser.info() != Eigen::Success) {
        return v;
    }
    const Eigen::MatrixXd loesung = loeser.solve(g.rechts);
    if (loeser.info() != Eigen::Success || !loesung.allFinite()) {
        return v;
    }
    // MatrixXd is column-major, so each column's data is n contiguous values.
    v.omega.assign(loesung.col(0).data(), loesung.col(0).data() + n);
    Mittelfrei(netz, v, v.omega);
    for (int achse = 0; biegen && achse < 2; ++achse) {
        v.chi[achse].assign(loesung.col(1 + achse).data(), loesung.col(1 + achse).data() + n);
    }
    v.geloest = true;
    return v;
}
