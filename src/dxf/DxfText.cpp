// Decoding of drawing texts: UTF-8, the Windows code pages, \U+XXXX escapes.
#include "DxfText.h"

#include <QStringDecoder>
#include <array>

namespace {

// Windows-1252 from 0x80 to 0x9F; the rest of its upper half is Latin-1.
constexpr std::array<char16_t, 32> Cp1252{
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Each byte becomes one UTF-16 unit: bytes 0x80 to 0x9F go through the table, and every other byte
// keeps its value as a code point, so 0xE4 gives U+00E4.
QString Windows1252(const std::string &bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += (b >= 0x80 && b < 0xA0) ? QChar(Cp1252[b - 0x80]) : QChar(static_cast<char16_t>(b));
    }
    return text;
}

// "ANSI_1250" -> "windows-1250", "DOS437" -> "IBM437"; empty for names not known.
QByteArray Kodierungsname(const QByteArray &codepage)
{
    // Trimming and upper-casing let " ansi_1250" match too; names with any other prefix give an
    // empty result.
    const QByteArray name = codepage.trimmed().toUpper();
    if (name.startsWith("ANSI_")) {
        return "windows-" + name.mid(5);
    }
    if (name.startsWith("DOS")) {
        return "IBM" + name.mid(3);
    }
    return {};
}

QString InCodepage(const std::string &bytes, const QByteArray &codepage)
{
    const QByteArray name = Kodierungsname(codepage);
    // An empty or unrecognised code page is read as Windows-1252, which is what the header
    // promises for a drawing without $DWGCODEPAGE.
    if (name.isEmpty() || name == "windows-1252") {
        return Windows1252(bytes);
    }
    QStringDecoder decoder(name.constData());
    // A derived name such as "IBM850" may not be known to Qt; the decoder is then invalid, and the
    // text falls back to Windows-1252.
    if (!decoder.isValid()) {
        return Windows1252(bytes);
    }
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

int Hexziffer(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    if (u >= 'a' && u <= 'f') {
        return u - 'a' + 10;
    }
    return -1;
}

// \U+00E4 -> ä; anything else stays as it is.
QString Entschluesselt(const QString &text)
{
    if (!text.contains(QStringLiteral("\\U+"), Qt::CaseInsensitive)) {
        return text;
    }
    QString ergebnis;
    qsizetype i = 0;
    while (i < text.size()) {
        // An escape needs seven characters: a backslash, U or u, a plus sign and four hex digits.
        if (i + 7 <= text.size() && text[i] == u'\\' && text[i + 1].toUpper() == u'U'
            && text[i + 2] == u'+') {
            int wert = 0;
            bool ok = true;
            // The loop stops at the first non-hex digit. The partial wert is then discarded,
            // because ok is false.
            for (qsizetype k = 3; k < 7 && ok; ++k) {
                const int ziffer = Hexziffer(text[i + k]);
                ok = ziffer >= 0;
                wert = wert * 16 + ziffer;
            }
            // If the escape fails, only the backslash is copied and scanning goes on at the next
            // character, so "\U+12G4" stays as written.
            if (ok) {
                ergebnis += QChar(static_cast<char16_t>(wert));
                i += 7;
                continue;
            }
        }
        ergebnis += text[i];
        ++i;
    }
    return ergebnis;
}

} // namespace

QString DxfTextLesen(const std::string &bytes, const DxfKodierung &kodierung)
{
    const QByteArrayView daten(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Stateless makes this one call decode all the bytes, and hasError then tells whether any of
    // them were invalid UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(daten);
    // The comparison is lexicographic on the bytes: "AC1015" < "AC1021", and an empty version also
    // counts as old.
    const bool neu = kodierung.version.trimmed() >= "AC1021";
    if (!neu && utf8.hasError()) {
        text = InCodepage(bytes, kodierung.codepage);
    }
    return Entschluesselt(text);
}
