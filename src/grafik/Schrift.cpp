// Font faces of the surfaces and the Greek letters of the "Symbol" face.
#include "Schrift.h"

#include <QStringList>

QFont SchriftFuer(const QString &name, double punkte, bool fett)
{
    QFont schrift;
    const QString klein = name.trimmed().toLower();
    if (klein == u"arial") {
        // Liberation Sans has Arial's metrics; fontconfig also maps "Arial" to it.
        schrift.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        schrift.setStyleHint(QFont::SansSerif);
    } else if (klein == u"ms sans serif" || klein.isEmpty()) {
        schrift.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
        schrift.setStyleHint(QFont::SansSerif);
    } else {
        schrift.setFamily(name.trimmed());
        schrift.setStyleHint(QFont::SansSerif);
    }
    schrift.setPointSizeF(punkte > 0 ? punkte : 10.0);
    schrift.setBold(fett);
    // Positions are computed from the metrics; kerning and hinting must not move them.
    schrift.setHintingPreference(QFont::PreferNoHinting);
    return schrift;
}

bool IstSymbolname(const QString &name)
{
    return name.trimmed().compare(u"Symbol", Qt::CaseInsensitive) == 0;
}

QString Griechisch(const QString &text)
{
    // Index = letter - 'A' resp. letter - 'a'.
    static const char16_t gross[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                       u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                       u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    static const char16_t klein[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                       u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                       u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    QString ergebnis = text;
    for (QChar &zeichen : ergebnis) {
        const char16_t c = zeichen.unicode();
        if (c >= u'A' && c <= u'Z') {
            zeichen = QChar(gross[c - u'A']);
        } else if (c >= u'a' && c <= u'z') {
            zeichen = QChar(klein[c - u'a']);
        }
    }
    return ergebnis;
}
