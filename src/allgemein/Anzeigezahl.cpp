// Numbers as a window or a printed table shows them to the user, in the user's locale.
#include "Anzeigezahl.h"

#include <algorithm>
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
