// It, Wt, shear centre and Iw from the warping function about the centroid.
#include "Torsionswerte.h"

#include <cmath>

Torsionswerte TorsionswerteBerechnen(const Dreiecksnetz &netz, const Verwoelbung &v,
                                     const Flaechenwerte &f,
                                     const std::vector<std::pair<Punkt2, double>> &ecken)
{
    Torsionswerte w;
    // Integrals of omega, omega*y, omega*z, omega^2 and of grad(omega) . (z, -y).
    double io = 0;
    double ioy = 0;
    double ioz = 0;
    double ioo = 0;
    double energie = 0;
    double flaeche = 0;
    const size_t n = netz.knoten.size();
    std::vector<double> ty(n, 0);
    std::vector<double> tz(n, 0);
    std::vector<int> anzahl(n, 0);
    std::array<std::array<double, 2>, 3> dL{};
    std::array<double, 6> N{};
    std::array<std::array<double, 2>, 6> dN{};
    // Barycentric coordinates of the six nodes, for the stresses there.
    static const std::array<std::array<double, 3>, 6> knotenL = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.5, 0.5, 0}, {0, 0.5, 0.5}, {0.5, 0, 0.5}}};
    for (const auto &t : netz.dreiecke) {
        const double a = Dreiecksgeometrie(netz, t, dL) / 2;
        flaeche += a;
        for (const Gausspunkt &g : Gausspunkte) {
            Formfunktionen(g.L, dL, N, dN);
            double y = 0;
            double z = 0;
            double om = 0;
            double oy = 0;
            double oz = 0;
            for (int i = 0; i < 3; ++i) {
                y += g.L[i] * netz.knoten[t[i]].y;
                z += g.L[i] * netz.knoten[t[i]].z;
            }
            for (int i = 0; i < 6; ++i) {
                om += N[i] * v.omega[t[i]];
                oy += dN[i][0] * v.omega[t[i]];
                oz += dN[i][1] * v.omega[t[i]];
            }
            const double gw = g.gewicht * a;
            io += gw * om;
            ioy += gw * om * y;
            ioz += gw * om * z;
            ioo += gw * om * om;
            energie += gw * (z * oy - y * oz);
        }
        // Shear stress direction per unit twist: (d omega/dy - z, d omega/dz + y), averaged
        // over the triangles at each node.
        for (int k = 0; k < 6; ++k) {
            Formfunktionen(knotenL[k], dL, N, dN);
            double oy = 0;
            double oz = 0;
            for (int i = 0; i < 6; ++i) {
                oy += dN[i][0] * v.omega[t[i]];
                oz += dN[i][1] * v.omega[t[i]];
            }
            const Punkt2 &p = netz.knoten[t[k]];
            ty[t[k]] += oy - p.z;
            tz[t[k]] += oz + p.y;
            ++anzahl[t[k]];
        }
    }
    w.It = f.Iy + f.Iz - energie;

    // tau of a unit torque: G theta = 1 / It.
    w.tau.assign(n, 0);
    double hoechst = -1;
    for (size_t i = 0; i < n; ++i) {
        if (anzahl[i] == 0) {
            continue;
        }
        w.tau[i] = std::hypot(ty[i], tz[i]) / anzahl[i] / w.It;
        bool nahe = false;
        for (const auto &[e, abstand] : ecken) {
            if (std::hypot(netz.knoten[i].y - e.y, netz.knoten[i].z - e.z) < abstand) {
                nahe = true;
            }
        }
        if (!nahe && w.tau[i] > hoechst) {
            hoechst = w.tau[i];
            w.tauMaxOrt = netz.knoten[i];
        }
    }
    w.Wt = hoechst > 0 ? 1 / hoechst : 0;

    if (v.teile == 1) {
        // omega_M = omega - zM y + yM z + c has zero integrals with y and z.
        const double D = f.Iy * f.Iz - f.Iyz * f.Iyz;
        if (D > 0) {
            w.yM = (ioy * f.Iyz - f.Iz * ioz) / D;
            w.zM = (f.Iy * ioy - f.Iyz * ioz) / D;
            // Integral of (omega - zM y + yM z)^2 less its mean part; y, z are centroidal.
            const double iMM = ioo + w.zM * w.zM * f.Iz + w.yM * w.yM * f.Iy - 2 * w.zM * ioy
                               + 2 * w.yM * ioz - 2 * w.yM * w.zM * f.Iyz;
            w.Iw = iMM - io * io / flaeche;
            w.woelbung = true;
        }
    }
    return w;
}
