// The field scanner of project files: its own, as neither QTextStream nor strtod follow the format.
#include "Feldleser.h"

#include "Projektzustand.h"
#include "Runden.h"
#include "Zeichensatz.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

bool IstBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// The number in the form of a number field, or nullopt. Checked by hand, as from_chars alone
// would accept "inf" and "nan" and stop early on "1.2.3".
std::optional<std::string> Zahlform(QByteArrayView wort)
{
    // form is rebuilt in the syntax from_chars takes: a leading '+' is dropped and the exponent
    // letter becomes 'e', so "+1.5D-3" turns into "1.5e-3".
    std::string form;
    qsizetype i = 0;
    if (i < wort.size() && (wort[i] == '+' || wort[i] == '-')) {
        if (wort[i] == '-') {
            form += '-';
        }
        ++i;
    }
    // Digits before and after the point count together, so "5", ".5" and "5." pass, while ".", "-"
    // or an empty word give nullopt.
    int ziffern = 0;
    for (; i < wort.size() && IstZiffer(wort[i]); ++i, ++ziffern) {
        form += wort[i];
    }
    if (i < wort.size() && wort[i] == '.') {
        form += '.';
        for (++i; i < wort.size() && IstZiffer(wort[i]); ++i, ++ziffern) {
            form += wort[i];
        }
    }
    if (ziffern == 0) {
        return std::nullopt;
    }
    if (i < wort.size() && (wort[i] == 'E' || wort[i] == 'e' || wort[i] == 'D' || wort[i] == 'd')) {
        form += 'e';
        ++i;
        if (i < wort.size() && (wort[i] == '+' || wort[i] == '-')) {
            form += wort[i];
            ++i;
        }
        int exponent = 0;
        for (; i < wort.size() && IstZiffer(wort[i]); ++i, ++exponent) {
            form += wort[i];
        }
        // An exponent letter needs at least one digit, so "1E" and "1E+" are refused.
        if (exponent == 0) {
            return std::nullopt;
        }
    }
    // Any character left over refuses the whole word, such as the second point of "1.2.3" or the
    // "x" of "12x".
    if (i != wort.size()) {
        return std::nullopt;
    }
    return form;
}

// The value in double; nullopt when it lies beyond the double range. Too small values give 0.
std::optional<double> Doppelwert(const std::string &form)
{
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(form.data(), form.data() + form.size(), wert);
    (void)ende;
    // An out-of-range result is told apart by the exponent sign: "1e-400" reads as 0.0, while
    // "1e400" gives nullopt.
    if (fehler == std::errc::result_out_of_range) {
        const auto e = form.find('e');
        if (e != std::string::npos && e + 1 < form.size() && form[e + 1] == '-') {
            return 0.0;
        }
        return std::nullopt;
    }
    return wert;
}

// The field as read, for a message; a long one is cut.
QString Gelesen(QByteArrayView wort)
{
    return AusWindows1252(wort.first(std::min<qsizetype>(wort.size(), 40)));
}

} // namespace

void Feldleser::BlanksUeberspringen()
{
    while (!AmEnde() && IstBlank(Zeichen())) {
        ++pos_;
    }
}

// CR LF, a lone CR and a lone LF each count as one line end. At the end of the data or on any
// other character, nothing moves and zeile_ stays.
bool Feldleser::ZeilenendeUeberspringen()
{
    if (AmEnde()) {
        return false;
    }
    if (Zeichen() == '\r') {
        ++pos_;
        if (!AmEnde() && Zeichen() == '\n') {
            ++pos_;
        }
    } else if (Zeichen() == '\n') {
        ++pos_;
    } else {
        return false;
    }
    ++zeile_;
    return true;
}

void Feldleser::BisFeldende()
{
    while (!AmEnde() && Zeichen() != ',' && Zeichen() != '\r' && Zeichen() != '\n') {
        ++pos_;
    }
}

void Feldleser::TrennerUeberspringen()
{
    if (!AmEnde() && Zeichen() == ',') {
        ++pos_;
    } else {
        ZeilenendeUeberspringen();
    }
}

void Feldleser::Fehler(const QString &was) const
{
    throw Lesefehler{QStringLiteral("Lesefehler in Zeile %1 (%2)").arg(zeile_).arg(was)};
}

QString Feldleser::Text()
{
    // Only leading blanks are skipped, not line ends, so an empty line reads as an empty text.
    // Blanks alone at the end of the data also give an empty text, because the end check comes
    // before the skip.
    if (AmEnde()) {
        Fehler(QStringLiteral("Dateiende vor dem Lesen aller Werte"));
    }
    BlanksUeberspringen();
    const qsizetype anfang = pos_;
    if (!AmEnde() && Zeichen() == '"') {
        ++pos_;
        const qsizetype innen = pos_;
        while (!AmEnde() && Zeichen() != '"') {
            // Counts line ends inside the quotes the way ZeilenendeUeberspringen does: each LF,
            // and a CR only when no LF follows it, so CR LF adds 1.
            if (Zeichen() == '\n'
                || (Zeichen() == '\r' && (pos_ + 1 >= daten_.size() || daten_[pos_ + 1] != '\n'))) {
                ++zeile_;
            }
            ++pos_;
        }
        // The text stops at the first quote after the opening one; without a closing quote it runs
        // to the end of the data.
        QString text = AusWindows1252(daten_.sliced(innen, pos_ - innen));
        if (!AmEnde()) {
            ++pos_; // the closing quote
        }
        BisFeldende(); // what follows the closing quote is dropped
        TrennerUeberspringen();
        return text;
    }
    BisFeldende();
    // Trailing blanks before the comma stay part of the text.
    QString text = AusWindows1252(daten_.sliced(anfang, pos_ - anfang));
    TrennerUeberspringen();
    return text;
}

QByteArrayView Feldleser::Wort()
{
    // Unlike Text, blanks and any number of line ends before a number are skipped, so empty lines
    // between numbers are passed over.
    do {
        BlanksUeberspringen();
    } while (ZeilenendeUeberspringen());
    if (AmEnde()) {
        Fehler(QStringLiteral("Dateiende vor dem Lesen aller Werte"));
    }
    const qsizetype anfang = pos_;
    // The word stops at a blank, so in "1 2" it is "1" and "2" becomes the next field; a comma at
    // this point gives an empty word.
    while (!AmEnde() && !IstBlank(Zeichen()) && Zeichen() != ',' && Zeichen() != '\r'
           && Zeichen() != '\n') {
        ++pos_;
    }
    return daten_.sliced(anfang, pos_ - anfang);
}

// Blanks after a number and one comma or line end belong to it.
void Feldleser::NachZahl()
{
    // Blanks are skipped before the separator, so "1.5 ,2" reads as 1.5 and then 2.
    BlanksUeberspringen();
    TrennerUeberspringen();
}

float Feldleser::Zahl()
{
    const QByteArrayView wort = Wort();
    const auto form = Zahlform(wort);
    if (!form) {
        Fehler(wort.isEmpty() ? QStringLiteral("leeres Feld statt einer Zahl")
                              : QStringLiteral("Zahl erwartet statt \"%1\"").arg(Gelesen(wort)));
    }
    float wert = 0;
    // A value outside float's range is read again in double to tell overflow from underflow:
    // "1e39" fits double but exceeds the float maximum, so it is an overflow, while "1e-50" passes
    // and casts to 0.
    const auto [ende, fehler] = std::from_chars(form->data(), form->data() + form->size(), wert);
    (void)ende;
    if (fehler == std::errc::result_out_of_range) {
        const auto doppelt = Doppelwert(*form);
        if (!doppelt
            || std::fabs(*doppelt) > static_cast<double>(std::numeric_limits<float>::max())) {
            Fehler(QStringLiteral("Überlauf: %1").arg(Gelesen(wort)));
        }
        wert = static_cast<float>(*doppelt);
    }
    NachZahl();
    return wert;
}

qint16 Feldleser::Anzahl()
{
    const QByteArrayView wort = Wort();
    const auto form = Zahlform(wort);
    // nullopt both for a word that is not a number and for one beyond double's range; form decides
    // which message is given.
    const auto wert = form ? Doppelwert(*form) : std::nullopt;
    const QString gelesen = Gelesen(wort);
    if (!wert) {
        Fehler(form             ? QStringLiteral("Überlauf: %1").arg(gelesen)
               : wort.isEmpty() ? QStringLiteral("leeres Feld statt einer Anzahl")
                                : QStringLiteral("Anzahl erwartet statt \"%1\"").arg(gelesen));
    }
    const double anzahl = RundenGerade(*wert);
    // The range is checked on the rounded double before the cast, so the qint16 only ever receives
    // a value from 0 to MaxZeilen.
    if (anzahl < 0 || anzahl > MaxZeilen) {
        Fehler(QStringLiteral("Anzahl %1 außerhalb von 0 bis %2")
                   .arg(gelesen.trimmed())
                   .arg(MaxZeilen));
    }
    NachZahl();
    return static_cast<qint16>(anzahl);
}
