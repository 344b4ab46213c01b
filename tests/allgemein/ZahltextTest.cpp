// Number text of reals and counts.
#include "Zahltext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

// The cases only expect values with at most seven significant digits.
TEST(Zahltext, Reelle)
{
    // Each case pairs a float with its exact expected text: a blank or a minus first, no zero
    // before the point, at most seven significant digits, and the E form once the magnitude
    // reaches 1E+07 or falls below .0001, as 0.0001 giving " .0001" but 0.00001 giving " 1E-05"
    // shows.
    const struct {
        float wert;
        const char *text;
    } faelle[] = {
        {0.0F, " 0"},
        {-0.0F, " 0"},
        {3.0F, " 3"},
        {0.24F, " .24"},
        {-0.5F, "-.5"},
        {12345678.0F, " 1.234568E+07"},
        {-12345678.0F, "-1.234568E+07"},
        {1234567.0F, " 1234567"},
        {9999999.0F, " 9999999"},
        {10000000.0F, " 1E+07"},
        {0.0001F, " .0001"},
        {0.00001F, " 1E-05"},
        {-0.00012345678F, "-.0001234568"},
        {-0.000012345678F, "-1.234568E-05"},
        {0.0001234567F, " .0001234567"},
        {14.142F, " 14.142"},
        {0.001F, " .001"},
        {10000.0F, " 10000"},
        {-10000.0F, "-10000"},
        {1.0F / 3.0F, " .3333333"},
        {2.0F / 3.0F, " .6666667"},
        {555.5554F, " 555.5554"},
        {100.0F, " 100"},
        {1e-30F, " 1E-30"},
        {FLT_MAX, " 3.402823E+38"},
        {-FLT_MAX, "-3.402823E+38"},
        {0.1F + 0.2F, " .3"},
    };
    for (const auto &fall : faelle) {
        EXPECT_EQ(Zahltext(fall.wert), QString::fromLatin1(fall.text)) << fall.wert;
        // 13 is the length of the widest case, " 3.402823E+38": sign, seven digits, point and a
        // four-character exponent.
        EXPECT_LE(Zahltext(fall.wert).size(), 13);
    }
}

TEST(Zahltext, NieUnendlichOderNaN)
{
    // Infinities come out as the largest finite float with their sign, and NaN as zero, so the
    // text never spells inf or nan.
    EXPECT_EQ(Zahltext(INFINITY), QStringLiteral(" 3.402823E+38"));
    EXPECT_EQ(Zahltext(-INFINITY), QStringLiteral("-3.402823E+38"));
    EXPECT_EQ(Zahltext(NAN), QStringLiteral(" 0"));
}

TEST(Zahltext, ZaehlerMitAllenStellen)
{
    // Counts keep every digit from -32768 to 32767, with the same leading blank for values that
    // are not negative.
    EXPECT_EQ(Ganzzahltext(3), QStringLiteral(" 3"));
    EXPECT_EQ(Ganzzahltext(0), QStringLiteral(" 0"));
    EXPECT_EQ(Ganzzahltext(-5), QStringLiteral("-5"));
    EXPECT_EQ(Ganzzahltext(32767), QStringLiteral(" 32767"));
    EXPECT_EQ(Ganzzahltext(-32768), QStringLiteral("-32768"));
}

// For the reader: the locale's separator with a digit before it, the rest as in the files.
TEST(Zahltext, FuerDenLeserImTrennzeichenDesOrts)
{
    // The German locale brings the comma and a zero before it, while the exponent keeps its E and
    // " 1E-30" gets no zero added.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const struct {
        float wert;
        const char *text;
    } faelle[] = {
        {0.24F, " 0,24"},
        {-0.5F, "-0,5"},
        {3.0F, " 3"},
        {-10000.0F, "-10000"},
        {14.142F, " 14,142"},
        {-0.00012345678F, "-0,0001234568"},
        {12345678.0F, " 1,234568E+07"},
        {1e-30F, " 1E-30"},
    };
    for (const auto &fall : faelle) {
        EXPECT_EQ(Ortszahltext(fall.wert, deutsch), QString::fromUtf8(fall.text)) << fall.text;
    }
    // Under the C locale the point comes back but the leading zero stays, unlike Zahltext's "
    // .24".
    EXPECT_EQ(Ortszahltext(0.24F, QLocale::c()), QStringLiteral(" 0.24"));
    // Drucktext is expected to be Ortszahltext in the default locale with one blank appended.
    EXPECT_EQ(Drucktext(0.24F), Ortszahltext(0.24F) + QLatin1Char(' '));
    EXPECT_EQ(Drucktext(-3.0F), QStringLiteral("-3 "));
}
