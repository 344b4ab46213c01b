// Numbers as a window or a printed table shows them to the user, in the user's locale.
#pragma once

#include <QLocale>
#include <QString>

// The value with `stellen` significant digits in the locale, without group separators and without
// trailing zeros: plain decimals for magnitudes from 0.001 up to below 10⁹ (German "125900",
// "20,1234"), exponent form outside (German "1,5E-05", "2,34568E+10"). Zero is "0"; NaN and
// infinities, which no calculation should hand over, give "–".
QString Anzeigezahl(double wert, int stellen = 6, const QLocale &ort = QLocale());

// A number text for print: the digits before the separator grouped in threes by thin spaces when
// there are more than four of them ("147 695 000", "-11 750,5"; "4700" and "1,5E+10" stay).
QString Gruppiert(const QString &zahl);

// A stored single-precision input as an entry field shows it and a copy of the table hands it on:
// the shortest digits that read back as the same value, in plain decimals, with the locale's
// separator and no group separators ("1,9", not "1,89999998"; "5000"; "-0,5"; "0"). NaN gives "0"
// and the infinities the largest finite value, which no entry stores.
QString Eingabezahl(float wert, const QLocale &ort = QLocale());

// At least `stellen` significant digits of a value shown through a format pattern: the pattern's
// decimals when they show as many, otherwise as many decimals as it takes (with "#0.00",
// -0.00897 gives "-0,00897", 0.5 gives "0,500", 12.345 gives "12,35"). For stresses, whose
// small values must not round to zero.
QString Mindeststellen(float wert, const QString &muster, int stellen = 3);
