// The units, the text flow, the Greek letters and the page continuation of the surfaces.
#include "Aufzeichnung.h"
#include "Schrift.h"

#include <QFontInfo>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Einheit = Zeichenflaeche::Einheit;

// 1440 twips make an inch and 25.4 mm make an inch, so one millimetre is about 56.6929 twips.
constexpr double TwipsJeMm = 1440.0 / 25.4;
constexpr double A4Breite = Aufzeichnung::A4BreiteTwips;
constexpr double A4Hoehe = Aufzeichnung::A4HoeheTwips;

TEST(Aufzeichnung, UnitsConvertAndThePositionKeepsItsPlace)
{
    // A paper surface whose size is given in twips. Each ScaleMode switch rescales ScaleWidth,
    // ScaleHeight and the current position, and the position must still mark the same physical
    // spot.
    Aufzeichnung f(A4Breite, A4Hoehe, Aufzeichnung::Art::Papier);
    f.ScaleMode(Einheit::Millimeter);
    EXPECT_NEAR(f.ScaleWidth(), 210, 1e-9);
    EXPECT_NEAR(f.ScaleHeight(), 297, 1e-9);
    f.CurrentX(20);
    f.CurrentY(15);
    f.ScaleMode(Einheit::Twips);
    EXPECT_NEAR(f.CurrentX(), 20 * TwipsJeMm, 1e-9);
    // 15 mm × 56.6929 ≈ 850.3937 twips, and the 210 mm width gives 11905.5118 twips.
    EXPECT_NEAR(f.CurrentY(), 850.3937, 1e-4);
    EXPECT_NEAR(f.ScaleWidth(), 11905.5118, 1e-4);
    // A character cell is 1/12 inch wide and 1/6 inch high.
    f.ScaleMode(Einheit::Zeichen);
    // 20 mm is 20/25.4 inch, and at 12 cells an inch that is about 9.449 cells. 15 mm at 6 rows an
    // inch is about 3.543 rows.
    EXPECT_NEAR(f.CurrentX(), 20 / 25.4 * 12, 1e-9);
    EXPECT_NEAR(f.CurrentY(), 15 / 25.4 * 6, 1e-9);
    EXPECT_NEAR(f.ScaleWidth(), 210 / 25.4 * 12, 1e-9);
    EXPECT_NEAR(f.ScaleHeight(), 297 / 25.4 * 6, 1e-9);
    f.ScaleMode(Einheit::Millimeter);
    // Back in millimetres, the Print record states its place in the current unit, here @20,15.
    f.Print(QStringLiteral("x"), false);
    EXPECT_EQ(f.drucke().at(0).zeile, QStringLiteral("Print \"x\" @20,15"));
}

TEST(Aufzeichnung, PrintAdvancesAndALineEndMovesDownOneLine)
{
    Aufzeichnung f(A4Breite, A4Hoehe, Aufzeichnung::Art::Papier);
    f.ScaleMode(Einheit::Millimeter);
    f.FontName(QStringLiteral("arial"));
    f.FontSize(10);
    f.CurrentX(20);
    f.CurrentY(15);
    // The width is measured before printing, so it is the exact amount Print must add to CurrentX.
    const double breite = f.TextWidth(QStringLiteral("Datum:"));
    f.Print(QStringLiteral("Datum:"), false);
    EXPECT_NEAR(f.CurrentX(), 20 + breite, 1e-9);
    EXPECT_NEAR(f.CurrentY(), 15, 1e-9);
    // With the line end flag set, X returns to 0 and Y drops by one line of the current font.
    f.Print(QStringLiteral("13.12.26"), true);
    EXPECT_EQ(f.CurrentX(), 0);
    const double zeile = f.CurrentY() - 15;
    // Liberation Sans: a line is 1.149 em, at 10 pt 4.05 mm.
    EXPECT_NEAR(zeile, 4.05, 0.05);
    // A Print with no text moves down one more line of the same height, so Y is 15 plus two lines.
    f.Print(); // a bare line end
    EXPECT_NEAR(f.CurrentY(), 15 + 2 * zeile, 1e-9);
    // zahl formats the X value the way the record does, so a width that is not round still matches
    // the recorded text.
    EXPECT_EQ(f.zeilen(QStringLiteral("Print")).value(1),
              QStringLiteral("Print \"13.12.26\" @%1,15 nl").arg(Aufzeichnung::zahl(20 + breite)));
    // Widths follow the font and the unit.
    const double normal = f.TextWidth(QStringLiteral("Flächenwerte"));
    // These are loose bounds for 12 characters at 10 pt, given in millimetres.
    EXPECT_GT(normal, 15);
    EXPECT_LT(normal, 30);
    f.ScaleMode(Einheit::Twips);
    // A width in twips equals the width in millimetres times TwipsJeMm. Doubling the point size
    // doubles the width to within 1 %.
    EXPECT_NEAR(f.TextWidth(QStringLiteral("Flächenwerte")), normal * TwipsJeMm, 1e-6);
    f.FontSize(20);
    EXPECT_NEAR(f.TextWidth(QStringLiteral("Flächenwerte")), 2 * normal * TwipsJeMm,
                0.01 * normal * TwipsJeMm);
    f.FontBold(true);
    EXPECT_GT(f.TextWidth(QStringLiteral("Flächenwerte")), 2 * normal * TwipsJeMm);
}

TEST(Aufzeichnung, SymbolFaceDrawsGreekLettersInTheCurrentFace)
{
    // Griechisch maps Latin letters to Greek ones. The digit, the minus sign and the space pass
    // through unchanged.
    EXPECT_EQ(Griechisch(QStringLiteral("abgdefsJVjv-1 ABGDSWQ")),
              QStringLiteral("αβγδεφσϑςϕϖ-1 ΑΒΓΔΣΩΘ"));

    Aufzeichnung f(A4Breite, A4Hoehe);
    f.FontName(QStringLiteral("arial"));
    f.FontSize(12);
    // The family that arial resolves to is kept so the Symbol print can be checked against it.
    const QString familie = QFontInfo(f.schrift()).family();
    f.FontName(QStringLiteral("Symbol"));
    // Under Symbol, "g" is measured as the γ it draws.
    EXPECT_NEAR(f.TextWidth(QStringLiteral("g")), f.TextWidth(QStringLiteral("γ")), 1e-9);
    f.Print(QStringLiteral("g"), false);
    f.FontName(QStringLiteral("arial"));
    f.Print(QStringLiteral("g"), false);
    // Each Print record keeps the typed text, the drawn text, the symbol flag and the font. The
    // Symbol print uses the previous face at its size, and the later arial print draws a plain g.
    const auto drucke = f.drucke();
    ASSERT_EQ(drucke.size(), 2U);
    EXPECT_EQ(drucke[0].gezeichnet, QStringLiteral("γ"));
    EXPECT_EQ(drucke[0].text, QStringLiteral("g"));
    EXPECT_TRUE(drucke[0].symbol);
    EXPECT_EQ(QFontInfo(drucke[0].schrift).family(), familie);
    EXPECT_EQ(drucke[0].schrift.pointSizeF(), 12);
    EXPECT_EQ(drucke[1].gezeichnet, QStringLiteral("g"));
}

TEST(Aufzeichnung, FacesComeFromFontconfig)
{
    // arial resolves to Liberation Sans. For MS Sans Serif, any family is accepted as long as the
    // bold flag is kept.
    EXPECT_EQ(QFontInfo(SchriftFuer(QStringLiteral("arial"), 10, false)).family(),
              QStringLiteral("Liberation Sans"));
    const QFontInfo sans(SchriftFuer(QStringLiteral("MS Sans Serif"), 8.25, true));
    EXPECT_FALSE(sans.family().isEmpty());
    EXPECT_TRUE(sans.bold());
}

TEST(Aufzeichnung, TextBelowThePageContinuesOnANewPage)
{
    Aufzeichnung papier(A4Breite, A4Hoehe, Aufzeichnung::Art::Papier);
    papier.ScaleMode(Einheit::Millimeter);
    papier.CurrentY(60);
    for (int i = 1; i <= 200; ++i) {
        papier.CurrentX(20);
        papier.Print(QStringLiteral("Punkt %1").arg(i), false);
        papier.CurrentX(90);
        papier.Print(QStringLiteral("y"), true);
    }
    const auto drucke = papier.drucke();
    ASSERT_EQ(drucke.size(), 400U); // nothing is lost
    // Each row makes two records, so records 0 and 2 are one row apart.
    const double zeile = drucke[2].y1 - drucke[0].y1;
    int seite = 1;
    for (std::size_t i = 0; i < drucke.size(); ++i) {
        // A bottom margin as wide as the top one stays free.
        EXPECT_LE(drucke[i].y1 + zeile, 297 - 15 + 1e-9) << i;
        if (drucke[i].seite != seite) {
            // A page begins at 15 mm; both texts of a row stay on one page.
            EXPECT_EQ(drucke[i].seite, seite + 1);
            EXPECT_NEAR(drucke[i].y1, 15, 1e-9);
            // A new page starts at an even index, which is the first text of a row.
            EXPECT_EQ(i % 2, 0U);
            seite = drucke[i].seite;
        }
        if (i % 2 == 1) {
            EXPECT_EQ(drucke[i].y1, drucke[i - 1].y1);
        }
    }
    // Starting at 60 mm, the 200 rows fill four pages, and page 2 holds 65 rows. The four pages
    // need three NewPage lines.
    EXPECT_EQ(seite, 4);
    EXPECT_EQ(
        std::count_if(drucke.begin(), drucke.end(), [](const auto &d) { return d.seite == 2; }),
        2 * 65);
    EXPECT_EQ(papier.zeilen(QStringLiteral("NewPage")).size(), 3);

    // A picture has no pages: text beyond it is simply outside.
    Aufzeichnung bild(6975, 3735);
    bild.CurrentY(3735);
    bild.Print(QStringLiteral("unten"), true);
    EXPECT_TRUE(bild.zeilen(QStringLiteral("NewPage")).isEmpty());
    EXPECT_EQ(bild.drucke().at(0).y1, 3735);
}

TEST(Aufzeichnung, EndDocBeginsTheNextPageAtTheTopLeft)
{
    Aufzeichnung f(A4Breite, A4Hoehe, Aufzeichnung::Art::Papier);
    f.CurrentX(500);
    f.CurrentY(700);
    f.Print(QStringLiteral("Seite 1"), false);
    // EndDoc resets the position to 0,0, and anything drawn after it is recorded on page 2.
    f.EndDoc();
    EXPECT_EQ(f.CurrentX(), 0);
    EXPECT_EQ(f.CurrentY(), 0);
    f.Line(0, 0, 10, 10);
    EXPECT_EQ(f.eintraege().back().seite, 2);
    // zeilen() with no filter returns every record line, and the Line is the last one.
    EXPECT_EQ(f.zeilen().last(), QStringLiteral("Line 0,0 -> 10,10"));
}

} // namespace
