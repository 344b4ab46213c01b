// Format patterns such as "#####0.0000", "#0.00", "####0.000°" with the locale's decimal separator.
#pragma once

#include <QString>

// "0" is a digit always written, "#" a digit written only when significant, "." the place of the
// decimal separator of QLocale() (a comma on a German system); every other character is written
// unchanged. The value is rounded to the pattern's decimals, half away from zero, starting from
// the shortest decimal text that reads back as the same value (so 2.675f with "0.00" gives 2.68,
// as the engineer who typed 2.675 expects). A negative value that rounds to zero shows no sign.
QString Formatieren(float wert, const QString &muster);
QString Formatieren(double wert, const QString &muster);

// The shortest fixed-point text that reads back as the same value, with a point whatever the
// locale and no exponent: 8.489f gives "8.489", 553800.0f "553800", -0.5f "-0.5". For finite
// values only.
QString Dezimaltext(float wert);
