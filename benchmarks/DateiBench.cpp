// Writing and reading a project file of 200 polygon points, the largest a project can hold.
#include "ProjektLesen.h"
#include "ProjektSchreiben.h"
#include "Projektzustand.h"

#include <benchmark/benchmark.h>

namespace {

Projektzustand GrossesPolygon()
{
    Projektzustand p;
    p.Projekt = QStringLiteral("Halle 3, Achse B");
    p.Position = QStringLiteral("Träger 1");
    p.EinheitKraft = QStringLiteral("kN");
    p.EinheitLaenge = QStringLiteral("cm");
    p.Typ = QStringLiteral("P");
    p.n = MaxZeilen;
    for (std::size_t i = 1; i <= MaxZeilen; ++i) {
        p.y[i] = static_cast<float>(i) / 7.0F;
        p.z[i] = -static_cast<float>(i) * 1234.567F;
    }
    return p;
}

void Schreiben(benchmark::State &state)
{
    const Projektzustand p = GrossesPolygon();
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        benchmark::DoNotOptimize(ProjektSchreiben(p));
    }
}
BENCHMARK(Schreiben);

void Lesen(benchmark::State &state)
{
    const QByteArray datei = ProjektSchreiben(GrossesPolygon()).daten;
    Projektzustand p;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        benchmark::DoNotOptimize(ProjektLesen(p, datei, u'P', false));
    }
}
BENCHMARK(Lesen);

} // namespace
