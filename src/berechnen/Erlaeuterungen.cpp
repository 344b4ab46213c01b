// The explanation text of the results.
#include "Erlaeuterungen.h"

#include "Projektzustand.h"
#include "Umlaufpruefung.h"

#include <QStringList>

QString Erlaeuterungen(const Projektzustand &p)
{
    // The blanks inside and at the ends of the lines belong to the text.
    QStringList zeilen{QStringLiteral("Erläuterungen: "), QStringLiteral("A     = Fläche ")};
    if (p.Typ == u"T") {
        zeilen << QStringLiteral("zs    = Schwerpunktlage ")
               << QStringLiteral("Iy    = Flächenmoment 2. Grades ")
               << QStringLiteral("Wo  = Widerstandsmoment, obere Randfaser")
               << QStringLiteral("Wu  = Widerstandsmoment, untere Randfaser")
               << QStringLiteral("sigo/sigu = Randspannungen oben/unten");
    } else {
        zeilen << QStringLiteral("zs/ys  = Schwerpunktlage ")
               << QStringLiteral("Iy/Iz  = Flächenmoment 2. Grades ")
               << QStringLiteral("phi     = Hauptachsenwinkel")
               << QStringLiteral("I1/I2  = Hauptflächenmomente 2. Grades")
               << QStringLiteral("maxs/mins = extremale Spannungen");
    }
    // What the values alone do not tell: crossing edges, a clockwise outline.
    zeilen << Umrisswarnungen(p);
    return zeilen.join(QStringLiteral("\r\n"));
}
