// Count and result checks of the calculations.
#include "Ergebnispruefung.h"

#include "Dialog.h"
#include "Projektzustand.h"

#include <algorithm>
#include <cmath>

bool AnzahlPruefen(int anzahl, const QString &name, Dialog &dialog)
{
    // An index of n+1 still fits in a Reihe of MaxZeilen+2 slots. For example, 200 passes, while
    // -1 or 201 gets the message and false.
    if (anzahl >= 0 && anzahl <= MaxZeilen) {
        return true;
    }
    dialog.Meldung(QStringLiteral("Fehler: Anzahl ") + name + QStringLiteral(" = ")
                   + QString::number(anzahl) + QStringLiteral(" außerhalb 0 bis ")
                   + QString::number(MaxZeilen) + QStringLiteral(", Korrektur der Eingabe!"));
    return false;
}

namespace {

// Pairs a float member of Projektzustand with its Ergebnis bit, so one table drives both the check
// and the reset below.
struct Feld {
    float Projektzustand::*feld;
    unsigned bit;
};

// The Ergsig bit covers sigMax here; the sig array under the same bit is handled separately.
constexpr Feld Felder[] = {
    {&Projektzustand::A, ErgA},       {&Projektzustand::zs, Ergzs},
    {&Projektzustand::ys, Ergys},     {&Projektzustand::Iy, ErgIy},
    {&Projektzustand::Iz, ErgIz},     {&Projektzustand::Iyz, ErgIyz},
    {&Projektzustand::I1, ErgI1},     {&Projektzustand::I2, ErgI2},
    {&Projektzustand::phi, Ergphi},   {&Projektzustand::sigo, Ergsigo},
    {&Projektzustand::sigu, Ergsigu}, {&Projektzustand::Wo, ErgWo},
    {&Projektzustand::Wu, ErgWu},     {&Projektzustand::sigMax, Ergsig},
};

} // namespace

bool ErgebnisseEndlich(Projektzustand &p)
{
    bool endlich = true;
    for (const Feld &f : Felder) {
        if ((p.Ergebnisse & f.bit) != 0 && !std::isfinite(p.*f.feld)) {
            endlich = false;
        }
    }
    if ((p.Ergebnisse & Ergsig) != 0) {
        // The clamp keeps sig[1] checked and every index inside Reihe even for a bad count: n = -5
        // checks only sig[1], n = 4 checks sig[1..5].
        const int letzter = std::clamp<int>(p.n + 1, 1, MaxZeilen + 1);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(letzter); ++i) {
            if (!std::isfinite(p.sig[i])) {
                endlich = false;
            }
        }
    }
    if (endlich) {
        return true;
    }
    // Only marked fields are zeroed; clearing Ergebnisse afterwards hides any unmarked ones.
    for (const Feld &f : Felder) {
        if ((p.Ergebnisse & f.bit) != 0) {
            p.*f.feld = 0;
        }
    }
    if ((p.Ergebnisse & Ergsig) != 0) {
        p.sig.fill(0);
    }
    p.Ergebnisse = 0;
    return false;
}

QString Bereichsmeldung()
{
    return QStringLiteral("Fehler: Ergebnis außerhalb des Zahlenbereichs, Korrektur der Eingabe!");
}
