// Speed and memory of the extended values: IPE 300 as a rounded outline, a hollow section of
// 199 points, the plastic values alone, one mesh level against its element count with and
// without the shear functions, and the stresses of a load case at all nodes.
#include "CgalNetz.h"
#include "ErweiterteWerte.h"
#include "Plastisch.h"
#include "ProfilEinsetzen.h"
#include "Projektzustand.h"
#include "Schnittspannungen.h"
#include "Schubwerte.h"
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
// mesh, assembly and solution, values; with schub also the two flexure functions on the same
// factorisation and their values. The elements-against-time table.
void Netzstufe(benchmark::State &state, bool schub)
{
    std::vector<Punkt2> umriss = Ipe300();
    for (Punkt2 &p : umriss)
        p = {(p.y - 7.5) / 30, (p.z - 15) / 30};
    const BereinigterUmriss u = UmrissBereinigen(umriss, 1e-5);
    const Flaechenwerte f = FlaechenwerteBerechnen(u.schleifen);
    // IPE 300 is symmetric: its principal axes are y and z.
    const Biegeaufgabe biegung{{1, 0, 0.3}, f.Iy, f.Iz};
    const double h = 2 * u.flaeche / u.umfang / std::pow(2.0, static_cast<double>(state.range(0)));
    size_t elemente = 0;
    for (auto _ : state) {
        const Dreiecksnetz netz =
            Quadratisch(Vernetzen(u.punkte, u.netzKanten, {h, 0.125, 10000000, 100000000}));
        const Verwoelbung v = VerwoelbungLoesen(netz, schub ? &biegung.achsen : nullptr);
        const Torsionswerte t = TorsionswerteBerechnen(netz, v, f, {});
        if (schub) {
            const Schubwerte s = SchubwerteBerechnen(netz, v, biegung);
            benchmark::DoNotOptimize(s.Az);
        }
        elemente = netz.dreiecke.size();
        benchmark::DoNotOptimize(t.It);
    }
    state.counters["elemente"] = static_cast<double>(elemente);
    Speicher(state);
}

void BM_Ipe300Netzstufe(benchmark::State &state)
{
    Netzstufe(state, false);
}
BENCHMARK(BM_Ipe300Netzstufe)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_Ipe300NetzstufeMitSchub(benchmark::State &state)
{
    Netzstufe(state, true);
}
BENCHMARK(BM_Ipe300NetzstufeMitSchub)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The stresses of a load case at every node of the IPE 300's final mesh, as the window computes
// them on each change of the loads.
void BM_Ipe300Spannungen(benchmark::State &state)
{
    const ErweiterteWerte w = ErweiterteWerteBerechnen(Ipe300());
    Schnittgroessen s;
    s.N = 100;
    s.My = 5000;
    s.Mz = 300;
    s.Vy = 20;
    s.Vz = 150;
    s.Mt = 400;
    for (auto _ : state) {
        const Knotenspannungen k = SpannungenAnKnoten(w, s);
        benchmark::DoNotOptimize(k.sigmaVMax.wert);
    }
    state.counters["knoten"] = static_cast<double>(w.netz.knoten.size());
}
BENCHMARK(BM_Ipe300Spannungen)->Unit(benchmark::kMicrosecond);

} // namespace
