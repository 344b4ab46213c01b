// The dock window "Tragfähigkeit": figures, exceeded in words, not current after a change, the
// yield strength's messages, copy and print.
#include "TragfaehigkeitFenster.h"
#include "Diagrammflaeche.h"
#include "Fenster.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace {

using Zustand = TragfaehigkeitFenster::Zustand;

// The default triangle in cm and kN with a rectangle 20 x 10 in its place.
class TragfaehigkeitTest : public FensterTest {
  protected:
    void SetUp() override
    {
        FensterTest::SetUp(); // in the German locale of the window tests
        e().Option2->setChecked(true);
        p.n = 4;
        const float ecken[4][2] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
        for (std::size_t i = 1; i <= 4; ++i) {
            p.y[i] = ecken[i - 1][0];
            p.z[i] = ecken[i - 1][1];
        }
        p.N = 0;
        p.My = 0;
        p.Mz = 0;
        e().NachLaden();
    }

    TragfaehigkeitFenster &dock() { return *fenster->tragfaehigkeit(); }
    bool warteAuf(Zustand zustand)
    {
        return QTest::qWaitFor([&] { return dock().zustand() == zustand; }, 10000);
    }
    // A load typed into its field and taken, as the user does.
    void last(QLineEdit *feld, const QString &wert)
    {
        fenster->activateWindow();
        feld->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return feld->hasFocus(); }, 2000));
        eingeben(feld, wert);
        QApplication::processEvents();
    }
};

TEST_F(TragfaehigkeitTest, FiguresWithUnitsAndExceededMarkedInWords)
{
    // S235: Mpl,y = 20 · 10² / 4 · 23,5 = 11750 kNcm, of which 5875 is half.
    last(e().Text15, QStringLiteral("5875"));
    menue("mTragfaehigkeit")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_TRUE(dock().isVisible());
    EXPECT_EQ(dock().windowTitle(), QStringLiteral("Tragfähigkeit"));
    EXPECT_EQ(dock().sorte()->currentText(), QStringLiteral("S235"));
    EXPECT_EQ(dock().fy()->text(), QStringLiteral("23,5"));
    EXPECT_EQ(dock().zahl(QStringLiteral("Npl")), QStringLiteral("4700"));
    EXPECT_EQ(dock().zahl(QStringLiteral("Mpl,y")), QStringLiteral("11750"));
    EXPECT_EQ(dock().zahl(QStringLiteral("Mpl,z")), QStringLiteral("23500"));
    EXPECT_EQ(dock().findChild<QLabel *>(QStringLiteral("Einheit:Mpl,y"))->text(),
              QStringLiteral("kNcm"));
    EXPECT_EQ(dock().zahl(QStringLiteral("ηpl")), QStringLiteral("0,500"));
    EXPECT_EQ(dock().bewertung(QStringLiteral("ηpl")), QStringLiteral("eingehalten"));
    EXPECT_EQ(dock().zahl(QStringLiteral("ηel")), QStringLiteral("0,750"));
    EXPECT_TRUE(dock().hinweis()->text().contains(QStringLiteral("fy = 23,5 kN/cm² (S235)")));
    // Three plots, each with its curve and the load.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(dock().diagramm(i)->isVisible());
        EXPECT_GE(dock().diagramm(i)->diagramm().kurve.size(), 72U);
        EXPECT_TRUE(dock().diagramm(i)->diagramm().last.has_value());
    }
    EXPECT_FALSE(dock().diagramm(0)->bild().isNull());

    // A typed fy of 10: Mpl,y = 5000, the load 1,25 times it, exceeded in words.
    eingeben(dock().fy(), QStringLiteral("10"));
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_EQ(dock().sorte()->currentText(), TragfaehigkeitFenster::Freitext);
    EXPECT_EQ(dock().zahl(QStringLiteral("ηpl")), QStringLiteral("1,175"));
    EXPECT_EQ(dock().bewertung(QStringLiteral("ηpl")), QStringLiteral("überschritten"));
    EXPECT_EQ(dock().bewertung(QStringLiteral("ηel")), QStringLiteral("überschritten"));

    // Exceeded is red and bold only while current; not current, it is greyed like the rest.
    const auto markiert = [&](const char *symbol) {
        const auto *zelle =
            dock().findChild<QLabel *>(QStringLiteral("Bewertung:") + QString::fromUtf8(symbol));
        return zelle->isEnabled() && zelle->styleSheet().contains(QStringLiteral("bold"));
    };
    EXPECT_TRUE(markiert("ηpl"));
    EXPECT_TRUE(markiert("ηel"));
    tippen(dock().fy(), QStringLiteral("12"));
    ASSERT_TRUE(warteAuf(Zustand::Veraltet));
    EXPECT_FALSE(markiert("ηpl"));
    EXPECT_FALSE(markiert("ηel"));
    tippen(dock().fy(), QStringLiteral("10"));
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_TRUE(markiert("ηpl"));
}

TEST_F(TragfaehigkeitTest, NotCurrentAfterAChangeOfLoadsOrFyAndCopiedWhenCurrent)
{
    last(e().Text14, QStringLiteral("1000"));
    menue("mTragfaehigkeit")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    const QString kopie = dock().kopierText();
    EXPECT_TRUE(kopie.startsWith(QStringLiteral("Streckgrenze fy = 23,5 kN/cm² (S235)\n")));
    EXPECT_TRUE(kopie.contains(QStringLiteral("Plastische Normalkraft\tNpl\t4700\tkN\t\n")));
    // The main window's "Kopieren" finds the window from its focused grade box.
    QApplication::clipboard()->clear();
    dock().activateWindow();
    dock().sorte()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock().sorte()->hasFocus(); }, 2000));
    menue("mKopieren")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), kopie);

    // A load changes: the page follows at once, as the extended values do.
    last(e().Text14, QStringLiteral("2000"));
    ASSERT_EQ(p.N, 2000);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dock().zahl(QStringLiteral("ηpl")) == QStringLiteral("0,426"); }, 5000));
    EXPECT_EQ(dock().zustand(), Zustand::Werte); // 2000 / 4700

    // The outline changes: faded, said so, nothing to copy; the calculation makes it current.
    last(e().Text5, QStringLiteral("3"));
    ASSERT_TRUE(warteAuf(Zustand::Veraltet));
    EXPECT_EQ(dock().zustandszeile()->text(), TragfaehigkeitFenster::Veraltettext);
    EXPECT_TRUE(dock().zustandszeile()->isVisible());
    EXPECT_FALSE(dock().werteBereich()->isEnabled());
    EXPECT_TRUE(dock().kopierText().isEmpty());
    // A load changed meanwhile does not make the old outline's values current.
    last(e().Text14, QStringLiteral("1000"));
    QTest::qWait(400);
    EXPECT_EQ(dock().zustand(), Zustand::Veraltet);
    last(e().Text5, QStringLiteral("4"));
    last(e().Text14, QStringLiteral("2000"));
    ASSERT_TRUE(warteAuf(Zustand::Werte)); // everything as computed again

    // Typing fy makes it a free value, not current until it is taken with Return.
    tippen(dock().fy(), QStringLiteral("35,5"));
    EXPECT_EQ(dock().sorte()->currentText(), TragfaehigkeitFenster::Freitext);
    ASSERT_TRUE(warteAuf(Zustand::Veraltet));
    QTest::keyClick(dock().fy(), Qt::Key_Return);
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_EQ(dock().zahl(QStringLiteral("Npl")), QStringLiteral("7100"));
    EXPECT_TRUE(
        dock().hinweis()->text().startsWith(QStringLiteral("Streckgrenze fy = 35,5 kN/cm²")));
}

TEST_F(TragfaehigkeitTest, BadFyAndRefusedGradeAreMessagesInThePage)
{
    menue("mTragfaehigkeit")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    eingeben(dock().fy(), QStringLiteral("-5"));
    ASSERT_TRUE(warteAuf(Zustand::Fehler));
    EXPECT_TRUE(dock().meldung()->isVisible());
    EXPECT_FALSE(dock().meldung()->text().isEmpty());
    EXPECT_FALSE(dock().werteBereich()->isVisible());
    eingeben(dock().fy(), QStringLiteral("abc"));
    QApplication::processEvents();
    EXPECT_EQ(dock().zustand(), Zustand::Fehler);
    EXPECT_FALSE(dock().meldung()->text().isEmpty());

    // Units the grades cannot be converted into: the grade is refused, naming the units.
    p.EinheitLaenge = QStringLiteral("ft");
    dock().sorte()->setCurrentIndex(dock().sorte()->findText(QStringLiteral("S355")));
    Q_EMIT dock().sorte()->activated(dock().sorte()->currentIndex());
    ASSERT_TRUE(warteAuf(Zustand::Fehler));
    EXPECT_TRUE(dock().meldung()->text().contains(QStringLiteral("ft")))
        << dock().meldung()->text().toStdString();
}

// A typed fy outside 100 … 1000 N/mm² is used only when confirmed, asked once; refused, the
// field and the grade box show the choice in force again.
TEST_F(TragfaehigkeitTest, UnusualFyIsAskedOnce)
{
    menue("mTragfaehigkeit")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    const QString frage =
        QStringLiteral("fy = 3550 N/mm² ist für Baustahl ungewöhnlich. Trotzdem verwenden?");
    dialog.antworten = {false};
    eingeben(dock().fy(), QStringLiteral("355"));
    EXPECT_EQ(dialog.gefragt, QStringList{frage});
    EXPECT_EQ(dock().fy()->text(), QStringLiteral("23,5"));
    EXPECT_EQ(dock().sorte()->currentText(), QStringLiteral("S235"));
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_EQ(dock().zahl(QStringLiteral("Npl")), QStringLiteral("4700"));

    dialog.antworten = {true};
    tippen(dock().fy(), QStringLiteral("355"));
    QTest::keyClick(dock().fy(), Qt::Key_Return);
    QTest::keyClick(dock().fy(), Qt::Key_Tab); // left after Return: not asked again
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_EQ(dialog.gefragt, QStringList({frage, frage}));
    EXPECT_EQ(dock().zahl(QStringLiteral("Npl")), QStringLiteral("71000"));
    // 100 and 1000 N/mm² are usual.
    for (const char *fy : {"10", "100"}) {
        eingeben(dock().fy(), QString::fromLatin1(fy));
    }
    EXPECT_EQ(dialog.gefragt.size(), 2);
}

// In units the grades cannot be converted into, the grade box is disabled with the reason and
// the field shows no fy until one is typed; the grade comes back with units that allow it.
TEST_F(TragfaehigkeitTest, UnconvertibleUnitsDisableTheGrades)
{
    menue("mTragfaehigkeit")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    last(e().Text2, QStringLiteral("kp"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dock().sorte()->isEnabled(); }, 2000));
    EXPECT_TRUE(dock().sorte()->toolTip().contains(QStringLiteral("„kp“")));
    EXPECT_TRUE(dock().sortengrund()->isVisible());
    EXPECT_EQ(dock().sortengrund()->text(), dock().sorte()->toolTip());
    EXPECT_TRUE(dock().fy()->text().isEmpty());
    e().Command1->click();
    ASSERT_TRUE(warteAuf(Zustand::Fehler));
    EXPECT_TRUE(dock().meldung()->text().contains(QStringLiteral("fy bitte als Zahl")));

    last(e().Text2, QStringLiteral("kN"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock().sorte()->isEnabled(); }, 2000));
    EXPECT_EQ(dock().sorte()->currentText(), QStringLiteral("S235"));
    EXPECT_EQ(dock().fy()->text(), QStringLiteral("23,5"));
    EXPECT_FALSE(dock().sortengrund()->isVisible());

    // A typed fy in kp/cm² is used as it is, without a question.
    last(e().Text2, QStringLiteral("kp"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dock().sorte()->isEnabled(); }, 2000));
    tippen(dock().fy(), QStringLiteral("2400"));
    QTest::keyClick(dock().fy(), Qt::Key_Return);
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_EQ(dock().zahl(QStringLiteral("Npl")), QStringLiteral("480000"));
    EXPECT_TRUE(dialog.gefragt.isEmpty());
}

TEST_F(TragfaehigkeitTest, TypeTShowsTheElasticUtilisationWithTheNote)
{
    e().Option1->setChecked(true);
    QApplication::processEvents();
    last(e().Text14, QStringLiteral("10"));
    menue("mTragfaehigkeit")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_FALSE(dock().zahl(QStringLiteral("ηel")).isEmpty());
    EXPECT_TRUE(dock().zahl(QStringLiteral("ηpl")).isEmpty());
    EXPECT_TRUE(dock().zahl(QStringLiteral("Npl")).isEmpty());
    EXPECT_TRUE(dock().hinweis()->text().contains(QStringLiteral("„P“ und „A“")));
    EXPECT_FALSE(dock().diagramm(0)->isVisible());
}

// The open page is printed after the report, numbered on; closed, the report prints alone.
TEST_F(TragfaehigkeitTest, PrintAppendsTheOpenPage)
{
    const QString pdf = ordner.filePath(QStringLiteral("trag.pdf"));
    dialog.drucker = [&](Druckauftrag &a) {
        a.drucker->setOutputFormat(QPrinter::PdfFormat);
        a.drucker->setOutputFileName(pdf);
        return true;
    };
    const auto seiten = [&] {
        QFile datei(pdf);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        return inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r")
               + inhalt.count("/Type /Page/") + inhalt.count("/Type /Page ");
    };
    menue("mEA")->trigger();
    EXPECT_EQ(seiten(), 1);
    EXPECT_EQ(dialog.druckauftraege.back().maxSeite, 1);
    menue("mTragfaehigkeit")->trigger();
    menue("mEA")->trigger();
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_EQ(dialog.druckauftraege.back().maxSeite, 2);
    EXPECT_EQ(seiten(), 2);
    EXPECT_EQ(dock().zustand(), Zustand::Werte);
    // The page alone from its menu entry.
    menue("mDTragfaehigkeit")->trigger();
    EXPECT_EQ(dialog.druckauftraege.back().maxSeite, 1);
    EXPECT_EQ(seiten(), 1);
}

// "Alles …" prints the four pages in one run, numbered on, whether the docks are open or not.
TEST_F(TragfaehigkeitTest, PrintEverythingInOneRunNumberedOn)
{
    const QString pdf = ordner.filePath(QStringLiteral("alles.pdf"));
    dialog.drucker = [&](Druckauftrag &a) {
        a.drucker->setOutputFormat(QPrinter::PdfFormat);
        a.drucker->setOutputFileName(pdf);
        return true;
    };
    dialog.eingaben = {QStringLiteral("4"), QStringLiteral("B")};
    menue("mDAlles")->trigger();
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    ASSERT_EQ(dialog.druckauftraege.size(), 1U);
    EXPECT_EQ(dialog.druckauftraege.back().minSeite, 4);
    EXPECT_EQ(dialog.druckauftraege.back().maxSeite, 7);
    EXPECT_FALSE(dock().isVisible());

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QStringList seiten = QString::fromUtf8(text.readAllStandardOutput())
                                   .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(seiten.size(), 4);
    // Report, drawing (its header alone in text), extended values, resistance.
    const char *inhalt[] = {"*** ViloP - Eckpunkte ***",
                            "Position:", "Erweiterte Querschnittswerte", "Tragfähigkeit"};
    for (int i = 0; i < 4; ++i) {
        const QString &seite = seiten[i];
        // pdftotext may drop the blanks of the label "- B 4 -".
        EXPECT_TRUE(
            seite.contains(QRegularExpression(QStringLiteral("-\\s*B\\s*%1\\s*-").arg(4 + i))))
            << i;
        EXPECT_TRUE(seite.contains(QString::fromUtf8(inhalt[i]))) << i;
    }
    EXPECT_FALSE(seiten[1].contains(QStringLiteral("Eckpunkte")));
    EXPECT_TRUE(seiten[3].contains(QStringLiteral("fy = 23,5 kN/cm² (S235)")));
}

} // namespace
