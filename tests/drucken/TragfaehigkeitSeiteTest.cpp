// The figures, the copy text and the printed page "Tragfähigkeit".
#include "TragfaehigkeitSeite.h"
#include "Drucken.h"
#include "Protokollflaeche.h"
#include "SkriptDialog.h"
#include "TragfaehigkeitTabelle.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>

namespace {

// A rectangle 20 x 10 cm in kN, loaded with N, My and Mz.
Projektzustand Rechteck(float N, float My, float Mz)
{
    // The arrays list the corners (0,0), (20,0), (20,10), (0,10) from index 1 and return to (0,0)
    // at index 5: 20 cm wide in y and 10 cm in z, 200 cm² in all.
    Projektzustand p;
    p.Typ = QStringLiteral("P");
    p.Projekt = QStringLiteral("Test");
    p.Position = QStringLiteral("1");
    p.EinheitLaenge = QStringLiteral("cm");
    p.EinheitKraft = QStringLiteral("kN");
    p.n = 4;
    p.y = {0, 0, 20, 20, 0, 0};
    p.z = {0, 0, 0, 10, 10, 0};
    p.N = N;
    p.My = My;
    p.Mz = Mz;
    return p;
}

// German is set as the default locale for decimal commas, and the previous default is restored
// after each test so a changed locale does not leak into other tests.
class Tragfaehigkeitsdruck : public ::testing::Test {
  protected:
    void SetUp() override
    {
        vorher_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { QLocale::setDefault(vorher_); }
    QLocale vorher_;
};

TEST_F(Tragfaehigkeitsdruck, FiguresWithUnitsAndExceededInWords)
{
    // Npl = 200 cm² · 23,5 = 4700 kN; Mpl,y = b h²/4 fy = 500 · 23,5 = 11750 kNcm.
    const Tragfaehigkeitsbericht b = TragfaehigkeitsberichtBerechnen(Rechteck(0, 11750 * 1.25F, 0),
                                                                     23.5, QStringLiteral("S235"));
    // My is 1.25 times Mpl,y, so ηpl must read 1,250 and count as exceeded.
    ASSERT_TRUE(b.werte.gueltig) << b.werte.meldung.toStdString();
    EXPECT_EQ(Festigkeitszeile(b), QStringLiteral("Streckgrenze fy = 23,5 kN/cm² (S235)"));
    const std::vector<Tragfaehigkeitszeile> z = Tragfaehigkeitszeilen(b);
    ASSERT_EQ(z.size(), 5U);
    EXPECT_EQ(z[0].vorlesetext(), QStringLiteral("Npl = 4700 kN"));
    EXPECT_EQ(z[1].vorlesetext(), QStringLiteral("Mpl,y = 11750 kNcm"));
    EXPECT_EQ(z[3].vorlesetext(), QStringLiteral("ηpl = 1,250 überschritten"));
    EXPECT_TRUE(z[3].ueberschritten);
    // 1.5 is the ratio of the plastic to the elastic section modulus of a rectangle.
    EXPECT_EQ(z[4].symbol, QStringLiteral("ηel")); // 1,25 · 1,5 = 1,875
    EXPECT_EQ(z[4].vorlesetext(), QStringLiteral("ηel = 1,875 überschritten"));
    ASSERT_EQ(b.kurven.size(), 3U);

    // Half of Mpl,y gives 0,500 and keeps the limit; with an empty grade name the parenthesis is
    // left out of the strength line.
    const Tragfaehigkeitsbericht halb =
        TragfaehigkeitsberichtBerechnen(Rechteck(0, 11750 / 2.0F, 0), 23.5, QString());
    EXPECT_EQ(Tragfaehigkeitszeilen(halb)[3].vorlesetext(),
              QStringLiteral("ηpl = 0,500 eingehalten"));
    EXPECT_EQ(Festigkeitszeile(halb), QStringLiteral("Streckgrenze fy = 23,5 kN/cm²"));

    // Just above 1 never reads as 1.
    EXPECT_EQ(Ausnutzungstext(1.0000004), QStringLiteral("1,0000004"));
    // Only as many decimals as are needed to stay above 1 are printed; exactly 1 gets the usual
    // three.
    EXPECT_EQ(Ausnutzungstext(1.0004), QStringLiteral("1,0004"));
    EXPECT_EQ(Ausnutzungstext(1.0), QStringLiteral("1,000"));

    // Tab-separated copy: the strength line, the header row, then one row per figure; kopie[5] is
    // the figure at index 3, and its unit column is empty.
    const QStringList kopie = Tragfaehigkeitstext(b).split(u'\n');
    EXPECT_EQ(kopie[0], Festigkeitszeile(b));
    EXPECT_EQ(kopie[1], QStringLiteral("Größe\tSymbol\tWert\tEinheit\tBewertung"));
    EXPECT_EQ(kopie[5], QStringLiteral("Plastische Ausnutzung\tηpl\t1,250\t\tüberschritten"));
}

// The distance of the neutral line is a length; its side of the centroid is said in words. Large
// loads print grouped, never cut.
TEST_F(Tragfaehigkeitsdruck, NeutralLineSideInWordsAndLargeNumbersGrouped)
{
    QStringList seiten;
    // Compression and tension of equal size: the distance is printed without a sign, and only the
    // side named in words differs.
    for (const float N : {2000.0F, -2000.0F}) {
        const QString zeile =
            Nulllinienzeile(TragfaehigkeitsberichtBerechnen(Rechteck(N, 100, 0), 23.5, QString()));
        EXPECT_FALSE(zeile.contains(QStringLiteral("Abstand -"))) << zeile.toStdString();
        EXPECT_TRUE(zeile.contains(QStringLiteral(" cm vom Schwerpunkt zur ")))
            << zeile.toStdString();
        seiten << zeile.section(QStringLiteral(" zur "), -1);
    }
    EXPECT_NE(seiten[0], seiten[1]);
    // Without an axial force, bending alone puts the neutral line through the centroid.
    const QString mitte =
        Nulllinienzeile(TragfaehigkeitsberichtBerechnen(Rechteck(0, 100, 0), 23.5, QString()));
    EXPECT_TRUE(mitte.endsWith(QStringLiteral("durch den Schwerpunkt"))) << mitte.toStdString();

    // 10^8 kNcm must print in full, grouped with thin spaces (U+2009), and neither cut nor in
    // exponent form.
    const Tragfaehigkeitsbericht gross =
        TragfaehigkeitsberichtBerechnen(Rechteck(0, 100000000, 0), 23.5, QString());
    EXPECT_EQ(Lastzeile(gross),
              QStringLiteral("Lasten: N = 0 kN, My = 100\u2009000\u2009000 kNcm, Mz = 0 kNcm"));
}

TEST_F(Tragfaehigkeitsdruck, TypeTAndBadFyGiveTheirMessage)
{
    // Type T yields no interaction curves; its single elastic row and message are checked only
    // when the values come out valid.
    Projektzustand t = Rechteck(10, 0, 0);
    t.Typ = QStringLiteral("T");
    const Tragfaehigkeitsbericht nurEl = TragfaehigkeitsberichtBerechnen(t, 23.5, QString());
    EXPECT_TRUE(nurEl.kurven.empty());
    const auto zeilen = Tragfaehigkeitszeilen(nurEl);
    if (nurEl.werte.gueltig) {
        ASSERT_EQ(zeilen.size(), 1U);
        EXPECT_EQ(zeilen[0].symbol, QStringLiteral("ηel"));
        EXPECT_FALSE(nurEl.werte.meldung.isEmpty());
    }
    // A negative fy makes the report invalid: no rows, and the copy text is just the message plus
    // a newline.
    const Tragfaehigkeitsbericht schlecht =
        TragfaehigkeitsberichtBerechnen(Rechteck(0, 100, 0), -5, QString());
    EXPECT_FALSE(schlecht.werte.gueltig);
    EXPECT_TRUE(Tragfaehigkeitszeilen(schlecht).empty());
    EXPECT_EQ(Tragfaehigkeitstext(schlecht), schlecht.werte.meldung + u'\n');
}

// Returns the first text with exactly this content, or nullptr.
const Protokollflaeche::Text *TextMit(const Protokollflaeche &f, const QString &text)
{
    const auto &t = f.texte();
    const auto it = std::find_if(t.begin(), t.end(), [&](const auto &x) { return x.text == text; });
    return it == t.end() ? nullptr : &*it;
}

// After the report and the drawing the page follows numbered on, with the fy it used, the
// figures and the three plots, all within the margins.
TEST_F(Tragfaehigkeitsdruck, PageNumberedOnAfterTheVariantsPages)
{
    // An axial force and both moments, so all three interaction plots are drawn; the third one's
    // title carries N = -1000 kN.
    Projektzustand p = Rechteck(-1000, 5000, 800);
    const Tragfaehigkeitsbericht b =
        TragfaehigkeitsberichtBerechnen(p, 23.5, QStringLiteral("S235"));
    p.Seitenzahl = 3;
    SkriptDialog d;
    // The stub printer accepts every job, so the job is recorded without a real device.
    d.drucker = [](Druckauftrag &) { return true; };
    // With these scripted answers the third sheet carries "- B 9 -", consistent with numbering
    // from 7 reaching 9 there and with maxSeite 9.
    d.eingaben = {QStringLiteral("7"), QStringLiteral("B")};
    Protokollflaeche f;
    Drucken(p, 2, d, &f, nullptr, nullptr, &b);
    ASSERT_EQ(d.druckauftraege.size(), 1U);
    EXPECT_EQ(d.druckauftraege[0].maxSeite, 9);
    EXPECT_TRUE(d.meldungen.isEmpty()) << d.meldungen.join(u'|').toStdString();
    const auto *nummer = TextMit(f, QStringLiteral("- B 9 -"));
    ASSERT_NE(nummer, nullptr);
    EXPECT_EQ(nummer->seite, 3);
    const auto *titel = TextMit(f, QStringLiteral("Tragfähigkeit"));
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->seite, 3);
    EXPECT_TRUE(titel->fett);
    const auto *fy = TextMit(f, QStringLiteral("Streckgrenze fy = 23,5 kN/cm² (S235)"));
    ASSERT_NE(fy, nullptr);
    EXPECT_EQ(fy->seite, 3);
    for (const char *titelText : {"N–My bei Mz = 0", "N–Mz bei My = 0", "My–Mz bei N = -1000 kN"}) {
        const auto *plot = TextMit(f, QString::fromUtf8(titelText));
        ASSERT_NE(plot, nullptr) << titelText;
        EXPECT_EQ(plot->seite, 3);
        EXPECT_GT(plot->y, fy->y);
    }
    // Every text on sheet 3 stays within x 20 to 190 mm and y up to 277 mm; the width is measured
    // with each text's own size and weight, since the title is bold.
    for (const auto &t : f.texte()) {
        if (t.seite == 3) {
            EXPECT_GE(t.x, 20.0 - 1e-6) << t.text.toStdString();
            EXPECT_LE(t.x + f.Breite(t.text, t.groesse, t.fett), 190.0 + 1e-6)
                << t.text.toStdString();
            EXPECT_LE(t.y, 277.0) << t.text.toStdString();
        }
    }
}

} // namespace
