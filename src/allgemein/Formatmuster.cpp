// Format patterns: rounding to the pattern's decimals and writing the locale's separator.
#include "Formatmuster.h"

#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IstPlatzhalter(QChar c)
{
    // These are the placeholder characters. The pattern's core runs from the first to the last of
    // them, and everything outside the core is copied as fixed text.
    return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char('.');
}

// Adds one unit in the last place of a string of decimal digits ("199" gives "200", "99" "100").
QString Aufrunden(QString ziffern)
{
    // The carry runs from the right: each 9 becomes 0 and the first other digit goes up by one. If
    // every digit is a 9, a leading 1 is added, so the text grows by one digit.
    for (qsizetype i = ziffern.size() - 1; i >= 0; --i) {
        if (ziffern[i] != QLatin1Char('9')) {
            ziffern[i] = QChar(ziffern[i].unicode() + 1);
            return ziffern;
        }
        ziffern[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + ziffern;
}

// The pattern applied to the shortest fixed-point text of the value's magnitude ("2.675"),
// with the sign handed separately.
QString Anwenden(const QString &betragText, bool negativ, const QString &muster)
{
    qsizetype anfang = 0;
    while (anfang < muster.size() && !IstPlatzhalter(muster[anfang])) {
        ++anfang;
    }
    qsizetype ende = muster.size();
    while (ende > anfang && !IstPlatzhalter(muster[ende - 1])) {
        --ende;
    }
    // For "####0.000°" this gives an empty vorsatz, kern "####0.000" and nachsatz "°".
    const QString vorsatz = muster.left(anfang);
    const QString nachsatz = muster.mid(ende);
    const QString kern = muster.mid(anfang, ende - anfang);

    const qsizetype musterPunkt = kern.indexOf(QLatin1Char('.'));
    const QString ganzMuster = musterPunkt < 0 ? kern : kern.left(musterPunkt);
    const QString bruchMuster = musterPunkt < 0 ? QString() : kern.mid(musterPunkt + 1);
    // Only "0" places set minimum counts, and "#" places only raise the decimal maximum. With
    // "#0.00", mindestGanz is 1, mindestBruch 2 and hoechstBruch 2.
    const auto mindestGanz = ganzMuster.count(QLatin1Char('0'));
    const auto mindestBruch = bruchMuster.count(QLatin1Char('0'));
    const auto hoechstBruch =
        bruchMuster.count(QLatin1Char('0')) + bruchMuster.count(QLatin1Char('#'));

    const qsizetype punkt = betragText.indexOf(QLatin1Char('.'));
    QString ganz = punkt < 0 ? betragText : betragText.left(punkt);
    QString bruch = punkt < 0 ? QString() : betragText.mid(punkt + 1);

    // Round half away from zero at the pattern's last decimal.
    if (bruch.size() > hoechstBruch) {
        // With "2.675" and "0.00", bruch "675" has a 5 at index 2, so it is cut to "67" and "267"
        // rounds up to "268": ganz "2", bruch "68". A carry can lengthen ganz: "9.996" gives
        // "999", then "1000", so ganz "10", bruch "00".
        const bool hoch = bruch[hoechstBruch] >= QLatin1Char('5');
        bruch.truncate(hoechstBruch);
        if (hoch) {
            const QString zusammen = Aufrunden(ganz + bruch);
            ganz = zusammen.left(zusammen.size() - hoechstBruch);
            bruch = zusammen.right(hoechstBruch);
        }
    }
    while (bruch.size() < mindestBruch) {
        bruch += QLatin1Char('0');
    }
    // Trailing zeros beyond the "0" places are dropped, because the "#" places show only
    // significant digits.
    while (bruch.size() > mindestBruch && bruch.endsWith(QLatin1Char('0'))) {
        bruch.chop(1);
    }
    // Leading zeros only as far as the pattern's "0" places ask for them.
    while (ganz.startsWith(QLatin1Char('0'))) {
        ganz.remove(0, 1);
    }
    while (ganz.size() < mindestGanz) {
        ganz.prepend(QLatin1Char('0'));
    }

    // A result of all zeros drops the sign, so -0.001 with "0.00" shows "0,00".
    bool istNull = true;
    for (const QChar c : ganz + bruch) {
        istNull = istNull && c == QLatin1Char('0');
    }
    QString text = ganz;
    if (musterPunkt >= 0) {
        text += QLocale().decimalPoint() + bruch;
    }
    return vorsatz + (negativ && !istNull ? QStringLiteral("-") : QString()) + text + nachsatz;
}

template <typename Zahl> QString KuerzesterText(Zahl betrag)
{
    // The fixed text of any finite float or double fits in 400 characters. The longest cases are
    // about 309 digits for the largest double and about 326 characters for the smallest.
    std::array<char, 400> puffer{};
    const auto ergebnis = std::to_chars(puffer.data(), puffer.data() + puffer.size(), betrag,
                                        std::chars_format::fixed);
    return QString::fromLatin1(puffer.data(), ergebnis.ptr - puffer.data());
}

template <typename Zahl> QString Formatiere(Zahl wert, const QString &muster)
{
    // NaN and the infinities are replaced so that to_chars always gets a finite value. signbit
    // hands on the sign of -0 too, and Anwenden drops it when the rounded result is zero.
    if (std::isnan(wert)) {
        wert = 0;
    } else if (std::isinf(wert)) {
        wert = wert > 0 ? std::numeric_limits<Zahl>::max() : std::numeric_limits<Zahl>::lowest();
    }
    return Anwenden(KuerzesterText(std::fabs(wert)), std::signbit(wert), muster);
}

} // namespace

QString Formatieren(float wert, const QString &muster)
{
    return Formatiere(wert, muster);
}

QString Formatieren(double wert, const QString &muster)
{
    return Formatiere(wert, muster);
}

QString Dezimaltext(float wert)
{
    return KuerzesterText(wert);
}
