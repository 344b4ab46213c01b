// Sizes and faces of the windows.
#include "Masse.h"

#include <QFontMetrics>
#include <QLabel>
#include <cmath>

// Rounds to the nearest whole pixel, halves away from zero: 1440 twips give 96 px, 7 twips give 0
// px, 7.5 twips give 1 px.
int Pixel(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsJePixel));
}

// The way back is exact and not rounded: 96 px give 1440 twips.
double TwipsAus(int pixel)
{
    return pixel * TwipsJePixel;
}

// Each of the four values is rounded on its own, so a rectangle's width does not depend on where
// it starts.
QRect TwipsRechteck(int links, int oben, int breite, int hoehe)
{
    return {Pixel(links), Pixel(oben), Pixel(breite), Pixel(hoehe)};
}

namespace {

// The sans-serif style hint means a missing named face is replaced by a sans face.
QFont Schrift(const QString &name, double punkte, bool fett)
{
    QFont schrift(name);
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}

} // namespace

QFont SansSchrift(double punkte, bool fett)
{
    return Schrift(QStringLiteral("DejaVu Sans"), punkte, fett);
}

QFont ArialSchrift(double punkte, bool fett)
{
    return Schrift(QStringLiteral("Liberation Sans"), punkte, fett);
}

void SchriftEinpassen(QLabel *label, const QFont &grundschrift)
{
    QFont schrift = grundschrift;
    // The size is checked before each step, so a text that never fits ends at the first size not
    // above 6 pt. For example, 8.25 pt tries 8.0 pt, then 7.75 pt, and so on.
    while (schrift.pointSizeF() > 6.0
           && QFontMetrics(schrift).horizontalAdvance(label->text()) > label->width()) {
        schrift.setPointSizeF(schrift.pointSizeF() - 0.25);
    }
    label->setFont(schrift);
}
