// The DXF import and export: a plate with 16 round holes (196 points after joining, the slits'
// bridges being the costly part), a drawing of 2000 squares of lines that the point limit refuses
// (after looking for an angle step that would fit), a square of 50 000 lines, the check before
// reading of a 50 MB drawing whose texts are all too long for dxflib, and the export of the plate.
#include "DxfEinlesen.h"
#include "DxfLesen.h"
#include "DxfPruefen.h"
#include "DxfSchreiben.h"
#include "DxfUmriss.h"
#include "Projektzustand.h"
#include "Zeichnung.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray Lochplatte()
{
    Zeichnung z(4);
    z.Polylinie({{0, 0}, {400, 0}, {400, 400}, {0, 400}});
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            z.Kreis(50 + 100 * i, 50 + 100 * j, 20);
        }
    }
    return z.Datei();
}

QByteArray VieleQuadrate()
{
    Zeichnung z(4);
    for (int i = 0; i < 2000; ++i) {
        const double x = 3.0 * (i % 50);
        const double y = 3.0 * (i / 50);
        z.Linie(x, y, x + 1, y).Linie(x + 1, y, x + 1, y + 1).Linie(x + 1, y + 1, x, y + 1);
        z.Linie(x, y + 1, x, y);
    }
    return z.Datei();
}

// A square of side 12 500 drawn as 50 000 lines of length 1, in mixed order and direction.
QByteArray FuenfzigtausendLinien()
{
    Zeichnung z(4);
    constexpr int n = 12500;
    for (int i = 0; i < n; ++i) {
        z.Linie(i, 0, i + 1, 0).Linie(n, n - i, n, n - i - 1);
        z.Linie(n - i, n, n - i - 1, n).Linie(0, i + 1, 0, i);
    }
    return z.Datei();
}

// About 50 MB of TEXT entities whose texts have 1500 bytes each, beside a square.
QByteArray FuenfzigMegabyte()
{
    Zeichnung z(4);
    z.Polylinie({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const QByteArray text(1500, 't');
    for (int i = 0; i < 50 * 1024 * 1024 / 1560; ++i) {
        z.Text(0, i, text.constData());
    }
    return z.Datei();
}

void Einlesen(benchmark::State &state, const QByteArray &daten, double gamma)
{
    DxfOptionen optionen;
    optionen.gamma = gamma;
    optionen.einheit = QStringLiteral("mm");
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        QString fehler;
        const DxfZeichnung z = DxfLesen(daten, QStringLiteral("b.dxf"), fehler);
        benchmark::DoNotOptimize(DxfUmrissBilden(z, optionen));
    }
}

void LochplatteEinlesen(benchmark::State &state)
{
    Einlesen(state, Lochplatte(), 36);
}
BENCHMARK(LochplatteEinlesen)->Unit(benchmark::kMillisecond);

void VieleQuadrateAbgelehnt(benchmark::State &state)
{
    Einlesen(state, VieleQuadrate(), 5);
}
BENCHMARK(VieleQuadrateAbgelehnt)->Unit(benchmark::kMillisecond);

void FuenfzigtausendLinienEinlesen(benchmark::State &state)
{
    Einlesen(state, FuenfzigtausendLinien(), 5);
}
BENCHMARK(FuenfzigtausendLinienEinlesen)->Unit(benchmark::kMillisecond);

void FuenfzigMegabytePruefen(benchmark::State &state)
{
    const QByteArray daten = FuenfzigMegabyte();
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        benchmark::DoNotOptimize(DxfVorpruefen(daten, QStringLiteral("b.dxf")));
    }
    state.SetBytesProcessed(state.iterations() * daten.size());
}
BENCHMARK(FuenfzigMegabytePruefen)->Unit(benchmark::kMillisecond);

void LochplatteAusgeben(benchmark::State &state)
{
    QString fehler;
    DxfOptionen optionen;
    optionen.gamma = 36;
    const DxfUmriss umriss =
        DxfUmrissBilden(DxfLesen(Lochplatte(), QStringLiteral("b.dxf"), fehler), optionen);
    Projektzustand p;
    p.Projekt = QStringLiteral("Lochplatte");
    p.EinheitLaenge = QStringLiteral("cm");
    DxfInsProjekt(p, umriss, QStringLiteral("cm"));
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        benchmark::DoNotOptimize(DxfZeichnen(p));
    }
}
BENCHMARK(LochplatteAusgeben)->Unit(benchmark::kMillisecond);

} // namespace
