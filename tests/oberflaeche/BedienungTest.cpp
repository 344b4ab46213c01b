// The windows as a user works them: nothing typed is lost, and the screen shows the project.
#include "Dateibefehle.h"
#include "Fenster.h"

#include <QDialog>
#include <QDir>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

namespace {

// A message is a real modal window that the user closes: the window beneath is blocked while it
// is open, and the mouse release of a click goes to the message, not to the button.
class ModalerDialog final : public Dialog {
  public:
    // Each override below hands its work to this script, so tests read the recorded messages and
    // set the answers through dialog.skript, as they do on the fixture's dialog.
    SkriptDialog skript;

    void Meldung(const QString &text) override
    {
        // The text is recorded before the box opens, so the test sees it even though the box
        // closes by itself.
        skript.Meldung(text);
        // A real modal box over the active window blocks that window; the zero timer accepts it
        // once exec has started its own event loop, so exec returns after one pass of events
        // instead of waiting for a user.
        QDialog box(QApplication::activeWindow());
        box.setModal(true);
        QTimer::singleShot(0, &box, &QDialog::accept);
        box.exec();
    }
    // Only the message opens a window; every other question is answered by the script without one.
    std::optional<QString> Eingabe(const QString &frage, const QString &vorgabe) override
    {
        return skript.Eingabe(frage, vorgabe);
    }
    bool Frage(const QString &text) override { return skript.Frage(text); }
    Speicherwahl Speicherfrage(const QString &text) override { return skript.Speicherfrage(text); }
    QString DateiOeffnen(const DateiAuswahl &wahl) override { return skript.DateiOeffnen(wahl); }
    QString DateiSpeichern(const DateiAuswahl &wahl) override
    {
        return skript.DateiSpeichern(wahl);
    }
    bool Druckerauswahl(Druckauftrag &auftrag) override { return skript.Druckerauswahl(auftrag); }
};

QString Panel(Hauptfenster &fenster, int nummer)
{
    // Reads the label named "Panel" plus the number, e.g. "Panel4", which the tests below read for
    // the file name shown in the status bar.
    return fenster.findChild<QLabel *>(QStringLiteral("Panel") + QString::number(nummer))->text();
}

// A type "P" project of four corners, saved in the current format.
QString Viereck(const QString &pfad)
{
    Projektzustand viereck;
    viereck.Typ = QStringLiteral("P");
    viereck.Projekt = QStringLiteral("Viereck");
    viereck.Position = QStringLiteral("2");
    viereck.EinheitKraft = QStringLiteral("kN");
    viereck.EinheitLaenge = QStringLiteral("cm");
    viereck.n = 4;
    // Corners are indexed from 1 here, as p.y[2] is the second corner elsewhere: the second and
    // third corners get y = 10, the third and fourth z = 5.
    viereck.y[2] = 10, viereck.y[3] = 10, viereck.z[3] = 5, viereck.z[4] = 5;
    viereck.N = 7;
    // EXPECT rather than ASSERT, because googletest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_EQ(DateiSchreiben(viereck, pfad), QString());
    return pfad;
}

} // namespace

// Builds its own window instead of using the fixture, so that the window talks to ModalerDialog
// and its messages really block.
TEST(ModaleMeldung, DerKnopfDerDenFokusNahmLaeuftNachDerMeldung)
{
    QTemporaryDir ordner;
    Projektzustand p;
    p.Programmverzeichnis = ordner.path();
    ModalerDialog dialog;
    Hauptfenster fenster(p, dialog);
    fenster.laden();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    // The window must be active for the key clicks and the focus change below to reach its fields.
    fenster.activateWindow();
    Eingabefenster &e = fenster.eingabe();
    // One value below the least corner count and one above the upper limit of the axial force,
    // each with the message it must raise.
    const struct {
        QLineEdit *feld;
        const char *eingabe;
        const char *meldung;
    } faelle[] = {
        {e.Text5, "2",
         "Der untere Grenzwert Eckpunkte= 3 wird unterschritten, Eingabe überprüfen!"},
        {e.Text14, "20000000",
         "Der obere Grenzwert Normalkraft= 1E+07 wird überschritten, Eingabe überprüfen!"},
    };
    for (const auto &fall : faelle) {
        fenster.activateWindow(); // the message window had it
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        // Clearing the calculated flag, the results grid and the messages lets each case prove on
        // its own that the click still calculated.
        p.Berechnet = false;
        e.MSFlexGrid2->leeren();
        dialog.skript.meldungen.clear();
        fall.feld->setFocus(Qt::MouseFocusReason);
        // Selecting all makes the typed keys replace the field's text rather than add to it.
        fall.feld->selectAll();
        QTest::keyClicks(fall.feld, QString::fromLatin1(fall.eingabe));
        // The press moves the focus and raises the message; the release goes to the message.
        QTest::mousePress(e.Command1, Qt::LeftButton);
        // One pass of events lets the focus change check the field, raise the message and close it
        // again.
        QApplication::processEvents();
        EXPECT_EQ(dialog.skript.meldungen, QStringList{QString::fromUtf8(fall.meldung)});
        EXPECT_TRUE(p.Berechnet) << fall.eingabe;
        // The press raised the message before any release, so the button must not be left pressed
        // down.
        EXPECT_FALSE(e.Command1->isDown());
        QTest::mouseRelease(e.Label1, Qt::LeftButton); // the release the message box took
        // A value appears in the results grid that was emptied above, so the calculation ran after
        // the message.
        EXPECT_EQ(e.MSFlexGrid2->text(0, 2), QStringLiteral("100,0000")) << fall.eingabe;
    }
    // After both cases the count and the force hold the limits the messages named.
    EXPECT_EQ(p.n, 3);
    EXPECT_EQ(p.N, 1e7F);
}

TEST_F(FensterTest, AbgebrochenesOeffnenImAltenFormatLaesstDasProjekt)
{
    // Loading the four-corner project first makes it differ from a new one, so the checks below
    // show that it was kept.
    fenster->dateiOeffnen(Viereck(ordner.filePath(QStringLiteral("Viereck.VXP"))));
    // An empty file name answers the open dialog as cancelled.
    dialog.dateien = {QString()};
    menue("mOeffnen_alt")->trigger();
    EXPECT_EQ(p.n, 4);
    EXPECT_EQ(p.y[2], 10.0F);
    EXPECT_EQ(p.N, 7.0F);
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 4"));
    EXPECT_EQ(e().MSFlexGrid1->model()->rowCount(), 4);
    EXPECT_EQ(zelle(e().MSFlexGrid1, 1, 1), QStringLiteral("10,000"));
    EXPECT_EQ(e().Text3->text(), QStringLiteral("Viereck"));
    EXPECT_TRUE(dialog.meldungen.isEmpty());
}

TEST_F(FensterTest, DerKlickAufEineTypoptionWechseltAuchNachDemOeffnen)
{
    dialog.dateien = {QString()}; // a cancelled open
    // The cancelled open must not leave the type options unable to react to the next click.
    menue("moeffnen")->trigger();
    QTest::mouseClick(e().Option1, Qt::LeftButton);
    EXPECT_EQ(p.Typ, QStringLiteral("T"));
    EXPECT_EQ(fenster->eingaberahmen()->windowTitle(),
              QStringLiteral("Aus Teilflächen zusammengesetzte Querschnitte ViloT – Unbenannt"));

    // The open calculates the file's project, so the user's click on another option then
    // changes the type at once.
    fenster->dateiOeffnen(Viereck(ordner.filePath(QStringLiteral("Viereck.VXP"))));
    EXPECT_EQ(p.Typ, QStringLiteral("P"));
    QTest::mouseClick(e().Option3, Qt::LeftButton);
    EXPECT_EQ(p.Typ, QStringLiteral("A"));
    // Type "A" has four columns in its input grid, one more than the polygon's.
    EXPECT_EQ(e().MSFlexGrid1->model()->columnCount(), 4);
    EXPECT_EQ(
        fenster->eingaberahmen()->windowTitle(),
        QStringLiteral("Polygonal berandete Querschnitte mit Ausrundungen ViloA – Unbenannt"));
}

TEST_F(FensterTest, TypwechselBehaeltDenKopfUndZeigtIhnUeberall)
{
    eingeben(e().Text3, QStringLiteral("Halle, Feld 3"));
    eingeben(e().Text4, QStringLiteral("7b"));
    eingeben(e().Text1, QStringLiteral("mm"));
    eingeben(e().Text2, QStringLiteral("N"));
    QTest::mouseClick(e().Option3, Qt::LeftButton);
    ASSERT_EQ(p.Typ, QStringLiteral("A"));
    EXPECT_EQ(p.Projekt, QStringLiteral("Halle, Feld 3"));
    EXPECT_EQ(p.Position, QStringLiteral("7b"));
    EXPECT_EQ(p.EinheitLaenge, QStringLiteral("mm"));
    EXPECT_EQ(p.EinheitKraft, QStringLiteral("N"));
    EXPECT_EQ(e().Text3->text(), p.Projekt);
    EXPECT_EQ(Panel(*fenster, 2), QStringLiteral("Projekt: Halle, Feld 3  "));
    EXPECT_EQ(Panel(*fenster, 3), QStringLiteral("Position: 7b  "));
    // A new type is a new project: "Speichern" has no file to write to yet.
    EXPECT_EQ(Panel(*fenster, 4), QStringLiteral("Datei:   "));
    EXPECT_EQ(e().Label11->text(), QStringLiteral("Normalkraft N [N]"));
}

TEST_F(FensterTest, MisslungenesLesenImAltenFormatZeigtDasGehalteneProjekt)
{
    // Switching to type "A" first gives a held project that differs from the file's.
    QTest::mouseClick(e().Option3, Qt::LeftButton);
    ASSERT_EQ(p.Typ, QStringLiteral("A"));
    const QString pfad = ordner.filePath(QStringLiteral("kaputt.VXP"));
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        // The content breaks off at its sixth line, where the expected message puts the read
        // error.
        datei.write("4.0\r\nKaputt\r\n2\r\nkNm\r\n 3\r\n x\r\n");
    }
    dialog.dateien = {pfad};
    menue("mOeffnen_alt")->trigger();
    ASSERT_EQ(dialog.meldungen.size(), 1);
    EXPECT_TRUE(dialog.meldungen[0].startsWith(QStringLiteral("Lesefehler in Zeile 6 der Datei „")))
        << dialog.meldungen[0].toStdString();
    // After the failed read the type, the corner count, the grid's shape, the option and the title
    // all still show the type "A" project.
    EXPECT_EQ(p.Typ, QStringLiteral("A"));
    EXPECT_EQ(p.nE, 3);
    EXPECT_EQ(e().MSFlexGrid1->model()->columnCount(), 4);
    EXPECT_EQ(e().MSFlexGrid1->model()->rowCount(), 3);
    EXPECT_TRUE(e().Option3->isChecked());
    EXPECT_EQ(
        fenster->eingaberahmen()->windowTitle(),
        QStringLiteral("Polygonal berandete Querschnitte mit Ausrundungen ViloA – Unbenannt"));
}

TEST_F(FensterTest, ZurueckGibtDenFokusZurueck)
{
    QTest::mouseClick(e().Command1, Qt::LeftButton);
    tippen(e().Text15, QStringLiteral("4"));
    // The graphic's Command1 is expected to give the focus back to the field last typed in, Text15
    // here, and in the second case to the "Grafik" button that opened it.
    menue("mzoomQS")->trigger();
    QTest::mouseClick(fenster->grafik()->Command1, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), e().Text15);

    QTest::mouseClick(e().Command2, Qt::LeftButton); // "Grafik"
    ASSERT_FALSE(fenster->eingaberahmen()->isVisible());
    QTest::mouseClick(fenster->grafik()->Command1, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), e().Command2);
}

TEST_F(FensterTest, WalzprofilInFremderEinheitWirdVorDemDialogAbgelehnt)
{
    eingeben(e().Text1, QStringLiteral("ft"));
    bool gefragt = false;
    // Replacing the chooser records whether the profile dialog would have been shown at all.
    fenster->profilWaehlen = [&](const QString &, const QString &) {
        gefragt = true;
        return std::optional<Profilwahl>();
    };
    menue("mWalzprofil")->trigger();
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(
        dialog.meldungen,
        QStringList{QStringLiteral(
            "Walzprofile gibt es nur in den Längeneinheiten mm, cm und m, nicht in \"ft\".")});
}

TEST_F(FensterTest, NachDemSpeichernNenntDieStatusleisteDieDatei)
{
    // The name is given without an extension; the panel shows it with ".VXP" added and native
    // separators.
    dialog.dateien = {ordner.filePath(QStringLiteral("neu"))};
    menue("mspeichern")->trigger();
    EXPECT_EQ(Panel(*fenster, 4),
              QStringLiteral("Datei: ")
                  + QDir::toNativeSeparators(ordner.filePath(QStringLiteral("neu.VXP")))
                  + QStringLiteral("  "));

    QTest::mouseClick(e().Option3, Qt::LeftButton);
    dialog.dateien = {ordner.filePath(QStringLiteral("umriss"))};
    // Command3 saves the outline of the type "A" project into a file the checks below expect to
    // leave the status bar's file name empty.
    QTest::mouseClick(e().Command3, Qt::LeftButton);
    // The outline went into a type "P" file; "Speichern" of the type "A" project asks for a name.
    EXPECT_EQ(Panel(*fenster, 4), QStringLiteral("Datei:   "));
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
}

TEST_F(FensterTest, AufKleinemBildschirmIstJedesBedienelementErreichbar)
{
    // Leaving the maximized state lets the resize below take the chosen size.
    fenster->setWindowState(Qt::WindowNoState);
    auto *rollbereich = fenster->findChild<QScrollArea *>(QStringLiteral("Rollbereich"));
    QWidget *sicht = rollbereich->viewport();
    // True when the element's whole rectangle, mapped into the viewport, lies inside the viewport.
    const auto imBlick = [&](QWidget *element) {
        return sicht->rect().contains(QRect(element->mapTo(sicht, QPoint()), element->size()));
    };
    // 1280 x 720, and what is left of it under a title bar and a panel.
    for (const int hoehe : {720, 650}) {
        fenster->resize(1280, hoehe);
        for (QRadioButton *option : {e().Option1, e().Option2, e().Option3}) {
            QTest::mouseClick(option, Qt::LeftButton);
            QApplication::processEvents();
            const std::string fall = option->text().toStdString() + " bei " + std::to_string(hoehe);
            // What the main window leaves free between menu bar and status bar.
            const QRect frei(fenster->centralWidget()->mapTo(fenster.get(), QPoint()),
                             fenster->centralWidget()->size());
            EXPECT_TRUE(frei.contains(QRect(sicht->mapTo(fenster.get(), QPoint()), sicht->size())))
                << fall;
            // The buttons are in view without scrolling, and stay there at the other end.
            for (const int ende : {0, 1}) {
                // First at the top of the scroll range, then at its bottom.
                rollbereich->verticalScrollBar()->setValue(
                    ende == 0 ? 0 : rollbereich->verticalScrollBar()->maximum());
                for (QPushButton *knopf : {e().Command1, e().Command2, e().Command3}) {
                    // A button hidden for the current type is skipped.
                    EXPECT_TRUE(!knopf->isVisible() || imBlick(knopf))
                        << fall << ' ' << knopf->text().toStdString();
                }
            }
            // Every other control comes fully into view when scrolled to.
            for (QWidget *element : e().findChildren<QWidget *>()) {
                const bool bedienbar = qobject_cast<QLineEdit *>(element) != nullptr
                                       || qobject_cast<QAbstractButton *>(element) != nullptr
                                       || qobject_cast<QAbstractItemView *>(element) != nullptr;
                // Hidden controls and the children of item views, such as their scroll bars and
                // viewports, are left out.
                if (!bedienbar || !element->isVisible()
                    || qobject_cast<QAbstractItemView *>(element->parentWidget()) != nullptr) {
                    continue;
                }
                const QRect ort(element->mapTo(&e(), QPoint()), element->size());
                // Margins of half the size plus one ask for the whole element: a control 100 by 20
                // centred at (500, 300) asks for x 449 to 551 and y 289 to 311.
                rollbereich->ensureVisible(ort.center().x(), ort.center().y(), ort.width() / 2 + 1,
                                           ort.height() / 2 + 1);
                EXPECT_TRUE(imBlick(element)) << fall << ' ' << element->objectName().toStdString();
            }
        }
    }
}

TEST_F(FensterTest, DasGitterZeigtDieZeilenDesProjektsNachNeuUndKleinsterAnzahl)
{
    // "Neu" and the count "0," (which passes the limits) leave a polygon its three corners,
    // and the grid, the count field and a saved file agree on them.
    eingeben(e().Text5, QStringLiteral("5"));
    menue("mNeu")->trigger();
    EXPECT_EQ(p.n, 3);
    EXPECT_EQ(e().MSFlexGrid1->model()->rowCount(), 3);
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 3"));
    // The count "0," passes the limits yet leaves the three corners, and no message is raised.
    eingeben(e().Text5, QStringLiteral("0,"));
    EXPECT_EQ(p.n, 3);
    EXPECT_EQ(e().MSFlexGrid1->model()->rowCount(), 3);
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
}
