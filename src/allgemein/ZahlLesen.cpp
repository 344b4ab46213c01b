// The number-reading rule of the entry fields, independent of the user's locale.
#include "ZahlLesen.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <string>

namespace {

bool Uebergehen(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

// A whole number in base 16 or 8; digits beyond the double range hold at the largest double.
double GanzzahlLesen(const std::string &text, std::size_t pos, int basis)
{
    double wert = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        int ziffer = -1;
        if (IstZiffer(c)) {
            ziffer = c - '0';
        } else if (basis == 16 && c >= 'a' && c <= 'f') {
            ziffer = c - 'a' + 10;
        } else if (basis == 16 && c >= 'A' && c <= 'F') {
            ziffer = c - 'A' + 10;
        }
        if (ziffer < 0 || ziffer >= basis) {
            break;
        }
        wert = wert * basis + ziffer;
    }
    return wert > DBL_MAX ? DBL_MAX : wert;
}

// Whether a number beyond the double range ("0.000...1", "1E-400", "1E400") is too small rather
// than too large: the decimal exponent of its first non-zero digit, exponent part included, is
// negative. The mantissa holds digits and at most one point, the exponent part "e", a sign and
// digits.
bool ZuKlein(const std::string &zahl)
{
    const std::size_t e = zahl.find('e');
    const std::string mantisse = zahl.substr(0, e);
    long long hoch = 0;
    if (e != std::string::npos) {
        std::size_t pos = e + 1;
        const bool negativ = pos < zahl.size() && zahl[pos] == '-';
        if (pos < zahl.size() && (zahl[pos] == '+' || zahl[pos] == '-')) {
            ++pos;
        }
        for (; pos < zahl.size(); ++pos) {
            hoch = std::min(hoch * 10 + (zahl[pos] - '0'), 1000000LL); // far beyond any range
        }
        hoch = negativ ? -hoch : hoch;
    }
    const std::size_t erste = mantisse.find_first_not_of("0.");
    if (erste == std::string::npos) {
        return true; // only zeros
    }
    const std::size_t punkt = std::min(mantisse.find('.'), mantisse.size());
    const auto stelle = erste < punkt ? static_cast<long long>(punkt - erste) - 1
                                      : -static_cast<long long>(erste - punkt);
    return stelle + hoch < 0;
}

} // namespace

double ZahlLesen(QStringView text)
{
    // Blanks, tabs and line feeds count nowhere, also between the digits ("1 000" is 1000).
    std::string zeichen;
    zeichen.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (Uebergehen(c)) {
            continue;
        }
        // Everything outside ASCII ends the number; '\x01' can continue nothing.
        zeichen.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x01');
    }

    if (zeichen.size() >= 2 && zeichen[0] == '&') {
        if (zeichen[1] == 'H' || zeichen[1] == 'h') {
            return GanzzahlLesen(zeichen, 2, 16);
        }
        if (zeichen[1] == 'O' || zeichen[1] == 'o') {
            return GanzzahlLesen(zeichen, 2, 8);
        }
        return 0;
    }

    // Collect the longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
    std::string zahl;
    std::size_t pos = 0;
    bool negativ = false;
    if (pos < zeichen.size() && (zeichen[pos] == '+' || zeichen[pos] == '-')) {
        negativ = zeichen[pos] == '-';
        ++pos;
    }
    bool ziffern = false;
    for (; pos < zeichen.size() && IstZiffer(zeichen[pos]); ++pos) {
        zahl.push_back(zeichen[pos]);
        ziffern = true;
    }
    if (pos < zeichen.size() && zeichen[pos] == '.') {
        zahl.push_back('.');
        for (++pos; pos < zeichen.size() && IstZiffer(zeichen[pos]); ++pos) {
            zahl.push_back(zeichen[pos]);
            ziffern = true;
        }
    }
    if (!ziffern) {
        return 0;
    }
    if (pos < zeichen.size()
        && (zeichen[pos] == 'E' || zeichen[pos] == 'e' || zeichen[pos] == 'D'
            || zeichen[pos] == 'd')) {
        std::size_t hoch = pos + 1;
        std::string exponent = "e";
        if (hoch < zeichen.size() && (zeichen[hoch] == '+' || zeichen[hoch] == '-')) {
            exponent.push_back(zeichen[hoch]);
            ++hoch;
        }
        bool exponentZiffern = false;
        for (; hoch < zeichen.size() && IstZiffer(zeichen[hoch]); ++hoch) {
            exponent.push_back(zeichen[hoch]);
            exponentZiffern = true;
        }
        if (exponentZiffern) {
            zahl += exponent;
        }
    }

    double wert = 0;
    const auto ergebnis = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    if (ergebnis.ec == std::errc::result_out_of_range) {
        // Too large holds at the largest double; too small is 0.
        wert = ZuKlein(zahl) ? 0.0 : DBL_MAX;
    }
    return negativ ? -wert : wert;
}
