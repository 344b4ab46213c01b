// The number-reading rule of the entry fields.
#include "ZahlLesen.h"

#include <QString>
#include <cfloat>
#include <gtest/gtest.h>

TEST(ZahlLesen, Regel)
{
    // Leading white space and inner spaces are skipped. Reading stops at the first character that
    // cannot continue the number: a comma, a second point, CR, 'x' or 'ä'. D works like E, and an
    // unfinished exponent is dropped, so "1E+" gives 1. &H is hex and &O is octal, where "&O19"
    // stops at 9. Overflow saturates to ±DBL_MAX and underflow gives 0.
    const struct {
        const char *text;
        double wert;
    } faelle[] = {
        {"12.5", 12.5},
        {"1 000", 1000},
        {" \t\n-3", -3},
        {"- 3", -3},
        {"+4", 4},
        {"1,5", 1},
        {"1.000.5", 1},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"1E3", 1000},
        {"1e-2", 0.01},
        {"2D2", 200},
        {"2d+2", 200},
        {"1E", 1},
        {"1E+", 1},
        {"3x4", 3},
        {"abc", 0},
        {"", 0},
        {".", 0},
        {"-", 0},
        {"&HFF", 255},
        {"&hff", 255},
        {"&O17", 15},
        {"&O19", 1},
        {"&H", 0},
        {"&X1", 0},
        {"1\r2", 1},
        {"1E99999", DBL_MAX},
        {"-1E99999", -DBL_MAX},
        {"1E-99999", 0},
        {" 1.234568E+07", 12345680},
        {"1E-05", 1e-5},
        {"0.0009", 0.0009},
        {"12ä", 12},
    };
    for (const auto &fall : faelle) {
        EXPECT_EQ(ZahlLesen(QString::fromUtf8(fall.text)), fall.wert) << fall.text;
    }
}

TEST(ZahlLesen, DoppelteGenauigkeit)
{
    // The check compares against the double 0.1, so the result is not rounded through float.
    EXPECT_EQ(ZahlLesen(u"0.1"), 0.1);
    EXPECT_EQ(ZahlLesen(u"123456789012345"), 123456789012345.0);
}

// Beyond the double range the digits before and after the point count as well as the exponent:
// hundreds of zeros after the point make a number too small, not too large.
TEST(ZahlLesen, JenseitsDesZahlenbereichs)
{
    // In the last case, 0.000 followed by 400 zeros and a 1 is 1e-404. With E+500 this gives 1e96.
    const QString nullen(400, QLatin1Char('0'));
    const struct {
        QString text;
        double wert;
    } faelle[] = {
        {QStringLiteral("0.") + nullen + QStringLiteral("1"), 0},
        {QStringLiteral("-0.") + nullen + QStringLiteral("1"), 0},
        {QStringLiteral("0.") + nullen + QStringLiteral("1E+5"), 0},
        {QStringLiteral("1") + nullen, DBL_MAX},
        {QStringLiteral("-1") + nullen + QStringLiteral(".5"), -DBL_MAX},
        {QStringLiteral("0.000") + nullen + QStringLiteral("1E+500"), 1e96},
    };
    for (const auto &fall : faelle) {
        // Only the first twelve characters are printed on failure, to keep the long texts short.
        EXPECT_EQ(ZahlLesen(fall.text), fall.wert) << fall.text.left(12).toStdString();
    }
}
