// Invariants of the plastic resistance and the extended values over generated sections: random
// simple polygons, slit boxes and thin walls in both orientations, scaled and moved far from the
// origin. A fixed seed makes every run the same.
#include "Formen.h"
#include "Schnittspannungen.h"
#include "Tragfaehigkeit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

std::mt19937 &Zufall()
{
    static std::mt19937 zufall(20261214);
    return zufall;
}

double Gleich(double a, double b)
{
    return std::uniform_real_distribution<double>(a, b)(Zufall());
}

// A simple polygon of n corners, star-shaped about the origin: distinct angles in order, radii
// between 0.3 and 1.
std::vector<Punkt2> Sternvieleck(int n)
{
    std::vector<double> winkel;
    for (int i = 0; i < n; ++i) {
        winkel.push_back((i + Gleich(0.05, 0.95)) * 2 * std::numbers::pi / n);
    }
    std::vector<Punkt2> p;
    for (const double t : winkel) {
        const double r = Gleich(0.3, 1);
        p.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return p;
}

// One of the generated kinds, of size about 1.
std::vector<Punkt2> Querschnitt(int art)
{
    switch (art % 4) {
    case 0:
        return Sternvieleck(std::uniform_int_distribution<int>(3, 199)(Zufall()));
    case 1:
        return HohlkastenMitSchlitz(Gleich(0.5, 1), Gleich(0.5, 1), Gleich(0.02, 0.2));
    case 2:
        return UProfil(Gleich(0.3, 1), Gleich(0.5, 1), Gleich(0.005, 0.05));
    default:
        return Rechteck(Gleich(0.005, 0.02), 1);
    }
}

std::vector<Punkt2> Abgebildet(std::vector<Punkt2> p, double s, Punkt2 verschiebung)
{
    for (Punkt2 &q : p) {
        q = {s * q.y + verschiebung.y, s * q.z + verschiebung.z};
    }
    return p;
}

std::vector<Punkt2> Gespiegelt(std::vector<Punkt2> p)
{
    for (Punkt2 &q : p) {
        q.y = -q.y;
    }
    std::reverse(p.begin(), p.end());
    return p;
}

// Plastic values only, many cheap sections: eta_pl <= eta_el, eta_pl linear in the loads,
// mirrored and rotated sections with mirrored and rotated loads, Npl ~ s^2, Mpl ~ s^3, and
// either orientation of the outline alike.
TEST(Eigenschaften, PlastischeWerte)
{
    for (int fall = 0; fall < 160; ++fall) {
        SCOPED_TRACE(fall);
        const std::vector<Punkt2> einheit = Querschnitt(fall);
        const double s = std::pow(10.0, Gleich(-3, 4));
        const Punkt2 weg{Gleich(-1e4, 1e4) * s, Gleich(-1e4, 1e4) * s};
        const std::vector<Punkt2> umriss = Abgebildet(einheit, s, weg);
        const Tragfaehigkeit leer = TragfaehigkeitBerechnen(umriss, 23.5, {});
        ASSERT_TRUE(leer.gueltig) << leer.meldung.toStdString();
        const Schnittkraefte F{Gleich(-0.7, 0.7) * leer.Npl, Gleich(-0.7, 0.7) * leer.Mply,
                               Gleich(-0.7, 0.7) * leer.Mplz};
        const Tragfaehigkeit t = TragfaehigkeitBerechnen(umriss, 23.5, F);
        ASSERT_TRUE(t.etaPl && t.etaEl);
        EXPECT_LE(*t.etaPl, *t.etaEl * (1 + 1e-9));

        const double lambda = Gleich(0.1, 10);
        const Tragfaehigkeit mal =
            TragfaehigkeitBerechnen(umriss, 23.5, {lambda * F.N, lambda * F.My, lambda * F.Mz});
        EXPECT_NEAR(*mal.etaPl, lambda * *t.etaPl, 1e-6 * lambda * *t.etaPl);

        std::vector<Punkt2> andersrum = umriss;
        std::reverse(andersrum.begin(), andersrum.end());
        EXPECT_NEAR(*TragfaehigkeitBerechnen(andersrum, 23.5, F).etaPl, *t.etaPl, 1e-6 * *t.etaPl);

        // y -> -y turns Mz; a quarter turn (y, z) -> (-z, y) takes My to Mz and Mz to -My.
        const Tragfaehigkeit spiegel =
            TragfaehigkeitBerechnen(Gespiegelt(umriss), 23.5, {F.N, F.My, -F.Mz});
        EXPECT_NEAR(*spiegel.etaPl, *t.etaPl, 1e-6 * *t.etaPl);
        const Tragfaehigkeit gedreht =
            TragfaehigkeitBerechnen(Gedreht90(umriss), 23.5, {F.N, -F.Mz, F.My});
        EXPECT_NEAR(*gedreht.etaPl, *t.etaPl, 1e-6 * *t.etaPl);
        EXPECT_NEAR(gedreht.Mply, t.Mplz, 1e-9 * t.Mplz);

        const Tragfaehigkeit einfach = TragfaehigkeitBerechnen(einheit, 23.5, {});
        EXPECT_NEAR(leer.Npl / einfach.Npl, s * s, 1e-8 * s * s);
        EXPECT_NEAR(leer.Mply / einfach.Mply, s * s * s, 1e-8 * s * s * s);
        EXPECT_NEAR(leer.Mplz / einfach.Mplz, s * s * s, 1e-8 * s * s * s);
    }
}

// The extended values on a few coarse meshes: It ~ s^4, Wt ~ s^3, Iw ~ s^6, Ay and Az ~ s^2,
// a mirrored section alike within its estimate; |sigma|max at least every corner stress and
// sigmaV at least |sigma| at every node.
TEST(Eigenschaften, ErweiterteWerte)
{
    ErweiterteOptionen grob;
    grob.zielFehler = grob.zielFehlerSpannung = 0.05;
    const std::vector<Punkt2> formen[] = {Sternvieleck(9), HohlkastenMitSchlitz(1, 0.8, 0.1),
                                          UProfil(0.5, 1, 0.08)};
    for (const auto &einheit : formen) {
        const double s = std::pow(10.0, Gleich(-3, 4));
        const Punkt2 weg{Gleich(-1e4, 1e4) * s, Gleich(-1e4, 1e4) * s};
        const ErweiterteWerte a = ErweiterteWerteBerechnen(einheit, grob);
        const ErweiterteWerte b = ErweiterteWerteBerechnen(Abgebildet(einheit, s, weg), grob);
        ASSERT_TRUE(a.torsion && b.torsion) << b.meldung.toStdString();
        // The two meshes differ (the mesher meets the moved points' last bits): the ratios agree
        // within the two estimates, twice over.
        const auto imRahmen = [](double verhaeltnis, double soll, double fa, double fb) {
            return std::abs(verhaeltnis / soll - 1) <= 2 * (fa + fb) + 1e-4;
        };
        const double s2 = s * s;
        const double fIt = a.fehler + b.fehler;
        EXPECT_TRUE(imRahmen(b.It / a.It, s2 * s2, a.fehler, b.fehler)) << b.It / a.It / (s2 * s2);
        EXPECT_TRUE(imRahmen(b.Wt / a.Wt, s2 * s, a.fehlerWt, b.fehlerWt))
            << b.Wt / a.Wt / (s2 * s);
        ASSERT_TRUE(a.Iw && b.Iw && a.fehlerIw && b.fehlerIw);
        EXPECT_TRUE(imRahmen(*b.Iw / *a.Iw, s2 * s2 * s2, *a.fehlerIw, *b.fehlerIw));
        EXPECT_TRUE(imRahmen(b.Ay / a.Ay, s2, fIt, fIt)) << b.Ay / a.Ay / s2;
        EXPECT_TRUE(imRahmen(b.Az / a.Az, s2, fIt, fIt)) << b.Az / a.Az / s2;

        const ErweiterteWerte m = ErweiterteWerteBerechnen(Gespiegelt(einheit), grob);
        ASSERT_TRUE(m.torsion);
        EXPECT_NEAR(m.It, a.It, 2 * std::max(a.fehler, 1e-6) * a.It + 1e-12);
        EXPECT_NEAR(m.Wply, a.Wply, 1e-9 * a.Wply);

        const Schnittgroessen last{Gleich(-1, 1), Gleich(-1, 1), Gleich(-1, 1),
                                   Gleich(-1, 1), Gleich(-1, 1), Gleich(-1, 1)};
        const Knotenspannungen k = SpannungenAnKnoten(a, last);
        for (const auto &schleife : a.umrisse) {
            for (const Punkt2 &p : schleife) {
                const double winkel = a.phi * std::numbers::pi / 180;
                const double dy = p.y - a.ys;
                const double dz = p.z - a.zs;
                const double M1 = last.My * std::cos(winkel) + last.Mz * std::sin(winkel);
                const double M2 = -last.My * std::sin(winkel) + last.Mz * std::cos(winkel);
                const double sigma = last.N / a.A
                                     - M1 / a.I1 * (-dy * std::sin(winkel) + dz * std::cos(winkel))
                                     + M2 / a.I2 * (dy * std::cos(winkel) + dz * std::sin(winkel));
                EXPECT_GE(k.sigmaMax.wert, std::abs(sigma) * (1 - 1e-12));
            }
        }
        for (size_t i = 0; i < k.sigma.size(); ++i) {
            EXPECT_GE(k.sigmaV[i], std::abs(k.sigma[i]));
        }
    }
}

} // namespace
