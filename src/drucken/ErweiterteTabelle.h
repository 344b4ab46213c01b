// The table of the extended values as the window, the copy and the printed page show it.
#pragma once

#include "ErweiterteWerte.h"
#include "Schnittspannungen.h"
#include "Spannungsfehler.h"

#include <QString>
#include <optional>
#include <vector>

// One row: quantity, symbol, value in the project's units and its unit (empty for a ratio); for
// a value of the finite elements its estimated relative error, for a largest stress its place.
struct ErweiterteZeile {
    QString groesse;
    QString symbol;
    std::optional<double> wert; // none: not defined for this outline (separate parts) or not
                                // computed (no mesh within the caps)
    QString einheit;
    std::optional<double> fehler; // relative (0.001 for 0.1 %)
    std::optional<Punkt2> ort;

    // The value with six significant digits in the user's locale; "–" when not defined.
    QString wertText() const;
    // "±0,12 %", "< 0,001 %" below that; empty without an estimate.
    QString fehlerText() const;
    // "4,5; 15": y and z in the input coordinates; empty without a place.
    QString ortText() const;
    // What a screen reader says: "Wpl,y = 628,4 cm3", "Iw nicht definiert", "Wt = 491,8 cm3
    // ±0,12 %", "τmax = 12,3 kN/cm² bei y = 4,5; z = 15".
    QString vorlesetext() const;
};

// The load stresses of the table: the largest τ, |σ| and σv with their places, in the project's
// force unit per length unit squared, and the estimated errors of the three.
struct Tabellenspannungen {
    const Knotenspannungen *spannungen = nullptr;
    QString kraft; // the project's force unit
    const Spannungsfehler *fehler = nullptr;
};

// A position (zpl, ypl, yM, zM) as shown: rounded to five significant digits of the section's size
// (its radius of gyration's rectangle, sqrt(12 I1 / A)), so that the noise of single-precision
// inputs (a symmetric IPE's zM 14,99990) shows as the value the input carries (15). The value
// unchanged when the size is not known.
double Lagewert(double wert, const ErweiterteWerte &werte);

// The rows Wpl,y, zpl, Wpl,z, ypl, Wpl,1, Wpl,2, αpl,y, αpl,z, It, Wt, Iw, yM, zM, Ay, Az for valid
// values (none otherwise), then with stresses given τmax, |σ|max, σv,max (with their errors when
// estimated, that of τmax from the values when no estimate of the load case is given); einheit is
// the project's
// length unit ("cm"), powers follow it ("cm3").
std::vector<ErweiterteZeile> ErweiterteZeilen(const ErweiterteWerte &werte, const QString &einheit,
                                              const Tabellenspannungen &spannungen = {});

// "Genauigkeit ±0,05 % (1234 Elemente)", with ", Verfeinerung begrenzt" when a cap stopped it;
// "Genauigkeit nicht geschätzt (…)" after a single mesh. Empty for values that are not valid and
// for values without a mesh.
QString Genauigkeitszeile(const ErweiterteWerte &werte);

// The table as tab-separated lines (quantity, symbol, value, unit, error, place y; z) with a
// heading line, then the accuracy line and the note: ready for a spreadsheet. Values that are not
// valid give their note alone.
QString ErweiterteTabellentext(const ErweiterteWerte &werte, const QString &einheit,
                               const Tabellenspannungen &spannungen = {});
