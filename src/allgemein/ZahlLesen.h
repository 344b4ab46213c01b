// The number-reading rule of every entry field.
#pragma once

#include <QStringView>

// Blanks, tabs and line feeds are skipped wherever they stand; then an optional sign, digits, an
// optional point with fraction digits and an optional exponent (E or D, optional sign, digits).
// Reading stops at the first character that cannot continue the number; a comma ends it. A
// leading &H or &O reads a hexadecimal or octal whole number. No number at the start gives 0.
// A value beyond the double range is held at the largest finite double of its sign.
double ZahlLesen(QStringView text);
