// Speed of the plastic resistance: the utilisation of an IPE 300 (rounded outline, 5°), its three
// interaction curves at 72 points, and both for a wavy outline of 199 points.
#include "Interaktion.h"
#include "Tragfaehigkeit.h"
#include "Walzprofil.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace {

// 199 points on a circle of radius 10 whose radius waves by a fifth, seven times round.
std::vector<Punkt2> Wellig199()
{
    std::vector<Punkt2> p;
    for (int i = 0; i < 199; ++i) {
        const double t = 2 * std::numbers::pi * i / 199;
        const double r = 10 * (1 + 0.2 * std::sin(7 * t));
        p.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return p;
}

// kN and kNcm, with S235 in kN/cm².
const Schnittkraefte Last{300, 10000, 1000};

void Ausnutzung(benchmark::State &state, const std::vector<Punkt2> &umriss)
{
    for (auto _ : state) {
        const Tragfaehigkeit t = TragfaehigkeitBerechnen(umriss, 23.5, Last);
        benchmark::DoNotOptimize(t.etaPl);
    }
}

void DreiKurven(benchmark::State &state, const std::vector<Punkt2> &umriss)
{
    size_t punkte = 0;
    for (auto _ : state) {
        punkte = 0;
        for (const Interaktionsebene e :
             {Interaktionsebene::NMy, Interaktionsebene::NMz, Interaktionsebene::MyMz}) {
            const Interaktionskurve k = InteraktionskurveBerechnen(umriss, 23.5, e, Last, 300, 72);
            punkte += k.punkte.size();
        }
    }
    state.counters["punkte"] = static_cast<double>(punkte);
}

void BM_EtaPlIpe300(benchmark::State &state)
{
    Ausnutzung(state, WalzprofilUmriss("IPE 300"));
}
BENCHMARK(BM_EtaPlIpe300)->Unit(benchmark::kMillisecond);

void BM_KurvenIpe300(benchmark::State &state)
{
    DreiKurven(state, WalzprofilUmriss("IPE 300"));
}
BENCHMARK(BM_KurvenIpe300)->Unit(benchmark::kMillisecond);

void BM_EtaPlWellig199(benchmark::State &state)
{
    Ausnutzung(state, Wellig199());
}
BENCHMARK(BM_EtaPlWellig199)->Unit(benchmark::kMillisecond);

void BM_KurvenWellig199(benchmark::State &state)
{
    DreiKurven(state, Wellig199());
}
BENCHMARK(BM_KurvenWellig199)->Unit(benchmark::kMillisecond);

} // namespace
