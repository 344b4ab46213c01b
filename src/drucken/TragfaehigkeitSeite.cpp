// The printed page "Tragfähigkeit", below the page header.
#include "TragfaehigkeitSeite.h"

#include "Anzeigezahl.h"
#include "Interaktionsbild.h"
#include "Umbruch.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace {

// Columns in mm: the quantity at the margin, the symbol, the value ending at its column, unit,
// assessment.
constexpr double Rand = 20.0;
constexpr double SymbolSpalte = 85.0;
constexpr double WertEnde = 125.0;
constexpr double EinheitSpalte = 128.0;
constexpr double BewertungSpalte = 148.0;
// The right edge here lies at 190 mm, further out than the page header's 180 mm; the rule below
// the table heading and every wrapped paragraph end here.
constexpr double RechterRand = 190.0;
// The room kept free at the page's bottom; Diagramme takes the plots' height from what lies above
// it.
constexpr double UntererRand = 20.0;

// Prints a cell at x without ending the line, so the next cell lands on the same line; each row is
// ended by a bare Print().
void Zelle(Zeichenflaeche &flaeche, double x, const QString &text)
{
    flaeche.CurrentX(x);
    flaeche.Print(text, false);
}

// An empty text prints nothing, not even an empty line, so a missing neutral line or note leaves
// no gap.
void Absatz(Zeichenflaeche &flaeche, const QString &text)
{
    if (!text.isEmpty()) {
        flaeche.CurrentX(Rand);
        UmbrochenDrucken(flaeche, text, Rand, RechterRand);
    }
}

void Tabelle(Zeichenflaeche &flaeche, const std::vector<Tragfaehigkeitszeile> &zeilen)
{
    Zelle(flaeche, Rand, QStringLiteral("Größe"));
    Zelle(flaeche, SymbolSpalte, QStringLiteral("Symbol"));
    // Right-aligned: the text starts at WertEnde minus its width, so a value 20 mm wide runs from
    // 105 to 125 mm.
    Zelle(flaeche, WertEnde - flaeche.TextWidth(QStringLiteral("Wert")), QStringLiteral("Wert"));
    Zelle(flaeche, EinheitSpalte, QStringLiteral("Einheit"));
    Zelle(flaeche, BewertungSpalte, QStringLiteral("Bewertung"));
    flaeche.Print();
    flaeche.CurrentY(flaeche.CurrentY() + 1.0);
    flaeche.Line(Rand, flaeche.CurrentY(), RechterRand, flaeche.CurrentY());
    flaeche.CurrentY(flaeche.CurrentY() + 1.0);
    for (const Tragfaehigkeitszeile &z : zeilen) {
        Zelle(flaeche, Rand, z.groesse);
        Zelle(flaeche, SymbolSpalte, z.symbol);
        // Bold is set before the value's width is measured, so the right alignment uses the bold
        // width; it stays on through the unit and the assessment and is reset at the row's end.
        flaeche.FontBold(z.ueberschritten); // exceeded: in bold, and said in words
        const QString wert = Gruppiert(z.wert);
        Zelle(flaeche, WertEnde - flaeche.TextWidth(wert), wert);
        Zelle(flaeche, EinheitSpalte, z.einheit);
        Zelle(flaeche, BewertungSpalte, z.bewertung);
        flaeche.FontBold(false);
        flaeche.Print();
    }
}

// The three plots: two side by side, the third below the first, in what is left of the page.
void Diagramme(const Tragfaehigkeitsbericht &b, Zeichenflaeche &flaeche, double groesse)
{
    const double oben = flaeche.CurrentY();
    // Each plot row gets half of what is left between the current position and the bottom margin,
    // at most 85 mm: with 150 mm used of 297 mm, (297 − 20 − 150) / 2 = 63.5. Below 30 mm the
    // plots are left out entirely.
    const double hoehe = std::min((flaeche.ScaleHeight() - UntererRand - oben) / 2, 85.0);
    if (hoehe < 30.0 || b.kurven.empty()) {
        return;
    }
    // Two columns with an 8 mm gap: (190 − 20 − 8) / 2 = 81 mm each.
    const double breite = (RechterRand - Rand - 8.0) / 2;
    flaeche.FontSize(8);
    for (std::size_t i = 0; i < b.kurven.size(); ++i) {
        // i % 2 picks the column and i / 2 the row, so curves 0 and 1 stand side by side and curve
        // 2 below the first; each plot is 4 mm lower than its row to leave a gap.
        const double x = Rand + static_cast<double>(i % 2) * (breite + 8.0);
        const double y = oben + static_cast<double>(i / 2) * hoehe;
        InteraktionZeichnen(Diagramm(b.kurven[i], b.einheitLaenge, b.einheitKraft), flaeche,
                            QRectF(x, y, breite, hoehe - 4.0));
    }
    // The font name and the size captured on entry are set back and the position is put below both
    // plot rows, leaving the surface as the page header left it.
    flaeche.FontName(QStringLiteral("arial"));
    flaeche.FontSize(groesse);
    flaeche.CurrentX(Rand);
    flaeche.CurrentY(oben + 2 * hoehe);
}

} // namespace

QString Lastzeile(const Tragfaehigkeitsbericht &b)
{
    // Moments take the force unit followed by the length unit, e.g. "kN" and "cm" give " kNcm".
    const QString moment = QLatin1Char(' ') + b.einheitKraft + b.einheitLaenge;
    return QStringLiteral("Lasten: N = ") + Gruppiert(Anzeigezahl(b.werte.last.N))
           + QLatin1Char(' ') + b.einheitKraft + QStringLiteral(", My = ")
           + Gruppiert(Anzeigezahl(b.werte.last.My)) + moment + QStringLiteral(", Mz = ")
           + Gruppiert(Anzeigezahl(b.werte.last.Mz)) + moment;
}

QString Nulllinienzeile(const Tragfaehigkeitsbericht &b)
{
    if (!b.werte.nulllinie) {
        return {};
    }
    // The distance as a length, its sign as the side of the centroid the line lies on.
    const double abstand = b.werte.nulllinie->abstand;
    const QString anfang = QStringLiteral("Nulllinie im Grenzzustand: Normale zur +fy-Seite unter ")
                           + Anzeigezahl(b.werte.nulllinie->winkel, 4)
                           + QStringLiteral("° zur y-Achse, ");
    const QString betrag = Anzeigezahl(std::abs(abstand), 4);
    // The test is on the shown text, so a distance that rounds to "0" reads "durch den
    // Schwerpunkt" instead of "Abstand 0".
    if (betrag == QStringLiteral("0")) {
        return anfang + QStringLiteral("durch den Schwerpunkt");
    }
    return anfang + QStringLiteral("Abstand ") + betrag + QLatin1Char(' ') + b.einheitLaenge
           + (abstand > 0 ? QStringLiteral(" vom Schwerpunkt zur +fy-Seite")
                          : QStringLiteral(" vom Schwerpunkt zur −fy-Seite"));
}

void TragfaehigkeitSeite(const Tragfaehigkeitsbericht &b, Zeichenflaeche &flaeche)
{
    // The font size on entry, handed to Diagramme so that it can restore it after the 8-point plot
    // text.
    const double groesse = flaeche.FontSize();
    flaeche.FontBold(true);
    Absatz(flaeche, QStringLiteral("Tragfähigkeit"));
    flaeche.FontBold(false);
    flaeche.Print();
    // Values that are not valid give the heading and their message only: no table and no plots.
    if (!b.werte.gueltig) {
        Absatz(flaeche, b.werte.meldung);
        return;
    }
    Absatz(flaeche, Festigkeitszeile(b));
    Absatz(flaeche, Lastzeile(b));
    flaeche.Print();
    Tabelle(flaeche, Tragfaehigkeitszeilen(b));
    flaeche.Print();
    Absatz(flaeche, Nulllinienzeile(b));
    Absatz(flaeche, b.werte.meldung);
    flaeche.Print();
    // The plots come last because they fill whatever height is left on the page.
    Diagramme(b, flaeche, groesse);
}
