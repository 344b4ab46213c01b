// Plastic neutral axes and moduli, exact for the polygon.
#include "ErweiterteWerte.h"
#include "Formen.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

namespace {

TEST(Plastisch, RechteckUndDreieck)
{
    // Rectangle b x h: Wpl = b h^2 / 4 about y, h b^2 / 4 about z, shape factor 1.5; axis 1 (the
    // larger second moment) is the z axis when b > h.
    const ErweiterteWerte r = ErweiterteWerteBerechnen(Rechteck(6, 2, 3, -1));
    ASSERT_TRUE(r.gueltig);
    EXPECT_NEAR(r.Wply, 6 * 4 / 4.0, 1e-12);
    EXPECT_NEAR(r.Wplz, 2 * 36 / 4.0, 1e-12);
    EXPECT_NEAR(r.zpl, 0, 1e-12);
    EXPECT_NEAR(r.ypl, 6, 1e-12);
    EXPECT_NEAR(r.alphaply, 1.5, 1e-12);
    EXPECT_NEAR(r.alphaplz, 1.5, 1e-12);
    EXPECT_NEAR(std::abs(r.phi), 90, 1e-9);
    EXPECT_NEAR(r.Wpl1, r.Wplz, 1e-12);
    EXPECT_NEAR(r.Wpl2, r.Wply, 1e-12);

    // Triangle of base 3 and height 3 standing on z = 0: the upper half is a similar triangle of
    // height 3/sqrt(2); each half's first moment about the axis in closed form.
    const double H = 3;
    const ErweiterteWerte d = ErweiterteWerteBerechnen({{0, 0}, {3, 0}, {1, H}});
    ASSERT_TRUE(d.gueltig);
    const double zpl = H - H / std::sqrt(2.0);
    EXPECT_NEAR(d.zpl, zpl, 1e-12);
    // Above: triangle of height H - zpl, centroid a third of it above the axis.
    const double hoben = H - zpl;
    const double oben = 2.25 * hoben / 3;
    // Below: the trapezoid's moment is the whole moment about zpl minus the upper half's.
    const double unten = 4.5 * (zpl - H / 3) + oben;
    EXPECT_NEAR(d.Wply, oben + unten, 1e-12);
}

// Turned by 30 degrees, the principal values stay those of the rectangle.
TEST(Plastisch, HauptachsenEinesGedrehtenRechtecks)
{
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    std::vector<Punkt2> p;
    for (const Punkt2 &q : Rechteck(6, 2, -3, -1))
        p.push_back({q.y * c - q.z * s, q.y * s + q.z * c});
    const ErweiterteWerte w = ErweiterteWerteBerechnen(p);
    ASSERT_TRUE(w.gueltig);
    EXPECT_NEAR(std::fmod(w.phi + 360, 180), 120, 1e-9);
    EXPECT_NEAR(w.Wpl1, 2 * 36 / 4.0, 1e-12);
    EXPECT_NEAR(w.Wpl2, 6 * 4 / 4.0, 1e-12);
}

// A T section: the plastic axis lies where the area halves, not at the centroid.
TEST(Plastisch, TQuerschnitt)
{
    // Flange 10 x 1 on top of a web 1 x 9: A = 19, the axis lies in the flange, 0.95 below
    // its top.
    const ErweiterteWerte w = ErweiterteWerteBerechnen(
        {{4.5, 0}, {5.5, 0}, {5.5, 9}, {10, 9}, {10, 10}, {0, 10}, {0, 9}, {4.5, 9}});
    ASSERT_TRUE(w.gueltig);
    EXPECT_NEAR(w.zpl, 9.05, 1e-12);
    // Above: 10 x 0.95 at 0.475; below: 10 x 0.05 at 0.025 and the web 1 x 9 at 4.55.
    EXPECT_NEAR(w.Wply, 9.5 * 0.475 + 0.5 * 0.025 + 9 * 4.55, 1e-12);
    EXPECT_NEAR(w.ypl, 5, 1e-12);
}

// Two flats 10 x 3, one above the other with a gap of 1, joined by a slit: every line z = c with
// 3 <= c <= 4 halves the area. zpl is the gap's middle and the note says why; ypl stays unique.
TEST(Plastisch, GetrennteTeileGebenDieMitteDesFreienStreifens)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const ErweiterteWerte w = ErweiterteWerteBerechnen({{0, 0},
                                                        {10, 0},
                                                        {10, 3},
                                                        {5, 3},
                                                        {5, 4},
                                                        {10, 4},
                                                        {10, 7},
                                                        {0, 7},
                                                        {0, 4},
                                                        {5, 4},
                                                        {5, 3},
                                                        {0, 3}});
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(w.gueltig) << w.meldung.toStdString();
    EXPECT_NEAR(w.zpl, 3.5, 1e-12);
    ASSERT_TRUE(w.zplStreifen.has_value());
    EXPECT_NEAR((*w.zplStreifen)[0], 3, 1e-12);
    EXPECT_NEAR((*w.zplStreifen)[1], 4, 1e-12);
    // The modulus does not depend on where in the band the line lies: 2 x 30 x 2.
    EXPECT_NEAR(w.Wply, 2 * 30 * 2.0, 1e-9);
    EXPECT_NEAR(w.ypl, 5, 1e-12);
    EXPECT_FALSE(w.yplStreifen.has_value());
    EXPECT_TRUE(
        w.meldung.contains(QStringLiteral("zwischen z = 3 und z = 4 einen freien Streifen")))
        << w.meldung.toStdString();
    EXPECT_TRUE(w.meldung.contains(QStringLiteral("zpl ist die Mitte des Streifens")));

    // Side by side, the same for ypl; a single rectangle has no band.
    const ErweiterteWerte n = ErweiterteWerteBerechnen(Gedreht90(Rechteck(10, 3)));
    EXPECT_FALSE(n.zplStreifen || n.yplStreifen);
    const ErweiterteWerte q = ErweiterteWerteBerechnen({{0, 0},
                                                        {2, 0},
                                                        {2, 4},
                                                        {3, 4},
                                                        {3, 0},
                                                        {5, 0},
                                                        {5, 8},
                                                        {3, 8},
                                                        {3, 4},
                                                        {2, 4},
                                                        {2, 8},
                                                        {0, 8}});
    ASSERT_TRUE(q.gueltig) << q.meldung.toStdString();
    EXPECT_NEAR(q.ypl, 2.5, 1e-12);
    ASSERT_TRUE(q.yplStreifen.has_value());
    EXPECT_NEAR((*q.yplStreifen)[0], 2, 1e-12);
    EXPECT_NEAR((*q.yplStreifen)[1], 3, 1e-12);
}

} // namespace
