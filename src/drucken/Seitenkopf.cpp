// The header block at the top of every printed page.
#include "Seitenkopf.h"

#include "Umbruch.h"
#include "Zahltext.h"

#include <QLocale>

namespace {

constexpr double Wertspalte = 40.0;   // start of the date, project and position texts
constexpr double RechterRand = 180.0; // right-aligned texts and the rule end here
constexpr double ErsteZeile = 15.0;
constexpr qsizetype DateitextLaenge = 45;

// Prints text so that it ends at the right edge, then ends the line.
void Rechtsbuendig(Zeichenflaeche &flaeche, const QString &text)
{
    flaeche.CurrentX(RechterRand - flaeche.TextWidth(text));
    flaeche.Print(text, true);
}

// From the current position: text, wrapped within the right edge with later lines at einzug,
// and the line ended. A text for the right edge ends the text's line there, or stands
// right-aligned on a line of its own below when the two would touch.
void MitRechtemText(Zeichenflaeche &flaeche, const QString &text, double einzug,
                    const QString &rechts)
{
    const double frei =
        RechterRand - flaeche.TextWidth(rechts) - flaeche.TextWidth(QStringLiteral(" "));
    if (!rechts.isEmpty() && flaeche.CurrentX() + flaeche.TextWidth(text) <= frei) {
        flaeche.Print(text, false);
    } else {
        UmbrochenDrucken(flaeche, text, einzug, RechterRand);
    }
    if (!rechts.isEmpty()) {
        Rechtsbuendig(flaeche, rechts);
    }
}

// A line of the title block: a text at the margin and one at the right edge.
void Kopfzeile(const Projektzustand &p, Zeichenflaeche &flaeche, const QString &links,
               const QString &rechts)
{
    flaeche.CurrentX(p.Rand);
    MitRechtemText(flaeche, links, p.Rand, rechts);
}

// A label at the margin and its value at the value column, with a text for the right edge.
void Beschriftung(const Projektzustand &p, Zeichenflaeche &flaeche, const QString &label,
                  const QString &wert, const QString &rechts = QString())
{
    flaeche.CurrentX(p.Rand);
    flaeche.Print(label, false);
    flaeche.CurrentX(Wertspalte);
    MitRechtemText(flaeche, wert, Wertspalte, rechts);
}

} // namespace

QString Seitenbezeichnung(const Projektzustand &p)
{
    return QStringLiteral("- ") + p.Anhangbezeichnung + Ganzzahltext(p.Seite)
           + QStringLiteral(" -");
}

void Seitenkopf(Projektzustand &p, Zeichenflaeche &flaeche, const QDate &datum)
{
    p.Rand = 20;
    p.Ausgabe = &flaeche;
    flaeche.ScaleMode(Zeichenflaeche::Einheit::Millimeter);
    flaeche.FontSize(10);
    flaeche.FontName(QStringLiteral("arial"));
    flaeche.FontBold(false);
    flaeche.CurrentY(ErsteZeile);
    flaeche.CurrentX(p.Rand);

    // The title block names the program and what it does; there is no issuing office to name.
    Kopfzeile(p, flaeche, QStringLiteral("Vilo – Querschnittswerte"),
              QStringLiteral("Programmausdruck"));
    Kopfzeile(p, flaeche, QStringLiteral("Balkenquerschnitte und Normalspannungen"),
              QStringLiteral("Rechenprogramm"));
    flaeche.CurrentY(flaeche.CurrentY() + 2.0);
    flaeche.CurrentX(p.Rand);
    flaeche.Print(QStringLiteral("Programm Vilo") + p.Typ + QStringLiteral(", Version ")
                      + Programmversion,
                  true);
    Kopfzeile(p, flaeche, QStringLiteral("Alle Zahlen in den Einheiten des Projekts"),
              QStringLiteral("ohne Einheitenumrechnung"));

    flaeche.CurrentY(flaeche.CurrentY() + 1.0);
    flaeche.CurrentX(p.Rand);
    flaeche.Line(p.Rand, flaeche.CurrentY(), RechterRand, flaeche.CurrentY());
    flaeche.CurrentY(flaeche.CurrentY() + 1.0);

    Kopfzeile(
        p, flaeche,
        QStringLiteral(
            "Flächenwerte für zusammengesetzte, polygonal berandete und ausgerundete Querschnitte"),
        Seitenbezeichnung(p));

    // The date in the German form whatever the system's locale: the report is German, and a print
    // from the command line reads as one from the windows.
    Beschriftung(p, flaeche, QStringLiteral("Datum:"),
                 QLocale(QLocale::German, QLocale::Germany).toString(datum, QLocale::ShortFormat));

    // The file is named on page 1 only.
    const bool mitDatei = p.Seite == 1 && !p.Datei.isEmpty();
    Beschriftung(p, flaeche, QStringLiteral("Projekt:"), p.Projekt,
                 mitDatei ? (QStringLiteral("Datei: ") + p.Datei).right(DateitextLaenge)
                          : QString());
    Beschriftung(p, flaeche, QStringLiteral("Position:"), p.Position,
                 QStringLiteral("Einheiten: ") + p.EinheitKraft + QStringLiteral("; ")
                     + p.EinheitLaenge);
    flaeche.Print();
}
