// The windows: a keystroke in the row editor of a 200-point polygon, pasting and undoing a table
// of 200 rows, and the start of the windows.
#include "EingabeGitter.h"
#include "Eingabefenster.h"
#include "Hauptfenster.h"
#include "Projektzustand.h"
#include "SkriptDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Loads the windows and shows them at the size the tests use.
void Zeigen(Hauptfenster &fenster)
{
    fenster.resize(1280, 900);
    fenster.laden();
    fenster.show();
    (void)QTest::qWaitForWindowExposed(&fenster);
}

// A type "P" project of 200 points on a circle, shown in the windows, row 100 in the editor.
void TastendruckZ(benchmark::State &zustand)
{
    Projektzustand p;
    SkriptDialog dialog;
    Hauptfenster fenster(p, dialog);
    Zeigen(fenster);
    p.n = 200;
    for (std::size_t i = 1; i <= 200; ++i) {
        const double winkel = 2.0 * M_PI * static_cast<double>(i) / 200.0;
        p.y[i] = static_cast<float>(100.0 * std::cos(winkel));
        p.z[i] = static_cast<float>(100.0 * std::sin(winkel));
    }
    Eingabefenster &e = fenster.eingabe();
    e.EingabeTabelleFuellen();
    e.Text8->setFocus();
    e.Text8->setText(QStringLiteral("100"));
    e.Text11->setFocus();
    int ziffer = 0;
    for (auto _ : zustand) {
        // One keystroke: Grenzwert, the grid's rebuild and the redraw of the picture.
        const QString taste = QString::number(ziffer++ % 10);
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, taste);
        QApplication::sendEvent(e.Text11, &druck);
        if (e.Text11->text().size() > 3) {
            e.Text11->clear();
        }
        QApplication::processEvents();
    }
}
BENCHMARK(TastendruckZ)->Unit(benchmark::kMillisecond);

// "Einfügen" of 200 rows of a spreadsheet into a polygon, then "Rückgängig": reading the block,
// the grid's rebuild and the undo step's copies of the input.
void EinfuegenUndRueckgaengig(benchmark::State &zustand)
{
    Projektzustand p;
    SkriptDialog dialog;
    Hauptfenster fenster(p, dialog);
    Zeigen(fenster);
    QString block;
    for (int i = 1; i <= 200; ++i) {
        const double winkel = 2.0 * M_PI * i / 200.0;
        block += QString::number(100.0 * std::cos(winkel), 'g', 9).replace(u'.', u',') + u'\t'
                 + QString::number(100.0 * std::sin(winkel), 'g', 9) + u'\n';
    }
    QApplication::clipboard()->setText(block);
    fenster.eingabe().MSFlexGrid1->setFocus();
    QAction *einfuegen = fenster.findChild<QAction *>(QStringLiteral("mEinfuegen"));
    QAction *rueckgaengig = fenster.findChild<QAction *>(QStringLiteral("mRueckgaengig"));
    for (auto _ : zustand) {
        einfuegen->trigger();
        QApplication::processEvents();
        rueckgaengig->trigger();
        QApplication::processEvents();
    }
    if (p.n != 3 || !dialog.meldungen.isEmpty()) {
        zustand.SkipWithError("paste or undo went wrong");
    }
}
BENCHMARK(EinfuegenUndRueckgaengig)->Unit(benchmark::kMillisecond);

// From nothing to the shown main window with its input window (the program's own start).
void Fensterstart(benchmark::State &zustand)
{
    for (auto _ : zustand) {
        Projektzustand p;
        SkriptDialog dialog;
        Hauptfenster fenster(p, dialog);
        fenster.laden();
        fenster.show();
        (void)QTest::qWaitForWindowExposed(&fenster);
        QApplication::processEvents();
    }
}
BENCHMARK(Fensterstart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
