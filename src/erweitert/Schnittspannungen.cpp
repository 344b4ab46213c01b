// Node stresses of a load case from the unit stress fields of the extended values.
#include "Schnittspannungen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

void Vergleichen(Spannungsspitze &spitze, double wert, const Punkt2 &ort)
{
    if (wert > spitze.wert) {
        spitze = {wert, ort};
    }
}

} // namespace

Knotenspannungen SpannungenAnKnoten(const ErweiterteWerte &w, const Schnittgroessen &s)
{
    Knotenspannungen k;
    if (!w.torsion || !(w.A > 0)) {
        return k;
    }
    k.gueltig = true;
    const double winkel = w.phi * std::numbers::pi / 180;
    const double c = std::cos(winkel);
    const double sn = std::sin(winkel);
    const double M1 = s.My * c + s.Mz * sn;
    const double M2 = -s.My * sn + s.Mz * c;
    const double k1 = w.I1 > 0 ? M1 / w.I1 : 0;
    const double k2 = w.I2 > 0 ? M2 / w.I2 : 0;
    const bool schub =
        w.schub && w.tauVy.size() == w.netz.knoten.size() && w.tauVz.size() == w.netz.knoten.size();
    const size_t n = w.netz.knoten.size();
    // Below any value, so that the first node away from the corners sets each place.
    k.sigmaMax.wert = k.tauMax.wert = k.sigmaVMax.wert = -1;
    k.sigma.resize(n);
    k.tau.resize(n);
    k.sigmaV.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Punkt2 &p = w.netz.knoten[i];
        const double dy = p.y - w.ys;
        const double dz = p.z - w.zs;
        const double eta = dy * c + dz * sn;
        const double zeta = -dy * sn + dz * c;
        const double sigma = s.N / w.A - k1 * zeta + k2 * eta;
        double txy = s.Mt * w.tauMt[i][0];
        double txz = s.Mt * w.tauMt[i][1];
        if (schub) {
            txy += s.Vy * w.tauVy[i][0] + s.Vz * w.tauVz[i][0];
            txz += s.Vy * w.tauVy[i][1] + s.Vz * w.tauVz[i][1];
        }
        const double tau = std::hypot(txy, txz);
        k.sigma[i] = sigma;
        k.tau[i] = tau;
        k.sigmaV[i] = std::sqrt(sigma * sigma + 3 * tau * tau);
        if (i < w.eckennah.size() && w.eckennah[i]) {
            continue;
        }
        Vergleichen(k.sigmaMax, std::abs(sigma), p);
        Vergleichen(k.tauMax, tau, p);
        Vergleichen(k.sigmaVMax, k.sigmaV[i], p);
    }
    for (Spannungsspitze *spitze : {&k.sigmaMax, &k.tauMax, &k.sigmaVMax}) {
        spitze->wert = std::max(spitze->wert, 0.0);
    }
    return k;
}
