// The yield strength of the section's material: steel grades by name, converted into the
// project's units, and the check of a typed value.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A yield strength in the project's force per length squared, or why there is none.
struct Festigkeit {
    bool gueltig = false;
    double fy = 0;
    QString meldung; // German, when not gueltig
};

// The grades offered by name, in order: "S235", "S275", "S355", "S420", "S460".
QStringList Stahlsortennamen();

// The yield strength of a grade in N/mm²; nullopt for a name that is not a grade.
std::optional<double> StahlsorteNmm2(const QString &name);

// The factor that turns N/mm² into the force per length squared of the units (length "mm",
// "cm" or "m", force "N", "kN" or "MN"); nullopt for other units.
std::optional<double> UmrechnungNmm2(const QString &einheitLaenge, const QString &einheitKraft);

// A power of the length unit as printed: "cm²", "cm³", "cm⁴", "cm⁶" (hochzahl 2, 3, 4 or 6).
QString Laengenpotenz(const QString &einheitLaenge, int hochzahl);

// The stress unit of the project's units, e.g. "kN/cm²".
QString Spannungseinheit(const QString &einheitLaenge, const QString &einheitKraft);

// The range of yield strengths the resistance can be computed with: for any section whose
// coordinates a single-precision project holds (1e-45 ... 3.4e38) and any of its loads, A fy,
// Wpl fy, the curves' points and the utilisations then lie well inside the range of a double.
constexpr double FyKleinst = 1e-100;
constexpr double FyGroesst = 1e100;

// A typed yield strength: valid from FyKleinst to FyGroesst, else a German message (naming the
// value and the usable range for a number outside it).
Festigkeit FestigkeitPruefen(double fy);

// The German message for a yield strength whose results leave the range of a double.
QString ZahlenbereichMeldung(double fy);

// The yield strength of the named grade in the project's units: S235 in kN and cm is 23.5.
// Refused with a German message for a name that is not a grade, and for units the grades cannot
// be converted into (the message names the units and asks for fy as a number).
Festigkeit StahlsorteFestigkeit(const QString &name, const QString &einheitLaenge,
                                const QString &einheitKraft);
