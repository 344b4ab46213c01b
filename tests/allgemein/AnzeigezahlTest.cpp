// Anzeigezahl: significant digits, locale, the plain range and the exponent form.
#include "Anzeigezahl.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Fall {
    double wert;
    int stellen;
    const char *deutsch;
};

TEST(Anzeigezahl, SixDigitsInTheGermanLocale)
{
    const QLocale de(QLocale::German, QLocale::Germany);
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
    EXPECT_EQ(Anzeigezahl(1234.5678, 6, QLocale::c()), QStringLiteral("1234.57"));
    EXPECT_EQ(Anzeigezahl(1.5e-5, 6, QLocale::c()), QStringLiteral("1.5e-05"));
    EXPECT_EQ(Anzeigezahl(20.1234, 6, QLocale(QLocale::German)), QStringLiteral("20,1234"));
}

} // namespace
