// Text that wraps within the right margin of a printed page.
#include "Umbruch.h"

#include <QStringList>

namespace {

// The longest start of text (at least one character) that fits between x and rechts.
qsizetype PassendeZeichen(const Zeichenflaeche &flaeche, const QString &text, double x,
                          double rechts)
{
    qsizetype anzahl = 1;
    while (anzahl < text.size() && x + flaeche.TextWidth(text.left(anzahl + 1)) <= rechts) {
        ++anzahl;
    }
    return anzahl;
}

// Where the first line of text breaks when it starts at x: after the last word that still fits
// (its blanks are dropped with the break). 0 when no word fits.
qsizetype Wortbruch(const Zeichenflaeche &flaeche, const QString &text, double x, double rechts)
{
    qsizetype bruch = 0;
    for (qsizetype i = text.indexOf(QLatin1Char(' '), 1); i > 0;
         i = text.indexOf(QLatin1Char(' '), i + 1)) {
        if (text.at(i - 1) == QLatin1Char(' ')) {
            continue; // inside a run of blanks
        }
        if (x + flaeche.TextWidth(text.left(i)) > rechts) {
            break;
        }
        bruch = i;
    }
    return bruch;
}

bool ErstesWortPasst(const Zeichenflaeche &flaeche, const QString &text, double x, double rechts)
{
    const qsizetype ende = text.indexOf(QLatin1Char(' '), 1);
    return x + flaeche.TextWidth(ende < 0 ? text : text.left(ende)) <= rechts;
}

// One paragraph: a text that fits is printed as it is, blanks and all; a longer one breaks.
void Absatz(Zeichenflaeche &flaeche, QString rest, double einzug, double rechts)
{
    double x = flaeche.CurrentX();
    while (x + flaeche.TextWidth(rest) > rechts && rest.size() > 1) {
        qsizetype bruch = Wortbruch(flaeche, rest, x, rechts);
        if (bruch == 0 && x > einzug && ErstesWortPasst(flaeche, rest, einzug, rechts)) {
            // The first word fits a whole line but not the rest of this one: it starts the next.
        } else if (bruch == 0) {
            bruch = PassendeZeichen(flaeche, rest, x, rechts);
        }
        flaeche.Print(rest.left(bruch), true);
        rest = rest.mid(bruch);
        while (rest.startsWith(QLatin1Char(' '))) {
            rest.remove(0, 1);
        }
        flaeche.CurrentX(einzug);
        x = einzug;
    }
    flaeche.Print(rest, true);
}

} // namespace

void UmbrochenDrucken(Zeichenflaeche &flaeche, const QString &text, double einzug, double rechts)
{
    const QStringList absaetze = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < absaetze.size(); ++i) {
        if (i > 0) {
            flaeche.CurrentX(einzug);
        }
        Absatz(flaeche, absaetze[i], einzug, rechts);
    }
}
