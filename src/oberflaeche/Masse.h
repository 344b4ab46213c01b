// Sizes and faces of the windows: places given in twips, the two faces the layout names.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

// Twips to device-independent pixels: 15 twips to the pixel (1440 per inch at 96 dpi).
inline constexpr double TwipsJePixel = 15.0;
int Pixel(double twips);
double TwipsAus(int pixel);
// A rectangle from a place and size in twips.
QRect TwipsRechteck(int links, int oben, int breite, int hoehe);

// "MS Sans Serif": the platform's sans face. "arial": Liberation Sans (metric-compatible).
QFont SansSchrift(double punkte, bool fett);
QFont ArialSchrift(double punkte, bool fett);

class QLabel;

// A one-line caption that must stay readable in full in its place: the face shrinks in steps of
// a quarter point, down to 6 pt, until the text fits the label's width.
void SchriftEinpassen(QLabel *label, const QFont &grundschrift);
