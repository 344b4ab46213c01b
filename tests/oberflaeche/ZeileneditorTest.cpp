// The input grid and the row editor: showing rows, storing keystrokes, the redraw rules.
#include "Bildflaeche.h"
#include "Fenster.h"

#include <QRadioButton>
#include <cstring>

namespace {

bool Bitgleich(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST_F(FensterTest, ZeileZeigenLaesstDieWerteBitgleich)
{
    tippen(e().Text8, QStringLiteral("2"));
    tippen(e().Text10, QStringLiteral("12,3456"));
    tippen(e().Text11, QStringLiteral("-0.00012345"));
    EXPECT_EQ(p.y[2], 12.3456F); // stored as typed
    EXPECT_EQ(p.z[2], -0.00012345F);
    EXPECT_EQ(zelle(e().MSFlexGrid1, 1, 1), QStringLiteral("12,346"));
    // Showing rows 1 and 2 again, changing the type and back, opening: nothing is rounded.
    tippen(e().Text8, QStringLiteral("1"));
    tippen(e().Text8, QStringLiteral("2"));
    EXPECT_EQ(e().Text10->text(), QStringLiteral("12,3456"));
    EXPECT_TRUE(Bitgleich(p.y[2], 12.3456F));
    EXPECT_TRUE(Bitgleich(p.z[2], -0.00012345F));
    QMetaObject::invokeMethod(fenster.get(), [&] { fenster->mBer(); });
    QApplication::processEvents();
    EXPECT_TRUE(Bitgleich(p.y[2], 12.3456F));
}

TEST_F(FensterTest, ZeilennummerUeberDerAnzahl)
{
    tippen(e().Text8, QStringLiteral("2"));
    tippen(e().Text8, QStringLiteral("5"));
    EXPECT_EQ(dialog.meldungen, QStringList{QStringLiteral("Eingabe > n nicht zulässig!")});
    EXPECT_EQ(e().Text10->text(), QStringLiteral("20")); // still row 2
    // Values typed now go to row 5 and appear once the count reaches it.
    tippen(e().Text10, QStringLiteral("7"));
    EXPECT_EQ(p.y[5], 7.0F);
    eingeben(e().Text5, QStringLiteral("5"));
    EXPECT_EQ(zelle(e().MSFlexGrid1, 4, 1), QStringLiteral("7,000"));
}

TEST_F(FensterTest, ZeilennummerRundetZurGeradenZahl)
{
    eingeben(e().Text5, QStringLiteral("4"));
    p.y[2] = 2;
    p.y[4] = 4;
    for (const auto &[text, zeile] : {std::pair{"2.5", 2}, {"3.5", 4}, {"2,5", 2}}) {
        tippen(e().Text8, QString::fromLatin1(text));
        EXPECT_EQ(e().Text10->text(), QString::number(zeile)) << text;
    }
}

TEST_F(FensterTest, KeineZeileKeinSchreiben)
{
    const Projektzustand vorher = p;
    for (const char *text : {"0", "abc", "201", "-3", "1e9"}) {
        tippen(e().Text8, QString::fromLatin1(text));
        tippen(e().Text10, QStringLiteral("99"));
        tippen(e().Text11, QStringLiteral("98"));
    }
    EXPECT_EQ(p.y, vorher.y);
    EXPECT_EQ(p.z, vorher.z);
    EXPECT_FALSE(dialog.meldungen.isEmpty()); // the row field warned through its limits
}

TEST_F(FensterTest, ProfilFeldDesZusammengesetztenQuerschnitts)
{
    e().Option1->setChecked(true);
    EXPECT_EQ(e().Text10->toolTip(), QStringLiteral("für negative Fläche A<0 eingeben"));
    tippen(e().Text9, QString());
    EXPECT_EQ(dialog.meldungen,
              QStringList{QStringLiteral("Der untere Grenzwert Querschnittsform= 1 wird "
                                         "unterschritten, Eingabe überprüfen!")});
    EXPECT_EQ(p.Profil[1], 1.0F);
    tippen(e().Text9, QStringLiteral("1.5"));
    EXPECT_EQ(p.Profil[1], 1.5F);
    tippen(e().Text9, QStringLiteral("0")); // the keystroke "0" alone is below the limit
    dialog.meldungen.clear();
    QTest::keyClick(e().Text9, Qt::Key_Comma);
    EXPECT_EQ(e().Text9->text(), QStringLiteral("0,"));
    EXPECT_TRUE(dialog.meldungen.isEmpty());
    EXPECT_EQ(p.Profil[1], 0.0F);
    EXPECT_EQ(zelle(e().MSFlexGrid1, 0, 1), QString()); // a kind code 0 shows empty
}

TEST_F(FensterTest, BildFolgtDenEckwerten)
{
    const QImage leer = e().bild().flaeche().bild().copy();
    EXPECT_EQ(leer.size(), e().Picture1->size() * e().Picture1->devicePixelRatioF());
    tippen(e().Text10, QStringLiteral("1")); // y: only after the calculate button
    EXPECT_EQ(e().bild().flaeche().bild(), leer);
    tippen(e().Text11, QStringLiteral("1")); // z: at once
    EXPECT_NE(e().bild().flaeche().bild(), leer);
    EXPECT_EQ(p.Ausgabeziel, 0);
}

TEST_F(FensterTest, NeuLeertFensterUndProjekt)
{
    QTest::mouseClick(e().Command1, Qt::LeftButton);
    ASSERT_FALSE(zelle(e().MSFlexGrid2, 0, 2).isEmpty());
    menue("mNeu")->trigger();
    EXPECT_EQ(p.n, 3); // the polygon's least count, shown by the grid and the count field
    EXPECT_EQ(p.nE, 1);
    EXPECT_EQ(p.y[2], 0.0F);
    EXPECT_EQ(p.Typ, QStringLiteral("P"));
    EXPECT_EQ(p.Projekt, QStringLiteral("Test"));
    EXPECT_TRUE(zelle(e().MSFlexGrid2, 0, 2).isEmpty());
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 3"));
    EXPECT_TRUE(e().Text14->text().isEmpty());
    EXPECT_EQ(e().Text8->text(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.meldungen.isEmpty());
}
