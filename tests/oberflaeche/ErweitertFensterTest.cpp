// The dock window of the extended values: its menus, states, copy text and print command.
#include "ErweitertFenster.h"
#include "ErweitertBildflaeche.h"
#include "ErweiterteBeispiele.h"
#include "Fenster.h"

#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QWheelEvent>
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
        fenster->erweitert()->rechnen = [r = rechner](const std::vector<Punkt2> &umriss) {
            std::shared_future<void> warten;
            std::optional<ErweiterteWerte> antwort;
            {
                const std::lock_guard<std::mutex> halten(r->sperre);
                r->umrisse.push_back(umriss);
                warten = r->freigabe;
                antwort = r->antwort;
            }
            if (warten.valid()) {
                warten.wait();
            }
            ErweiterteWerte w = antwort ? *antwort : RechteckWerte();
            if (!antwort) {
                w.Wply = umriss.front().y + 1000;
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
    EXPECT_EQ(druck[druck.size() - 2], menue("mDErweitert"));
    EXPECT_EQ(druck[druck.size() - 2]->text(), QStringLiteral("Er&weiterte Werte"));
    EXPECT_EQ(druck.last(), menue("mDTragfaehigkeit"));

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
    ASSERT_EQ(t->rowCount(), 13);
    EXPECT_EQ(t->item(10, 1)->text(), QStringLiteral("Iw"));
    EXPECT_EQ(wert(10), QStringLiteral("125900"));
    EXPECT_EQ(t->item(10, 3)->text(), p.EinheitLaenge + QStringLiteral("6"));
    EXPECT_EQ(t->item(10, 2)->data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Wölbwiderstand: Iw = 125900 ") + p.EinheitLaenge
                  + QStringLiteral("6"));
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
    bild.zeigen(&dock().werte(), p.EinheitLaenge);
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
    ASSERT_GE(zeilen.size(), 15);
    EXPECT_EQ(zeilen[0], QStringLiteral("Größe\tSymbol\tWert\tEinheit"));
    EXPECT_EQ(zeilen[1].split(u'\t'),
              QStringList({QStringLiteral("Plastisches Widerstandsmoment um y"),
                           QStringLiteral("Wpl,y"), wert(0), p.EinheitLaenge + u'3'}));
    EXPECT_EQ(zeilen[14], dock().genauigkeit()->text());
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

} // namespace
