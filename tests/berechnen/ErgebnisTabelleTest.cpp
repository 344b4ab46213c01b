// Results grid and explanation text.
#include "ErgebnisTabelle.h"
#include "Erlaeuterungen.h"
#include "PolygonWerte.h"
#include "SkriptDialog.h"
#include "TeilflaechenWerte.h"
#include "Zustaende.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using Texte = std::array<std::array<QString, 4>, 6>;

// Each test runs under the C locale so values print with a decimal point.
class ErgebnisTabelleTest : public testing::Test {
  protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }

    // Takes the state by value and returns it with length cm and force kN, from which the unit
    // column builds cm², cm4, cm³ and kN/cm²; it wraps a Polygon(...) call directly.
    static Projektzustand Einheiten(Projektzustand p)
    {
        p.EinheitLaenge = QStringLiteral("cm");
        p.EinheitKraft = QStringLiteral("kN");
        return p;
    }
};

TEST_F(ErgebnisTabelleTest, DefaultPolygon)
{
    Projektzustand p = Einheiten(Polygon({{0, 0}, {20, 0}, {10, 10}}));
    SkriptDialog dialog;
    ASSERT_TRUE(PolygonWerte(p, dialog));
    // Columns are label, unit, first and second value; here lengths and moments print with four
    // decimals, phi with two, and single-value rows leave column 3 empty.
    const Texte erwartet{{
        {QStringLiteral("A "), QStringLiteral("cm²"), QStringLiteral("100.0000"), QString()},
        {QStringLiteral("zs, ys "), QStringLiteral("cm"), QStringLiteral("3.3333"),
         QStringLiteral("10.0000")},
        {QStringLiteral("Iy, Iz "), QStringLiteral("cm4"), QStringLiteral("555.5554"),
         QStringLiteral("1666.6670")},
        {QStringLiteral("phi"), QStringLiteral("°"), QStringLiteral("90.00"), QString()},
        {QStringLiteral("I1, I2 "), QStringLiteral("cm4"), QStringLiteral("1666.6670"),
         QStringLiteral("555.5554")},
        {QStringLiteral("maxs/mins "), QStringLiteral("kN/cm²"), QStringLiteral("0.00"),
         QStringLiteral("0.00")},
    }};
    EXPECT_EQ(ErgebnisTabelle(p).text, erwartet);

    // Without principal axes row 3 shows 0.00 and row 4 repeats Iy and Iz.
    p.Hauptachsen = false;
    ASSERT_TRUE(PolygonWerte(p, dialog));
    const Ergebnisraster raster = ErgebnisTabelle(p);
    EXPECT_EQ(raster.text[3][2], QStringLiteral("0.00"));
    EXPECT_EQ(raster.text[4][2], QStringLiteral("555.5554"));
    EXPECT_EQ(raster.text[4][3], QStringLiteral("1666.6670"));
}

TEST_F(ErgebnisTabelleTest, DefaultComposite)
{
    Projektzustand p = Einheiten(Projektzustand{});
    p.Typ = QStringLiteral("T");
    p.n = 1;
    p.Profil[1] = 1;
    p.b[1] = 12;
    p.h[1] = 24;
    p.zS[1] = 12;
    p.hG = 0.24f;
    // A principal moment of an earlier polygon must not choose the format of Iy.
    p.I1 = 500;
    p.I2 = 400;
    TeilflaechenWerte(p);
    // For the 12 by 24 rectangle A = 288 and Iy = 12·24³/12 = 13824; Wu = 13824/12 = 1152, and Wo
    // matches 13824/(12 − hG) = 13824/11.76 = 1175.5103.
    const Texte erwartet{{
        {QStringLiteral("A "), QStringLiteral("cm²"), QStringLiteral("288.0000"), QString()},
        {QStringLiteral("zs "), QStringLiteral("cm"), QStringLiteral("12.0000"), QString()},
        {QStringLiteral("Iy "), QStringLiteral("cm4"), QStringLiteral("13824.00"), QString()},
        {QStringLiteral("Wo "), QStringLiteral("cm³"), QStringLiteral("1175.5103"), QString()},
        {QStringLiteral("Wu "), QStringLiteral("cm³"), QStringLiteral("1152.0000"), QString()},
        {QStringLiteral("sigo/sigu "), QStringLiteral("kN/cm²"), QStringLiteral("0.00"),
         QStringLiteral("0.00")},
    }};
    EXPECT_EQ(ErgebnisTabelle(p).text, erwartet);
}

TEST_F(ErgebnisTabelleTest, MomentFormat)
{
    struct Fall {
        float I1, I2;
        const char *Iy; // Iy = 123456.25 as shown
    };
    // The cases give the rule: no decimals when I1 and I2 both exceed 1000 and one exceeds 100000,
    // two decimals when both exceed 1000 but neither 100000, four otherwise; negative moments fall
    // into the four-decimal case.
    const Fall faelle[] = {
        {250000, 5000, "123456"},       // both above 1000, one above 100000
        {250000, 800, "123456.2500"},   // one at most 1000
        {5000, 2000, "123456.25"},      // both above 1000, none above 100000
        {1000, 1000.5f, "123456.2500"}, // 1000 itself counts as at most 1000
        {-138.89f, -416.67f, "123456.2500"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.I1 << ", " << f.I2);
        Projektzustand p;
        p.Typ = QStringLiteral("P");
        p.Iy = 123456.25f;
        p.I1 = f.I1;
        p.I2 = f.I2;
        // Only Iy, I1 and I2 are flagged, and only flagged values are printed, so the Iz cell
        // stays empty.
        p.Ergebnisse = ErgIy | ErgI1 | ErgI2;
        const Ergebnisraster raster = ErgebnisTabelle(p);
        EXPECT_EQ(raster.text[2][2], QString::fromLatin1(f.Iy));
        EXPECT_EQ(raster.text[2][3], QString()); // Iz is not marked as computed
    }
}

// Small stresses keep three significant digits instead of rounding to 0.01 or zero.
TEST_F(ErgebnisTabelleTest, StressesKeepThreeSignificantDigits)
{
    Projektzustand p = Einheiten(Polygon({{0, 0}, {20, 0}, {10, 10}}));
    p.Ergebnisse = Ergsigo | Ergsigu;
    p.sigo = 0.0123F;
    p.sigu = -0.00897F;
    Ergebnisraster raster = ErgebnisTabelle(p);
    // Both small stresses show three significant digits: 0.0123 and -0.00897.
    EXPECT_EQ(raster.text[5][2], QStringLiteral("0.0123"));
    EXPECT_EQ(raster.text[5][3], QStringLiteral("-0.00897"));
    // For type T the same row holds sigo/sigu; 12.5 takes the two-decimal form while the small
    // value keeps its three significant digits.
    p.Typ = QStringLiteral("T");
    p.sigo = 12.5F;
    raster = ErgebnisTabelle(p);
    EXPECT_EQ(raster.text[5][2], QStringLiteral("12.50"));
    EXPECT_EQ(raster.text[5][3], QStringLiteral("-0.00897"));
}

TEST_F(ErgebnisTabelleTest, OtherUnits)
{
    // Nothing is computed, so only the label and unit columns are checked; rows 3 and 4 switch
    // from angle and principal moments for polygons to section moduli for type T.
    Projektzustand p;
    p.EinheitLaenge = QStringLiteral("m");
    p.EinheitKraft = QStringLiteral("MN");
    for (const char *typ : {"P", "A", "T"}) {
        p.Typ = QString::fromLatin1(typ);
        const bool T = p.Typ == u"T";
        const Ergebnisraster raster = ErgebnisTabelle(p);
        const QString einheiten[] = {QStringLiteral("m²"),
                                     QStringLiteral("m"),
                                     QStringLiteral("m4"),
                                     T ? QStringLiteral("m³") : QStringLiteral("°"),
                                     T ? QStringLiteral("m³") : QStringLiteral("m4"),
                                     QStringLiteral("MN/m²")};
        for (std::size_t zeile = 0; zeile < 6; ++zeile) {
            EXPECT_EQ(raster.text[zeile][1], einheiten[zeile]) << typ << " row " << zeile;
        }
    }
}

TEST_F(ErgebnisTabelleTest, ValueCellsStayEmptyAfterAFailedCalculation)
{
    Projektzustand p = Einheiten(Polygon({{0, 0}, {20, 0}, {10, 10}}));
    SkriptDialog dialog;
    ASSERT_TRUE(PolygonWerte(p, dialog));
    // Points 2 and 3 now coincide, so the second calculation fails on the area.
    p.y[2] = 10;
    p.z[2] = 10; // all three points on one line
    ASSERT_FALSE(PolygonWerte(p, dialog));
    const Ergebnisraster raster = ErgebnisTabelle(p);
    for (std::size_t zeile = 0; zeile < 6; ++zeile) {
        // Labels stay while every value cell is cleared, so nothing of the successful first run
        // remains visible.
        EXPECT_FALSE(raster.text[zeile][0].isEmpty());
        EXPECT_EQ(raster.text[zeile][2], QString());
        EXPECT_EQ(raster.text[zeile][3], QString());
    }
}

TEST_F(ErgebnisTabelleTest, ColumnWidthsAndAlignment)
{
    // The widths match 25, 15, 29 and 29 percent of 5055, rounded from 1263.75, 758.25 and
    // 1465.95, so part of the width stays unused.
    EXPECT_EQ(Ergebnisraster{}.Spaltenbreiten(5055), (std::array<int, 4>{1264, 758, 1466, 1466}));
    // Column 0 is fixed to the bottom left; column 1 gets no fixed alignment.
    EXPECT_EQ(Ergebnisraster::FesteAusrichtung(0), Qt::AlignLeft | Qt::AlignBottom);
    EXPECT_EQ(Ergebnisraster::FesteAusrichtung(1), Qt::Alignment());
}

TEST(Erlaeuterungen, SevenLinesPerType)
{
    Projektzustand p;
    p.Typ = QStringLiteral("T");
    // Lines are joined with CRLF, and the label padding differs from the polygon text.
    EXPECT_EQ(Erlaeuterungen(p),
              QStringLiteral("Erläuterungen: \r\nA     = Fläche \r\nzs    = Schwerpunktlage \r\n"
                             "Iy    = Flächenmoment 2. Grades \r\n"
                             "Wo  = Widerstandsmoment, obere Randfaser\r\n"
                             "Wu  = Widerstandsmoment, untere Randfaser\r\n"
                             "sigo/sigu = Randspannungen oben/unten"));
    // Any type other than T, including an empty one, gets the polygon text.
    for (const char *typ : {"P", "A", ""}) {
        p.Typ = QString::fromLatin1(typ);
        EXPECT_EQ(
            Erlaeuterungen(p),
            QStringLiteral("Erläuterungen: \r\nA     = Fläche \r\nzs/ys  = Schwerpunktlage \r\n"
                           "Iy/Iz  = Flächenmoment 2. Grades \r\n"
                           "phi     = Hauptachsenwinkel\r\n"
                           "I1/I2  = Hauptflächenmomente 2. Grades\r\n"
                           "maxs/mins = extremale Spannungen"));
    }
}

} // namespace
