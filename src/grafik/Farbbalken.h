// The colour bar of the extended values' picture: the scale from 0 to its top with round values.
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

// The values marked on a scale from 0 to grenze (> 0): 0 and the multiples of the smallest step
// of 1, 2 or 5 times a power of ten that gives at most `hoechstens` steps up to grenze.
std::vector<double> RundeTeilung(double grenze, int hoechstens = 5);

// A marked value as the bar shows it, in the locale: with as many decimals as the step needs
// (German "0,0015" for a step of 0.0005), in exponent form for steps below 0.0001 or values of a
// million and more.
QString Teilungstext(double wert, double schritt);

// Width of the bar with its values for the scale up to grenze, in the surface's current unit and
// font: the bar of breite and the longest value beside it, at least its heading's width for the
// length unit `einheit`.
double FarbbalkenBreite(const Zeichenflaeche &flaeche, double grenze, double breite,
                        const QString &einheit);

// The bar in `balken`, 0 at the bottom and grenze at the top, the round values beside it on the
// right, and above it the heading "τ bei Mt = 1" and the unit „in 1/cm³“ for the length unit
// `einheit`. zeile is the height of a text line.
void FarbbalkenZeichnen(Zeichenflaeche &flaeche, const QRectF &balken, double grenze,
                        const QString &einheit, double zeile);
