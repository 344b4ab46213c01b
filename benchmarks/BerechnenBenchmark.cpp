// Speed of the engine: the polygon calculation, the rounded outline, the results grid and the
// catalogue of rolled sections.
#include "Ausrunden.h"
#include "ErgebnisTabelle.h"
#include "PolygonWerte.h"
#include "ProfilEinsetzen.h"
#include "Projektzustand.h"
#include "SkriptDialog.h"
#include "Walzprofile.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A polygon of 199 points on a circle, with loads.
Projektzustand Vieleck()
{
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    p.n = 199;
    for (std::size_t i = 1; i <= 199; ++i) {
        const double t = 2 * 3.141592653589793 * static_cast<double>(i - 1) / 199;
        p.y[i] = static_cast<float>(50 + 10 * std::cos(t));
        p.z[i] = static_cast<float>(20 + 10 * std::sin(t));
    }
    p.N = 10;
    p.My = 100;
    p.Mz = 50;
    return p;
}

// The default rounded triangle with an angular step that yields 199 points.
Projektzustand Umriss199()
{
    Projektzustand p;
    p.Typ = QStringLiteral("A");
    p.nE = 3;
    p.beta[0] = -90;
    p.gamma = 1.14f;
    p.Toleranz = 0.001f;
    const float r[] = {1, 2, 0};
    const float alfa[] = {90, 135, 135};
    const float l[] = {10, 14.142f, 10};
    for (std::size_t k = 1; k <= 3; ++k) {
        p.r[k] = r[k - 1];
        p.alfa[k] = alfa[k - 1];
        p.l[k] = l[k - 1];
    }
    p.N = 10;
    p.My = 100;
    return p;
}

void BM_PolygonWerte199(benchmark::State &state)
{
    Projektzustand p = Vieleck();
    SkriptDialog dialog;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the library's loop variable is unused
    for (auto _ : state) {
        benchmark::DoNotOptimize(PolygonWerte(p, dialog));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PolygonWerte199);

void BM_Ausrunden199(benchmark::State &state)
{
    Projektzustand p = Umriss199();
    SkriptDialog dialog;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the library's loop variable is unused
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ausrunden(p, dialog));
        benchmark::ClobberMemory();
    }
    if (p.n != 199) {
        state.SkipWithError("the outline does not yield 199 points");
    }
}
BENCHMARK(BM_Ausrunden199);

void BM_ErgebnisTabelle(benchmark::State &state)
{
    Projektzustand p = Vieleck();
    p.EinheitLaenge = QStringLiteral("cm");
    p.EinheitKraft = QStringLiteral("kN");
    SkriptDialog dialog;
    PolygonWerte(p, dialog);
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the library's loop variable is unused
    for (auto _ : state) {
        Ergebnisraster raster = ErgebnisTabelle(p);
        benchmark::DoNotOptimize(raster);
    }
}
BENCHMARK(BM_ErgebnisTabelle);

// A name as an engineer types it, with an older German series name; and an unknown size, whose
// message names the nearest sizes.
void BM_ProfilSuchen(benchmark::State &state, const char *name)
{
    const QString text = QString::fromLatin1(name);
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the library's loop variable is unused
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProfilSuchen(text));
    }
}
BENCHMARK_CAPTURE(BM_ProfilSuchen, bekannt, "IPBv 1000");
BENCHMARK_CAPTURE(BM_ProfilSuchen, unbekannt, "HE 310 B");

// The list of the search field after one keystroke.
void BM_ProfileFiltern(benchmark::State &state)
{
    const QString suchtext = QStringLiteral("HE 2");
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the library's loop variable is unused
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProfileFiltern(suchtext));
    }
}
BENCHMARK(BM_ProfileFiltern);

const Walzprofil &Heb300()
{
    return *ProfilSuchen(QStringLiteral("HEB 300")).profil;
}

// The 12 corners of the rounded outline.
void BM_ProfilAlsAusrundung(benchmark::State &state)
{
    Projektzustand p;
    p.Typ = QStringLiteral("A");
    p.EinheitLaenge = QStringLiteral("cm");
    p.gamma = 5;
    const Walzprofil &w = Heb300();
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the library's loop variable is unused
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProfilAlsAusrundung(p, w));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ProfilAlsAusrundung);

// The outline's points at the finest step that fits (196 points).
void BM_ProfilAlsPolygon(benchmark::State &state)
{
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    p.EinheitLaenge = QStringLiteral("cm");
    const Walzprofil &w = Heb300();
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the library's loop variable is unused
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProfilAlsPolygon(p, w, 1.915f));
        benchmark::ClobberMemory();
    }
    if (p.n != 196) {
        state.SkipWithError("the outline does not yield 196 points");
    }
}
BENCHMARK(BM_ProfilAlsPolygon);

} // namespace
