// Speed of the section drawing into the input window's picture and, zoomed, the graph window's.
#include "MalerFlaeche.h"
#include "Projektzustand.h"
#include "SkriptDialog.h"
#include "Zeichnen.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A rounded outline of 199 points with stresses, as a type "A" calculation leaves it.
Projektzustand umriss199()
{
    Projektzustand p;
    p.Typ = QStringLiteral("A");
    p.n = 199;
    for (int i = 1; i <= p.n; ++i) {
        const double w = 2 * M_PI * (i - 1) / p.n;
        p.y[i] = static_cast<float>(30 * std::cos(w));
        p.z[i] = static_cast<float>(12 * std::sin(w));
        p.sig[i] = static_cast<float>(5 * std::sin(w) + 2 * std::cos(w));
    }
    p.y[p.n + 1] = p.y[1];
    p.z[p.n + 1] = p.z[1];
    p.sig[p.n + 1] = p.sig[1];
    p.sigMax = 5.4F;
    p.phi = 12;
    p.Hauptachsen = true;
    p.MitSpannungen = 1;
    p.Ausgabeziel = -1;
    p.Ergebnisse = Ergsig;
    return p;
}

void ZeichnenInsBild(benchmark::State &state)
{
    Projektzustand p = umriss199();
    MalerFlaeche bild(QSize(465, 249), 96, Qt::black, Qt::white);
    SkriptDialog dialog;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        Zeichnen(p, bild, dialog);
        benchmark::DoNotOptimize(bild.bild().constBits()); // the painting is finished
    }
}
BENCHMARK(ZeichnenInsBild)->Unit(benchmark::kMillisecond);

// One step of zooming or panning in a full-screen graph window: the whole drawing anew through
// the view, at the fitted scale (1) and zoomed far in about its middle (the axes then run far
// beyond the picture).
void ZeichnenGezoomt(benchmark::State &state)
{
    Projektzustand p = umriss199();
    p.Ausgabeziel = 0;
    MalerFlaeche bild(QSize(1920, 1000), 96, Qt::white, Qt::lightGray);
    const double massstab = static_cast<double>(state.range(0));
    bild.Ansicht(QTransform::fromTranslate(-960, -500) * QTransform::fromScale(massstab, massstab)
                 * QTransform::fromTranslate(960, 500));
    SkriptDialog dialog;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop idiom
        Zeichnen(p, bild, dialog);
        benchmark::DoNotOptimize(bild.bild().constBits());
    }
}
BENCHMARK(ZeichnenGezoomt)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
