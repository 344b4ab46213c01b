// Speed and memory of the extended values: IPE 300 as a rounded outline, a hollow section of
// 199 points, the plastic values alone, and one mesh level against its element count.
#include "CgalNetz.h"
#include "ErweiterteWerte.h"
#include "Plastisch.h"
#include "ProfilEinsetzen.h"
#include "Projektzustand.h"
#include "Torsionswerte.h"
#include "Umriss.h"
#include "Verwoelbung.h"
#include "Vorgaben.h"
#include "Walzprofile.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <sys/resource.h>

namespace {

std::vector<Punkt2> Ipe300()
{
    Projektzustand p;
    p.Typ = QStringLiteral("A");
    Vorgaben(p);
    p.EinheitLaenge = QStringLiteral("cm");
    p.gamma = 5;
    ProfilAlsAusrundung(p, *ProfilSuchen(QStringLiteral("IPE 300")).profil);
    return UmrissDesProjekts(p);
}

// A ring of 199 points drawn as one outline: 99 on the outer circle, the first again, along a
// slit to 98 on the inner circle walked the other way, the first of them again, back along the
// slit.
std::vector<Punkt2> Ring199()
{
    std::vector<Punkt2> p;
    for (int i = 0; i <= 99; ++i) {
        const double t = 2 * std::numbers::pi * i / 99;
        p.push_back({100 * std::cos(t), 100 * std::sin(t)});
    }
    for (int i = 0; i <= 98; ++i) {
        const double t = -2 * std::numbers::pi * i / 98;
        p.push_back({90 * std::cos(t), 90 * std::sin(t)});
    }
    return p;
}

void Speicher(benchmark::State &state)
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["maxrss_MB"] = static_cast<double>(r.ru_maxrss) / 1024;
}

void Alles(benchmark::State &state, const std::vector<Punkt2> &umriss)
{
    int elemente = 0;
    for (auto _ : state) {
        const ErweiterteWerte w = ErweiterteWerteBerechnen(umriss);
        elemente = w.elemente;
        benchmark::DoNotOptimize(w.It);
    }
    state.counters["elemente"] = elemente;
    state.counters["punkte"] = static_cast<double>(umriss.size());
    Speicher(state);
}

void BM_Ipe300Alles(benchmark::State &state)
{
    Alles(state, Ipe300());
}
BENCHMARK(BM_Ipe300Alles)->Unit(benchmark::kMillisecond);

void BM_Ring199Alles(benchmark::State &state)
{
    Alles(state, Ring199());
}
BENCHMARK(BM_Ring199Alles)->Unit(benchmark::kMillisecond);

void BM_Ipe300Plastisch(benchmark::State &state)
{
    const std::vector<std::vector<Punkt2>> schleifen = {Ipe300()};
    for (auto _ : state) {
        ErweiterteWerte w;
        PlastischeWerteBerechnen(schleifen, w);
        benchmark::DoNotOptimize(w.Wply);
    }
}
BENCHMARK(BM_Ipe300Plastisch)->Unit(benchmark::kMicrosecond);

// One mesh of IPE 300 (scaled to its depth) with the triangle size 2^-k of the mean thickness:
// mesh, assembly and solution, values. The elements-against-time table.
void BM_Ipe300Netzstufe(benchmark::State &state)
{
    std::vector<Punkt2> umriss = Ipe300();
    for (Punkt2 &p : umriss)
        p = {(p.y - 7.5) / 30, (p.z - 15) / 30};
    const BereinigterUmriss u = UmrissBereinigen(umriss, 1e-5);
    const Flaechenwerte f = FlaechenwerteBerechnen(u.schleifen);
    const double h = 2 * u.flaeche / u.umfang / std::pow(2.0, static_cast<double>(state.range(0)));
    const auto frist = std::chrono::steady_clock::now() + std::chrono::hours(1);
    size_t elemente = 0;
    for (auto _ : state) {
        const Dreiecksnetz netz =
            Quadratisch(Vernetzen(u.punkte, u.kanten, {h, 0.125, 10000000, frist}));
        const Verwoelbung v = VerwoelbungLoesen(netz);
        const Torsionswerte t = TorsionswerteBerechnen(netz, v, f, {});
        elemente = netz.dreiecke.size();
        benchmark::DoNotOptimize(t.It);
    }
    state.counters["elemente"] = static_cast<double>(elemente);
    Speicher(state);
}
BENCHMARK(BM_Ipe300Netzstufe)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace
