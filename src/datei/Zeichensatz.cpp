// Windows-1252 without the platform's converters: Latin-1 plus a table for 0x80 to 0x9F.
#include "Zeichensatz.h"

#include <array>

namespace {

// The characters of the bytes 0x80 to 0x9F; the unassigned ones keep their own number.
constexpr std::array<char16_t, 32> Obere{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// The byte of one character, or -1 when Windows-1252 has none.
int Byte(char16_t zeichen)
{
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) {
        return zeichen;
    }
    for (std::size_t i = 0; i < Obere.size(); ++i) {
        if (Obere[i] == zeichen) {
            return 0x80 + static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

QString AusWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(Obere[byte - 0x80U])
                                                : QChar(static_cast<char16_t>(byte));
    }
    return text;
}

std::optional<QByteArray> NachWindows1252(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = Byte(text[i].unicode());
        if (byte < 0) {
            return std::nullopt;
        }
        bytes[i] = static_cast<char>(byte);
    }
    return bytes;
}

QString NichtDarstellbar(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (Byte(text[i].unicode()) < 0) {
            const bool paar =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            return text.mid(i, paar ? 2 : 1);
        }
    }
    return {};
}
