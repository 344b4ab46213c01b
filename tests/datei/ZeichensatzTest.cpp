// Windows-1252 encoder and decoder.
#include "Zeichensatz.h"

#include <gtest/gtest.h>

TEST(Zeichensatz, JedesByteKommtUnveraendertZurueck)
{
    QByteArray alle;
    for (int i = 0; i < 256; ++i) {
        alle += static_cast<char>(i);
    }
    const QString text = AusWindows1252(alle);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(NachWindows1252(text), alle);
}

TEST(Zeichensatz, UmlauteUndSonderzeichenAlsEinByte)
{
    EXPECT_EQ(NachWindows1252(QStringLiteral("Maß Größe Ü")), QByteArray("Ma\xDF Gr\xF6\xDF"
                                                                         "e \xDC"));
    EXPECT_EQ(NachWindows1252(QStringLiteral("€ – „“ Œ ™")),
              QByteArray("\x80 \x96 \x84\x93 \x8C \x99"));
    EXPECT_EQ(AusWindows1252("\x80\x9F\xB0"), QStringLiteral("€Ÿ°"));
}

TEST(Zeichensatz, NichtDarstellbaresWirdGenannt)
{
    EXPECT_FALSE(NachWindows1252(QStringLiteral("Halle ✓")).has_value());
    EXPECT_EQ(NichtDarstellbar(QStringLiteral("Halle ✓ 3")), QStringLiteral("✓"));
    // A character outside the basic plane is named whole, not half a surrogate pair.
    EXPECT_EQ(NichtDarstellbar(QStringLiteral("a😀b")), QStringLiteral("😀"));
    // U+0080 has no byte: 0x80 is the euro sign.
    EXPECT_EQ(NichtDarstellbar(QString(QChar(0x80))), QString(QChar(0x80)));
    EXPECT_TRUE(NichtDarstellbar(QStringLiteral("Maß €")).isEmpty());
}
