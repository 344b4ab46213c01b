// Round values along the axes of a plot: steps of 1, 2 or 5 times a power of ten.
#pragma once

#include <QString>
#include <vector>

// The smallest step of 1, 2 or 5 times a power of ten that is at least `roh` (> 0, finite).
double RunderSchritt(double roh);

// An axis that covers [min, max] with round values: it starts at the multiple of the step at or
// below min and ends at the one at or above max, in at most `hoechstens` steps (at least 1).
// An empty or non-finite range becomes the unit range around it (around 0 for non-finite ends).
struct Achsenteilung {
    double von = 0;
    double bis = 1;
    double schritt = 1;
    std::vector<double> werte; // von, von + schritt, ..., bis

    // The scale's power of ten for its labels: 0 for values that read plainly, else a multiple
    // of three (values of 10⁵ and more, or all below 0.01) by which the labels are divided.
    int zehnerpotenz() const;
    // A marked value as its label shows it, divided by 10^zehnerpotenz(), in the user's locale.
    QString text(double wert) const;
    // The unit as the axis names it: "kNcm", or "10⁶ Nmm" with the scale's power of ten.
    QString einheit(const QString &einheit) const;
};
Achsenteilung RundeAchse(double min, double max, int hoechstens = 6);
