// Rows of the printed report: column positions, one row of cells, a Greek letter inside a line.
#include "Berichtzeile.h"

#include "Runden.h"

#include <algorithm>
#include <vector>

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

namespace {

constexpr double RechterRand = 180.0; // mm; no moved row passes it

// The left edge of each cell's text in the current font: Zelle(0) at Rand, Zelle(i) so that it
// ends at Spalte(i), unless it would then touch the text before it: then it starts one blank
// after that text. A blank at the end of the text before or at the start of this one is gap
// enough. ende is where the last text ends, verschoben whether any text had to move.
std::vector<double> Plaetze(const Projektzustand &p, int letzte, const Zeichenflaeche &flaeche,
                            double &ende, bool &verschoben)
{
    const double blank = flaeche.TextWidth(QStringLiteral(" "));
    std::vector<double> x(static_cast<std::size_t>(letzte) + 1);
    x[0] = p.Rand;
    ende = p.Rand + flaeche.TextWidth(p.Zelle[0]);
    QString vorher = p.Zelle[0];
    verschoben = false;
    for (int i = 1; i <= letzte; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const QString &text = p.Zelle[k];
        const double breite = flaeche.TextWidth(text);
        x[k] = p.Spalte[k] - breite;
        if (text.isEmpty()) {
            continue; // prints nothing
        }
        const bool getrennt = vorher.isEmpty() || vorher.endsWith(QLatin1Char(' '))
                              || text.startsWith(QLatin1Char(' '));
        const double frei = ende + (getrennt ? 0.0 : blank);
        if (x[k] < frei - 1e-9) {
            x[k] = frei;
            verschoben = true;
        }
        ende = x[k] + breite;
        vorher = text;
    }
    return x;
}

} // namespace

void DruckZeile(Projektzustand &p, qint16 k, qint16 Zeilenenden, Zeichenflaeche &flaeche)
{
    const int letzte = std::clamp(static_cast<int>(k), 0, static_cast<int>(p.Zelle.size()) - 1);
    double ende = 0;
    bool verschoben = false;
    std::vector<double> x = Plaetze(p, letzte, flaeche, ende, verschoben);
    // A row that had to make room and then passes the right edge is printed smaller, just so far
    // that it fits (text widths follow the size only roughly, hence a few rounds, each a little
    // smaller than the proportion asks).
    const double groesse = flaeche.FontSize();
    double kleiner = groesse;
    for (int runde = 0; verschoben && ende > RechterRand && runde < 20; ++runde) {
        kleiner *= (RechterRand - p.Rand) / (ende - p.Rand) * (0.995 - 0.005 * runde);
        flaeche.FontSize(kleiner);
        x = Plaetze(p, letzte, flaeche, ende, verschoben);
    }
    for (int i = 0; i <= letzte; ++i) {
        const auto zelle = static_cast<std::size_t>(i);
        flaeche.CurrentX(x[zelle]);
        flaeche.Print(p.Zelle[zelle], false);
    }
    if (kleiner != groesse) {
        flaeche.FontSize(groesse);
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
