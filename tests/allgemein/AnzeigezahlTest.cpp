// Anzeigezahl: significant digits, locale, the plain range and the exponent form.
#include "Anzeigezahl.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A case holds the value, the number of significant digits and the expected text in German.
struct Fall {
    double wert;
    int stellen;
    const char *deutsch;
};

TEST(Anzeigezahl, SixDigitsInTheGermanLocale)
{
    const QLocale de(QLocale::German, QLocale::Germany);
    // The plain form covers 0.001 up to the rounded value 1000000000. 0.000999 and an exact 1e9
    // switch to a mantissa with a two-digit signed exponent. Negative zero shows as 0, and NaN and
    // infinity show as an en dash.
    const Fall faelle[] = {
        {125900.0, 6, "125900"},
        {20.12344, 6, "20,1234"},
        {628.4, 6, "628,4"},       // no trailing zeros
        {1234567.8, 6, "1234570"}, // no group separator
        {999999.7, 6, "1000000"},
        {-0.00123456789, 6, "-0,00123457"},
        {0.001, 6, "0,001"},
        {0.000999, 6, "9,99E-04"},
        {999999999.0, 6, "1000000000"},
        {1e9, 6, "1E+09"},
        {2.345678e10, 6, "2,34568E+10"},
        {0.0, 6, "0"},
        {-0.0, 6, "0"},
        {0.0004871, 2, "4,9E-04"},
        {0.04871, 2, "0,049"},
        {std::numeric_limits<double>::quiet_NaN(), 6, "–"},
        {std::numeric_limits<double>::infinity(), 6, "–"},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(Anzeigezahl(f.wert, f.stellen, de), QString::fromUtf8(f.deutsch)) << f.wert;
    }
}

TEST(Anzeigezahl, FollowsTheLocale)
{
    // The C locale gives a point and a lowercase e, where German gives a comma and E.
    EXPECT_EQ(Anzeigezahl(1234.5678, 6, QLocale::c()), QStringLiteral("1234.57"));
    EXPECT_EQ(Anzeigezahl(1.5e-5, 6, QLocale::c()), QStringLiteral("1.5e-05"));
    EXPECT_EQ(Anzeigezahl(20.1234, 6, QLocale(QLocale::German)), QStringLiteral("20,1234"));
}

// An input shows the shortest digits that read back as the stored single-precision value.
TEST(Anzeigezahl, EingabezahlLiestSichAlsDerselbeWertZurueck)
{
    const QLocale de(QLocale::German, QLocale::Germany);
    const struct {
        float wert;
        const char *text;
    } faelle[] = {
        {1.9F, "1,9"},        {0.24F, "0,24"},
        {5000.0F, "5000"},    {-0.5F, "-0,5"},
        {0.0F, "0"},          {-0.0F, "0"},
        {1e6F, "1000000"},    {-9999.999F, "-9999,999"},
        {0.1F, "0,1"},        {1.0F / 3.0F, "0,33333334"},
        {3e-7F, "0,0000003"},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(Eingabezahl(f.wert, de), QString::fromUtf8(f.text)) << f.text;
        QString zurueck = Eingabezahl(f.wert, de);
        // The shown text, read back with a point, must give exactly the stored float. For example,
        // 1/3 needs eight digits, "0,33333334".
        EXPECT_EQ(zurueck.replace(u',', u'.').toFloat(), f.wert) << f.text;
    }
    EXPECT_EQ(Eingabezahl(1.9F, QLocale::c()), QStringLiteral("1.9"));
}

// Stresses keep three significant digits whatever the pattern's decimals.
TEST(Anzeigezahl, MindeststellenFuerSpannungen)
{
    // Mindeststellen takes no locale argument, so the default is set here and reset to C at the
    // end, because EXPECT failures do not stop the test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        float wert;
        const char *muster;
        const char *text;
    } faelle[] = {
        {-0.00897F, "#0.00", "-0,00897"}, {0.5F, "#0.00", "0,500"},
        {12.345F, "#0.00", "12,35"},      {0.0F, "#0.00", "0,00"},
        {-0.25F, "#0.000", "-0,250"},     {1234.5F, "#####0.00", "1234,50"},
        {0.0099996F, "#0.00", "0,01000"}, {-3.0e-6F, "#0.000", "-0,00000300"},
    };
    // Each stress gets the decimals of its pattern unless that leaves fewer than three significant
    // digits. For example, 12.345 stays "12,35" and 0.5 becomes "0,500". -0.00897 keeps
    // "-0,00897", and 0.0099996 rounds to "0,01000". Zero keeps the pattern's form "0,00".
    for (const auto &f : faelle) {
        EXPECT_EQ(Mindeststellen(f.wert, QString::fromLatin1(f.muster)), QString::fromUtf8(f.text))
            << f.text;
    }
    QLocale::setDefault(QLocale::c());
}

// Print groups whole digits in threes by thin spaces from five digits on; nothing else changes.
TEST(Anzeigezahl, GruppiertTeiltGanzeStellenInDreiergruppen)
{
    // U+2009 is the thin space. Four whole digits stay ungrouped and five start grouping.
    // Fractions, exponent forms and the dash pass through unchanged.
    const struct {
        const char *zahl;
        const char *text;
    } faelle[] = {
        {"147695000", "147\u2009695\u2009000"},
        {"-11750,5", "-11\u2009750,5"},
        {"4700", "4700"},
        {"12345", "12\u2009345"},
        {"0,000123", "0,000123"},
        {"1,5E+10", "1,5E+10"},
        {"–", "–"},
        {"100000000", "100\u2009000\u2009000"},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(Gruppiert(QString::fromUtf8(f.zahl)), QString::fromUtf8(f.text)) << f.zahl;
    }
}

} // namespace
