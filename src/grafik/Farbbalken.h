// The colour bar of the extended values' picture: the scale from its bottom to its top with round
// values, a heading and a unit.
#pragma once

#include "Zeichenflaeche.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

// The colour of a value between 0 and 1 on the perceptually uniform viridis scale (dark violet
// to yellow), whose lightness grows steadily so that it stays readable in grey and for
// colour-blind readers. Values outside are held at the ends.
QColor Viridis(double anteil);

// A colour scale: the bottom colour for `unten`, the top colour for `oben` (> unten), with the
// heading ("τ bei Mt = 1") and the unit line ("in 1/cm³") above the bar.
struct Farbskala {
    double unten = 0;
    double oben = 0;
    QString ueberschrift;
    QString einheit;

    // Where a value lies on the scale, 0 at the bottom and 1 at the top.
    double anteil(double wert) const { return (wert - unten) / (oben - unten); }
    // Whether there is a range to colour.
    bool gueltig() const;
};

// The values marked on a scale from unten to oben (> unten): the multiples within it of the
// smallest step of 1, 2 or 5 times a power of ten that gives at most `hoechstens` steps across it
// (0 among them when the scale spans it).
std::vector<double> RundeTeilungZwischen(double unten, double oben, int hoechstens = 5);
// The scale from 0 to grenze (> 0).
inline std::vector<double> RundeTeilung(double grenze, int hoechstens = 5)
{
    return RundeTeilungZwischen(0.0, grenze, hoechstens);
}

// A marked value as the bar shows it, in the locale: with as many decimals as the step needs
// (German "0,0015" for a step of 0.0005), in exponent form for steps below 0.0001 or values of a
// million and more.
QString Teilungstext(double wert, double schritt);

// Width of the bar with its values for the scale, in the surface's current unit and font: the bar
// of breite and the longest value beside it, at least the width of its heading and unit line.
double FarbbalkenBreite(const Zeichenflaeche &flaeche, const Farbskala &skala, double breite);

// The bar in `balken`, the scale's bottom at the bottom and its top at the top, the round values
// beside it on the right, and above it the heading and the unit line. zeile is the height of a
// text line.
void FarbbalkenZeichnen(Zeichenflaeche &flaeche, const QRectF &balken, const Farbskala &skala,
                        double zeile);
