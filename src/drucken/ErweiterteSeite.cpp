// The printed page of the extended values, below the page header.
#include "ErweiterteSeite.h"

#include "ErweitertBild.h"
#include "ErweiterteTabelle.h"
#include "Umbruch.h"

#include <QRectF>
#include <algorithm>

namespace {

// Columns in mm: the quantity at the margin, the symbol, the value ending at its column, unit.
constexpr double Rand = 20.0;
constexpr double SymbolSpalte = 105.0;
constexpr double WertEnde = 150.0;
constexpr double EinheitSpalte = 153.0;
constexpr double RechterRand = 180.0;
constexpr double UntererRand = 20.0;

void Zelle(Zeichenflaeche &flaeche, double x, const QString &text)
{
    flaeche.CurrentX(x);
    flaeche.Print(text, false);
}

} // namespace

void ErweiterteSeite(const Projektzustand &p, const ErweiterteWerte &werte, Zeichenflaeche &flaeche)
{
    const double groesse = flaeche.FontSize();
    flaeche.FontBold(true);
    flaeche.CurrentX(Rand);
    UmbrochenDrucken(flaeche, QStringLiteral("Erweiterte Querschnittswerte"), Rand, RechterRand);
    flaeche.FontBold(false);
    flaeche.Print();

    const std::vector<ErweiterteZeile> zeilen = ErweiterteZeilen(werte, p.EinheitLaenge);
    if (!zeilen.empty()) {
        Zelle(flaeche, Rand, QStringLiteral("Größe"));
        Zelle(flaeche, SymbolSpalte, QStringLiteral("Symbol"));
        Zelle(flaeche, WertEnde - flaeche.TextWidth(QStringLiteral("Wert")),
              QStringLiteral("Wert"));
        Zelle(flaeche, EinheitSpalte, QStringLiteral("Einheit"));
        flaeche.Print();
        flaeche.CurrentY(flaeche.CurrentY() + 1.0);
        flaeche.Line(Rand, flaeche.CurrentY(), RechterRand, flaeche.CurrentY());
        flaeche.CurrentY(flaeche.CurrentY() + 1.0);
        for (const ErweiterteZeile &z : zeilen) {
            Zelle(flaeche, Rand, z.groesse);
            Zelle(flaeche, SymbolSpalte, z.symbol);
            const QString wert = z.wertText();
            Zelle(flaeche, WertEnde - flaeche.TextWidth(wert), wert);
            Zelle(flaeche, EinheitSpalte, z.einheit);
            flaeche.Print();
        }
        flaeche.Print();
        flaeche.CurrentX(Rand);
        UmbrochenDrucken(flaeche, Genauigkeitszeile(werte), Rand, RechterRand);
    }
    if (!werte.meldung.isEmpty()) {
        flaeche.CurrentX(Rand);
        UmbrochenDrucken(flaeche, werte.meldung, Rand, RechterRand);
    }
    if (!werte.gueltig) {
        return;
    }
    flaeche.Print();

    // The picture fills the rest of the page above the bottom margin.
    const double oben = flaeche.CurrentY();
    const double hoehe = std::min(flaeche.ScaleHeight() - UntererRand - oben, 130.0);
    if (hoehe > 30.0) {
        flaeche.FontSize(8);
        ErweitertZeichnen(werte, flaeche, QRectF(Rand, oben, RechterRand - Rand, hoehe),
                          p.EinheitLaenge, false);
        flaeche.FontName(QStringLiteral("arial"));
        flaeche.FontSize(groesse);
        flaeche.CurrentX(Rand);
        flaeche.CurrentY(oben + hoehe);
    }
}
