// The main window and the input window right after the start; menus and status bar.
#include "Fenster.h"
#include "Ordnergedaechtnis.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

// Checks the state right after the start: the window and the input frame both maximised, the
// untitled project, the default type and an empty load and result area.
TEST_F(FensterTest, StartZeigtDenVorgabepolygonzug)
{
    // The maximised child window's caption joins the frame's, as in every MDI program.
    EXPECT_TRUE(fenster->windowTitle().startsWith(QStringLiteral("Querschnittswerte")));
    // windowState is a set of flags, so the bitwise test checks only the maximised flag, whatever
    // else is set.
    EXPECT_TRUE(fenster->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(fenster->eingaberahmen()->windowTitle(),
              QStringLiteral("Polygonal berandete Querschnitte ViloP – Unbenannt"));
    EXPECT_TRUE(fenster->eingaberahmen()->isMaximized());
    EXPECT_TRUE(e().Option2->isChecked());
    EXPECT_TRUE(e().Label7->text().isEmpty());
    EXPECT_TRUE(e().Label8->text().isEmpty());
    for (QLineEdit *last : {e().Text14, e().Text15, e().Text16}) {
        EXPECT_TRUE(last->text().isEmpty());
    }
    EXPECT_FALSE(e().Check1->isChecked());
    EXPECT_FALSE(e().Check2->isChecked());
    // The count field's text is compared with its leading blank, so a change in how the number is
    // formatted also shows up here.
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 3"));
    EXPECT_EQ(e().Label6->text(), QStringLiteral("Anzahl N der Eckpunkte"));
    EXPECT_EQ(e().Label11->text(), QStringLiteral("Normalkraft N [kN]"));
    EXPECT_EQ(e().Label12->text(), QStringLiteral("Biegemoment My [kNcm]"));
    // isVisibleTo measures visibility relative to the form, so the check holds whether or not the
    // main window is on screen.
    EXPECT_FALSE(e().Text9->isVisibleTo(&e()));
    EXPECT_FALSE(e().Command3->isVisibleTo(&e()));
    EXPECT_EQ(e().Command1->text(), QStringLiteral("Berechnen"));
    // The button has a fixed size of 117 by 40 pixels; a layout that stretched it would fail here.
    EXPECT_EQ(e().Command1->size(), QSize(117, 40));
    // The default triangle in the grid, the first row in the editor's row field.
    EXPECT_EQ(zelle(e().MSFlexGrid1, 1, 1), QStringLiteral("20,000"));
    EXPECT_EQ(e().Text8->text(), QStringLiteral("1"));
    EXPECT_EQ(p.Typ, QStringLiteral("P"));
    // The project's folder starts as the user's documents folder.
    EXPECT_EQ(p.Pfad, Ordnergedaechtnis::Dokumentenordner());
    // Starting up must not show any message.
    EXPECT_TRUE(dialog.meldungen.isEmpty());
}

// Walks every menu of the menu bar in order and every visible entry, writing separators as "-", so
// a moved, renamed or added entry changes the compared list.
TEST_F(FensterTest, MenuesInIhrerOrdnung)
{
    QStringList gesehen;
    const auto menues = fenster->menuBar()->actions();
    for (QAction *menue : menues) {
        gesehen << menue->text();
        const auto eintraege = menue->menu()->actions();
        for (QAction *eintrag : eintraege) {
            if (!eintrag->isVisible()) {
                continue; // the recent projects, none yet
            }
            gesehen << (eintrag->isSeparator() ? QStringLiteral("-") : eintrag->text());
            // Undo and redo wait for a first step.
            const bool verlauf = eintrag->objectName() == u"mRueckgaengig"
                                 || eintrag->objectName() == u"mWiederholen";
            // Every visible entry must be enabled except undo and redo; the entry's text names the
            // one that fails.
            EXPECT_EQ(eintrag->isEnabled(), !verlauf) << eintrag->text().toStdString();
        }
    }
    // Each menu title is followed directly by its entries, so the list fixes both the menu order
    // and the order within each menu.
    EXPECT_EQ(gesehen, (QStringList{QStringLiteral("&Datei"),
                                    QStringLiteral("&Neu"),
                                    QStringLiteral("&Öffnen"),
                                    QStringLiteral("&Speichern"),
                                    QStringLiteral("Speichern &unter"),
                                    QStringLiteral("-"),
                                    QStringLiteral("Öffnen (V<5.0)"),
                                    QStringLiteral("DXF e&inlesen …"),
                                    QStringLiteral("DXF &ausgeben …"),
                                    QStringLiteral("-"),
                                    QStringLiteral("&Ende"),
                                    QStringLiteral("&Bearbeiten"),
                                    QStringLiteral("&Rückgängig"),
                                    QStringLiteral("&Wiederholen"),
                                    QStringLiteral("-"),
                                    QStringLiteral("&Kopieren"),
                                    QStringLiteral("&Einfügen"),
                                    QStringLiteral("-"),
                                    QStringLiteral("Zeile ein&fügen"),
                                    QStringLiteral("Zeile &löschen"),
                                    QStringLiteral("-"),
                                    QStringLiteral("&Umlaufsinn umkehren"),
                                    QStringLiteral("&Ergebnisse"),
                                    QStringLiteral("&Berechnung"),
                                    QStringLiteral("Querschnitt + &Spannungen"),
                                    QStringLiteral("nur &Querschnitt"),
                                    QStringLiteral("-"),
                                    QStringLiteral("Er&weiterte Werte …"),
                                    QStringLiteral("&Tragfähigkeit …"),
                                    QStringLiteral("D&rucken"),
                                    QStringLiteral("&Ein-/Ausgabe"),
                                    QStringLiteral("... &mit Grafik"),
                                    QStringLiteral("&nur Grafik"),
                                    QStringLiteral("Er&weiterte Werte"),
                                    QStringLiteral("&Tragfähigkeit"),
                                    QStringLiteral("-"),
                                    QStringLiteral("&Alles …"),
                                    QStringLiteral("&Profile"),
                                    QStringLiteral("&Walzprofil einfügen …"),
                                    QStringLiteral("&Hilfe"),
                                    QStringLiteral("&Handbuch"),
                                    QStringLiteral("-"),
                                    QStringLiteral("Ü&ber Vilo …")}));
}

// Panels are labels named "Panel1" to "Panel5" in the status bar; the lambda builds the name from
// the number, e.g. 2 gives "Panel2".
TEST_F(FensterTest, StatusleisteZeigtDenLetztenGeladenenStand)
{
    const auto text = [&](int panel) {
        return fenster->statusBar()
            ->findChild<QLabel *>(QStringLiteral("Panel") + QString::number(panel))
            ->text();
    };
    EXPECT_EQ(text(1), QStringLiteral("Vilo.vbp  5.11"));
    // The project and position panels carry two trailing blanks, which are part of the compared
    // text.
    EXPECT_EQ(text(2), QStringLiteral("Projekt: Test  "));
    EXPECT_EQ(text(3), QStringLiteral("Position: 1  "));
    EXPECT_EQ(text(4), QStringLiteral("Datei:   ")); // nothing to save to yet
    // The date panel is compared with the default locale's short format of today, not a fixed
    // string, so the test holds in any locale and on any day.
    EXPECT_EQ(text(5), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    // A new project name, once the field is left, is the project's and the status bar's.
    eingeben(e().Text3, QStringLiteral("Brücke"));
    // The new name must reach both the project state and the status bar panel.
    EXPECT_EQ(p.Projekt, QStringLiteral("Brücke"));
    EXPECT_EQ(text(2), QStringLiteral("Projekt: Brücke  "));
}

TEST_F(FensterTest, KnoepfeFolgenDerFenstergroesse)
{
    // 1750 x 600 twips: a column at the bottom right, 525 twips from the right, 360 from below.
    const QWidget &form = e();
    // Command3 sits 152 pixels left of the right edge and 64 above the bottom; Command2 is 44
    // pixels higher at 108, and Command1 another 44 higher at 152; all are measured from the
    // form's current size, so the column follows resizing.
    EXPECT_EQ(e().Command3->x(), form.width() - 152);
    EXPECT_EQ(e().Command3->y(), form.height() - 64);
    EXPECT_EQ(e().Command2->y(), form.height() - 108);
    EXPECT_EQ(e().Command1->y(), form.height() - 152);
}

TEST_F(FensterTest, KleinerBildschirmRolltStattZuAbschneiden)
{
    // showNormal and clearing the state flags undo the maximised start, so the resize to 1280 by
    // 720 takes effect; processEvents lets the layout settle before measuring.
    fenster->showNormal();
    fenster->setWindowState(Qt::WindowNoState);
    fenster->resize(1280, 720);
    QApplication::processEvents();
    // Every control stays within the scrolled window, so each one can be reached.
    EXPECT_GE(e().width(), e().Check2->geometry().right());
    EXPECT_GE(e().height(), e().Picture1->geometry().bottom());
    // Command1 must lie right of Check2's right edge, so the button column does not overlap the
    // check box on a small window.
    EXPECT_GT(e().Command1->x(), e().Check2->geometry().right());
    const QRect knopf = e().Command3->geometry();
    EXPECT_LE(knopf.bottom(), e().height());
}

// Every entry field must have an accessible name, and the tab order must follow the reading order
// of the fields.
TEST_F(FensterTest, BildschirmleserUndTastatur)
{
    // Every entry field is named for a screen reader by its caption; buttons by their text.
    const auto felder = e().findChildren<QLineEdit *>();
    // Any field without a name fails with its object name, so the one that is missing can be
    // found.
    for (const QLineEdit *feld : felder) {
        EXPECT_FALSE(feld->accessibleName().isEmpty()) << feld->objectName().toStdString();
    }
    EXPECT_EQ(e().Text5->accessibleName(), QStringLiteral("Anzahl N der Eckpunkte"));
    EXPECT_EQ(e().Text10->accessibleName(), QStringLiteral("y-Wert"));
    EXPECT_EQ(e().Text14->accessibleName(), QStringLiteral("Normalkraft"));
    // After Option3 is selected, Text11 must be named "Winkel", so the accessible name follows its
    // caption as it changes with the option.
    e().Option3->setChecked(true);
    EXPECT_EQ(e().Text11->accessibleName(), QStringLiteral("Winkel"));
    EXPECT_EQ(e().Command1->accessibleName(), QStringLiteral("Berechnen"));

    // The tab key follows the reading order.
    e().Text14->setFocus(Qt::TabFocusReason);
    QTest::keyClick(e().Text14, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), e().Text15);
    QTest::keyClick(e().Text15, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), e().Text16);
    e().Text1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(e().Text1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), e().Text2);
}
