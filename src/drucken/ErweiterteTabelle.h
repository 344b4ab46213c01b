// The table of the extended values as the window, the copy and the printed page show it.
#pragma once

#include "ErweiterteWerte.h"

#include <QString>
#include <optional>
#include <vector>

// One row: quantity, symbol, value in the project's units and its unit (empty for a ratio).
struct ErweiterteZeile {
    QString groesse;
    QString symbol;
    std::optional<double> wert; // none: not defined for this outline (separate parts) or not
                                // computed (no mesh within the caps)
    QString einheit;

    // The value with six significant digits in the user's locale; "–" when not defined.
    QString wertText() const;
    // What a screen reader says: "Wpl,y = 628,4 cm3" or "Iw nicht definiert".
    QString vorlesetext() const;
};

// The rows Wpl,y, zpl, Wpl,z, ypl, Wpl,1, Wpl,2, αpl,y, αpl,z, It, Wt, Iw, yM, zM for valid values
// (none otherwise); einheit is the project's length unit ("cm"), powers follow it ("cm3").
std::vector<ErweiterteZeile> ErweiterteZeilen(const ErweiterteWerte &werte, const QString &einheit);

// "Genauigkeit ±0,05 % (1234 Elemente)", with ", Verfeinerung begrenzt" when a cap stopped it;
// "Genauigkeit nicht geschätzt (…)" after a single mesh. Empty for values that are not valid and
// for values without a mesh.
QString Genauigkeitszeile(const ErweiterteWerte &werte);

// The table as tab-separated lines with a heading line, then the accuracy line and the note:
// ready for a spreadsheet. Values that are not valid give their note alone.
QString ErweiterteTabellentext(const ErweiterteWerte &werte, const QString &einheit);
