// Numbers as a window or a printed table shows them to the user, in the user's locale.
#include "Anzeigezahl.h"

#include "Formatmuster.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Drops the zeros after the last significant decimal, and the separator if nothing follows it.
QString ohneEndnullen(QString text, QChar komma)
{
    const qsizetype stelle = text.indexOf(komma);
    if (stelle < 0) {
        return text;
    }
    qsizetype ende = text.size();
    while (ende > stelle + 1 && text.at(ende - 1) == u'0') {
        --ende;
    }
    if (ende == stelle + 1) {
        --ende;
    }
    text.truncate(ende);
    return text;
}

} // namespace

QString Anzeigezahl(double wert, int stellen, const QLocale &ort)
{
    if (!std::isfinite(wert)) {
        return QStringLiteral("–");
    }
    stellen = std::clamp(stellen, 1, 17);
    QLocale form(ort);
    form.setNumberOptions(QLocale::OmitGroupSeparator);
    const QChar komma = form.decimalPoint().front();
    const double betrag = std::fabs(wert);
    if (betrag == 0) {
        return QStringLiteral("0");
    }
    if (betrag >= 0.001 && betrag < 1e9) {
        // Decimals so that the leading digit and stellen - 1 more show; rounding may carry into
        // the next decade (999999,7 to 1000000), which only adds a digit before the separator.
        const int exponent = static_cast<int>(std::floor(std::log10(betrag)));
        const int nachkomma = stellen - 1 - exponent;
        if (nachkomma < 0) {
            // Large values: rounded to their significant digits, zeros up to the separator.
            const double stufe = std::pow(10.0, -nachkomma);
            return form.toString(std::round(wert / stufe) * stufe, 'f', 0);
        }
        return ohneEndnullen(form.toString(wert, 'f', nachkomma), komma);
    }
    QString text = form.toString(wert, 'e', stellen - 1);
    const qsizetype e = text.indexOf(form.exponential(), 0, Qt::CaseInsensitive);
    if (e < 0) {
        return text;
    }
    return ohneEndnullen(text.left(e), komma) + text.mid(e);
}

QString Gruppiert(const QString &zahl)
{
    qsizetype anfang = 0;
    while (anfang < zahl.size() && !zahl.at(anfang).isDigit()) {
        ++anfang; // a sign
    }
    qsizetype ende = anfang;
    while (ende < zahl.size() && zahl.at(ende).isDigit()) {
        ++ende;
    }
    const bool exponent = zahl.contains(QLatin1Char('E'), Qt::CaseInsensitive);
    if (exponent || ende - anfang <= 4) {
        return zahl;
    }
    QString text = zahl;
    for (qsizetype i = ende - 3; i > anfang; i -= 3) {
        text.insert(i, QChar(0x2009)); // thin space
    }
    return text;
}

QString Eingabezahl(float wert, const QLocale &ort)
{
    if (std::isnan(wert) || wert == 0) {
        return QStringLiteral("0"); // no sign for -0
    }
    if (std::isinf(wert)) {
        wert = wert > 0 ? FLT_MAX : -FLT_MAX;
    }
    return Dezimaltext(wert).replace(QLatin1Char('.'), ort.decimalPoint());
}

QString Mindeststellen(float wert, const QString &muster, int stellen)
{
    const double betrag = std::fabs(static_cast<double>(wert));
    const qsizetype punkt = muster.indexOf(QLatin1Char('.'));
    if (!std::isfinite(betrag) || betrag == 0 || punkt < 0) {
        return Formatieren(wert, muster);
    }
    qsizetype nachkomma = 0;
    while (punkt + 1 + nachkomma < muster.size()
           && (muster[punkt + 1 + nachkomma] == QLatin1Char('0')
               || muster[punkt + 1 + nachkomma] == QLatin1Char('#'))) {
        ++nachkomma;
    }
    const int exponent = static_cast<int>(std::floor(std::log10(betrag)));
    const qsizetype noetig = stellen - 1 - exponent;
    if (noetig <= nachkomma) {
        return Formatieren(wert, muster);
    }
    QString laenger = muster;
    laenger.insert(punkt + 1 + nachkomma, QString(noetig - nachkomma, QLatin1Char('0')));
    return Formatieren(wert, laenger);
}
