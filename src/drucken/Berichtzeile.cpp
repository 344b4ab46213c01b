// Rows of the printed report: column positions, one row of cells, a Greek letter inside a line.
#include "Berichtzeile.h"

#include "Runden.h"

#include <algorithm>

void Spaltenvorgaben(Projektzustand &p)
{
    p.Rand = 20;
    p.Spalte[0] = 30;
    p.Spalte[1] = static_cast<qint16>(p.Spalte[0] + 25);
    p.Spalte[2] = 80;
    p.Spalte[3] = 105;
    p.Spalte[4] = 130;
    p.Spalte[5] = 155;
    p.Spalte[6] = 180;
    p.Spalte[7] = 190;
}

void DruckZeile(Projektzustand &p, qint16 k, qint16 Zeilenenden, Zeichenflaeche &flaeche)
{
    const int letzte = std::clamp(static_cast<int>(k), 0, static_cast<int>(p.Zelle.size()) - 1);
    flaeche.CurrentX(p.Rand);
    flaeche.Print(p.Zelle[0], false);
    for (int i = 1; i <= letzte; ++i) {
        // An empty cell prints nothing; a wide one runs into the cell before it.
        flaeche.CurrentX(p.Spalte[static_cast<std::size_t>(i)]
                         - flaeche.TextWidth(p.Zelle[static_cast<std::size_t>(i)]));
        flaeche.Print(p.Zelle[static_cast<std::size_t>(i)], false);
    }
    if (Zeilenenden > 0) {
        flaeche.Print();
    }
    if (Zeilenenden > 1) {
        flaeche.Print();
    }
}

void DruckSymbol(Projektzustand &p, const QString &text, Zeichenflaeche &flaeche)
{
    p.Ausgabe = &flaeche;
    flaeche.ScaleMode(Zeichenflaeche::Einheit::Zeichen);
    const double zelle = RundenGerade(flaeche.CurrentX());
    flaeche.FontName(QStringLiteral("Symbol"));
    flaeche.CurrentY(flaeche.CurrentY() - 0.1);
    flaeche.Print(text, false);
    flaeche.CurrentY(flaeche.CurrentY() + 0.1);
    flaeche.FontName(QStringLiteral("arial"));
    flaeche.CurrentX(zelle + 1.0);
    flaeche.ScaleMode(Zeichenflaeche::Einheit::Millimeter);
}
