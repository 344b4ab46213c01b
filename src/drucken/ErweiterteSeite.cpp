// The printed page of the extended values, below the page header.
#include "ErweiterteSeite.h"

#include "Anzeigezahl.h"
#include "ErweitertBild.h"
#include "ErweiterteTabelle.h"
#include "Umbruch.h"

#include <QRectF>
#include <QStringList>
#include <algorithm>

namespace {

// Columns in mm: the quantity at the margin, the symbol, the value ending at its column, unit,
// the estimated error; a place goes on a line of its own below its row, under the symbol.
constexpr double Rand = 20.0;
// With the value ending at 140 mm and the unit starting at 143 mm, the only space between value
// and unit is 3 mm.
constexpr double SymbolSpalte = 100.0;
constexpr double WertEnde = 140.0;
constexpr double EinheitSpalte = 143.0;
constexpr double FehlerSpalte = 160.0;
constexpr double RechterRand = 180.0;
// This space is kept free at the foot of the page when the picture's height is worked out.
constexpr double UntererRand = 20.0;

// Prints at x without ending the line, so that several calls build one table row.
void Zelle(Zeichenflaeche &flaeche, double x, const QString &text)
{
    flaeche.CurrentX(x);
    flaeche.Print(text, false);
}

// "Lasten: N = 10 kN, My = 500 kNcm, ...; Querdehnzahl ν = 0,3"
QString Lastenzeile(const Projektzustand &p, const ErweiterteWerte &werte,
                    const Schnittgroessen &lasten)
{
    const QString &F = p.EinheitKraft;
    const QString M = p.EinheitKraft + p.EinheitLaenge;
    // Each load is grouped by Gruppiert(Anzeigezahl(...)) and followed by its unit: forces take
    // the force unit, moments the force unit followed by the length unit (kN and cm give kNcm).
    const auto last = [](const char *name, double wert, const QString &einheit) {
        return QString::fromLatin1(name) + QStringLiteral(" = ") + Gruppiert(Anzeigezahl(wert))
               + QLatin1Char(' ') + einheit;
    };
    // The six loads are joined by commas, and ν follows after a semicolon without grouping.
    return QStringLiteral("Lasten: ")
           + QStringList{last("N", lasten.N, F),   last("My", lasten.My, M),
                         last("Mz", lasten.Mz, M), last("Vy", lasten.Vy, F),
                         last("Vz", lasten.Vz, F), last("Mt", lasten.Mt, M)}
                 .join(QStringLiteral(", "))
           + QStringLiteral("; Querdehnzahl ν = ") + Anzeigezahl(werte.nu);
}

// Prints the header row, then a rule with 1 mm of space above and below it, then one line per row.
// A row with a place gets a second, wrapped line starting at the symbol column.
void Tabelle(Zeichenflaeche &flaeche, const std::vector<ErweiterteZeile> &zeilen)
{
    Zelle(flaeche, Rand, QStringLiteral("Größe"));
    Zelle(flaeche, SymbolSpalte, QStringLiteral("Symbol"));
    // "Wert" is right-aligned like the values under it, by subtracting its width from WertEnde.
    Zelle(flaeche, WertEnde - flaeche.TextWidth(QStringLiteral("Wert")), QStringLiteral("Wert"));
    Zelle(flaeche, EinheitSpalte, QStringLiteral("Einheit"));
    Zelle(flaeche, FehlerSpalte, QStringLiteral("Fehler"));
    flaeche.Print();
    flaeche.CurrentY(flaeche.CurrentY() + 1.0);
    flaeche.Line(Rand, flaeche.CurrentY(), RechterRand, flaeche.CurrentY());
    flaeche.CurrentY(flaeche.CurrentY() + 1.0);
    for (const ErweiterteZeile &z : zeilen) {
        Zelle(flaeche, Rand, z.groesse);
        Zelle(flaeche, SymbolSpalte, z.symbol);
        // Grouping is applied here for print; wertText itself gives the bare number or a dash.
        const QString wert = Gruppiert(z.wertText());
        Zelle(flaeche, WertEnde - flaeche.TextWidth(wert), wert);
        Zelle(flaeche, EinheitSpalte, z.einheit);
        Zelle(flaeche, FehlerSpalte, z.fehlerText());
        flaeche.Print();
        if (z.ort) {
            flaeche.CurrentX(SymbolSpalte);
            UmbrochenDrucken(flaeche, QStringLiteral("Ort (y; z): ") + z.ortText(), SymbolSpalte,
                             RechterRand);
        }
    }
}

// True when any of the six loads is nonzero. This decides whether the picture shows σv of the
// loads or the torsion stress of a unit torque.
bool MitLasten(const Schnittgroessen &l)
{
    return l.N != 0 || l.My != 0 || l.Mz != 0 || l.Vy != 0 || l.Vz != 0 || l.Mt != 0;
}

} // namespace

void ErweiterteSeite(const Projektzustand &p, const ErweiterteWerte &werte,
                     const Schnittgroessen &lasten, Zeichenflaeche &flaeche)
{
    // The entry size is saved because the picture is drawn in size 8; it is restored only on the
    // path that draws the picture.
    const double groesse = flaeche.FontSize();
    flaeche.FontBold(true);
    flaeche.CurrentX(Rand);
    UmbrochenDrucken(flaeche, QStringLiteral("Erweiterte Querschnittswerte"), Rand, RechterRand);
    flaeche.FontBold(false);
    flaeche.Print();

    // Each step feeds the next: the corner stresses feed the node stresses, and both feed the
    // error estimate. For invalid values, empty defaults are passed on instead, and
    // ErweiterteZeilen then returns no rows.
    const std::vector<Eckspannung> ecken =
        werte.gueltig ? EckspannungenDesProjekts(p, lasten) : std::vector<Eckspannung>{};
    const Knotenspannungen spannungen =
        werte.gueltig ? SpannungenAnKnoten(werte, lasten, ecken) : Knotenspannungen{};
    const Spannungsfehler fehler = werte.gueltig && spannungen.gueltig
                                       ? SpannungsfehlerSchaetzen(werte, lasten, spannungen, ecken)
                                       : Spannungsfehler{};
    const std::vector<ErweiterteZeile> zeilen =
        ErweiterteZeilen(werte, p.EinheitLaenge, {&spannungen, p.EinheitKraft, &fehler});
    // With no rows, the loads line, the table and the accuracy lines are skipped, but the message
    // below is still printed.
    if (!zeilen.empty()) {
        flaeche.CurrentX(Rand);
        UmbrochenDrucken(flaeche, Lastenzeile(p, werte, lasten), Rand, RechterRand);
        flaeche.Print();
        Tabelle(flaeche, zeilen);
        flaeche.Print();
        flaeche.CurrentX(Rand);
        UmbrochenDrucken(flaeche, Genauigkeitszeile(werte), Rand, RechterRand);
        if (const QString ausgelassen = Auslassungstext(spannungen); !ausgelassen.isEmpty()) {
            flaeche.CurrentX(Rand);
            UmbrochenDrucken(flaeche, ausgelassen, Rand, RechterRand);
        }
    }
    if (!werte.meldung.isEmpty()) {
        flaeche.CurrentX(Rand);
        UmbrochenDrucken(flaeche, werte.meldung, Rand, RechterRand);
    }
    // Without valid values, the page ends after the message and no picture is drawn.
    if (!werte.gueltig) {
        return;
    }
    flaeche.Print();

    // The picture fills the rest of the page above the bottom margin.
    const double oben = flaeche.CurrentY();
    // The picture is capped at 130 mm and left out below 30 mm. Example: with a page height of 297
    // mm and the text ending at 200 mm, 297 − 20 − 200 = 77 mm.
    const double hoehe = std::min(flaeche.ScaleHeight() - UntererRand - oben, 130.0);
    if (hoehe > 30.0) {
        flaeche.FontSize(8);
        const Bildgroesse bild = MitLasten(lasten) ? Bildgroesse::SigmaV : Bildgroesse::TauMtEins;
        ErweitertZeichnen(
            werte, ErweitertBildfeld(werte, spannungen, bild, p.EinheitKraft, p.EinheitLaenge),
            flaeche, QRectF(Rand, oben, RechterRand - Rand, hoehe), false);
        // After drawing, the face and the saved size are set back, and the text position moves to
        // the foot of the picture's frame so that any further output starts below it.
        flaeche.FontName(QStringLiteral("arial"));
        flaeche.FontSize(groesse);
        flaeche.CurrentX(Rand);
        flaeche.CurrentY(oben + hoehe);
    }
}
