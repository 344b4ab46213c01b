// Numbers as a window or a printed table shows them to the user, in the user's locale.
#pragma once

#include <QLocale>
#include <QString>

// The value with `stellen` significant digits in the locale, without group separators and without
// trailing zeros: plain decimals for magnitudes from 0.001 up to below 10⁹ (German "125900",
// "20,1234"), exponent form outside (German "1,5E-05", "2,34568E+10"). Zero is "0"; NaN and
// infinities, which no calculation should hand over, give "–".
QString Anzeigezahl(double wert, int stellen = 6, const QLocale &ort = QLocale());
