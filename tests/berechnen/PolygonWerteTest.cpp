// Polygon section values, principal axes and corner stresses.
#include "PolygonWerte.h"
#include "SkriptDialog.h"
#include "Zustaende.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// One expected row: the state to compute, whether principal axes are wanted and the values;
// toleranz applies to all values but phi, which is always checked to 5e-3.
struct Erwartet {
    const char *name;
    Projektzustand p;
    bool hauptachsen;
    double A, zs, ys, Iy, Iz, phi, I1, I2;
    double toleranz; // half a unit of the last digit given
};

// Values to the digits the program's documentation gives.
TEST(PolygonWerte, SectionValuesOfTheWorkedExamples)
{
    // For the right triangle (0,0), (10,0), (0,10) Iy = Iz = 10·10³/36 = 277.78 and Iyz =
    // −10²·10²/72 = −138.89, so I1, I2 = 277.78 ± 138.89 = 416.67, 138.89 at 45°; reversing the
    // point order flips the sign of A and every moment and gives phi 135.
    const Erwartet faelle[] = {
        {"default triangle", Polygon({{0, 0}, {20, 0}, {10, 10}}), true, 100, 3.3333, 10, 555.5554,
         1666.6670, 90, 1666.6670, 555.5554, 5e-5},
        {"default triangle, symmetric", Polygon({{0, 0}, {20, 0}, {10, 10}}), false, 100, 3.3333,
         10, 555.5554, 1666.6670, 0, 555.5554, 1666.6670, 5e-5},
        {"square", Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), true, 100, 5, 5, 833.3333,
         833.3333, 0, 833.3333, 833.3333, 5e-5},
        {"triangle with Iyz < 0", Polygon({{0, 0}, {10, 0}, {0, 10}}), true, 50, 3.3333, 3.3333,
         277.78, 277.78, 45, 416.67, 138.89, 5e-3},
        {"clockwise triangle", Polygon({{0, 0}, {0, 10}, {10, 0}}), true, -50, 3.3333, 3.3333,
         -277.78, -277.78, 135, -138.89, -416.67, 5e-3},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        Projektzustand p = f.p;
        // With principal axes the default triangle gets phi 90 and I1 = Iz; without them phi stays
        // 0 and I1, I2 repeat Iy and Iz.
        p.Hauptachsen = f.hauptachsen;
        SkriptDialog dialog;
        ASSERT_TRUE(PolygonWerte(p, dialog));
        EXPECT_TRUE(dialog.meldungen.isEmpty());
        EXPECT_NEAR(p.A, f.A, f.toleranz);
        EXPECT_NEAR(p.zs, f.zs, f.toleranz);
        EXPECT_NEAR(p.ys, f.ys, f.toleranz);
        EXPECT_NEAR(p.Iy, f.Iy, f.toleranz);
        EXPECT_NEAR(p.Iz, f.Iz, f.toleranz);
        EXPECT_NEAR(p.phi, f.phi, 5e-3);
        EXPECT_NEAR(p.I1, f.I1, f.toleranz);
        EXPECT_NEAR(p.I2, f.I2, f.toleranz);
        // The closing copy of point 1 that the drawing relies on.
        const auto n = static_cast<std::size_t>(p.n);
        EXPECT_EQ(p.y[n + 1], p.y[1]);
        EXPECT_EQ(p.z[n + 1], p.z[1]);
        EXPECT_EQ(p.sig[n + 1], p.sig[1]);
    }
}

TEST(PolygonWerte, CornerStresses)
{
    struct Fall {
        const char *name;
        Projektzustand p;
        bool hauptachsen;
        std::vector<double> sig;
        double maxs, mins, sigMax;
    };
    // Loads follow the points as N, My, Mz; My = 100 on the default triangle: the base corners lie
    // 3.3333 below the centroid, 100·3.3333/555.5554 = 0.6, the apex 6.6667 above gives −1.2; N =
    // 10 on area 100 gives 0.1; Mz = 100 with Iz 833.33 at y ± 5 gives ±0.6, positive at larger y.
    const Fall faelle[] = {
        {"My on the default triangle",
         Polygon({{0, 0}, {20, 0}, {10, 10}}, 0, 100),
         true,
         {0.6, 0.6, -1.2},
         0.6,
         -1.2,
         1.2},
        {"My, symmetric",
         Polygon({{0, 0}, {20, 0}, {10, 10}}, 0, 100),
         false,
         {0.6, 0.6, -1.2},
         0.6,
         -1.2,
         1.2},
        {"N on the square",
         Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 10),
         true,
         {0.1, 0.1, 0.1, 0.1},
         0.1,
         0.1,
         0.1},
        {"Mz stretches larger y",
         Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0, 0, 100),
         true,
         {-0.6, 0.6, 0.6, -0.6},
         0.6,
         -0.6,
         0.6},
        {"no loads", Polygon({{0, 0}, {20, 0}, {10, 10}}), true, {0, 0, 0}, 0, 0, 1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        Projektzustand p = f.p;
        p.Hauptachsen = f.hauptachsen;
        SkriptDialog dialog;
        ASSERT_TRUE(PolygonWerte(p, dialog));
        for (std::size_t i = 0; i < f.sig.size(); ++i) {
            // Corner stresses start at index 1, so the case's first entry is compared with sig[1].
            EXPECT_NEAR(p.sig[i + 1], f.sig[i], 1e-5) << "corner " << i + 1;
        }
        EXPECT_NEAR(p.sigo, f.maxs, 1e-5);
        EXPECT_NEAR(p.sigu, f.mins, 1e-5);
        // sigMax is the largest absolute corner stress, 1.2 for −1.2, and 1 when all stresses are
        // zero.
        EXPECT_NEAR(p.sigMax, f.sigMax, 1e-5);
        // All three stress flags are set even when no load is given.
        EXPECT_EQ(p.Ergebnisse & (Ergsig | Ergsigo | Ergsigu), Ergsig | Ergsigo | Ergsigu);
    }
}

TEST(PolygonWerte, TooSmallAreaStopsWithTheMessageAndMarksNothing)
{
    // The thin case has area 10·1e-7/2 = 5e-7, below the 1e-5 limit.
    const Projektzustand faelle[] = {
        Polygon({{0, 0}, {5, 5}, {10, 10}}),          // on one line
        Polygon({{0, 0}, {10, 0}, {10, 0.0000001f}}), // too thin
        Polygon({{3, 4}}),                            // one point
    };
    for (const auto &f : faelle) {
        Projektzustand p = f;
        // Values of an earlier calculation must not survive as if current.
        p.zs = 7;
        p.I1 = 99;
        p.sigo = 5;
        p.Ergebnisse = ErgA | Ergzs | ErgI1 | Ergsigo;
        SkriptDialog dialog;
        EXPECT_FALSE(PolygonWerte(p, dialog));
        EXPECT_EQ(dialog.meldungen,
                  QStringList{QStringLiteral("Fläche A < 1e-5, Korrektur der Koordinaten!")});
        EXPECT_EQ(p.Ergebnisse, 0U);
        EXPECT_EQ(p.zs, 0);
        EXPECT_EQ(p.I1, 0);
        EXPECT_EQ(p.sigo, 0);
    }
}

// A small section far from the origin keeps its digits, and its stresses use the true centroid.
TEST(PolygonWerte, SmallSectionFarFromTheOrigin)
{
    // About the origin Iy would be the difference of two values near 100·9995² ≈ 1e10, where one
    // float step is about 1000, so 833.3333 to 5e-5 comes only from sums taken near the section.
    Projektzustand p =
        Polygon({{9990, 9990}, {10000, 9990}, {10000, 10000}, {9990, 10000}}, 10, 100, 0);
    SkriptDialog dialog;
    ASSERT_TRUE(PolygonWerte(p, dialog));
    EXPECT_FLOAT_EQ(p.A, 100);
    EXPECT_FLOAT_EQ(p.zs, 9995);
    EXPECT_FLOAT_EQ(p.ys, 9995);
    EXPECT_NEAR(p.Iy, 833.3333, 5e-5);
    EXPECT_NEAR(p.Iz, 833.3333, 5e-5);
    EXPECT_NEAR(p.Iyz, 0, 5e-5);
    EXPECT_NEAR(p.I1, 833.3333, 5e-5);
    EXPECT_NEAR(p.I2, 833.3333, 5e-5);
    EXPECT_EQ(p.phi, 0);
    // N/A = 0.1; My = 100 gives -/+0.6 at the upper/lower fibres 5 from the centroid.
    EXPECT_NEAR(p.sig[1], 0.7, 1e-5);
    EXPECT_NEAR(p.sig[2], 0.7, 1e-5);
    EXPECT_NEAR(p.sig[3], -0.5, 1e-5);
    EXPECT_NEAR(p.sig[4], -0.5, 1e-5);
}

// The algorithm as first written: sums about the origin. For polygons that start at the origin
// the shifted sums must give the very same bits.
struct Urwerte {
    float A, zs, ys, Iy, Iz, Iyz;
};

// Adds each edge's triangle with the origin, then shifts Iy, Iz and Iyz to the centroid by
// subtracting A times the centroid products; every sum is rounded to float at each step, so
// bitwise equality with PolygonWerte shows the same rounding in the same order.
Urwerte UmDenUrsprung(const Projektzustand &p)
{
    float A = 0;
    float Iy = 0;
    float Iz = 0;
    float Iyz = 0;
    float Qy = 0;
    float Qz = 0;
    const auto n = static_cast<std::size_t>(p.n);
    for (std::size_t i = 1; i <= n; ++i) {
        // j wraps from n back to 1, so the closing copy at n + 1 is not read.
        const std::size_t j = i == n ? 1 : i + 1;
        const double yi = p.y[i];
        const double zi = p.z[i];
        const double yj = p.y[j];
        const double zj = p.z[j];
        // dA is the signed area of the triangle origin, i, j, rounded to float before it weights
        // the moment terms.
        const auto dA = static_cast<float>((yi * zj - yj * zi) / 2);
        const double d = dA;
        A = static_cast<float>(A + d);
        Iy = static_cast<float>(Iy + d * (zi * zi + zi * zj + zj * zj) / 6);
        Iz = static_cast<float>(Iz + d * (yi * yi + yi * yj + yj * yj) / 6);
        Iyz = static_cast<float>(Iyz + d * (yi * zi + yi * zj / 2 + yj * zi / 2 + yj * zj) / 6);
        Qz = static_cast<float>(Qz + d * (yi + yj) / 3);
        Qy = static_cast<float>(Qy + d * (zi + zj) / 3);
    }
    // First moments over area give the centroid: Qy holds the moment of z, Qz that of y.
    const auto zs = static_cast<float>(static_cast<double>(Qy) / A);
    const auto ys = static_cast<float>(static_cast<double>(Qz) / A);
    Iy = static_cast<float>(Iy - static_cast<double>(A) * (static_cast<double>(zs) * zs));
    Iz = static_cast<float>(Iz - static_cast<double>(A) * (static_cast<double>(ys) * ys));
    Iyz = static_cast<float>(Iyz - static_cast<double>(A) * ys * zs);
    return {A, zs, ys, Iy, Iz, Iyz};
}

// Compares bit patterns, which is stricter than ==: 0 and −0 differ.
bool GleicheBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

TEST(PolygonWerte, PolygonsStartingAtTheOriginGiveTheSameBitsAsSumsAboutTheOrigin)
{
    // Every case starts at (0, 0): both orientations of a triangle, an irregular pentagon, and a
    // flange 30 by 2 with a stem 2 wide up to z = 40.
    const Projektzustand faelle[] = {
        Polygon({{0, 0}, {20, 0}, {10, 10}}),
        Polygon({{0, 0}, {0, 10}, {10, 0}}),
        Polygon({{0, 0}, {13.7f, -2.1f}, {27.3f, 4.4f}, {19.9f, 31.1f}, {-3.3f, 17.5f}}),
        Polygon({{0, 0}, {30, 0}, {30, 2}, {16, 2}, {16, 40}, {14, 40}, {14, 2}, {0, 2}}),
    };
    for (const auto &f : faelle) {
        Projektzustand p = f;
        SkriptDialog dialog;
        ASSERT_TRUE(PolygonWerte(p, dialog));
        const Urwerte u = UmDenUrsprung(f);
        EXPECT_TRUE(GleicheBits(p.A, u.A));
        EXPECT_TRUE(GleicheBits(p.zs, u.zs));
        EXPECT_TRUE(GleicheBits(p.ys, u.ys));
        EXPECT_TRUE(GleicheBits(p.Iy, u.Iy)) << p.Iy << " " << u.Iy;
        EXPECT_TRUE(GleicheBits(p.Iz, u.Iz)) << p.Iz << " " << u.Iz;
        EXPECT_TRUE(GleicheBits(p.Iyz, u.Iyz)) << p.Iyz << " " << u.Iyz;
    }
}

// A sliver whose smaller principal moment comes out as exactly 0 in single precision.
TEST(PolygonWerte, ZeroPrincipalMomentGivesNoStresses)
{
    Projektzustand p =
        Polygon({{0, 0}, {10000, 10000}, {10000, 10000.0001f}, {0, 0.0001f}}, 10, 100, 0);
    SkriptDialog dialog;
    // The call still succeeds: area and moments stand and keep their flags, only the stresses are
    // refused with the message, sig stays 0 and sigMax 1.
    EXPECT_TRUE(PolygonWerte(p, dialog));
    ASSERT_EQ(p.I2, 0);
    EXPECT_EQ(
        dialog.meldungen,
        QStringList{QStringLiteral(
            "Hauptflächenmoment = 0, Spannungen nicht berechenbar, Korrektur der Koordinaten!")});
    EXPECT_EQ(p.Ergebnisse & (Ergsig | Ergsigo | Ergsigu), 0U);
    EXPECT_NE(p.Ergebnisse & ErgI2, 0U);
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(p.sig[i], 0);
    }
    EXPECT_EQ(p.sigMax, 1);
}

// 200 points on a circle of radius 10; the inscribed polygon has area 100·200/2·sin 1.8° ≈ 314.11,
// just under π·100.
TEST(PolygonWerte, TwoHundredPointsKeepTheirClosingCopyInsideTheArrays)
{
    Projektzustand p;
    p.n = MaxZeilen;
    for (std::size_t i = 1; i <= MaxZeilen; ++i) {
        const double t = 2 * 3.141592653589793 * static_cast<double>(i - 1) / MaxZeilen;
        p.y[i] = static_cast<float>(10 * std::cos(t));
        p.z[i] = static_cast<float>(10 * std::sin(t));
    }
    p.N = 1;
    SkriptDialog dialog;
    ASSERT_TRUE(PolygonWerte(p, dialog));
    // Index MaxZeilen + 1 holds the closing copy, so the arrays must reach that index.
    EXPECT_EQ(p.y[MaxZeilen + 1], p.y[1]);
    EXPECT_EQ(p.sig[MaxZeilen + 1], p.sig[1]);
    EXPECT_NEAR(p.A, 314.0, 0.2);
}

TEST(PolygonWerte, CountOutsideTheArraysIsRefused)
{
    // One count above the limit and one negative both stop with the count message and leave no
    // result flag.
    for (const qint16 n : {qint16{201}, qint16{-1}}) {
        Projektzustand p = Polygon({{0, 0}, {20, 0}, {10, 10}});
        p.n = n;
        SkriptDialog dialog;
        EXPECT_FALSE(PolygonWerte(p, dialog));
        ASSERT_EQ(dialog.meldungen.size(), 1);
        EXPECT_TRUE(dialog.meldungen[0].startsWith(QStringLiteral("Fehler: Anzahl n = ")));
        EXPECT_EQ(p.Ergebnisse, 0U);
    }
}

} // namespace
