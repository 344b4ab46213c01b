// St. Venant torsion, shear centre and warping against closed forms and published values.
#include "ErweiterteWerte.h"
#include "Formen.h"
#include "Walzprofil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

ErweiterteWerte Rechnen(const std::vector<Punkt2> &umriss)
{
    const ErweiterteWerte w = ErweiterteWerteBerechnen(umriss);
    EXPECT_TRUE(w.gueltig) << w.meldung.toStdString();
    return w;
}

// It of rectangles by the series solution, of the equilateral triangle and of the circle.
TEST(Torsion, GeschlosseneFormen)
{
    struct Fall {
        const char *name;
        std::vector<Punkt2> umriss;
        double It;
        double toleranz;
    };
    const double s = 6;
    const std::vector<Fall> faelle = {
        {"Quadrat", Rechteck(2, 2), 0.1405770 * 16, 1e-3},
        {"2:1", Rechteck(4, 2), 0.2286817 * 4 * 8, 1e-3},
        {"10:1", Rechteck(10, 1), 0.3123250 * 10, 1e-3},
        {"Dreieck",
         {{0, 0}, {s, 0}, {s / 2, s * std::sqrt(3.0) / 2}},
         std::sqrt(3.0) * std::pow(s, 4) / 80,
         1e-3},
        // 64 corners: the inscribed polygon's It lies a little below the circle's.
        {"Kreis", Vieleck(64, 1), std::numbers::pi / 2, 5e-3},
    };
    for (const Fall &f : faelle) {
        const ErweiterteWerte w = Rechnen(f.umriss);
        EXPECT_NEAR(w.It / f.It, 1, f.toleranz) << f.name;
        EXPECT_LT(w.fehler, 1e-3) << f.name;
        EXPECT_GT(w.elemente, 0) << f.name;
    }
}

TEST(Torsion, HohlquadratMitSchlitzIstGeschlossen)
{
    const ErweiterteWerte w = Rechnen(HohlquadratMitSchlitz(20, 1));
    EXPECT_NEAR(w.It, 7030, 0.01 * 7030);
    ASSERT_EQ(w.umrisse.size(), 2U);
}

// IPE 300 and HEB 300 as type "A" in cm: It against an independent finite-difference solution
// (the tables' It comes from a fitted formula), Wpl against the tables; doubly symmetric, so the
// shear centre is the centroid. The tables' Iw is the flanges-only thin-walled formula, which
// leaves out the web and the root fillets.
TEST(Torsion, Walzprofile)
{
    struct Fall {
        const char *name;
        double It, Wply, Wplz, Iw;
    };
    for (const Fall &f : {Fall{"IPE 300", 19.75, 628.4, 125.2, 125900},
                          Fall{"HEB 300", 187.4, 1869, 870.1, 1688000}}) {
        const ErweiterteWerte w = Rechnen(WalzprofilUmriss(f.name));
        EXPECT_NEAR(w.It / f.It, 1, 0.01) << f.name;
        EXPECT_NEAR(w.Wply / f.Wply, 1, 5e-4) << f.name;
        EXPECT_NEAR(w.Wplz / f.Wplz, 1, 5e-4) << f.name;
        EXPECT_NEAR(*w.Iw / f.Iw, 1, 0.05) << f.name;
        // The single-precision outline is symmetric to about 1e-6 of its size.
        EXPECT_NEAR(*w.yM, w.ys, 1e-3) << f.name;
        EXPECT_NEAR(*w.zM, w.zs, 1e-3) << f.name;
        EXPECT_LT(w.fehler, 1e-3) << f.name;
        EXPECT_FALSE(w.begrenzt) << f.name;
    }
}

// A channel's shear centre lies outside the web, away from the flanges; thin-walled
// (t/h = 1/100) it is e = 3 b^2 / (h + 6 b) from the web's centre line.
TEST(Torsion, SchubmittelpunktDesUProfils)
{
    const double t = 1, hs = 100, bs = 40; // between the walls' centre lines
    const ErweiterteWerte w = Rechnen(UProfil(bs + t / 2, hs + t, t));
    const double e = 3 * bs * bs / (hs + 6 * bs);
    EXPECT_LT(*w.yM, 0);
    EXPECT_NEAR((t / 2 - *w.yM) / e, 1, 0.02);
    EXPECT_NEAR(*w.zM, (hs + t) / 2, 1e-6 * hs);
}

// Solid ellipse: Iw = pi a^3 b^3 (a^2 - b^2)^2 / (24 (a^2 + b^2)^2); a polygon of many
// corners gives a little less.
TEST(Torsion, WoelbwiderstandDerEllipse)
{
    const double a = 2, b = 1;
    std::vector<Punkt2> p;
    for (const Punkt2 &q : Vieleck(200, 1))
        p.push_back({a * q.y + 5, b * q.z - 3});
    const ErweiterteWerte w = Rechnen(p);
    const double Iw = std::numbers::pi * std::pow(a * b, 3) * std::pow(a * a - b * b, 2)
                      / (24 * std::pow(a * a + b * b, 2));
    EXPECT_NEAR(*w.Iw / Iw, 1, 5e-3);
    EXPECT_NEAR(w.It / (std::numbers::pi * std::pow(a * b, 3) / (a * a + b * b)), 1, 5e-3);
    EXPECT_NEAR(*w.yM, 5, 1e-6);
    EXPECT_NEAR(*w.zM, -3, 1e-6);
}

// Turning by 90 degrees, shifting and walking the other way change It, Iw and Wt by no more than
// the mesh does; the shear centre turns with the section.
TEST(Torsion, Invarianz)
{
    const auto u = UProfil(6, 12, 1);
    const ErweiterteWerte a = Rechnen(u);
    auto anders = Gedreht90(u);
    std::reverse(anders.begin(), anders.end());
    for (Punkt2 &q : anders)
        q.y += 100;
    const ErweiterteWerte b = Rechnen(anders);
    EXPECT_NEAR(b.It / a.It, 1, 2e-3);
    EXPECT_NEAR(*b.Iw / *a.Iw, 1, 5e-3);
    EXPECT_NEAR(b.Wt / a.Wt, 1, 0.01);
    EXPECT_NEAR(*b.yM, 100 - *a.zM, 1e-3);
    EXPECT_NEAR(*b.zM, *a.yM, 1e-3);
    EXPECT_NEAR(b.Wply / a.Wplz, 1, 1e-12);
}

// The torsion modulus: the circle's and the square's closed forms, and stable under refinement
// for a rounded section and for one with a sharp re-entrant corner (an angle), whose singular
// stress at the corner is left out within the stated distance.
TEST(Torsion, Torsionswiderstand)
{
    // A polygon's stress peaks at the middle of its edges, 1.5 % above the circle's.
    const ErweiterteWerte kreis = Rechnen(Vieleck(128, 1));
    EXPECT_NEAR(kreis.Wt / (std::numbers::pi / 2), 0.985, 0.005);
    EXPECT_EQ(kreis.eckenAbstand, 0);
    const ErweiterteWerte quadrat = Rechnen(Rechteck(1, 1));
    EXPECT_NEAR(quadrat.Wt / 0.2081, 1, 0.01);

    const std::vector<Punkt2> winkel = {{0, 0}, {8, 0}, {8, 1}, {1, 1}, {1, 6}, {0, 6}};
    for (const auto &umriss : {WalzprofilUmriss("IPE 300"), winkel}) {
        const ErweiterteWerte grob = Rechnen(umriss);
        ErweiterteOptionen genau;
        genau.zielFehler = 1e-5;
        const ErweiterteWerte fein = ErweiterteWerteBerechnen(umriss, genau);
        ASSERT_TRUE(fein.gueltig);
        EXPECT_GT(fein.elemente, grob.elemente);
        EXPECT_NEAR(fein.Wt / grob.Wt, 1, 0.01);
        EXPECT_LT(fein.fehler, grob.fehler);
    }
    const ErweiterteWerte w = Rechnen(winkel);
    EXPECT_GT(w.eckenAbstand, 0);
    EXPECT_GE(std::hypot(w.tauMaxOrt.y - 1, w.tauMaxOrt.z - 1), w.eckenAbstand);
}

// The caps stop the refinement and say so, with the values of the last mesh.
TEST(Torsion, Begrenzung)
{
    ErweiterteOptionen knapp;
    knapp.hoechstElemente = 300;
    const ErweiterteWerte w = ErweiterteWerteBerechnen(WalzprofilUmriss("HEB 300"), knapp);
    ASSERT_TRUE(w.gueltig);
    EXPECT_TRUE(w.begrenzt);
    EXPECT_LE(w.elemente, 300);
    EXPECT_TRUE(w.meldung.startsWith(
        QStringLiteral("Die Netzverfeinerung wurde bei %1 Elementen begrenzt (Grenze 300 "
                       "Elemente); ")
            .arg(w.elemente)))
        << w.meldung.toStdString();
}

} // namespace
