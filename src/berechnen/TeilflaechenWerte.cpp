// Composite section: sums over the sub-sections, parallel-axis rule, section moduli, edge stresses.
#include "TeilflaechenWerte.h"

#include "Ergebnispruefung.h"
#include "Projektzustand.h"

#include <cmath>

// Every sum and result is held in single precision; each expression between two stores is
// evaluated in double, as the published figures of the program require.
void TeilflaechenWerte(Projektzustand &p)
{
    p.Ergebnisse = 0;
    p.A = 0;
    p.zs = 0;
    p.Iy = 0;
    p.Wo = 0;
    p.Wu = 0;
    p.sigo = 0;
    p.sigu = 0;
    if (p.n < 0 || p.n > MaxZeilen) {
        return; // a count outside the arrays: nothing can be computed
    }

    float SI = 0;   // own second moments
    float SAz2 = 0; // A * zS^2
    float SAz = 0;  // static moment
    float SA = 0;   // area
    for (std::size_t i = 1; i <= static_cast<std::size_t>(p.n); ++i) {
        const double b = p.b[i];
        const double h = p.h[i];
        const double zS = p.zS[i];
        if (p.Profil[i] == 1) {
            SI = static_cast<float>(SI + b * std::pow(h, 3) / 12);
            SAz2 = static_cast<float>(SAz2 + b * h * std::pow(zS, 2));
            SAz = static_cast<float>(SAz + b * h * zS);
            SA = static_cast<float>(SA + b * h);
        } else {
            SI = static_cast<float>(SI + h);
            SAz2 = static_cast<float>(SAz2 + b * std::pow(zS, 2));
            SAz = static_cast<float>(SAz + b * zS);
            SA = static_cast<float>(SA + b);
        }
    }

    p.A = SA;
    p.Ergebnisse |= ErgA;
    if (SA > 0) {
        p.zs = static_cast<float>(static_cast<double>(SAz) / SA);
        p.Iy =
            static_cast<float>(static_cast<double>(SAz2) + SI
                               - static_cast<double>(SA) * std::pow(static_cast<double>(p.zs), 2));
        p.Ergebnisse |= Ergzs | ErgIy;

        // The guards see the values as stored; without a centroid there is no fibre distance.
        const double oben = static_cast<double>(p.hG) - p.zs;
        if (oben != 0) {
            p.Wo = static_cast<float>(-static_cast<double>(p.Iy) / oben);
            p.Ergebnisse |= ErgWo;
        }
        if (p.zs != 0) {
            p.Wu = static_cast<float>(static_cast<double>(p.Iy) / p.zs);
            p.Ergebnisse |= ErgWu;
        }
    }

    const unsigned noetig = ErgA | ErgWo | ErgWu;
    if ((p.Ergebnisse & noetig) == noetig && p.A != 0 && p.Wo != 0 && p.Wu != 0) {
        const double N = p.N;
        const double My = p.My;
        const double A = p.A;
        p.sigo = static_cast<float>(N / A + My / p.Wo);
        p.sigu = static_cast<float>(N / A + My / p.Wu);
        p.Ergebnisse |= Ergsigo | Ergsigu;
    }

    ErgebnisseEndlich(p);
}
