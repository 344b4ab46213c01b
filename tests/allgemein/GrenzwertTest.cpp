// Grenzwert: comma rule, storing, the two-character exception and the two limit messages.
#include "Grenzwert.h"

#include "SkriptDialog.h"

#include <gtest/gtest.h>

namespace {

// A limit appears as the test passes it: a non-negative limit has a leading space, as in " 10000",
// and a negative one its minus sign.
QString Unten(const char *name, const char *grenze)
{
    return QStringLiteral("Der untere Grenzwert ") + QString::fromUtf8(name) + QLatin1Char('=')
           + QString::fromUtf8(grenze)
           + QStringLiteral(" wird unterschritten, Eingabe überprüfen!");
}

QString Oben(const char *name, const char *grenze)
{
    return QStringLiteral("Der obere Grenzwert ") + QString::fromUtf8(name) + QLatin1Char('=')
           + QString::fromUtf8(grenze) + QStringLiteral(" wird überschritten, Eingabe überprüfen!");
}

} // namespace

// Only the text up to the first comma counts, with "1,5,3" giving 1.5. After a point, a comma ends
// the number, so "1.000,5" gives 1, and spaces are ignored. "abc" reads as 0, which is inside the
// range, so it raises no message. Out-of-range values, including overflowing exponents, are
// clamped to the nearer limit with one message.
TEST(Grenzwert, ReelleZiele)
{
    const struct {
        const char *eingabe;
        float erwartet;
        bool meldung;
    } faelle[] = {
        {"12,5", 12.5F, false},    {"1,5,3", 1.5F, false},       {"1.000,5", 1.0F, false},
        {"1 000", 1000.0F, false}, {"-10000", -10000.0F, false}, {"abc", 0.0F, false},
        {"20000", 10000.0F, true}, {"-1e300", -10000.0F, true},  {"1E999", 10000.0F, true},
    };
    for (const auto &fall : faelle) {
        SkriptDialog dialog;
        // Starting at 99 shows that every case writes the target.
        float ziel = 99.0F;
        Grenzwert(QString::fromUtf8(fall.eingabe), ziel, QStringLiteral("Normalkraft"), -10000.0F,
                  10000.0F, dialog);
        EXPECT_EQ(ziel, fall.erwartet) << fall.eingabe;
        EXPECT_EQ(dialog.meldungen.size(), fall.meldung ? 1 : 0) << fall.eingabe;
    }
}

TEST(Grenzwert, MeldungstexteMitZahltext)
{
    SkriptDialog dialog;
    float N = 0;
    // The calls share one dialog, so the four messages collect in the order of the calls.
    Grenzwert(QStringLiteral("20000"), N, QStringLiteral("Normalkraft"), -10000, 10000, dialog);
    Grenzwert(QStringLiteral("-20000"), N, QStringLiteral("Normalkraft"), -10000, 10000, dialog);
    float beta0 = 0;
    Grenzwert(QStringLiteral("-400"), beta0, QStringLiteral("Anfangswinkel"), -360, 360, dialog);
    EXPECT_EQ(beta0, -360.0F);
    float gamma = 5;
    Grenzwert(QStringLiteral("0.0009"), gamma, QStringLiteral("Winkel Ausrundung"), 0.001F, 360,
              dialog);
    EXPECT_EQ(gamma, 0.001F);
    ASSERT_EQ(dialog.meldungen.size(), 4);
    EXPECT_EQ(dialog.meldungen[0], Oben("Normalkraft", " 10000"));
    EXPECT_EQ(dialog.meldungen[1], Unten("Normalkraft", "-10000"));
    EXPECT_EQ(dialog.meldungen[2], Unten("Anfangswinkel", "-360"));
    EXPECT_EQ(dialog.meldungen[3], Unten("Winkel Ausrundung", " 0.001"));

    // A value exactly on the lower limit is stored with no message, so the count stays at 4.
    gamma = 5;
    Grenzwert(QStringLiteral("0.001"), gamma, QStringLiteral("Winkel Ausrundung"), 0.001F, 360,
              dialog);
    EXPECT_EQ(gamma, 0.001F);
    EXPECT_EQ(dialog.meldungen.size(), 4);
}

TEST(Grenzwert, ZweiZeichenMitPunktBleibenOhneTest)
{
    // A two-character entry ending in a point or comma is stored as 0 without any check, even
    // though 0 is below the limit of 1.
    for (const char *eingabe : {"-.", "0.", "0,", "-,", "+.", "x."}) {
        SkriptDialog dialog;
        float ziel = 7;
        Grenzwert(QString::fromUtf8(eingabe), ziel, QStringLiteral("Gesamthöhe"), 1, 1000, dialog);
        EXPECT_EQ(ziel, 0.0F) << eingabe;
        EXPECT_TRUE(dialog.meldungen.isEmpty()) << eingabe;
    }
    // One character, or three, is an entry like any other.
    for (const char *eingabe : {"0", ".", ",", "0.0", "x.."}) {
        SkriptDialog dialog;
        float ziel = 7;
        Grenzwert(QString::fromUtf8(eingabe), ziel, QStringLiteral("Gesamthöhe"), 1, 1000, dialog);
        EXPECT_EQ(ziel, 1.0F) << eingabe;
        EXPECT_EQ(dialog.meldungen.size(), 1) << eingabe;
    }
}

// Integer targets round halves to even: 2.5 gives 2 and 3.5 gives 4. Values beyond the 16-bit
// range are clamped to the limits and do not wrap: 40000 and hex "&HFFFF" (65535) both give 200.
// An empty entry reads as 0 and is raised to 1.
TEST(Grenzwert, ZaehlerRundenHalbZurGeradenUndBleibenIm16BitBereich)
{
    const struct {
        const char *eingabe;
        qint16 erwartet;
        int meldungen;
    } faelle[] = {
        {"2.5", 2, 0},     {"3.5", 4, 0},     {"250", 200, 1},  {"", 1, 1},
        {"40000", 200, 1}, {"1E300", 200, 1}, {"-70000", 1, 1}, {"&HFFFF", 200, 1},
    };
    for (const auto &fall : faelle) {
        SkriptDialog dialog;
        qint16 n = 5;
        Grenzwert(QString::fromUtf8(fall.eingabe), n, QStringLiteral("Teilquerschnitte"), 1, 200,
                  dialog);
        EXPECT_EQ(n, fall.erwartet) << fall.eingabe;
        EXPECT_EQ(dialog.meldungen.size(), fall.meldungen) << fall.eingabe;
    }
    SkriptDialog dialog;
    qint16 n = 5;
    // A null string behaves like an empty one: 0 is raised to the lower limit of 3.
    Grenzwert(QString(), n, QStringLiteral("Eckpunkte"), 3, 200, dialog);
    EXPECT_EQ(n, 3);
    ASSERT_EQ(dialog.meldungen.size(), 1);
    EXPECT_EQ(dialog.meldungen[0], Unten("Eckpunkte", " 3"));
}
