// The toolkit behaviour the windows rely on, one test each.
#include "Ereignisse.h"
#include "Fenster.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

TEST(Ereignisregeln, TextaenderungNurWennSichDerTextAendert)
{
    QLineEdit feld;
    QSignalSpy aenderungen(&feld, &QLineEdit::textChanged);
    feld.setText(QStringLiteral("1"));
    feld.setText(QStringLiteral("1"));
    feld.setText(QStringLiteral("2"));
    EXPECT_EQ(aenderungen.count(), 2);
}

TEST(Ereignisregeln, FokusverlustNichtBeiMenueOderAnderemFenster)
{
    EXPECT_TRUE(IstFokusverlust(Qt::TabFocusReason));
    EXPECT_TRUE(IstFokusverlust(Qt::MouseFocusReason));
    EXPECT_TRUE(IstFokusverlust(Qt::OtherFocusReason));
    EXPECT_FALSE(IstFokusverlust(Qt::PopupFocusReason));
    EXPECT_FALSE(IstFokusverlust(Qt::ActiveWindowFocusReason));

    QLineEdit feld;
    int gelaufen = 0;
    auto *wache = new Fokusverlust(&feld, [&] { ++gelaufen; });
    QFocusEvent menue(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(&feld, &menue);
    EXPECT_EQ(gelaufen, 0);
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&feld, &weg);
    EXPECT_EQ(gelaufen, 1);
    // Taken by a menu command: leaving later with the same text does not take it again.
    wache->vorwegnehmen();
    EXPECT_EQ(gelaufen, 2);
    QApplication::sendEvent(&feld, &weg);
    EXPECT_EQ(gelaufen, 2);
    QApplication::sendEvent(&feld, &weg);
    EXPECT_EQ(gelaufen, 3);
}

TEST_F(FensterTest, OptionVomProgrammGesetztLoestDenKlickAus)
{
    p.n = 7;
    e().Option1->setChecked(true); // as FormularAufbau marks it
    EXPECT_EQ(p.Typ, QStringLiteral("T"));
    EXPECT_EQ(p.n, 1); // Vorgaben ran
    EXPECT_EQ(e().Text6->text(), QStringLiteral("0,24"));
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 1"));
    // An option already marked raises nothing.
    p.n = 7;
    e().Option1->setChecked(true);
    EXPECT_EQ(p.n, 7);
}

TEST_F(FensterTest, KontrollkaestchenVomProgrammGesetztRechnetNeu)
{
    e().Check1->setChecked(true);
    EXPECT_FALSE(p.Hauptachsen);
    EXPECT_EQ(zelle(e().MSFlexGrid2, 3, 2), QStringLiteral("0,00")); // phi without axes
    EXPECT_FALSE(p.Berechnet);
    e().Check2->setChecked(true);
    EXPECT_TRUE(p.Sonderzeichen);
}

TEST_F(FensterTest, KnopfklickNimmtErstDieEingabeDesFeldes)
{
    tippen(e().Text14, QStringLiteral("30"));
    QTest::mouseClick(e().Command1, Qt::LeftButton);
    EXPECT_EQ(p.N, 30.0F);
    EXPECT_TRUE(p.Berechnet);
    EXPECT_EQ(zelle(e().MSFlexGrid2, 5, 2), QStringLiteral("0,300")); // N / A = 30 / 100
}

TEST_F(FensterTest, ZeileneditorRuhtWennDasFensterVerborgenIst)
{
    fenster->eingaberahmen()->hide();
    e().Text8->setText(QStringLiteral("9")); // would answer "Eingabe > n nicht zulässig!"
    e().Text10->setText(QStringLiteral("5"));
    EXPECT_TRUE(dialog.meldungen.isEmpty());
    EXPECT_EQ(p.y[1], 0.0F);
}

TEST_F(FensterTest, EingabetasteUebernimmtEinmalUndGehtZumNaechstenFeld)
{
    tippen(e().Text14, QStringLiteral("20000000"));
    QTest::keyClick(e().Text14, Qt::Key_Return);
    EXPECT_EQ(p.N, 1e7F);
    EXPECT_EQ(dialog.meldungen.size(), 1);
    EXPECT_TRUE(e().Text15->hasFocus());
    // Leaving the next field, or coming back and leaving unchanged, runs each check as usual.
    QTest::keyClick(e().Text15, Qt::Key_Tab);
    EXPECT_EQ(dialog.meldungen.size(), 1);

    // A field of the row editor, without a check of its own: the value is already taken.
    tippen(e().Text10, QStringLiteral("7"));
    QTest::keyClick(e().Text10, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(p.y[1], 7.0F);
    EXPECT_TRUE(e().Text11->hasFocus());
    // With a modifier Return is left to the field.
    QTest::keyClick(e().Text11, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(e().Text11->hasFocus());
}
