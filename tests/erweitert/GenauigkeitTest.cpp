// The error estimates of Wt, Iw and tau_max and the refinement that watches them: against values
// of the same outlines converged on meshes of a quarter of a million elements and extrapolated.
#include "ErweiterteWerte.h"
#include "Formen.h"
#include "Spannungsfehler.h"
#include "Walzprofil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// An equal-leg angle, legs a and wall t, whose root radius r is walked through the given number
// of points.
std::vector<Punkt2> Winkel(double a, double t, double r, int punkte)
{
    std::vector<Punkt2> p = {{0, 0}, {a, 0}, {a, t}};
    for (int i = 0; i < punkte; ++i) {
        const double w = std::numbers::pi * (1.5 - 0.5 * i / (punkte - 1));
        p.push_back({t + r + r * std::cos(w), t + r + r * std::sin(w)});
    }
    p.push_back({t, a});
    p.push_back({0, a});
    return p;
}

// The 96-gon's It is its polar moment on every mesh (its warping is almost nil), and its first
// meshes keep the polygon's edges whole, so that Wt stayed at the corners' value 196.07 while It
// claimed an error of zero; its tau_max lies at the middle of the edges. The box's Iw and the
// angle's Wt, beside the left-out corners of its faceted root radius, settle more slowly than
// It. The faceted fillets of IPE 300 give the smooth fillet's Wt of 11.29 on the mesh of before.
TEST(Genauigkeit, WerteTreffenUndDieSchaetzungDecktDenFehler)
{
    struct Fall {
        const char *name;
        std::vector<Punkt2> umriss;
        double Wt; // converged
        std::optional<double> Iw;
        double toleranz; // of the value against the converged one
        // The estimate of Wt covers its error. Not so beside the left-out corners, where the
        // largest stress outside the left-out discs depends on where the nodes fall (the angle
        // converges to 2370 to 2377 on two families of meshes), nor for IPE 300, whose faceted
        // fillets converge to a Wt 1 % above the smooth fillet's.
        bool deckt;
    };
    const std::vector<Fall> faelle = {
        {"96-Eck", Vieleck(96, 5), 193.39, std::nullopt, 0.005, true},
        {"Winkel", Winkel(80, 8, 10, 8), 2373, std::nullopt, 0.005, false},
        {"Kasten", HohlkastenMitSchlitz(200, 100, 8), 252070, 4.12557e9, 0.005, true},
        {"IPE 300", WalzprofilUmriss("IPE 300"), 11.29, std::nullopt, 0.005, false},
    };
    ErweiterteOptionen optionen;
    for (const Fall &f : faelle) {
        const ErweiterteWerte w = ErweiterteWerteBerechnen(f.umriss, optionen);
        ASSERT_TRUE(w.gueltig) << f.name;
        ASSERT_TRUE(w.spannungenGeschaetzt) << f.name;
        const double fehlerWt = std::abs(w.Wt - f.Wt) / f.Wt;
        EXPECT_LT(fehlerWt, f.toleranz) << f.name << ": Wt " << w.Wt;
        EXPECT_GT(w.fehlerWt, 0) << f.name;
        if (f.deckt) {
            EXPECT_GE(w.fehlerWt, fehlerWt) << f.name;
        }
        // tau_max of the unit torque, and of the unit shear forces, is watched as well.
        EXPECT_GE(w.fehlerTau, 0.99 * w.fehlerWt) << f.name;
        EXPECT_LT(w.fehlerTau, optionen.zielFehlerSpannung) << f.name;
        ASSERT_TRUE(w.fehlerIw.has_value()) << f.name;
        if (f.Iw) {
            const double fehlerIw = std::abs(*w.Iw - *f.Iw) / *f.Iw;
            EXPECT_LT(fehlerIw, f.toleranz) << f.name << ": Iw " << *w.Iw;
            EXPECT_GE(*w.fehlerIw, fehlerIw) << f.name;
        }
        EXPECT_LT(*w.fehlerIw, optionen.zielFehlerSpannung) << f.name;
    }
}

// A capped refinement names the estimates of It, Wt and Iw; without a second mesh none is
// estimated and none is claimed.
TEST(Genauigkeit, BegrenzungNenntDieFehler)
{
    ErweiterteOptionen knapp;
    knapp.hoechstElemente = 2000;
    const ErweiterteWerte w = ErweiterteWerteBerechnen(Winkel(80, 8, 10, 8), knapp);
    ASSERT_TRUE(w.begrenzt);
    EXPECT_TRUE(w.meldung.contains(QStringLiteral("; geschätzte Fehler: It ")))
        << w.meldung.toStdString();
    EXPECT_TRUE(w.meldung.contains(QStringLiteral(" %, Wt "))) << w.meldung.toStdString();
    EXPECT_TRUE(w.meldung.contains(QStringLiteral(" %, Iw "))) << w.meldung.toStdString();

    knapp.hoechstElemente = 300;
    const ErweiterteWerte einmal = ErweiterteWerteBerechnen(Vieleck(96, 5), knapp);
    ASSERT_TRUE(einmal.torsion);
    EXPECT_FALSE(einmal.spannungenGeschaetzt);
    EXPECT_TRUE(einmal.meldung.endsWith(QStringLiteral("die Fehler sind nicht geschätzt.")))
        << einmal.meldung.toStdString();
}

// A load case's maxima on the last two meshes: a rectangle with nu = 0 under Vz has
// tau_max = 1.5 Vz / A on its neutral axis, and the estimate covers the nodes' shortfall; a
// normal force alone gives the same sigma on every mesh.
TEST(Genauigkeit, SpannungenEinesLastfalls)
{
    ErweiterteOptionen optionen;
    optionen.nu = 0;
    const ErweiterteWerte w = ErweiterteWerteBerechnen(Rechteck(2, 4), optionen);
    ASSERT_TRUE(w.schub && w.vorigesNetz);
    Schnittgroessen s;
    s.Vz = 10;
    s.N = 8;
    const Knotenspannungen k = SpannungenAnKnoten(w, s);
    const Spannungsfehler f = SpannungsfehlerSchaetzen(w, s, k);
    ASSERT_TRUE(f.geschaetzt);
    const double tau = 1.5 * s.Vz / 8;
    EXPECT_NEAR(k.tauMax.wert / tau, 1, 0.005);
    EXPECT_GE(f.tau, std::abs(k.tauMax.wert - tau) / tau);
    EXPECT_LT(f.tau, optionen.zielFehlerSpannung);
    EXPECT_NEAR(f.sigma, 0, 1e-12);

    ErweiterteOptionen knapp;
    knapp.hoechstElemente = 30;
    const ErweiterteWerte einmal = ErweiterteWerteBerechnen(Rechteck(2, 4), knapp);
    EXPECT_FALSE(SpannungsfehlerSchaetzen(einmal, s, SpannungenAnKnoten(einmal, s)).geschaetzt);
}

} // namespace
