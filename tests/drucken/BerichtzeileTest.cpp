// Columns, rows and the symbol letter of the report.
#include "Berichtzeile.h"
#include "Protokollflaeche.h"

#include <gtest/gtest.h>

namespace {

// Tolerance for comparing positions and widths, which are real-valued, so exact equality is not
// expected.
constexpr double Genau = 1e-6;

TEST(Spaltenvorgaben, SetztRandUndSpalten)
{
    Projektzustand p;
    // Index 8 is set before the defaults and checked afterwards, so a pass shows that
    // Spaltenvorgaben leaves Spalte[8] as it was and sets only Rand and Spalte[0..7].
    p.Spalte[8] = 7;
    Spaltenvorgaben(p);
    EXPECT_EQ(p.Rand, 20);
    // Spalte[0..6] step by 25 from 30 to 180, then 190; the last entry is the 7 written above.
    const std::array<qint16, 9> erwartet{30, 55, 80, 105, 130, 155, 180, 190, 7};
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(p.Spalte[i], erwartet[i]) << i;
    }
}

TEST(DruckZeile, ErsteZelleAmRandWeitereEndenAnIhrerSpalte)
{
    Projektzustand p;
    Spaltenvorgaben(p);
    p.Zelle[0] = QStringLiteral("Achse");
    p.Zelle[1] = QStringLiteral("zs = ");
    // Cell 2 produces no text, so three texts are expected below, not four.
    p.Zelle[2] = QString(); // an empty cell prints nothing
    p.Zelle[3] = QStringLiteral("ein Text, der weit in die Zellen davor reicht");
    Protokollflaeche f;
    f.FontSize(12);
    f.CurrentY(50.0);
    // Prints cells 0 to 3 and then ends one line, as the expected texts and the final CurrentY
    // show.
    DruckZeile(p, 3, 1, f);

    ASSERT_EQ(f.texte().size(), 3U);
    EXPECT_NEAR(f.texte()[0].x, 20.0, Genau);
    // Cell 1 is right-aligned: its start plus its width at 12 pt lands on Spalte[1], 55.
    EXPECT_NEAR(f.texte()[1].x + f.Breite(p.Zelle[1], 12), 55.0, Genau);
    // Too wide for its column: it starts right after "zs = ", whose blank keeps them apart; it is
    // neither cut nor wrapped.
    EXPECT_NEAR(f.texte()[2].x, 55.0, Genau);
    EXPECT_EQ(f.texte()[2].text, p.Zelle[3]);
    for (const auto &t : f.texte()) {
        EXPECT_DOUBLE_EQ(t.y, 50.0);
    }
    // One line end moves Y down by one line height at the current size and sets X back to 0.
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
    // Each entry is last cell, line ends, expected lines moved and expected texts. With k 0 only
    // cell 0 is printed. The entry {2, 5, 2, 3} shows that five requested line ends still move
    // down only two lines.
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
            // With no line end, X is left at Spalte[2], 80, the right edge of the last cell.
            EXPECT_NEAR(f.CurrentX(), 80.0, Genau);
        }
    }
}

// Values wider than their columns: no two texts touch (a blank at least between them), a row
// moved past 180 mm is printed smaller, and the size and line spacing after the row are as before.
TEST(DruckZeile, BreiteWerteRueckenNachRechts)
{
    struct Fall {
        std::vector<QString> zellen;
        // These values replace Spalte[1] onward, with Spalte[0] keeping its default, to make the
        // columns too narrow for the values.
        std::vector<qint16> spalten; // Spalte(1..)
        bool kleiner;
    };
    // Long enough that the row cannot fit before 180 at 12 pt, so these cases expect a smaller
    // size.
    const QString riesig = QStringLiteral("312499974963201124999993753600000000000");
    const Fall faelle[] = {
        // A composite section in cm: A 28.5, I 1943 once read "28,5001943,000".
        {{QStringLiteral("02"), QStringLiteral(" 2.5"), QStringLiteral("28,500"),
          QStringLiteral("1943,000"), QStringLiteral("20,000")},
         {55, 80, 95, 110},
         false},
        {{QStringLiteral("Flächenmoment 2. Grades"), QStringLiteral("Iy = "),
          QStringLiteral("3124999749632011249999937536"), QStringLiteral("cm4")},
         {90, 120, 135},
         false},
        {{QStringLiteral("Flächenmoment 2. Grades"), QStringLiteral("Iy = "), riesig,
          QStringLiteral("cm4")},
         {90, 120, 135},
         true},
        {{QStringLiteral("01"), riesig, riesig}, {55, 80}, true},
    };
    for (const Fall &fall : faelle) {
        Projektzustand p;
        Spaltenvorgaben(p);
        for (std::size_t i = 0; i < fall.zellen.size(); ++i) {
            p.Zelle.at(i) = fall.zellen[i];
        }
        for (std::size_t i = 0; i < fall.spalten.size(); ++i) {
            p.Spalte.at(i + 1) = fall.spalten[i];
        }
        Protokollflaeche f;
        f.FontSize(12);
        f.CurrentY(50.0);
        // The last cell index is used as k, so every cell of the case is printed, followed by one
        // line end.
        DruckZeile(p, static_cast<qint16>(fall.zellen.size() - 1), 1, f);

        const std::string name = fall.zellen[2].toStdString();
        const auto &texte = f.texte();
        ASSERT_EQ(texte.size(), fall.zellen.size()) << name;
        // The size of the first text is the size of the whole row, and each later text is checked
        // against it.
        const double groesse = texte[0].groesse;
        EXPECT_EQ(groesse < 12.0, fall.kleiner) << name;
        const double blank = f.Breite(QStringLiteral(" "), groesse);
        for (std::size_t i = 1; i < texte.size(); ++i) {
            EXPECT_EQ(texte[i].groesse, groesse);
            const double ende = texte[i - 1].x + f.Breite(texte[i - 1].text, groesse);
            const bool blankDazwischen = texte[i - 1].text.endsWith(QLatin1Char(' '))
                                         || texte[i].text.startsWith(QLatin1Char(' '));
            // A gap of one blank width is required only when neither neighbouring text already has
            // a blank at the boundary.
            EXPECT_GE(texte[i].x, ende + (blankDazwischen ? 0.0 : blank) - Genau) << name << i;
        }
        EXPECT_LE(texte.back().x + f.Breite(texte.back().text, groesse), 180.0 + Genau) << name;
        // Even a shrunken row advances by the 12-pt line height, and FontSize is back to 12
        // afterwards.
        EXPECT_NEAR(f.CurrentY(), 50.0 + f.Zeilenhoehe(12), Genau) << name;
        EXPECT_EQ(f.FontSize(), 12.0);
    }
}

TEST(DruckSymbol, GehobenUndEineZelleWeiterAbGerundeterZelle)
{
    // One cell is 1/12 inch wide and 1/6 inch high, expressed in millimetres.
    const double zelleX = 25.4 / 12.0;
    const double zelleY = 25.4 / 6.0;
    struct Fall {
        double start; // cells
        double weiter;
    };
    // X is first rounded to a whole cell and then moved on one cell. For example, 9.4 rounds to 9
    // and moves to 10, while 9.6 and 10.0 both move to 11.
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
        // The symbol is raised by a tenth of a cell height, and CurrentY is restored afterwards.
        EXPECT_NEAR(f.texte()[0].y, 30.0 - 0.1 * zelleY, Genau);
        EXPECT_NEAR(f.texte()[0].x, fall.start * zelleX, Genau);
        EXPECT_NEAR(f.CurrentX(), fall.weiter * zelleX, Genau) << fall.start;
        EXPECT_NEAR(f.CurrentY(), 30.0, Genau);
        // The final two calls switch the font back to arial and then set ScaleMode 6, in that
        // order.
        EXPECT_EQ(f.ablauf().back(), QStringLiteral("ScaleMode 6"));
        EXPECT_EQ(f.ablauf()[f.ablauf().size() - 2], QStringLiteral("FontName arial"));
        // DruckSymbol leaves the project pointing at the surface it drew on.
        EXPECT_EQ(p.Ausgabe, &f);
    }
}

} // namespace
