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

// Neither the place nor the slenderness of a section decides which points are one: far from the
// origin and as a thin wall the outline keeps its corners.
TEST(Geometrie, OrtUndSchlankheitAendernDieUmrisspunkteNicht)
{
    const ErweiterteWerte nah = ErweiterteWerteBerechnen(Rechteck(2, 1));
    const ErweiterteWerte fern = ErweiterteWerteBerechnen(Rechteck(2, 1, 1e6, 1e6));
    ASSERT_TRUE(fern.gueltig) << fern.meldung.toStdString();
    EXPECT_DOUBLE_EQ(fern.A, 2);
    EXPECT_NEAR(fern.It / nah.It, 1, 1e-6);
    EXPECT_NEAR(*fern.yM, 1e6 + 1, 1e-6);
    EXPECT_TRUE(fern.meldung.isEmpty()) << fern.meldung.toStdString();

    // A wall of 40000 by 1e-5: A = 0.4 and its plastic modulus; no mesh fits in the caps.
    ErweiterteOptionen knapp;
    knapp.hoechstElemente = 2000;
    const ErweiterteWerte wand = ErweiterteWerteBerechnen(Rechteck(40000, 1e-5), knapp);
    ASSERT_TRUE(wand.gueltig) << wand.meldung.toStdString();
    EXPECT_NEAR(wand.A, 0.4, 1e-9);
    EXPECT_NEAR(wand.Wplz, 1e-5 * 40000 * 40000 / 4, 1e-3);
}

// A slit narrower than the tolerance joins the material on both sides; the note says where and
// how wide, since it changes It by orders of magnitude.
TEST(Geometrie, GeschlossenerSpaltWirdGemeldet)
{
    // A slotted square tube 10 x 10, wall 1, cut at the middle of the bottom by 1e-6.
    const double b = 0.5e-6;
    const std::vector<Punkt2> geschlitzt = {{5 + b, 0}, {10, 0},    {10, 10},   {0, 10},
                                            {0, 0},     {5 - b, 0}, {5 - b, 1}, {1, 1},
                                            {1, 9},     {9, 9},     {9, 1},     {5 + b, 1}};
    const ErweiterteWerte w = ErweiterteWerteBerechnen(geschlitzt);
    ASSERT_TRUE(w.gueltig) << w.meldung.toStdString();
    EXPECT_GT(w.It, 300); // closed: the hollow section's It, not the open one's
    EXPECT_TRUE(w.meldung.startsWith(QStringLiteral("Ein Spalt der Breite 1e-06 bei (5"))
                && w.meldung.contains(QStringLiteral("wurde geschlossen")))
        << w.meldung.toStdString();

    // A slit of exactly equal points is a drawn joint, not a gap: no note.
    EXPECT_TRUE(ErweiterteWerteBerechnen(HohlquadratMitSchlitz(20, 1)).meldung.isEmpty());
}

// When a cap stops the mesh before the first one is made, the plastic values still stand; the
// note names the cap, and the error of It is never shown as estimated.
TEST(Geometrie, ObergrenzeDesNetzesLaesstDiePlastischenWerte)
{
    // A comb of 49 teeth 1 wide and 19 long on a back 97 long.
    std::vector<Punkt2> kamm = {{0, 0}, {97, 0}};
    for (int zahn = 48; zahn >= 0; --zahn) {
        const double y = 2.0 * zahn;
        kamm.insert(kamm.end(), {{y + 1, 1}, {y + 1, 20}, {y, 20}, {y, 1}});
    }
    const struct {
        int elemente;
        const char *grenze;
    } faelle[] = {
        // A / (4 t^2) = 257 triangles at least: no mesh is tried.
        {100, "Das Netz für die Torsionswerte bräuchte mehr als 100 Elemente:"},
        {300, "Das Netz für die Torsionswerte wurde bei 300 Elementen abgebrochen:"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.grenze);
        ErweiterteOptionen optionen;
        optionen.hoechstElemente = f.elemente;
        const ErweiterteWerte w = ErweiterteWerteBerechnen(kamm, optionen);
        ASSERT_TRUE(w.gueltig);
        EXPECT_FALSE(w.torsion);
        EXPECT_FALSE(w.geschaetzt);
        EXPECT_TRUE(w.meldung.contains(QString::fromUtf8(f.grenze))) << w.meldung.toStdString();
        // Symmetric about y = 48.5: the back, 48 teeth beside the axis and the one across it.
        EXPECT_NEAR(w.A, 97 + 49 * 19, 1e-9);
        EXPECT_NEAR(w.Wplz, 48.5 * 48.5 + 19 * 1200 + 19 * 0.25, 1e-6);
        EXPECT_FALSE(w.Iw.has_value());
        EXPECT_TRUE(w.netz.dreiecke.empty());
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
        EXPECT_TRUE(!w.torsion || w.It > 0) << fall;
        EXPECT_GT(w.A, 0) << fall;
    }
    EXPECT_GT(gueltig, 30);
}

} // namespace
