// Rounded outline: point generation, closure check, point limit and the polygon values.
#include "Ausrunden.h"
#include "SkriptDialog.h"
#include "Zustaende.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The default outline: the triangle (0, 0), (10, 0), (0, 10) with radius 1 at the origin and
// radius 2 at (10, 0).
Projektzustand Vorgabeumriss(float gamma = 10)
{
    return Umriss(-90, gamma, {{1, 90, 10}, {2, 135, 14.142f}, {0, 135, 10}});
}

TEST(Ausrunden, DefaultOutline)
{
    Projektzustand p = Vorgabeumriss();
    SkriptDialog dialog;
    ASSERT_TRUE(Ausrunden(p, dialog));
    EXPECT_TRUE(dialog.meldungen.isEmpty()); // the closing gap is below the tolerance
    ASSERT_EQ(p.n, 25);
    struct Punkt {
        std::size_t i;
        double y, z, toleranz;
    };
    const Punkt punkte[] = {
        {1, 0, 1, 5e-5},       {10, 1, 0, 5e-5},           // arc at the origin
        {11, 5.1716, 0, 5e-5}, {24, 6.5858, 3.4142, 5e-5}, // arc at (10, 0)
        {25, 0, 10, 2e-4}, // the sharp corner, off by the program's value of pi
    };
    for (const auto &pt : punkte) {
        EXPECT_NEAR(p.y[pt.i], pt.y, pt.toleranz) << "point " << pt.i;
        EXPECT_NEAR(p.z[pt.i], pt.z, pt.toleranz) << "point " << pt.i;
    }
    EXPECT_LT(std::fabs(p.yE[1] - p.yE[4]), 0.00008);
    EXPECT_LT(std::fabs(p.zE[1] - p.zE[4]), 0.00008);
    EXPECT_FLOAT_EQ(p.beta[1], 0);
    EXPECT_FLOAT_EQ(p.beta[2], 135);
    EXPECT_FLOAT_EQ(p.beta[3], 270);

    EXPECT_NEAR(p.A, 44.81, 5e-3);
    EXPECT_NEAR(p.zs, 3.6193, 5e-5);
    EXPECT_NEAR(p.ys, 2.8478, 5e-5);
    EXPECT_NEAR(p.Iy, 239.92, 5e-3);
    EXPECT_NEAR(p.Iz, 160.41, 5e-3);
    EXPECT_NEAR(p.phi, 31.71, 5e-3);
    EXPECT_NEAR(p.I1, 289.05, 5e-3);
    EXPECT_NEAR(p.I2, 111.28, 5e-3);
}

// Points per rounded corner: the integer part of |alfa / gamma| steps, at least one.
TEST(Ausrunden, StepsOfAnArc)
{
    struct Fall {
        float alfa, gamma;
        int punkte;
    };
    const Fall faelle[] = {
        {90, 10, 10},  // 9 steps of 10 degrees
        {95, 10, 10},  // 9 steps of 10.56 degrees
        {-90, 10, 10}, // a right turn counts alike
        {90, -10, 10}, // a negative step from a damaged file counts as its size
        {5, 10, 2},    // less than one step: the two tangent points
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << "alfa " << f.alfa << " gamma " << f.gamma);
        // Corner 2 is the rounded one; corners 1 and 3 are sharp. The walk need not close.
        Projektzustand p = Umriss(-90, f.gamma, {{0, 90, 10}, {1, f.alfa, 10}, {0, 90, 10}});
        SkriptDialog dialog;
        Ausrunden(p, dialog);
        EXPECT_EQ(p.n, f.punkte + 2);
        // The arc runs from the tangent point on the arriving edge, 1 * tan(alfa / 2) before the
        // corner (10, 0), to the one on the leaving edge.
        const double a = std::fabs(f.alfa) * 3.14159 / 180;
        const double t = std::tan(a / 2);
        EXPECT_NEAR(p.y[2], 10 - t, 1e-4);
        EXPECT_NEAR(p.z[2], 0, 1e-4);
        const double b = f.alfa * 3.14159 / 180;
        const auto letzter = static_cast<std::size_t>(f.punkte) + 1;
        EXPECT_NEAR(p.y[letzter], 10 + t * std::cos(b), 1e-4);
        EXPECT_NEAR(p.z[letzter], t * std::sin(b), 1e-4);
    }
}

TEST(Ausrunden, RightTurnPutsTheCentreOnTheRight)
{
    // The square walked clockwise from the origin; the corner at (0, 10) rounded with radius 1.
    Projektzustand p = Umriss(180, 45, {{0, -90, 10}, {1, -90, 10}, {0, -90, 10}, {0, -90, 10}});
    SkriptDialog dialog;
    ASSERT_TRUE(Ausrunden(p, dialog));
    ASSERT_EQ(p.n, 6);
    // Centre (1, 9): from (0, 9) on the arriving edge over (1 - cos 45, 9 + sin 45) to (1, 10).
    EXPECT_NEAR(p.y[2], 0, 1e-4);
    EXPECT_NEAR(p.z[2], 9, 1e-4);
    EXPECT_NEAR(p.y[3], 1 - std::sqrt(0.5), 1e-4);
    EXPECT_NEAR(p.z[3], 9 + std::sqrt(0.5), 1e-4);
    EXPECT_NEAR(p.y[4], 1, 1e-4);
    EXPECT_NEAR(p.z[4], 10, 1e-4);
    EXPECT_LT(p.A, -99);
}

TEST(Ausrunden, RoundedCornerWithoutTurnOrTurningBackIsASharpCorner)
{
    // A square whose right edge has a corner without a turn at (10, 5), given a radius.
    Projektzustand p =
        Umriss(-90, 10, {{0, 90, 10}, {0, 90, 5}, {1, 0, 5}, {0, 90, 10}, {0, 90, 10}});
    SkriptDialog dialog;
    ASSERT_TRUE(Ausrunden(p, dialog));
    ASSERT_EQ(p.n, 5);
    EXPECT_NEAR(p.y[3], 10, 1e-5);
    EXPECT_NEAR(p.z[3], 5, 1e-5);
    EXPECT_NEAR(p.A, 100, 1e-3);

    // Up the right edge to (10, 10) and back down to (10, 5), with a radius at the turn.
    for (const float zurueck : {180.0f, -180.0f}) {
        SCOPED_TRACE(zurueck);
        Projektzustand q =
            Umriss(-90, 10, {{0, 90, 10}, {0, 90, 10}, {1, zurueck, 5}, {0, -90, 10}, {0, 90, 5}});
        SkriptDialog meldungen;
        ASSERT_TRUE(Ausrunden(q, meldungen));
        EXPECT_TRUE(meldungen.meldungen.isEmpty());
        ASSERT_EQ(q.n, 5);
        EXPECT_NEAR(q.y[3], 10, 1e-4);
        EXPECT_NEAR(q.z[3], 10, 1e-4);
        EXPECT_NEAR(q.A, 50, 1e-3);
    }
}

TEST(Ausrunden, PointLimit)
{
    // 78 + 118 steps give 199 points; 79 + 118 give 200 and 79 + 119 give 201.
    struct Fall {
        float gamma;
        bool gerechnet;
    };
    const Fall faelle[] = {{1.14f, true}, {1.135f, false}, {1.13f, false}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.gamma);
        Projektzustand p = Vorgabeumriss(f.gamma);
        p.n = 7;
        p.Ergebnisse = ErgA;
        SkriptDialog dialog;
        EXPECT_EQ(Ausrunden(p, dialog), f.gerechnet);
        if (f.gerechnet) {
            EXPECT_EQ(p.n, 199);
            EXPECT_TRUE(dialog.meldungen.isEmpty());
        } else {
            EXPECT_EQ(p.n, 7); // n keeps its old value
            EXPECT_EQ(dialog.meldungen,
                      QStringList{QStringLiteral("Fehler: nmax > 200, Winkel gamma vergrößern!")});
            EXPECT_EQ(p.Ergebnisse, 0U);
        }
    }
}

TEST(Ausrunden, StepCountsBeyondSixteenBitsOrWithoutStepStopAtThePointLimit)
{
    for (const float gamma : {0.001f, 0.0f}) {
        SCOPED_TRACE(gamma);
        Projektzustand p = Umriss(-90, gamma, {{0, 90, 10}, {1, 360, 10}, {0, 90, 10}});
        SkriptDialog dialog;
        EXPECT_FALSE(Ausrunden(p, dialog));
        EXPECT_EQ(dialog.meldungen,
                  QStringList{QStringLiteral("Fehler: nmax > 200, Winkel gamma vergrößern!")});
    }
}

TEST(Ausrunden, NoSection)
{
    Projektzustand p = Umriss(-90, 10, {{0, 90, 0}, {0, 90, 10}, {0, 90, 10}});
    p.n = 4;
    SkriptDialog dialog;
    EXPECT_FALSE(Ausrunden(p, dialog));
    EXPECT_EQ(dialog.meldungen,
              QStringList{QStringLiteral("Es wurde kein Querschnitt eingegeben!")});
    EXPECT_EQ(p.n, 4);
    EXPECT_EQ(p.Ergebnisse, 0U);
}

TEST(Ausrunden, ClosingGapIsWarnedAboutAndTheSectionStillComputed)
{
    QLocale::setDefault(QLocale::c());
    struct Fall {
        float l3;
        QStringList meldungen;
    };
    // A square walk from the origin whose third edge is 0.02 too long or too short ends that far
    // from the origin in y; the figure is the gap times 100 (not divided by l(1)), with the sign of
    // yE(1) - yE(nE+1). The program's value of pi moves the end by a further 0.0000265 in y.
    const Fall faelle[] = {
        {10.02f, {QStringLiteral("Fehler: dy = 2.003 > 0.100 %, Korrektur der Koordinaten!")}},
        {9.98f, {QStringLiteral("Fehler: dy = -1.997 > 0.100 %, Korrektur der Koordinaten!")}},
        {10.005f, {}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.l3);
        Projektzustand p = Umriss(-90, 10, {{0, 90, 10}, {0, 90, 10}, {0, 90, f.l3}, {0, 90, 10}});
        SkriptDialog dialog;
        EXPECT_TRUE(Ausrunden(p, dialog));
        EXPECT_EQ(dialog.meldungen, f.meldungen);
        EXPECT_EQ(p.n, 4);
        EXPECT_NE(p.Ergebnisse & ErgA, 0U);
    }
    // The same in z: the second edge 0.02 too long ends above the origin.
    Projektzustand p = Umriss(-90, 10, {{0, 90, 10}, {0, 90, 10.02f}, {0, 90, 10}, {0, 90, 10}});
    SkriptDialog dialog;
    EXPECT_TRUE(Ausrunden(p, dialog));
    EXPECT_EQ(dialog.meldungen, QStringList{QStringLiteral(
                                    "Fehler: dz = -2.003 > 0.100 %, Korrektur der Koordinaten!")});
}

TEST(Ausrunden, CornerCountOutsideTheArraysIsRefused)
{
    Projektzustand p = Vorgabeumriss();
    p.nE = 201;
    SkriptDialog dialog;
    EXPECT_FALSE(Ausrunden(p, dialog));
    ASSERT_EQ(dialog.meldungen.size(), 1);
    EXPECT_TRUE(dialog.meldungen[0].startsWith(QStringLiteral("Fehler: Anzahl nE = ")));
}

TEST(Ausrunden, TwoHundredCornersComputeInsideTheArrays)
{
    // A regular 200-gon walked with turns of 1.8 degrees; its end point lands at index 201.
    Projektzustand p;
    p.Typ = QStringLiteral("A");
    p.nE = MaxZeilen;
    p.beta[0] = -1.8f;
    p.gamma = 10;
    p.Toleranz = 0.001f;
    for (std::size_t k = 1; k <= MaxZeilen; ++k) {
        p.alfa[k] = 1.8f;
        p.l[k] = 1;
    }
    SkriptDialog dialog;
    // Every corner gives at least one point, so the 200th point reaches the limit.
    EXPECT_FALSE(Ausrunden(p, dialog));
    EXPECT_EQ(dialog.meldungen,
              QStringList{QStringLiteral("Fehler: nmax > 200, Winkel gamma vergrößern!")});
    EXPECT_NEAR(p.yE[MaxZeilen + 1], 0, 1e-3);
    EXPECT_NEAR(p.zE[MaxZeilen + 1], 0, 1e-3);
}

} // namespace
