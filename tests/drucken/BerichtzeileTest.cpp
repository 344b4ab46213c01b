// Columns, rows and the symbol letter of the report.
#include "Berichtzeile.h"
#include "Protokollflaeche.h"

#include <gtest/gtest.h>

namespace {

constexpr double Genau = 1e-6;

TEST(Spaltenvorgaben, SetztRandUndSpalten)
{
    Projektzustand p;
    p.Spalte[8] = 7;
    Spaltenvorgaben(p);
    EXPECT_EQ(p.Rand, 20);
    const std::array<qint16, 9> erwartet{30, 55, 80, 105, 130, 155, 180, 190, 7};
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(p.Spalte[i], erwartet[i]) << i;
    }
}

TEST(DruckZeile, ErsteZelleAmRandWeitereEndenAnIhrerSpalte)
{
    Projektzustand p;
    Spaltenvorgaben(p);
    p.Zelle[0] = QStringLiteral("Schwerachse");
    p.Zelle[1] = QStringLiteral("zs = ");
    p.Zelle[2] = QString(); // an empty cell prints nothing
    p.Zelle[3] = QStringLiteral("ein Text, der weit in die Zellen davor reicht");
    Protokollflaeche f;
    f.FontSize(12);
    f.CurrentY(50.0);
    DruckZeile(p, 3, 1, f);

    ASSERT_EQ(f.texte().size(), 3U);
    EXPECT_NEAR(f.texte()[0].x, 20.0, Genau);
    EXPECT_NEAR(f.texte()[1].x + f.Breite(p.Zelle[1], 12), 55.0, Genau);
    EXPECT_NEAR(f.texte()[2].x + f.Breite(p.Zelle[3], 12), 105.0, Genau);
    EXPECT_LT(f.texte()[2].x, 55.0); // not cut, not wrapped
    for (const auto &t : f.texte()) {
        EXPECT_DOUBLE_EQ(t.y, 50.0);
    }
    EXPECT_NEAR(f.CurrentY(), 50.0 + f.Zeilenhoehe(12), Genau);
    EXPECT_DOUBLE_EQ(f.CurrentX(), 0.0);
}

TEST(DruckZeile, ZeilenendenUndNurErsteZelle)
{
    struct Fall {
        qint16 k;
        qint16 zeilenenden;
        int zeilen; // lines moved down
        std::size_t texte;
    };
    const Fall faelle[] = {{0, 1, 1, 1}, {2, 0, 0, 3}, {2, 1, 1, 3}, {2, 2, 2, 3}, {2, 5, 2, 3}};
    for (const Fall &fall : faelle) {
        Projektzustand p;
        Spaltenvorgaben(p);
        p.Zelle[0] = QStringLiteral("01");
        p.Zelle[1] = QStringLiteral("1,000");
        p.Zelle[2] = QStringLiteral("2,000");
        Protokollflaeche f;
        f.CurrentY(10.0);
        DruckZeile(p, fall.k, fall.zeilenenden, f);
        EXPECT_EQ(f.texte().size(), fall.texte) << fall.k << '/' << fall.zeilenenden;
        EXPECT_NEAR(f.CurrentY(), 10.0 + fall.zeilen * f.Zeilenhoehe(10), Genau)
            << fall.zeilenenden;
        if (fall.zeilenenden == 0) { // the position stays behind the last cell
            EXPECT_NEAR(f.CurrentX(), 80.0, Genau);
        }
    }
}

TEST(DruckSymbol, GehobenUndEineZelleWeiterAbGerundeterZelle)
{
    const double zelleX = 25.4 / 12.0;
    const double zelleY = 25.4 / 6.0;
    struct Fall {
        double start; // cells
        double weiter;
    };
    const Fall faelle[] = {{9.4, 10.0}, {9.6, 11.0}, {10.0, 11.0}};
    for (const Fall &fall : faelle) {
        Projektzustand p;
        Protokollflaeche f;
        f.CurrentX(fall.start * zelleX);
        f.CurrentY(30.0);
        DruckSymbol(p, QStringLiteral("g"), f);

        ASSERT_EQ(f.texte().size(), 1U);
        EXPECT_EQ(f.texte()[0].text, QStringLiteral("g"));
        EXPECT_EQ(f.texte()[0].schrift, QStringLiteral("Symbol"));
        EXPECT_NEAR(f.texte()[0].y, 30.0 - 0.1 * zelleY, Genau);
        EXPECT_NEAR(f.texte()[0].x, fall.start * zelleX, Genau);
        EXPECT_NEAR(f.CurrentX(), fall.weiter * zelleX, Genau) << fall.start;
        EXPECT_NEAR(f.CurrentY(), 30.0, Genau);
        EXPECT_EQ(f.ablauf().back(), QStringLiteral("ScaleMode 6"));
        EXPECT_EQ(f.ablauf()[f.ablauf().size() - 2], QStringLiteral("FontName arial"));
        EXPECT_EQ(p.Ausgabe, &f);
    }
}

} // namespace
