// Format patterns with the locale's decimal separator.
#include "Formatmuster.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The fixture sets the default locale to C before and after each test, so a German default from
// one test cannot reach the next.
class Formatmuster : public ::testing::Test {
  protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

struct Fall {
    double wert;
    const char *muster;
    const char *text;
};

// The value goes through float, so each case is checked at single precision. The expected text is
// still the decimal as written.
void Pruefen(const Fall &fall)
{
    const QString muster = QString::fromUtf8(fall.muster);
    EXPECT_EQ(Formatieren(static_cast<float>(fall.wert), muster), QString::fromUtf8(fall.text))
        << fall.wert << " " << fall.muster;
}

} // namespace

TEST_F(Formatmuster, AlleMusterDerAnzeigenUndBerichte)
{
    // The zeros after the point fix the number of decimals. A '0' before the point is a required
    // digit ("#00" gives "03"), and '#' is optional, so a pattern of only '#' prints zero as empty
    // text. A trailing '°' is copied, and whole digits are never grouped.
    const Fall faelle[] = {
        {100, "#####0.0000", "100.0000"},
        {555.5554, "#####0.0000", "555.5554"},
        {1666.667, "#####0.0000", "1666.6670"},
        {1.0 / 3.0 * 10.0, "#####0.0000", "3.3333"},
        {13824.0 / 11.76, "#####0.0000", "1175.5103"},
        {0, "#####0.0000", "0.0000"},
        {-0.765, "#####0.00", "-0.77"},
        {90, "#0.00", "90.00"},
        {0, "#0.00", "0.00"},
        {0.6, "#0.00", "0.60"},
        {-1.2, "#0.00", "-1.20"},
        {250000, "#0", "250000"},
        {0.5, "#0.000", "0.500"},
        {12.5, "##0.000", "12.500"},
        {0.24, "####0.000", "0.240"},
        {0.5, "####0.00", "0.50"},
        {1234.5, "####0.000", "1234.500"},
        {10, "####0.000°", "10.000°"},
        {-90, "####0.000°", "-90.000°"},
        {12345.678, "####0.0000", "12345.6780"},
        {2000000, "####0", "2000000"},
        {3, "#00", "03"},
        {100, "#00", "100"},
        {7, "##", "7"},
        {0, "##", ""},
        {1, "#", "1"},
        {2, "#", "2"},
        {0, "#", ""},
        {0.1, "0.000", "0.100"},
        {2, "0.000", "2.000"},
        {-2, "0.000", "-2.000"},
    };
    for (const auto &fall : faelle) {
        Pruefen(fall);
    }
}

// Halves round away from zero: 2.5 gives 3 and -2.675 gives -2.68. A carry adds a whole digit, as
// 9.9999 gives 10.000. A negative value that rounds to zero loses its sign: -0.001 gives "0.00".
TEST_F(Formatmuster, HalbeRundenVomNullpunktWeg)
{
    // The engineer's decimal value counts, not its binary neighbour: 2.675f is 2.67499995...
    const Fall faelle[] = {
        {2.675, "0.00", "2.68"},
        {-2.675, "0.00", "-2.68"},
        {0.125, "0.00", "0.13"},
        {2.5, "#0", "3"},
        {3.5, "#0", "4"},
        {0.0004, "#0.000", "0.000"},
        {0.0005, "#0.000", "0.001"},
        {9.9999, "#0.000", "10.000"},
        {9.99996, "#0.0000", "10.0000"},
        {-0.001, "#0.00", "0.00"},
        {99.5, "#00", "100"},
    };
    for (const auto &fall : faelle) {
        Pruefen(fall);
    }
}

TEST_F(Formatmuster, DoppeltGenaueWerte)
{
    // Messages format products formed in double precision.
    EXPECT_EQ(Formatieren(0.0010000000474974513 * 100, QStringLiteral("0.000")),
              QStringLiteral("0.100"));
    EXPECT_EQ(Formatieren(-2.0000000298023224, QStringLiteral("0.000")), QStringLiteral("-2.000"));
    // 1e300 with "#0" gives 301 characters. The whole digits are written out in full, not in
    // exponent form.
    EXPECT_EQ(Formatieren(1e300, QStringLiteral("#0")).size(), 301);
}

TEST_F(Formatmuster, DezimaltrennzeichenDesGebietsschemas)
{
    // The German default changes only the decimal separator. 1234567 still gets no group
    // separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Formatieren(555.5554F, QStringLiteral("#####0.0000")), QStringLiteral("555,5554"));
    EXPECT_EQ(Formatieren(10.0F, QStringLiteral("####0.000°")), QStringLiteral("10,000°"));
    EXPECT_EQ(Formatieren(1234567.0F, QStringLiteral("####0")), QStringLiteral("1234567"));
}
