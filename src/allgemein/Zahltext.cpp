// Number text of reals and counts.
#include "Zahltext.h"

#include <cfloat>
#include <cmath>

namespace {

// The 7 significant digits of a finite, non-zero value without trailing zeros, and the decimal
// exponent of the first digit (1234.5678 gives "1234568" and 3).
void SignifikanteStellen(double betrag, QString &ziffern, int &exponent)
{
    // 'e' with 6 decimals rounds correctly to 7 significant digits and is locale-independent.
    const QString wissenschaftlich = QString::number(betrag, 'e', 6); // "1.234568e+03"
    const qsizetype e = wissenschaftlich.indexOf(QLatin1Char('e'));
    ziffern = wissenschaftlich.left(1) + wissenschaftlich.mid(2, e - 2);
    exponent = wissenschaftlich.mid(e + 1).toInt();
    while (ziffern.size() > 1 && ziffern.endsWith(QLatin1Char('0'))) {
        ziffern.chop(1);
    }
}

} // namespace

QString Zahltext(float wert)
{
    if (std::isnan(wert)) {
        wert = 0.0F;
    } else if (std::isinf(wert)) {
        wert = wert > 0 ? FLT_MAX : -FLT_MAX;
    }
    if (wert == 0.0F) {
        return QStringLiteral(" 0");
    }
    const QString vorzeichen = wert < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    QString ziffern;
    int exponent = 0;
    SignifikanteStellen(std::fabs(static_cast<double>(wert)), ziffern, exponent);

    if (exponent < -4 || exponent >= 7) {
        QString mantisse = ziffern.left(1);
        if (ziffern.size() > 1) {
            mantisse += QLatin1Char('.') + ziffern.mid(1);
        }
        const QString hochzahl =
            QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
        return vorzeichen + mantisse + QLatin1Char('E')
               + (exponent < 0 ? QLatin1Char('-') : QLatin1Char('+')) + hochzahl;
    }
    if (exponent < 0) {
        // Below 1: no zero before the point.
        return vorzeichen + QLatin1Char('.') + QString(-exponent - 1, QLatin1Char('0')) + ziffern;
    }
    const int ganzeStellen = exponent + 1;
    if (ziffern.size() <= ganzeStellen) {
        return vorzeichen + ziffern + QString(ganzeStellen - ziffern.size(), QLatin1Char('0'));
    }
    return vorzeichen + ziffern.left(ganzeStellen) + QLatin1Char('.') + ziffern.mid(ganzeStellen);
}

QString Ganzzahltext(int wert)
{
    return wert < 0 ? QString::number(wert) : QLatin1Char(' ') + QString::number(wert);
}

QString Ortszahltext(float wert, const QLocale &ort)
{
    QString text = Zahltext(wert);
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    if (punkt < 0) {
        return text;
    }
    text.replace(punkt, 1, ort.decimalPoint());
    if (punkt == 1) {
        text.insert(1, QLatin1Char('0')); // " .24" and "-.5" have no digit before the point
    }
    return text;
}

QString Drucktext(float wert)
{
    return Ortszahltext(wert) + QLatin1Char(' ');
}
