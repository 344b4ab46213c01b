// The dock window of the extended values: its menus, states, copy text and print command.
#include "ErweitertFenster.h"
#include "Anzeigezahl.h"
#include "ErweitertBildflaeche.h"
#include "ErweitertLasten.h"
#include "ErweiterteBeispiele.h"
#include "Fenster.h"
#include "TragfaehigkeitFenster.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QTableWidget>
#include <QWheelEvent>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>

namespace {

using Zustand = ErweitertFenster::Zustand;

// A calculation for the window: records each outline it gets and answers with the rectangle's
// values whose Wply is the outline's first y + 1000 (so a result shows which outline it came
// from). Blocked, it waits on the worker thread until freigeben().
struct Rechner {
    std::mutex sperre;
    std::vector<std::vector<Punkt2>> umrisse;
    std::vector<double> nus;
    std::shared_future<void> freigabe;
    std::optional<ErweiterteWerte> antwort; // in place of the rectangle's values

    void blockieren(std::promise<void> &versprechen)
    {
        freigabe = versprechen.get_future().share();
    }
    int aufrufe()
    {
        const std::lock_guard<std::mutex> halten(sperre);
        return static_cast<int>(umrisse.size());
    }
};

class ErweitertTest : public FensterTest {
  protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        rechner = std::make_shared<Rechner>();
        fenster->erweitert()->rechnen = [r = rechner](const std::vector<Punkt2> &umriss,
                                                      double nu) {
            std::shared_future<void> warten;
            std::optional<ErweiterteWerte> antwort;
            {
                const std::lock_guard<std::mutex> halten(r->sperre);
                r->umrisse.push_back(umriss);
                r->nus.push_back(nu);
                warten = r->freigabe;
                antwort = r->antwort;
            }
            if (warten.valid()) {
                warten.wait();
            }
            ErweiterteWerte w = antwort ? *antwort : RechteckWerte();
            if (!antwort) {
                w.Wply = umriss.front().y + 1000;
                w.nu = nu;
            }
            return w;
        };
    }

    ErweitertFenster &dock() { return *fenster->erweitert(); }
    bool warteAuf(Zustand zustand)
    {
        return QTest::qWaitFor([&] { return dock().zustand() == zustand; }, 5000);
    }
    QString wert(int zeile) { return dock().tabelle()->item(zeile, 2)->text(); }
    // The row of the table with this symbol, -1 when there is none.
    int zeileVon(const QString &symbol)
    {
        for (int i = 0; i < dock().tabelle()->rowCount(); ++i) {
            if (dock().tabelle()->item(i, 1)->text() == symbol) {
                return i;
            }
        }
        return -1;
    }
    QLineEdit *lastfeld(ErweitertLasten::Feld feld) { return dock().lastfelder()->feld(feld); }

    std::shared_ptr<Rechner> rechner;
};

TEST_F(ErweitertTest, MenuEntriesAndTheDockBesideTheInputWindow)
{
    const QList<QAction *> ergebnisse =
        fenster->findChild<QMenu *>(QStringLiteral("mErg"))->actions();
    // After a separator, followed by the entry of the plastic resistance.
    ASSERT_GE(ergebnisse.size(), 3);
    const QAction *eintrag = ergebnisse[ergebnisse.size() - 2];
    EXPECT_TRUE(ergebnisse[ergebnisse.size() - 3]->isSeparator());
    EXPECT_EQ(eintrag, menue("mErweitert"));
    EXPECT_EQ(eintrag->text(), QStringLiteral("Er&weiterte Werte …"));
    EXPECT_EQ(eintrag->shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_EQ(ergebnisse.last(), menue("mTragfaehigkeit"));
    const QList<QAction *> druck = fenster->findChild<QMenu *>(QStringLiteral("mD"))->actions();
    EXPECT_EQ(druck[druck.size() - 4], menue("mDErweitert"));
    EXPECT_EQ(druck[druck.size() - 4]->text(), QStringLiteral("Er&weiterte Werte"));
    EXPECT_EQ(druck[druck.size() - 3], menue("mDTragfaehigkeit"));
    EXPECT_EQ(druck.last(), menue("mDAlles"));

    EXPECT_FALSE(dock().isVisible());
    fenster->resize(1920, 1080); // room for the dock beside the input window
    QApplication::processEvents();
    menue("mErweitert")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_TRUE(dock().isVisible());
    EXPECT_FALSE(dock().isFloating());
    EXPECT_EQ(dock().windowTitle(), QStringLiteral("Erweiterte Querschnittswerte"));
    EXPECT_EQ(fenster->dockWidgetArea(&dock()), Qt::RightDockWidgetArea);
    EXPECT_TRUE(dock().features().testFlag(QDockWidget::DockWidgetFloatable));
    // The outline the Parts calculate: the default triangle's corners.
    ASSERT_EQ(rechner->aufrufe(), 1);
    ASSERT_EQ(rechner->umrisse[0].size(), static_cast<std::size_t>(p.n));
    EXPECT_EQ(rechner->umrisse[0][1].y, p.y[2]);
    EXPECT_EQ(rechner->umrisse[0][1].z, p.z[2]);
    // The input window stays as it is.
    EXPECT_TRUE(fenster->eingaberahmen()->isVisible());
    EXPECT_TRUE(fenster->eingaberahmen()->isMaximized());
}

TEST_F(ErweitertTest, ValuesWithAccessibleNamesAccuracyAndPicture)
{
    menue("mErweitert")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    QTableWidget *t = dock().tabelle();
    ASSERT_EQ(t->rowCount(), 18); // 15 section values, 3 largest stresses
    EXPECT_EQ(t->item(10, 1)->text(), QStringLiteral("Iw"));
    EXPECT_EQ(wert(10), QStringLiteral("125900"));
    EXPECT_EQ(t->item(10, 3)->text(), p.EinheitLaenge + QStringLiteral("⁶"));
    EXPECT_EQ(t->item(10, 2)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Wölbwiderstand: Iw = 125900 ") + p.EinheitLaenge
                  + QStringLiteral("⁶ ±0,03 %"));
    EXPECT_EQ(wert(6), QStringLiteral("1,5"));
    EXPECT_EQ(dock().genauigkeit()->text(), QStringLiteral("Genauigkeit ±0,05 % (1234 Elemente)"));
    EXPECT_EQ(dock().genauigkeit()->accessibleName(), dock().genauigkeit()->text());
    EXPECT_FALSE(dock().zustandszeile()->isVisible());
    EXPECT_TRUE(dock().werteBereich()->isEnabled());
    EXPECT_FALSE(dock().tabelle()->accessibleName().isEmpty());
    EXPECT_FALSE(dock().bild()->accessibleName().isEmpty());

    // The picture shows the colour map; the mesh check box draws over it.
    QApplication::processEvents();
    const QImage ohne = dock().bild()->bild().copy();
    EXPECT_FALSE(ohne.isNull());
    EXPECT_GT(ohne.width(), 100);
    dock().netz()->setChecked(true);
    EXPECT_NE(dock().bild()->bild(), ohne);
}

// On a small screen the dock does not push the input window's buttons out of view: it opens
// floating, clear of them; where there is room it opens docked beside the input window.
TEST_F(ErweitertTest, BerechnenAndGrafikStayInViewWithTheDockOpen)
{
    struct Fall {
        QSize groesse;
        bool schwebend;
    };
    for (const Fall &f : {Fall{{1280, 720}, true}, Fall{{1920, 1080}, false}}) {
        dock().hide();
        dock().setFloating(false);
        fenster->resize(f.groesse);
        QApplication::processEvents();
        menue("mErweitert")->trigger();
        ASSERT_TRUE(warteAuf(Zustand::Werte));
        QApplication::processEvents();
        EXPECT_EQ(dock().isFloating(), f.schwebend) << f.groesse.width();
        const auto *roll = fenster->findChild<QScrollArea *>(QStringLiteral("Rollbereich"));
        ASSERT_NE(roll, nullptr);
        const QRect sicht(roll->viewport()->mapToGlobal(QPoint(0, 0)), roll->viewport()->size());
        for (QPushButton *knopf : {e().Command1, e().Command2}) {
            const QRect ort(knopf->mapToGlobal(QPoint(0, 0)), knopf->size());
            EXPECT_TRUE(sicht.contains(ort))
                << knopf->text().toStdString() << ' ' << f.groesse.width();
            if (dock().isFloating()) {
                EXPECT_FALSE(dock().frameGeometry().intersects(ort)) << knopf->text().toStdString();
            }
        }
        EXPECT_GE(dock().width(), dock().minimumWidth());
    }
}

// At 1280 × 800 both docks float where they cover no entry field of any type, one above the
// other, and the column „Größe“ shows its texts whole.
TEST_F(ErweitertTest, BothDocksCoverNoEntryFieldOnASmallScreen)
{
    fenster->resize(1280, 800);
    QApplication::processEvents();
    menue("mErweitert")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    menue("mTragfaehigkeit")->trigger();
    QApplication::processEvents();
    QDockWidget *trag = fenster->tragfaehigkeit();
    ASSERT_TRUE(dock().isVisible() && trag->isVisible());
    EXPECT_FALSE(dock().frameGeometry().intersects(trag->frameGeometry()));
    for (QRadioButton *typ : {e().Option1, e().Option2, e().Option3}) {
        typ->setChecked(true);
        QApplication::processEvents();
        QList<QWidget *> felder;
        for (QLineEdit *feld : e().findChildren<QLineEdit *>()) {
            felder << feld;
        }
        for (QAbstractButton *knopf : e().findChildren<QAbstractButton *>()) {
            felder << knopf;
        }
        for (QWidget *feld : felder) {
            if (!feld->isVisible()) {
                continue;
            }
            const QRect ort(feld->mapToGlobal(QPoint(0, 0)), feld->size());
            for (QDockWidget *d : {static_cast<QDockWidget *>(&dock()), trag}) {
                EXPECT_FALSE(d->frameGeometry().intersects(ort))
                    << feld->objectName().toStdString() << " unter "
                    << d->objectName().toStdString();
            }
        }
    }
    auto *tabelle = dock().findChild<QTableWidget *>(QStringLiteral("Tabelle"));
    ASSERT_NE(tabelle, nullptr);
    ASSERT_GT(tabelle->rowCount(), 0);
    for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
        const QString text = tabelle->item(zeile, 0)->text();
        EXPECT_LT(tabelle->fontMetrics().horizontalAdvance(text),
                  tabelle->horizontalHeader()->sectionSize(0))
            << text.toStdString();
    }
}

// The picture zooms about the pointer with the wheel, pans by dragging and fits again with
// Ctrl+0, as the graph window does; new values are shown fitted.
TEST_F(ErweitertTest, ThePictureZoomsPansAndFits)
{
    fenster->resize(1920, 1080);
    menue("mErweitert")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    QApplication::processEvents();
    ErweitertBildflaeche &bild = *dock().bild();
    const QImage eingepasst = bild.bild().copy();
    const QPointF mitte = QRectF(bild.rect()).center();

    QWheelEvent rad(mitte, bild.mapToGlobal(mitte), QPoint(), QPoint(0, 240), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bild, &rad);
    EXPECT_NEAR(bild.massstab(), 1.25 * 1.25, 1e-12);
    const QImage gezoomt = bild.bild().copy();
    EXPECT_NE(gezoomt, eingepasst);

    QTest::mousePress(&bild, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(&bild, QPoint(120, 110));
    QTest::mouseMove(&bild, QPoint(140, 120));
    QTest::mouseRelease(&bild, Qt::LeftButton, Qt::NoModifier, QPoint(140, 120));
    EXPECT_NEAR(bild.massstab(), 1.25 * 1.25, 1e-12);
    EXPECT_NE(bild.bild(), gezoomt);

    QTest::mouseClick(&bild, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(dock().isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(bild.massstab(), 1.0);
    EXPECT_EQ(bild.bild(), eingepasst);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_NEAR(bild.massstab(), 1.25, 1e-12);
    bild.zeigen(&dock().werte(), bild.feld());
    EXPECT_DOUBLE_EQ(bild.massstab(), 1.0);
}

TEST_F(ErweitertTest, ComputingNeverFreezesAndANewerRunReplacesTheRunningOne)
{
    std::promise<void> erste;
    rechner->blockieren(erste);
    menue("mErweitert")->trigger();
    EXPECT_EQ(dock().zustand(), Zustand::Rechnet);
    EXPECT_EQ(dock().zustandszeile()->text(), QStringLiteral("wird berechnet …"));
    EXPECT_TRUE(dock().zustandszeile()->isVisible());
    // The window goes on taking events while the worker waits.
    QTest::qWait(50);
    EXPECT_EQ(dock().zustand(), Zustand::Rechnet);

    // The user changes the outline and calculates: a second run starts, the first is dropped.
    tippen(e().Text8, QStringLiteral("1"));
    tippen(e().Text10, QStringLiteral("3"));
    tippen(e().Text11, QStringLiteral("1"));
    e().Command1->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rechner->aufrufe() == 2; }, 5000));
    EXPECT_EQ(dock().zustand(), Zustand::Rechnet);
    erste.set_value(); // both finish, the first one first
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    QTest::qWait(50); // the first one's result, had it been kept, would have arrived by now
    EXPECT_EQ(dock().werte().Wply, 1003);
    EXPECT_EQ(wert(0), QStringLiteral("1003"));
    EXPECT_EQ(dock().zustand(), Zustand::Werte);
}

TEST_F(ErweitertTest, ValuesOfAChangedOutlineAreGreyedUntilTheNextCalculation)
{
    menue("mErweitert")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_FALSE(dock().kopierText().isEmpty());

    // The y/z check box calculates anew, but the outline is the same: nothing to compute.
    e().Check1->click();
    EXPECT_EQ(rechner->aufrufe(), 1);
    EXPECT_EQ(dock().zustand(), Zustand::Werte);

    tippen(e().Text8, QStringLiteral("2"));
    tippen(e().Text11, QStringLiteral("7"));  // z of corner 2, at once in the project
    ASSERT_TRUE(warteAuf(Zustand::Veraltet)); // seen by the window's own check
    EXPECT_EQ(dock().zustandszeile()->text(), ErweitertFenster::Veraltettext);
    EXPECT_TRUE(dock().zustandszeile()->isVisible());
    EXPECT_TRUE(dock().werteBereich()->isVisible());
    EXPECT_FALSE(dock().werteBereich()->isEnabled());
    EXPECT_EQ(dock().kopierText(), QString()); // nothing of another section leaves as current

    // The next calculation computes the values of the new outline.
    e().Command1->click();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_EQ(rechner->aufrufe(), 2);
    EXPECT_EQ(rechner->umrisse[1][1].z, 7.0);
    EXPECT_TRUE(dock().werteBereich()->isEnabled());

    // Closed, the window does not follow the calculations.
    dock().close();
    e().Command1->click();
    QTest::qWait(20);
    EXPECT_EQ(rechner->aufrufe(), 2);
}

TEST_F(ErweitertTest, UndoBackToTheOutlineOfTheValuesMakesThemCurrentAgain)
{
    fenster->resize(1920, 1080); // the dock beside the input window
    QApplication::processEvents();
    menue("mErweitert")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    tippen(e().Text8, QStringLiteral("2"));
    eingeben(e().Text11, QStringLiteral("7"));
    ASSERT_TRUE(warteAuf(Zustand::Veraltet));

    menue("mRueckgaengig")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_EQ(rechner->aufrufe(), 1); // nothing computed anew
    EXPECT_TRUE(dock().werteBereich()->isEnabled());
    EXPECT_FALSE(dock().kopierText().isEmpty());

    // The length unit names the values' units: another one makes them not current either.
    eingeben(e().Text1, QStringLiteral("mm"));
    ASSERT_TRUE(warteAuf(Zustand::Veraltet));
    menue("mRueckgaengig")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
}

TEST_F(ErweitertTest, TypeTAndARefusedOutlineShowTheNote)
{
    e().Option1->setChecked(true);
    menue("mErweitert")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Hinweis));
    EXPECT_EQ(rechner->aufrufe(), 0);
    QString meldung;
    EXPECT_TRUE(UmrissDesProjekts(p, &meldung).empty());
    EXPECT_FALSE(meldung.isEmpty());
    EXPECT_EQ(dock().zustandszeile()->text(), meldung);
    EXPECT_EQ(dock().zustandszeile()->accessibleName(), meldung);
    EXPECT_FALSE(dock().werteBereich()->isVisible());
    EXPECT_EQ(dock().kopierText(), meldung + u'\n');

    // Back to a polygon whose outline the calculation refuses.
    ErweiterteWerte abgelehnt;
    abgelehnt.meldung =
        QStringLiteral("Die Kanten 2–3 und 4–1 kreuzen sich: keine erweiterten Werte.");
    rechner->antwort = abgelehnt;
    e().Option2->setChecked(true);
    ASSERT_TRUE(warteAuf(Zustand::Veraltet)); // the note was for type "T"
    e().Command1->click();
    ASSERT_TRUE(warteAuf(Zustand::Hinweis));
    EXPECT_EQ(dock().zustandszeile()->text(), abgelehnt.meldung);
    EXPECT_FALSE(dock().werteBereich()->isVisible());
}

TEST_F(ErweitertTest, CopyGivesTheTableAsTabSeparatedText)
{
    menue("mErweitert")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    const QStringList zeilen = dock().kopierText().split(u'\n');
    ASSERT_GE(zeilen.size(), 20);
    EXPECT_EQ(zeilen[0], QStringLiteral("Größe\tSymbol\tWert\tEinheit\tFehler\tOrt (y; z)"));
    EXPECT_EQ(
        zeilen[1].split(u'\t'),
        QStringList({QStringLiteral("Plastisches Widerstandsmoment um y"), QStringLiteral("Wpl,y"),
                     wert(0), p.EinheitLaenge + u'³', QString(), QString()}));
    EXPECT_EQ(zeilen[19], dock().genauigkeit()->text());
    // The main window's "Kopieren" finds the window from its focused table.
    QApplication::clipboard()->clear();
    dock().activateWindow();
    dock().tabelle()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock().tabelle()->hasFocus(); }, 2000));
    menue("mKopieren")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), dock().kopierText());
}

TEST_F(ErweitertTest, PrintingComputesValuesThatAreNotCurrentFirst)
{
    const QString pdf = ordner.filePath(QStringLiteral("erweitert.pdf"));
    dialog.drucker = [&](Druckauftrag &a) {
        a.drucker->setOutputFormat(QPrinter::PdfFormat);
        a.drucker->setOutputFileName(pdf);
        return true;
    };
    // The window was never opened: printing waits for the values of the outline.
    menue("mDErweitert")->trigger();
    EXPECT_EQ(rechner->aufrufe(), 1);
    EXPECT_EQ(dialog.fragen, QStringList({QStringLiteral("Anfangsseite [1]"),
                                          QStringLiteral("Anhangbezeichnung [A]")}));
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(dock().zustand(), Zustand::Werte);

    // Current values are printed as they are.
    QFile::remove(pdf);
    menue("mDErweitert")->trigger();
    EXPECT_EQ(rechner->aufrufe(), 1);
    EXPECT_TRUE(QFile::exists(pdf));

    // A running calculation of the same outline is waited for, not repeated.
    std::promise<void> lauf;
    rechner->blockieren(lauf);
    tippen(e().Text8, QStringLiteral("1"));
    tippen(e().Text11, QStringLiteral("2"));
    menue("mErweitert")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rechner->aufrufe() == 2; }, 5000));
    lauf.set_value();
    menue("mDErweitert")->trigger();
    EXPECT_EQ(rechner->aufrufe(), 2);
    EXPECT_EQ(dock().zustand(), Zustand::Werte);
}

// Vy, Vz, Mt and ν are the user's, not the project's: kept in the settings for the next session.
// An entry that is no number or beyond its limits is refused with a line saying so; the last
// value taken stays and nothing is computed.
TEST_F(ErweitertTest, LoadFieldsAreRememberedAndBadEntriesRefused)
{
    menue("mErweitert")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    ErweitertLasten &lasten = *dock().lastfelder();
    EXPECT_EQ(lastfeld(ErweitertLasten::Nu)->text(), QStringLiteral("0,3"));
    eingeben(lastfeld(ErweitertLasten::Vz), QStringLiteral("12,5"));
    eingeben(lastfeld(ErweitertLasten::Mt), QStringLiteral("-40"));
    EXPECT_EQ(lasten.wert(ErweitertLasten::Vz), 12.5);
    EXPECT_EQ(lasten.wert(ErweitertLasten::Mt), -40.0);
    EXPECT_FALSE(lasten.meldung()->isVisible());

    struct Fall {
        ErweitertLasten::Feld feld;
        const char *eingabe;
        const char *meldung;
    };
    for (const Fall &f : {
             Fall{ErweitertLasten::Nu, "0,5",
                  "Querdehnzahl ν: „0,5“ muss mindestens 0 und kleiner als 0,5 sein; es gilt "
                  "weiter 0,3."},
             Fall{ErweitertLasten::Nu, "-0,1",
                  "Querdehnzahl ν: „-0,1“ muss mindestens 0 und kleiner als 0,5 sein; es gilt "
                  "weiter 0,3."},
             Fall{ErweitertLasten::Vy, "12kN",
                  "Querkraft Vy: „12kN“ ist keine Zahl; es gilt "
                  "weiter 0."},
             Fall{ErweitertLasten::Vz, "20000000",
                  "Querkraft Vz: „20000000“ darf betragsmäßig höchstens 10000000 sein; es gilt "
                  "weiter 12,5."},
         }) {
        eingeben(lastfeld(f.feld), QString::fromUtf8(f.eingabe));
        EXPECT_TRUE(lasten.meldung()->isVisible()) << f.eingabe;
        EXPECT_EQ(lasten.meldung()->text(), QString::fromUtf8(f.meldung));
        // The field shows the value in force again.
        EXPECT_EQ(lastfeld(f.feld)->text(), Anzeigezahl(lasten.wert(f.feld), 15)) << f.eingabe;
        eingeben(lastfeld(f.feld), Anzeigezahl(lasten.wert(f.feld)));
        EXPECT_FALSE(lasten.meldung()->isVisible()) << f.eingabe;
    }
    EXPECT_EQ(lasten.wert(ErweitertLasten::Nu), 0.3);
    EXPECT_EQ(lasten.wert(ErweitertLasten::Vz), 12.5);
    EXPECT_EQ(rechner->aufrufe(), 1); // no ν was taken, nothing computed anew
    eingeben(lastfeld(ErweitertLasten::Nu), QStringLiteral("0,25"));
    ASSERT_TRUE(warteAuf(Zustand::Werte));

    // The next session shows what was taken; the project file holds none of it.
    ErweitertFenster neu(p);
    EXPECT_EQ(neu.lastfelder()->feld(ErweitertLasten::Vz)->text(), QStringLiteral("12,5"));
    EXPECT_EQ(neu.lastfelder()->feld(ErweitertLasten::Mt)->text(), QStringLiteral("-40"));
    EXPECT_EQ(neu.lastfelder()->feld(ErweitertLasten::Vy)->text(), QStringLiteral("0"));
    EXPECT_EQ(neu.lastfelder()->wert(ErweitertLasten::Nu), 0.25);
}

// A load kept from a session in other units stays in force beyond this project's limits: a field
// left or confirmed without typing takes nothing and refuses nothing.
TEST_F(FensterTest, GemerkteLastBleibtOhneEingabe)
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vilo"),
              QStringLiteral("vilo"))
        .setValue(QStringLiteral("Erweitert/Mt"), -5e9);
    ErweitertLasten lasten;
    lasten.einheitenSetzen(QStringLiteral("kN"), QStringLiteral("cm"));
    QLineEdit *mt = lasten.feld(ErweitertLasten::Mt);
    QTest::keyClick(mt, Qt::Key_Return);
    EXPECT_EQ(lasten.wert(ErweitertLasten::Mt), -5e9);
    EXPECT_TRUE(lasten.meldung()->text().isEmpty());
    const QString gezeigt = mt->text();
    mt->selectAll();
    QTest::keyClicks(mt, QStringLiteral("-500000000")); // beyond 1e7 kNcm
    QTest::keyClick(mt, Qt::Key_Return);
    EXPECT_EQ(lasten.wert(ErweitertLasten::Mt), -5e9);
    EXPECT_EQ(mt->text(), gezeigt);
    EXPECT_FALSE(lasten.meldung()->text().isEmpty());
}

// Each quantity of the picture has its colour bar with its unit and its largest value marked;
// the choice is kept for the next session.
TEST_F(ErweitertTest, PictureQuantityChoosesBarUnitAndMarkedMaximum)
{
    fenster->resize(1920, 1080);
    menue("mErweitert")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    eingeben(lastfeld(ErweitertLasten::Vz), QStringLiteral("100")); // τ = 1,5 · 100 / 200
    eingeben(e().Text14, QStringLiteral("-50"));                    // σ = -50 / 200
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock().lasten().N == -50; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock().spannungen().sigmaMax.wert != 0; },
                                2000)); // seen by the check
    const QString L = p.EinheitLaenge;
    const QString F = p.EinheitKraft;
    struct Fall {
        QString wahl;
        QString ueberschrift;
        QString einheit;
        QString maximum;
    };
    const Fall faelle[] = {
        {QStringLiteral("τ aus Mt = 1"), QStringLiteral("τ bei Mt = 1"),
         QStringLiteral("in 1/") + L + QStringLiteral("³"), QStringLiteral("τmax = 0,002033")},
        {QStringLiteral("τ aus den Lasten"), QStringLiteral("τ aus Vy, Vz, Mt"),
         QStringLiteral("in ") + F + u'/' + L + QStringLiteral("²"), QStringLiteral("τmax = 0,75")},
        {QStringLiteral("σ aus den Lasten"), QStringLiteral("σ aus N, My, Mz"),
         QStringLiteral("in ") + F + u'/' + L + QStringLiteral("²"),
         QStringLiteral("|σ|max = 0,25")},
        {QStringLiteral("σv aus den Lasten"), QStringLiteral("σv = √(σ² + 3τ²)"),
         QStringLiteral("in ") + F + u'/' + L + QStringLiteral("²"), QStringLiteral("σv,max = ")},
    };
    QComboBox *wahl = dock().bildgroesse();
    ASSERT_EQ(wahl->count(), 4);
    QList<QImage> bilder;
    for (int i = 0; i < 4; ++i) {
        const Fall &f = faelle[i];
        wahl->setCurrentIndex(i);
        EXPECT_EQ(wahl->currentText(), f.wahl);
        const Bildfeld &feld = dock().bild()->feld();
        EXPECT_EQ(feld.skala.ueberschrift, f.ueberschrift) << i;
        EXPECT_EQ(feld.skala.einheit, f.einheit) << i;
        EXPECT_TRUE(feld.maxText.startsWith(f.maximum)) << feld.maxText.toStdString();
        ASSERT_TRUE(feld.maxOrt.has_value()) << i;
        EXPECT_TRUE(dock().bild()->accessibleName().endsWith(f.wahl)) << i;
        bilder << dock().bild()->bild().copy();
        for (int j = 0; j < i; ++j) {
            EXPECT_NE(bilder[j], bilder[i]) << j << ' ' << i;
        }
    }
    // τ of Vz peaks at the centroid's height; the torsion stress of Mt = 1 at the mid-sides.
    wahl->setCurrentIndex(1);
    EXPECT_NEAR(dock().bild()->feld().maxOrt->z, 5.0, 1e-9);
    ErweitertFenster neu(p);
    EXPECT_EQ(neu.bildgroesse()->currentIndex(), 1);
}

// Loads change only the stresses, at once, on the same mesh; the table follows them.
TEST_F(ErweitertTest, LoadsUpdateTheStressesWithoutANewCalculation)
{
    fenster->resize(1920, 1080); // the dock beside the input window, whose field the test leaves
    QApplication::processEvents();
    // The mesh before the final one with shear stresses 2 % lower: their maxima 2 % off.
    ErweiterteWerte w = RechteckWerte();
    ErweiterteWerte vorher = w;
    for (auto *feld : {&vorher.tauMt, &vorher.tauVy, &vorher.tauVz}) {
        for (auto &t : *feld) {
            t = {t[0] * 0.98, t[1] * 0.98};
        }
    }
    w.vorigesNetz = std::make_shared<const ErweiterteWerte>(vorher);
    rechner->antwort = w;
    menue("mErweitert")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    for (const char *symbol : {"Ay", "Az", "τmax", "|σ|max", "σv,max"}) {
        EXPECT_GE(zeileVon(QString::fromUtf8(symbol)), 0) << symbol;
    }
    const int tau = zeileVon(QStringLiteral("τmax"));
    const int wt = zeileVon(QStringLiteral("Wt"));
    EXPECT_EQ(wert(zeileVon(QStringLiteral("Az"))), QStringLiteral("166,667"));
    EXPECT_EQ(dock().tabelle()->item(wt, 4)->text(), QStringLiteral("±0,12 %"));

    EXPECT_EQ(wert(tau), QStringLiteral("0"));
    EXPECT_EQ(dock().tabelle()->item(tau, 5)->text(), QString()); // no place without a load

    eingeben(lastfeld(ErweitertLasten::Vz), QStringLiteral("100"));
    EXPECT_EQ(wert(tau), QStringLiteral("0,75"));
    EXPECT_EQ(dock().tabelle()->item(tau, 4)->text(), QStringLiteral("±2 %")); // the load case's
    EXPECT_EQ(dock().tabelle()->item(tau, 3)->text(),
              p.EinheitKraft + u'/' + p.EinheitLaenge + u'²');
    EXPECT_TRUE(dock().tabelle()->item(tau, 5)->text().endsWith(QStringLiteral("; 5")));
    const int sigmaV = zeileVon(QStringLiteral("σv,max"));
    EXPECT_EQ(wert(sigmaV), Anzeigezahl(std::sqrt(3.0) * 0.75));

    // The project's normal force, taken when the user leaves its field.
    eingeben(e().Text14, QStringLiteral("100"));
    const int sigma = zeileVon(QStringLiteral("|σ|max"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wert(sigma) == QStringLiteral("0,5"); }, 2000));
    EXPECT_TRUE(dock().lastfelder()->projektlasten()->text().startsWith(
        QStringLiteral("Aus der Eingabe: N = 100 ")));
    EXPECT_EQ(rechner->aufrufe(), 1);
    EXPECT_EQ(dock().zustand(), Zustand::Werte);
    EXPECT_TRUE(dock().kopierText().contains(QStringLiteral("\tτmax\t0,75\t")));
}

// A new ν needs new shear functions: computed at once off the window's thread, the values shown
// meanwhile greyed as not current.
TEST_F(ErweitertTest, NewPoissonRatioComputesAnewAndMarksTheValuesNotCurrent)
{
    menue("mErweitert")->trigger();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    std::promise<void> lauf;
    rechner->blockieren(lauf);
    eingeben(lastfeld(ErweitertLasten::Nu), QStringLiteral("0,2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rechner->aufrufe() == 2; }, 5000));
    EXPECT_EQ(dock().zustand(), Zustand::Rechnet);
    EXPECT_EQ(dock().zustandszeile()->text(), ErweitertFenster::NuRechnettext);
    EXPECT_TRUE(dock().zustandszeile()->text().startsWith(QStringLiteral("Nicht aktuell")));
    EXPECT_FALSE(dock().werteBereich()->isEnabled());
    EXPECT_TRUE(dock().lastfelder()->isEnabled()); // the fields stay open
    EXPECT_EQ(dock().kopierText(), QString());
    lauf.set_value();
    ASSERT_TRUE(warteAuf(Zustand::Werte));
    EXPECT_EQ(rechner->nus, (std::vector<double>{0.3, 0.2}));
    EXPECT_EQ(dock().werte().nu, 0.2);
    EXPECT_TRUE(dock().werteBereich()->isEnabled());
}

} // namespace
