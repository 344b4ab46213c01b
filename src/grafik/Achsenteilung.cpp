// Round values along the axes of a plot.
#include "Achsenteilung.h"

#include "Farbbalken.h"

#include <algorithm>
#include <cmath>

namespace {

// Writes an exponent in superscript digits, with a superscript minus when it is negative: -3 gives
// "⁻³" and 6 gives "⁶".
QString Hochgestellt(int zahl)
{
    static const QString Ziffern = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text = zahl < 0 ? QStringLiteral("⁻") : QString();
    for (const QChar c : QString::number(std::abs(zahl))) {
        text += Ziffern.at(c.digitValue());
    }
    return text;
}

} // namespace

double RunderSchritt(double roh)
{
    // The power of ten at or below roh: 3 gives 1 and 0.0005 gives 1e-4. The first of 1, 2 or 5
    // times it that reaches roh wins, so 3 gives 5; 7 falls through to 10.
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    for (const double faktor : {1.0, 2.0, 5.0}) {
        // A hair of tolerance, so that 0.002 / 4 takes the step 0.0005 it is meant to.
        if (faktor * zehner >= roh * (1 - 1e-9)) {
            return faktor * zehner;
        }
    }
    return 10 * zehner;
}

Achsenteilung RundeAchse(double min, double max, int hoechstens)
{
    hoechstens = std::max(hoechstens, 1);
    if (!std::isfinite(min) || !std::isfinite(max)) {
        min = max = 0;
    }
    if (min > max) {
        std::swap(min, max);
    }
    // Also true when both ends are 0. So a single value 3 becomes [1.5, 4.5], and 0 becomes [-0.5,
    // 0.5].
    if (!(max - min > 1e-12 * std::max(std::abs(min), std::abs(max)))) {
        const double halb = std::max(std::abs(min), 1.0) * 0.5;
        min -= halb;
        max += halb;
    }
    Achsenteilung a;
    // Worked case: 0 to 7 in at most 6 steps. 7/6 ≈ 1.17 gives step 2, the ends are 0 and 4·2 = 8,
    // and the values are 0, 2, 4, 6, 8.
    double schritt = RunderSchritt((max - min) / hoechstens);
    // Rounding both ends outwards may need one step more than the range: then the next step.
    while (std::ceil(max / schritt - 1e-9) - std::floor(min / schritt + 1e-9) > hoechstens) {
        // Growing the step by 1 % makes RunderSchritt return the next round step up: 2 → 5 → 10.
        schritt = RunderSchritt(schritt * 1.01);
    }
    const double erste = std::floor(min / schritt + 1e-9);
    const double letzte = std::ceil(max / schritt - 1e-9);
    a.schritt = schritt;
    for (double k = erste; k <= letzte; ++k) {
        // A 0 is written as 0.0 because ceil of a small negative ratio yields -0.0, which would
        // carry a sign.
        a.werte.push_back(k == 0 ? 0.0 : k * schritt);
    }
    a.von = a.werte.front();
    a.bis = a.werte.back();
    return a;
}

int Achsenteilung::zehnerpotenz() const
{
    const double groesste = std::max(std::abs(von), std::abs(bis));
    // For a largest value of 250000: log10 is 5.4, and 5.4/3 floored is 1, so the power is 3. A
    // largest value of 0.003 gives -3.
    if (groesste < 1e5 && groesste >= 1e-2) {
        return 0;
    }
    return 3 * static_cast<int>(std::floor(std::log10(groesste) / 3));
}

QString Achsenteilung::text(double wert) const
{
    // The value and the step are divided by the same power of ten.
    const double faktor = std::pow(10.0, -zehnerpotenz());
    return Teilungstext(wert * faktor, schritt * faktor);
}

QString Achsenteilung::einheit(const QString &einheit) const
{
    const int k = zehnerpotenz();
    return k == 0 ? einheit : QStringLiteral("10") + Hochgestellt(k) + QLatin1Char(' ') + einheit;
}
