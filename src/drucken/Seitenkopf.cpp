// The header block at the top of every printed page.
#include "Seitenkopf.h"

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

// A line of the title block: a text at the margin and one at the right edge.
void Kopfzeile(const Projektzustand &p, Zeichenflaeche &flaeche, const QString &links,
               const QString &rechts)
{
    flaeche.CurrentX(p.Rand);
    flaeche.Print(links, false);
    Rechtsbuendig(flaeche, rechts);
}

// A label at the margin followed by its value at the value column.
void Beschriftung(const Projektzustand &p, Zeichenflaeche &flaeche, const QString &label,
                  const QString &wert, bool zeilenende)
{
    flaeche.CurrentX(p.Rand);
    flaeche.Print(label, false);
    flaeche.CurrentX(Wertspalte);
    flaeche.Print(wert, zeilenende);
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

    Beschriftung(p, flaeche, QStringLiteral("Datum:"),
                 QLocale().toString(datum, QLocale::ShortFormat), true);

    // The file is named on page 1 only.
    const bool mitDatei = p.Seite == 1 && !p.Datei.isEmpty();
    Beschriftung(p, flaeche, QStringLiteral("Projekt:"), p.Projekt, p.Seite != 1);
    if (mitDatei) {
        Rechtsbuendig(flaeche, (QStringLiteral("Datei: ") + p.Datei).right(DateitextLaenge));
    } else if (p.Seite == 1) {
        flaeche.Print();
    }

    Beschriftung(p, flaeche, QStringLiteral("Position:"), p.Position, false);
    Rechtsbuendig(flaeche, QStringLiteral("Einheiten: ") + p.EinheitKraft + QStringLiteral("; ")
                               + p.EinheitLaenge);
    flaeche.Print();
}
