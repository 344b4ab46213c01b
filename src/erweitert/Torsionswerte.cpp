// It, Wt, shear centre and Iw from the warping function about the centroid.
#include "Torsionswerte.h"

#include <cmath>

namespace {

// Integrals of omega, omega*y, omega*z, omega^2, of grad(omega) . (z, -y) and of the area.
struct Integrale {
    double io = 0;
    double ioy = 0;
    double ioz = 0;
    double ioo = 0;
    double energie = 0;
    double flaeche = 0;
};

Integrale Integrieren(const Dreiecksnetz &netz, const Verwoelbung &v)
{
    Integrale s;
    std::array<std::array<double, 2>, 3> dL{};
    std::array<double, 6> N{};
    std::array<std::array<double, 2>, 6> dN{};
    for (const auto &t : netz.dreiecke) {
        const double a = Dreiecksgeometrie(netz, t, dL) / 2;
        s.flaeche += a;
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
            s.io += gw * om;
            s.ioy += gw * om * y;
            s.ioz += gw * om * z;
            s.ioo += gw * om * om;
            s.energie += gw * (z * oy - y * oz);
        }
    }
    return s;
}

// True for the nodes within the given distance of a corner (point, distance).
std::vector<char> Eckennah(const Dreiecksnetz &netz,
                           const std::vector<std::pair<Punkt2, double>> &ecken)
{
    std::vector<char> nahe(netz.knoten.size(), 0);
    for (size_t i = 0; i < netz.knoten.size(); ++i) {
        for (const auto &[e, abstand] : ecken) {
            if (std::hypot(netz.knoten[i].y - e.y, netz.knoten[i].z - e.z) < abstand) {
                nahe[i] = 1;
            }
        }
    }
    return nahe;
}

// The shear stress of a unit torque at every node (G theta = 1 / It): per unit twist
// (d omega/dy - z, d omega/dz + y). Its largest magnitude away from the corners gives Wt.
void Knotenspannungen(const Dreiecksnetz &netz, const Verwoelbung &v, Torsionswerte &w)
{
    std::vector<char> verwaist;
    const std::vector<std::array<double, 2>> gradient = KnotenGradienten(netz, v.omega, &verwaist);
    const size_t n = netz.knoten.size();
    w.tauKomponenten.assign(n, {0, 0});
    w.tau.assign(n, 0);
    double hoechst = -1;
    for (size_t i = 0; i < n; ++i) {
        if (verwaist[i]) {
            continue;
        }
        const Punkt2 &p = netz.knoten[i];
        w.tauKomponenten[i] = {(gradient[i][0] - p.z) / w.It, (gradient[i][1] + p.y) / w.It};
        w.tau[i] = std::hypot(w.tauKomponenten[i][0], w.tauKomponenten[i][1]);
        if (!w.eckennah[i] && w.tau[i] > hoechst) {
            hoechst = w.tau[i];
            w.tauMaxOrt = p;
        }
    }
    w.Wt = hoechst > 0 ? 1 / hoechst : 0;
}

// Shear centre and warping constant of one connected part: omega_M = omega - zM y + yM z + c has
// zero integrals with y and z.
void Woelbwerte(const Integrale &s, const Flaechenwerte &f, Torsionswerte &w)
{
    const double D = f.Iy * f.Iz - f.Iyz * f.Iyz;
    if (!(D > 0)) {
        return;
    }
    w.yM = (s.ioy * f.Iyz - f.Iz * s.ioz) / D;
    w.zM = (f.Iy * s.ioy - f.Iyz * s.ioz) / D;
    // Integral of (omega - zM y + yM z)^2 less its mean part; y, z are centroidal.
    const double iMM = s.ioo + w.zM * w.zM * f.Iz + w.yM * w.yM * f.Iy - 2 * w.zM * s.ioy
                       + 2 * w.yM * s.ioz - 2 * w.yM * w.zM * f.Iyz;
    w.Iw = iMM - s.io * s.io / s.flaeche;
    w.woelbung = true;
}

} // namespace

Torsionswerte TorsionswerteBerechnen(const Dreiecksnetz &netz, const Verwoelbung &v,
                                     const Flaechenwerte &f,
                                     const std::vector<std::pair<Punkt2, double>> &ecken)
{
    Torsionswerte w;
    const Integrale s = Integrieren(netz, v);
    w.It = f.Iy + f.Iz - s.energie;
    w.eckennah = Eckennah(netz, ecken);
    Knotenspannungen(netz, v, w);
    if (v.teile == 1) {
        Woelbwerte(s, f, w);
    }
    return w;
}
