// The outline the mesher gets: slits, repeated and collinear points, orientation, crossings,
// separate parts, scale.
#include "ErweiterteWerte.h"
#include "Formen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

TEST(Geometrie, AbgelehnteUmrisse)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        const char *name;
        std::vector<Punkt2> umriss;
        QString meldung;
    };
    const std::vector<Fall> faelle = {
        {"Schleife",
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
         QStringLiteral("Die Kanten 2–3 und 4–1 kreuzen sich: keine erweiterten Werte.")},
        {"Spitze durch Kante",
         {{0, 0}, {4, 0}, {4, 4}, {2, -1}, {0, 4}},
         QStringLiteral("Die Kanten 1–2 und 3–4 kreuzen sich: keine erweiterten Werte.")},
        {"zwei Punkte",
         {{0, 0}, {1, 1}, {0, 0}, {1, 1}},
         QStringLiteral(
             "Der Umriss hat weniger als drei verschiedene Punkte: keine erweiterten Werte.")},
        {"leer",
         {},
         QStringLiteral(
             "Der Umriss hat weniger als drei verschiedene Punkte: keine erweiterten Werte.")},
        {"auf einer Linie",
         {{0, 0}, {1, 1}, {3, 3}},
         QStringLiteral("Der Umriss hat keine Fläche: keine erweiterten Werte.")},
        {"nur Schlitz",
         {{0, 0}, {1, 0}, {2, 0}, {1, 0}},
         QStringLiteral("Der Umriss hat keine Fläche: keine erweiterten Werte.")},
        {"NaN",
         {{0, 0}, {1, 0}, {nan, 1}},
         QStringLiteral("Der Umriss enthält ungültige Koordinaten: keine erweiterten Werte.")},
        {"zweimal umlaufen",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}},
         QStringLiteral("Die Kanten 1–2 und 5–6 kreuzen sich: keine erweiterten Werte.")},
    };
    for (const Fall &f : faelle) {
        const ErweiterteWerte w = ErweiterteWerteBerechnen(f.umriss);
        EXPECT_FALSE(w.gueltig) << f.name;
        EXPECT_EQ(w.meldung, f.meldung) << f.name;
    }
}

// Repeated points, a closing copy of the first point, points on the edges and the other
// direction of rotation change nothing.
TEST(Geometrie, GleicheWerteFuerGleicheFlaeche)
{
    const ErweiterteWerte a = ErweiterteWerteBerechnen(Rechteck(4, 2));
    const std::vector<std::vector<Punkt2>> varianten = {
        {{0, 0}, {0, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 2}, {0, 2}, {0, 0}},
        {{0, 2}, {4, 2}, {4, 0}, {0, 0}},
        {{0, 0}, {4, 0}, {4, 1}, {4, 2}, {1, 2}, {0, 2}},
    };
    for (const auto &v : varianten) {
        const ErweiterteWerte b = ErweiterteWerteBerechnen(v);
        ASSERT_TRUE(b.gueltig);
        EXPECT_NEAR(b.It / a.It, 1, 1e-3);
        EXPECT_NEAR(b.Wply, a.Wply, 1e-12);
        EXPECT_NEAR(*b.Iw / *a.Iw, 1, 1e-2);
        EXPECT_NEAR(*b.yM, 2, 1e-5);
        EXPECT_NEAR(*b.zM, 1, 1e-5);
    }
}

// A slit of single-precision points that do not return exactly still closes the hollow section.
TEST(Geometrie, SchlitzMitRundungsfehlern)
{
    auto p = HohlquadratMitSchlitz(20, 1);
    p[5].y += 2e-6F;
    p[11].z -= 3e-6F;
    const ErweiterteWerte w = ErweiterteWerteBerechnen(p);
    ASSERT_TRUE(w.gueltig) << w.meldung.toStdString();
    EXPECT_NEAR(w.It, 7030, 70);
}

// Two squares joined by a slit walked there and back: It is the sum of the parts, and the
// warping values are not defined.
TEST(Geometrie, GetrennteTeile)
{
    const std::vector<Punkt2> zwei = {{0, 0}, {2, 0}, {2, 1}, {4, 1}, {4, 0}, {6, 0},
                                      {6, 2}, {4, 2}, {4, 1}, {2, 1}, {2, 2}, {0, 2}};
    const ErweiterteWerte w = ErweiterteWerteBerechnen(zwei);
    ASSERT_TRUE(w.gueltig);
    EXPECT_NEAR(w.It / (2 * 0.1405770 * 16), 1, 1e-3);
    EXPECT_FALSE(w.Iw.has_value());
    EXPECT_FALSE(w.yM.has_value());
    EXPECT_TRUE(w.meldung.contains(QStringLiteral("getrennten Teilen")));
    EXPECT_EQ(w.umrisse.size(), 2U);
}

// Any magnitude: the values scale with the unit and do not depend on the origin.
TEST(Geometrie, Massstab)
{
    const ErweiterteWerte a = ErweiterteWerteBerechnen(UProfil(5, 10, 1));
    for (const double s : {1e-6, 1e6}) {
        std::vector<Punkt2> p;
        for (const Punkt2 &q : UProfil(5, 10, 1))
            p.push_back({s * q.y + 1e3 * s, s * q.z - 7e2 * s});
        const ErweiterteWerte b = ErweiterteWerteBerechnen(p);
        ASSERT_TRUE(b.gueltig) << s;
        EXPECT_NEAR(b.It / (a.It * std::pow(s, 4)), 1, 1e-3) << s;
        EXPECT_NEAR(*b.Iw / (*a.Iw * std::pow(s, 6)), 1, 1e-2) << s;
        EXPECT_NEAR(b.Wply / (a.Wply * std::pow(s, 3)), 1, 1e-9) << s;
        EXPECT_NEAR((*b.yM - 1e3 * s) / (*a.yM * s), 1, 1e-3) << s;
    }
}

} // namespace

namespace {

// Random outlines on a coarse grid (so that repeated and collinear points, slits and crossings
// are common), at scales from 1e-8 to 1e8: values that are all finite, or a message.
TEST(Geometrie, ZufaelligeUmrisse)
{
    std::mt19937 zufall(20261213);
    std::uniform_int_distribution<int> gitter(0, 4);
    std::uniform_int_distribution<int> anzahl(3, 9);
    std::uniform_int_distribution<int> exponent(-8, 8);
    ErweiterteOptionen optionen;
    optionen.hoechstElemente = 5000;
    int gueltig = 0;
    for (int fall = 0; fall < 300; ++fall) {
        const double s = std::pow(10.0, exponent(zufall));
        std::vector<Punkt2> p(static_cast<size_t>(anzahl(zufall)));
        for (Punkt2 &q : p)
            q = {s * gitter(zufall), s * gitter(zufall)};
        const ErweiterteWerte w = ErweiterteWerteBerechnen(p, optionen);
        if (!w.gueltig) {
            EXPECT_TRUE(w.meldung.endsWith(QStringLiteral("keine erweiterten Werte."))) << fall;
            continue;
        }
        ++gueltig;
        for (const double x : {w.A, w.It, w.Wt, w.Wply, w.Wplz, w.Wpl1, w.Wpl2, w.fehler,
                               w.Iw.value_or(0), w.yM.value_or(0), w.zM.value_or(0)})
            EXPECT_TRUE(std::isfinite(x)) << fall;
        EXPECT_GT(w.It, 0) << fall;
        EXPECT_GT(w.A, 0) << fall;
    }
    EXPECT_GT(gueltig, 30);
}

} // namespace
