// Steel grades and the check of a yield strength.
#include "Werkstoff.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <utility>

namespace {

// Each grade with its yield strength in N/mm². Stahlsortennamen lists them in this order, and
// StahlsorteNmm2 searches them in this order.
const std::array<std::pair<const char *, double>, 5> Sorten = {{
    {"S235", 235},
    {"S275", 275},
    {"S355", 355},
    {"S420", 420},
    {"S460", 460},
}};

// Gives metres per length unit. The text is trimmed but compared case-sensitively, so " cm" gives
// 1e-2 while "CM" or "dm" give nullopt.
std::optional<double> Meter(const QString &einheit)
{
    const QString e = einheit.trimmed();
    if (e == QStringLiteral("mm")) {
        return 1e-3;
    }
    if (e == QStringLiteral("cm")) {
        return 1e-2;
    }
    if (e == QStringLiteral("m")) {
        return 1.0;
    }
    return std::nullopt;
}

// Gives newtons per force unit, matched the same way: "kN" gives 1e3 and "KN" gives nullopt.
std::optional<double> Newton(const QString &einheit)
{
    const QString e = einheit.trimmed();
    if (e == QStringLiteral("N")) {
        return 1.0;
    }
    if (e == QStringLiteral("kN")) {
        return 1e3;
    }
    if (e == QStringLiteral("MN")) {
        return 1e6;
    }
    return std::nullopt;
}

} // namespace

QStringList Stahlsortennamen()
{
    QStringList namen;
    for (const auto &[name, fy] : Sorten) {
        namen << QString::fromLatin1(name);
    }
    return namen;
}

std::optional<double> StahlsorteNmm2(const QString &name)
{
    for (const auto &[sorte, fy] : Sorten) {
        // The typed name is trimmed and compared without regard to case, so " s355 " finds S355.
        if (name.trimmed().compare(QLatin1String(sorte), Qt::CaseInsensitive) == 0) {
            return fy;
        }
    }
    return std::nullopt;
}

std::optional<double> UmrechnungNmm2(const QString &einheitLaenge, const QString &einheitKraft)
{
    const std::optional<double> m = Meter(einheitLaenge);
    const std::optional<double> n = Newton(einheitKraft);
    if (!m || !n) {
        return std::nullopt;
    }
    // 1 N/mm² = 1e6 N/m² = 1e6 / n force units per 1 / m² length units squared.
    return 1e6 * *m * *m / *n;
}

QString Laengenpotenz(const QString &einheitLaenge, int hochzahl)
{
    // Superscript digits, indexed by the exponent. Only 0 to 9 have one here, so 2 gives "cm²"
    // while 12 or -1 fall back to plain digits, "cm12" or "cm-1".
    static const char16_t Hoch[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    return einheitLaenge.trimmed()
           + (hochzahl >= 0 && hochzahl <= 9 ? QString(QChar(Hoch[hochzahl]))
                                             : QString::number(hochzahl));
}

QString Spannungseinheit(const QString &einheitLaenge, const QString &einheitKraft)
{
    return einheitKraft.trimmed() + QLatin1Char('/') + einheitLaenge.trimmed()
           + QStringLiteral("²");
}

Festigkeit FestigkeitPruefen(double fy)
{
    Festigkeit f;
    // The test is written as !(fy > 0) so that NaN, which fails every comparison, is refused along
    // with zero and negatives. +inf passes that test and is caught by isfinite.
    if (!(fy > 0) || !std::isfinite(fy)) {
        f.meldung = QStringLiteral("Die Streckgrenze fy muss eine Zahl größer als 0 sein.");
        return f;
    }
    // Only positive finite values get here. 1e-120 or 1e150 get the range message rather than the
    // positive-number one.
    if (fy < FyKleinst || fy > FyGroesst) {
        f.meldung = ZahlenbereichMeldung(fy);
        return f;
    }
    f.gueltig = true;
    f.fy = fy;
    return f;
}

QString ZahlenbereichMeldung(double fy)
{
    // A default-constructed QLocale, so the numbers follow the application's locale, with seven
    // significant digits.
    const QLocale ort;
    return QStringLiteral("Mit der Streckgrenze fy = %1 lassen sich die Werte nicht berechnen: "
                          "fy muss zwischen %2 und %3 liegen.")
        .arg(ort.toString(fy, 'g', 7), ort.toString(FyKleinst, 'g', 7),
             ort.toString(FyGroesst, 'g', 7));
}

Festigkeit StahlsorteFestigkeit(const QString &name, const QString &einheitLaenge,
                                const QString &einheitKraft)
{
    Festigkeit f;
    const std::optional<double> nmm2 = StahlsorteNmm2(name);
    // The name is checked before the units, so an unknown grade is reported even when the units
    // are unknown too. The message quotes the name as typed, untrimmed.
    if (!nmm2) {
        f.meldung = QStringLiteral("„%1“ ist keine Stahlsorte; bekannt sind %2.")
                        .arg(name, Stahlsortennamen().join(QStringLiteral(", ")));
        return f;
    }
    const std::optional<double> faktor = UmrechnungNmm2(einheitLaenge, einheitKraft);
    if (!faktor) {
        f.meldung = QStringLiteral("Die Stahlsorte lässt sich nicht in die Einheiten „%1“ und "
                                   "„%2“ umrechnen (nur mm, cm, m und N, kN, MN): fy bitte als "
                                   "Zahl angeben.")
                        .arg(einheitLaenge, einheitKraft);
        return f;
    }
    // Worked case: S235 in cm and kN gives the factor 1e6·1e-2·1e-2/1e3 = 0.1, so fy = 23.5. That
    // value then passes the same range check as a typed one.
    return FestigkeitPruefen(*nmm2 * *faktor);
}
