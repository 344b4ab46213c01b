// The import of curves: a ring of 1000 cubic SPLINEs (as drawing programs write a traced outline)
// around 250 ELLIPSEs. The ring has more than 199 points at any angle step, so each run also looks
// for a coarser step before it refuses.
#include "DxfLesen.h"
#include "DxfUmriss.h"
#include "Zeichnung.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A cubic Bezier piece of the circle of radius r from angle a through d (radians).
void Bogenstueck(Zeichnung &z, double r, double a, double d)
{
    const double k = 4.0 / 3.0 * std::tan(d / 4.0) * r;
    const double punkte[4][2] = {
        {r * std::cos(a), r * std::sin(a)},
        {r * std::cos(a) - k * std::sin(a), r * std::sin(a) + k * std::cos(a)},
        {r * std::cos(a + d) + k * std::sin(a + d), r * std::sin(a + d) - k * std::cos(a + d)},
        {r * std::cos(a + d), r * std::sin(a + d)}};
    z.Gruppe(0, "SPLINE").Gruppe(8, "0").Gruppe(70, "8").Gruppe(71, "3").Gruppe(72, "8");
    z.Gruppe(73, "4").Gruppe(74, "0");
    for (const double knoten : {0, 0, 0, 0, 1, 1, 1, 1}) {
        z.Zahl(40, knoten);
    }
    for (const auto &p : punkte) {
        z.Zahl(10, p[0]).Zahl(20, p[1]).Zahl(30, 0);
    }
}

QByteArray Splinering()
{
    Zeichnung z(4);
    const double d = 2 * M_PI / 1000;
    for (int i = 0; i < 1000; ++i) {
        Bogenstueck(z, 1000, i * d, d);
    }
    for (int i = 0; i < 250; ++i) {
        const double x = 40.0 * (i % 25) - 500;
        const double y = 40.0 * (i / 25) - 200;
        z.Gruppe(0, "ELLIPSE").Gruppe(8, "0").Zahl(10, x).Zahl(20, y).Zahl(30, 0).Zahl(11, 10);
        z.Zahl(21, 5).Zahl(31, 0).Zahl(40, 0.5).Zahl(41, 0).Zahl(42, 2 * M_PI);
    }
    return z.Datei();
}

void TausendSplines(benchmark::State &state)
{
    const QByteArray daten = Splinering();
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        QString fehler;
        const DxfZeichnung z = DxfLesen(daten, QStringLiteral("b.dxf"), fehler);
        benchmark::DoNotOptimize(DxfUmrissBilden(z, DxfOptionen{}));
    }
}
BENCHMARK(TausendSplines)->Unit(benchmark::kMillisecond);

} // namespace
