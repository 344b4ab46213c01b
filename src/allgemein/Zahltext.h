// Number text: the general number form used by project files, entry messages and the report.
#pragma once

#include <QLocale>
#include <QString>

// A real as number text: at most 7 significant digits, a point whatever the locale, one leading
// blank for zero and positive values, no zero before the point below 1, no trailing zeros, and
// exponent form ("1E-05", " 1.234568E+07") when the decimal exponent is below -4 or 7 and above.
// Never longer than 13 characters. Infinities and NaN (which the engine never stores) give the
// largest finite single-precision value, respectively 0.
QString Zahltext(float wert);

// A count as number text: all digits, a leading blank for zero and positive values (" 3", "-5").
QString Ganzzahltext(int wert);

// Number text as a user reads it in a message or on paper: the same digits and sign place, but
// the locale's decimal separator and a zero before it below 1 (German " 0,24", "-0,5",
// " 1,234568E+07"). Project files keep Zahltext.
QString Ortszahltext(float wert, const QLocale &ort = QLocale());

// A number handed to a print as a number: its text for the reader followed by one blank
// (German " 0,24 ").
QString Drucktext(float wert);
