// The mesh on outlines whose edges carry extra points, straight to rounding: never a failure or a
// stall, the values of the outline without them, and the same values on every run.
#include "ErweiterteWerte.h"
#include "Formen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <thread>

namespace {

// Each edge split into teile equal parts, every point rounded to single precision as a project
// holds it.
std::vector<Punkt2> Geteilt(const std::vector<Punkt2> &umriss, int teile)
{
    std::vector<Punkt2> p;
    for (std::size_t i = 0; i < umriss.size(); ++i) {
        const Punkt2 &a = umriss[i];
        const Punkt2 &b = umriss[(i + 1) % umriss.size()];
        for (int j = 0; j < teile; ++j) {
            const double t = static_cast<double>(j) / teile;
            p.push_back({static_cast<float>(a.y + t * (b.y - a.y)),
                         static_cast<float>(a.z + t * (b.z - a.z))});
        }
    }
    return p;
}

std::vector<Punkt2> Ellipse(int ecken, double a, double b)
{
    std::vector<Punkt2> p;
    for (const Punkt2 &q : Vieleck(ecken, 1)) {
        p.push_back({static_cast<float>(a * q.y), static_cast<float>(b * q.z)});
    }
    return p;
}

// The split outline has the values of the plain one, within the two estimates; tau_max of a
// unit torque is 1 / Wt.
void GleicheWerte(const std::vector<Punkt2> &glatt, const std::vector<Punkt2> &geteilt,
                  const std::string &name, const ErweiterteOptionen &optionen = {})
{
    const ErweiterteWerte a = ErweiterteWerteBerechnen(glatt, optionen);
    const ErweiterteWerte b = ErweiterteWerteBerechnen(geteilt, optionen);
    ASSERT_TRUE(a.torsion) << name << ": " << a.meldung.toStdString();
    ASSERT_TRUE(b.torsion) << name << ": " << b.meldung.toStdString();
    EXPECT_FALSE(b.begrenzt) << name << ": " << b.meldung.toStdString();
    EXPECT_LE(std::abs(b.It - a.It) / a.It, a.fehler + b.fehler + 1e-6) << name;
    const double fehlerWt = a.fehlerWt + b.fehlerWt + 1e-6;
    EXPECT_LE(std::abs(b.Wt - a.Wt) / a.Wt, fehlerWt) << name;
    EXPECT_LE(std::abs(1 / b.Wt - 1 / a.Wt) * a.Wt, a.fehlerTau + b.fehlerTau + 1e-6) << name;
    EXPECT_NEAR(b.eckenAbstand, a.eckenAbstand, 1e-6 * a.eckenAbstand) << name;
}

// The outlines of the finding: with the regions told apart by a floating-point winding number, a
// sliver between a point nudged inwards and the chord past it counted as material, and its
// circumcentre, far outside or at infinity, stopped the mesher (an assertion, an endless loop of
// refused points, or a floating-point signal). Each against the outline without the extra points.
TEST(Netz, OutlinesWithSplitEdgesThatStoppedTheMesher)
{
    // A thin triangle and a convex 11-gon, both with midpoints; as the project file gave them.
    const std::vector<Punkt2> dreieck = {
        {2.20499873, 0.796765029}, {-3.26033926, -0.449043602}, {-3.08938074, -0.532137513}};
    const std::vector<Punkt2> elfeck = {
        {2.67664099, 0.0875480771},  {0.263584912, 0.995176792}, {-2.07041979, 0.63738662},
        {-2.51851654, -0.348492682}, {-1.9955368, -0.669651926}, {-1.69227517, -0.776748598},
        {2.24870253, -0.547362983},  {2.31797194, -0.505758464}, {2.44522119, -0.414535314},
        {2.55026817, -0.314889193},  {2.55636621, -0.307964385}};
    const std::vector<Punkt2> viereck = {{0, 0}, {3, 0.2F}, {2.5, 2}, {0.3F, 1.5}};
    const struct {
        const char *name;
        std::vector<Punkt2> glatt;
        int teile;
    } faelle[] = {
        {"66-Eck-Ellipse halbiert", Ellipse(66, 10, 1), 2},
        {"24-Eck-Ellipse geviertelt", Ellipse(24, 2, 1), 4},
        {"schmales Dreieck halbiert", dreieck, 2},
        {"11-Eck halbiert", elfeck, 2},
        {"Viereck 28fach geteilt", viereck, 28},
    };
    for (const auto &f : faelle) {
        GleicheWerte(f.glatt, Geteilt(f.glatt, f.teile), f.name);
    }
}

// Random convex and star-shaped outlines, each edge split 2 to 51 times and every point rounded:
// the values of the plain outline within the estimates, never a failure.
TEST(Netz, SplitEdgesChangeNothing)
{
    std::mt19937 zufall(20261214);
    std::uniform_real_distribution<double> eins(0, 1);
    std::uniform_int_distribution<int> ecken(3, 9);
    std::uniform_int_distribution<int> teile(2, 51);
    ErweiterteOptionen rasch; // coarser aims, larger estimates: as strict a comparison
    rasch.zielFehler = 0.002;
    rasch.zielFehlerSpannung = 0.02;
    for (int fall = 0; fall < 6; ++fall) {
        const bool konvex = fall % 2 == 0;
        const int n = konvex ? ecken(zufall) : ecken(zufall) + 3;
        std::vector<double> winkel(static_cast<std::size_t>(n));
        for (double &w : winkel) {
            w = 2 * std::numbers::pi * eins(zufall);
        }
        std::sort(winkel.begin(), winkel.end());
        const double streckung = 0.5 + 3 * eins(zufall);
        std::vector<Punkt2> glatt;
        for (const double w : winkel) {
            const double r = konvex ? 1 : 0.4 + eins(zufall);
            glatt.push_back({static_cast<float>(streckung * r * std::cos(w)),
                             static_cast<float>(r * std::sin(w))});
        }
        const int k = teile(zufall);
        GleicheWerte(glatt, Geteilt(glatt, k),
                     "Fall " + std::to_string(fall) + ", " + std::to_string(k) + " Teile", rasch);
    }
}

// tau_max of a 2 x 1 rectangle under Mt = 1 by the series, with the midpoints of its edges 1e-7
// inside: they are no corners, whose band would leave out the middle of the long edges.
TEST(Netz, PointsOnAStraightEdgeAreNoCorners)
{
    const double a = 2;
    const double b = 1;
    double spannung = 0; // tau_max / (G theta b)
    double drill = 0;    // It / (a b^3 / 3)
    for (int n = 1; n < 40; n += 2) {
        const double k = n * std::numbers::pi * a / (2 * b);
        spannung += 1 / (n * n * std::cosh(k));
        drill += std::tanh(k) / std::pow(n, 5);
    }
    const double It =
        a * b * b * b / 3 * (1 - 192 * b / (std::pow(std::numbers::pi, 5) * a) * drill);
    const double tau = b * (1 - 8 / (std::numbers::pi * std::numbers::pi) * spannung) / It;
    EXPECT_NEAR(tau, 2.0335, 5e-5);

    const double d = 1e-7;
    const std::vector<Punkt2> rechteck = {{0, 0}, {1, d},     {2, 0}, {2 - d, 0.5},
                                          {2, 1}, {1, 1 - d}, {0, 1}, {d, 0.5}};
    const ErweiterteWerte w = ErweiterteWerteBerechnen(rechteck);
    ASSERT_TRUE(w.torsion) << w.meldung.toStdString();
    EXPECT_EQ(w.eckenAbstand, 0);
    EXPECT_TRUE(std::none_of(w.eckennah.begin(), w.eckennah.end(), [](char c) { return c; }));
    EXPECT_LE(std::abs(1 / w.Wt - tau) / tau, w.fehlerTau) << 1 / w.Wt;
    EXPECT_LE(std::abs(w.It - It) / It, std::max(w.fehler, 1e-4)) << w.It;
}

bool Bitgleich(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// No clock decides the values: the same outline gives the same bits, one run alone or two at
// once on a busy machine.
TEST(Netz, SameOutlineSameBits)
{
    const std::vector<Punkt2> umriss = Geteilt(UProfil(3, 4, 1), 3);
    const ErweiterteWerte allein = ErweiterteWerteBerechnen(umriss);
    ErweiterteWerte neben[2];
    std::thread zweiter([&] { neben[1] = ErweiterteWerteBerechnen(umriss); });
    neben[0] = ErweiterteWerteBerechnen(umriss);
    zweiter.join();
    ASSERT_TRUE(allein.torsion);
    for (const ErweiterteWerte &w : neben) {
        EXPECT_EQ(w.elemente, allein.elemente);
        EXPECT_TRUE(Bitgleich(w.It, allein.It));
        EXPECT_TRUE(Bitgleich(w.Wt, allein.Wt));
        EXPECT_TRUE(Bitgleich(*w.Iw, *allein.Iw));
        EXPECT_TRUE(Bitgleich(*w.yM, allein.yM.value()));
        EXPECT_TRUE(Bitgleich(w.fehlerTau, allein.fehlerTau));
        EXPECT_EQ(w.meldung, allein.meldung);
    }
}

} // namespace

namespace {

// A strip of aspect 1e7 would need millions of triangles of good shape: no mesh is tried, at
// once, and the note says which cap; the plastic values stand.
TEST(Netz, StripTooThinForTheCapIsRefusedAtOnce)
{
    const ErweiterteWerte w = ErweiterteWerteBerechnen(Rechteck(1e7, 1));
    ASSERT_TRUE(w.gueltig) << w.meldung.toStdString();
    EXPECT_FALSE(w.torsion);
    EXPECT_TRUE(w.meldung.startsWith(
        QStringLiteral("Das Netz für die Torsionswerte bräuchte mehr als 200000 Elemente: ")))
        << w.meldung.toStdString();
    EXPECT_NEAR(w.A, 1e7, 1e-3);
    EXPECT_NEAR(w.Wplz / (1e14 / 4), 1, 1e-9);
}

} // namespace
