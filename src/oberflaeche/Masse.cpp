// Sizes and faces of the windows.
#include "Masse.h"

#include <cmath>

int Pixel(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsJePixel));
}

double TwipsAus(int pixel)
{
    return pixel * TwipsJePixel;
}

QRect TwipsRechteck(int links, int oben, int breite, int hoehe)
{
    return {Pixel(links), Pixel(oben), Pixel(breite), Pixel(hoehe)};
}

QFont SansSchrift(double punkte, bool fett)
{
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}

QFont ArialSchrift(double punkte, bool fett)
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}
