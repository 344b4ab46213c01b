// The menu "Bearbeiten" in the windows: undo and redo of every kind of input step, the grid's row
// choice, inserting and deleting rows, copy and paste.
#include "Dateibefehle.h"
#include "Fenster.h"
#include "Verlauf.h"
#include "Walzprofile.h"

#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTimer>
#include <QUndoStack>
#include <cstring>

namespace {

bool Bitgleich(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class BearbeitenTest : public FensterTest {
  protected:
    // Lets the window's watch on input and then the planned comparison run, as the event loop
    // does after each user input.
    static void ruhe()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QUndoStack &stapel() { return fenster->verlauf().stapel(); }
    QString rueckgaengigText() { return menue("mRueckgaengig")->text(); }
    void befehl(const char *name)
    {
        menue(name)->trigger();
        ruhe();
    }
    // Clicks a row of the input grid (0-based).
    void klicken(int zeile)
    {
        EingabeGitter *gitter = e().MSFlexGrid1;
        const QRect feld = gitter->visualRect(gitter->model()->index(zeile, 1));
        QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, feld.center());
        ruhe();
    }
};

} // namespace

TEST_F(BearbeitenTest, WertImZeileneditorRueckgaengigUndWiederholt)
{
    EXPECT_FALSE(menue("mRueckgaengig")->isEnabled());
    tippen(e().Text8, QStringLiteral("2"));
    ruhe();
    // Keystroke by keystroke, one step: successive edits of one field and row merge.
    for (const char *taste : {"1", "2", ",", "3", "4", "5", "6"}) {
        tippen(e().Text10, e().Text10->text() == u"20" ? QString::fromLatin1(taste)
                                                       : e().Text10->text() + QLatin1String(taste));
        ruhe();
    }
    EXPECT_EQ(p.y[2], 12.3456F);
    EXPECT_EQ(stapel().count(), 1);
    EXPECT_EQ(rueckgaengigText(), QStringLiteral("&Rückgängig: y-Wert in Zeile 2"));
    tippen(e().Text11, QStringLiteral("-3"));
    ruhe();
    EXPECT_EQ(stapel().count(), 2);

    // A field being typed in when the menu undoes keeps its text.
    tippen(e().Text4, QStringLiteral("Achse 7"));
    befehl("mRueckgaengig");
    befehl("mRueckgaengig");
    EXPECT_EQ(e().Text4->text(), QStringLiteral("Achse 7"));
    EXPECT_TRUE(Bitgleich(p.y[2], 20.0F));
    EXPECT_TRUE(Bitgleich(p.z[2], 0.0F));
    EXPECT_EQ(e().Text10->text(), QStringLiteral("20")); // the window shows it
    EXPECT_EQ(zelle(e().MSFlexGrid1, 1, 1), QStringLiteral("20,000"));
    EXPECT_EQ(stapel().count(), 2); // applying a step records nothing
    EXPECT_EQ(menue("mWiederholen")->text(), QStringLiteral("&Wiederholen: y-Wert in Zeile 2"));
    befehl("mWiederholen");
    befehl("mWiederholen");
    EXPECT_TRUE(Bitgleich(p.y[2], 12.3456F));
    EXPECT_TRUE(Bitgleich(p.z[2], -3.0F));
    EXPECT_EQ(stapel().index(), 2);
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
}

TEST_F(BearbeitenTest, JedeArtVonSchritt)
{
    struct Fall {
        std::function<void()> aendern;
        const char *text;
        std::function<bool()> geaendert;
    };
    const Fall faelle[] = {
        {[&] { eingeben(e().Text5, QStringLiteral("5")); }, "Anzahl der Eckpunkte",
         [&] { return p.n == 5 && e().MSFlexGrid1->model()->rowCount() == 5; }},
        {[&] { eingeben(e().Text3, QStringLiteral("Halle")); }, "Projekt",
         [&] { return p.Projekt == u"Halle"; }},
        {[&] { eingeben(e().Text1, QStringLiteral("mm")); }, "Längeneinheit",
         [&] { return p.EinheitLaenge == u"mm"; }},
        {[&] { eingeben(e().Text14, QStringLiteral("12,5")); }, "Normalkraft N",
         [&] { return p.N == 12.5F && e().Text14->text() == u"12,5"; }},
        {[&] { eingeben(e().Text16, QStringLiteral("-7")); }, "Biegemoment Mz",
         [&] { return p.Mz == -7.0F; }},
        {[&] {
             Profilwahl wahl;
             wahl.profil = ProfilSuchen(QStringLiteral("IPE 200")).profil;
             fenster->profilWaehlen = [wahl](const QString &, const QString &) { return wahl; };
             menue("mWalzprofil")->trigger();
         },
         "Walzprofil einfügen", [&] { return p.n > 3; }},
        {[&] { QTest::mouseClick(e().Option1, Qt::LeftButton); }, "Typwechsel",
         [&] { return p.Typ == u"T" && e().Option1->isChecked(); }},
    };
    const Eingabestand anfang = StandVon(p);
    for (const Fall &fall : faelle) {
        fall.aendern();
        ruhe();
        ASSERT_TRUE(fall.geaendert()) << fall.text;
        EXPECT_EQ(stapel().undoText(), QString::fromUtf8(fall.text));
        befehl("mRueckgaengig");
        EXPECT_FALSE(fall.geaendert()) << fall.text;
        EXPECT_EQ(Unterschied(anfang, StandVon(p)).anzahl, 0) << fall.text;
        befehl("mWiederholen");
        EXPECT_TRUE(fall.geaendert()) << fall.text;
        befehl("mRueckgaengig");
    }
    // The type change undone shows the polygon again, its option marked and its fields.
    EXPECT_EQ(p.Typ, QStringLiteral("P"));
    EXPECT_TRUE(e().Option2->isChecked());
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 3"));
    EXPECT_EQ(zelle(e().MSFlexGrid1, 2, 2), QStringLiteral("10,000"));
    EXPECT_TRUE(dialog.meldungen.isEmpty()) << dialog.meldungen.join(u'|').toStdString();
}

TEST_F(BearbeitenTest, HundertSchritteUndNeuerVerlauf)
{
    const Eingabestand anfang = StandVon(p);
    constexpr int Schritte = 120;
    for (int i = 1; i <= Schritte; ++i) {
        eingeben(i % 2 == 0 ? e().Text14 : e().Text15, QString::number(i));
        ruhe();
    }
    EXPECT_EQ(stapel().count(), Schritte);
    for (int i = 0; i < Schritte; ++i) {
        befehl("mRueckgaengig");
    }
    EXPECT_FALSE(stapel().canUndo());
    EXPECT_EQ(Unterschied(anfang, StandVon(p)).anzahl, 0);
    EXPECT_EQ(e().Text15->text(), QStringLiteral("0")); // every digit, as in the field
    // "Neu" starts afresh.
    eingeben(e().Text14, QStringLiteral("3"));
    ruhe();
    befehl("mNeu");
    EXPECT_EQ(stapel().count(), 0);
    EXPECT_EQ(rueckgaengigText(), QStringLiteral("&Rückgängig"));
}

TEST_F(BearbeitenTest, TastenImEingabefeldWirkenAufDessenText)
{
    eingeben(e().Text14, QStringLiteral("5"));
    ruhe();
    ASSERT_EQ(stapel().count(), 1);
    // On the grid the keys act on the project.
    e().MSFlexGrid1->setFocus(Qt::MouseFocusReason);
    ruhe();
    QTest::keyClick(e().MSFlexGrid1, Qt::Key_Z, Qt::ControlModifier);
    ruhe();
    EXPECT_EQ(p.N, 0.0F);
    QTest::keyClick(e().MSFlexGrid1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ruhe();
    EXPECT_EQ(p.N, 5.0F);
    // In an entry field they act on its text.
    tippen(e().Text3, QStringLiteral("abc"));
    QTest::keyClick(e().Text3, Qt::Key_Z, Qt::ControlModifier);
    ruhe();
    EXPECT_NE(e().Text3->text(), QStringLiteral("abc"));
    EXPECT_EQ(p.N, 5.0F);
    EXPECT_EQ(stapel().index(), 1);
}

// A field with nothing of its own to undo or redo hands the keys on to the project: right after
// the tab key into the next field, Ctrl+Z undoes the entry just left.
TEST_F(BearbeitenTest, TastenOhneEigenenSchrittWirkenAufDasProjekt)
{
    eingeben(e().Text14, QStringLiteral("5"));
    ruhe();
    ASSERT_TRUE(e().Text15->hasFocus());
    QTest::keyClick(e().Text15, Qt::Key_Z, Qt::ControlModifier);
    ruhe();
    EXPECT_EQ(p.N, 0.0F);
    EXPECT_EQ(e().Text14->text(), QStringLiteral("0"));
    for (const QKeyCombination vor :
         {QKeyCombination(Qt::CTRL, Qt::Key_Y), QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)}) {
        QTest::keyClick(e().Text15, vor.key(), vor.keyboardModifiers());
        ruhe();
        EXPECT_EQ(p.N, 5.0F);
        EXPECT_EQ(e().Text14->text(), QStringLiteral("5"));
        QTest::keyClick(e().Text15, Qt::Key_Z, Qt::ControlModifier);
        ruhe();
        EXPECT_EQ(p.N, 0.0F);
    }
    // Once the field has a step of its own, the keys act on its text alone.
    tippen(e().Text15, QStringLiteral("7"));
    QTest::keyClick(e().Text15, Qt::Key_Z, Qt::ControlModifier);
    ruhe();
    EXPECT_NE(e().Text15->text(), QStringLiteral("7"));
    QTest::keyClick(e().Text15, Qt::Key_Y, Qt::ControlModifier);
    ruhe();
    EXPECT_EQ(e().Text15->text(), QStringLiteral("7"));
    EXPECT_EQ(p.N, 0.0F);
    EXPECT_EQ(stapel().index(), 0);
}

TEST_F(BearbeitenTest, GitterWaehltDieZeileDesZeileneditors)
{
    klicken(2);
    EXPECT_EQ(e().Text8->text(), QStringLiteral("3"));
    EXPECT_EQ(e().Text10->text(), QStringLiteral("10"));
    QTest::keyClick(e().MSFlexGrid1, Qt::Key_Up);
    ruhe();
    EXPECT_EQ(e().Text8->text(), QStringLiteral("2"));
    EXPECT_EQ(e().Text10->text(), QStringLiteral("20"));
    // Typing a row number moves the grid's mark along.
    tippen(e().Text8, QStringLiteral("1"));
    EXPECT_EQ(e().MSFlexGrid1->currentIndex().row(), 0);
    EXPECT_EQ(stapel().count(), 0); // choosing a row changes nothing
}

TEST_F(BearbeitenTest, ZeilenEinfuegenUndLoeschen)
{
    klicken(1);
    befehl("mZeileEinfuegen");
    EXPECT_EQ(p.n, 4);
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 4"));
    EXPECT_EQ(zelle(e().MSFlexGrid1, 2, 1), QStringLiteral("20,000"));
    EXPECT_EQ(e().Text10->text(), QStringLiteral("0")); // the new row is shown
    EXPECT_EQ(stapel().undoText(), QStringLiteral("Zeile einfügen"));
    befehl("mZeileLoeschen");
    EXPECT_EQ(p.n, 3);
    EXPECT_EQ(e().Text10->text(), QStringLiteral("20")); // the next row moved up
    befehl("mZeileLoeschen"); // below the least count: the count's message, nothing changes
    EXPECT_EQ(dialog.meldungen,
              QStringList{QStringLiteral(
                  "Der untere Grenzwert Eckpunkte= 3 wird unterschritten, Eingabe überprüfen!")});
    EXPECT_EQ(p.n, 3);
    EXPECT_EQ(stapel().count(), 2);
    befehl("mRueckgaengig");
    EXPECT_EQ(p.n, 4);
    EXPECT_EQ(zelle(e().MSFlexGrid1, 1, 1), QStringLiteral("0,000"));
    befehl("mRueckgaengig");
    EXPECT_EQ(p.n, 3);
    EXPECT_EQ(zelle(e().MSFlexGrid1, 1, 1), QStringLiteral("20,000"));
    EXPECT_EQ(zelle(e().MSFlexGrid1, 2, 2), QStringLiteral("10,000"));
}

TEST_F(BearbeitenTest, EinfuegenIstEinSchrittOderNichts)
{
    klicken(1);
    // By the menu, then by the key on the grid.
    for (const char *block : {"1,5\t2\n3.25;4\n", "1.5 2\r\n3,25 4\r\n"}) {
        QApplication::clipboard()->setText(QString::fromLatin1(block));
        if (block[1] == ',') {
            befehl("mEinfuegen");
        } else {
            QTest::keyClick(e().MSFlexGrid1, Qt::Key_V, Qt::ControlModifier);
            ruhe();
        }
        EXPECT_TRUE(dialog.meldungen.isEmpty()) << block;
        EXPECT_EQ(p.y[2], 1.5F) << block;
        EXPECT_EQ(p.z[3], 4.0F) << block;
        EXPECT_EQ(zelle(e().MSFlexGrid1, 2, 1), QStringLiteral("3,250")) << block;
        EXPECT_EQ(stapel().undoText(), QStringLiteral("Einfügen"));
        befehl("mRueckgaengig");
        EXPECT_EQ(p.y[2], 20.0F) << block;
        EXPECT_EQ(p.z[3], 10.0F) << block;
    }
    // A bad field refuses the whole block.
    klicken(2);
    QApplication::clipboard()->setText(QStringLiteral("7\t8\n1\tabc\n"));
    befehl("mEinfuegen");
    EXPECT_EQ(dialog.meldungen,
              QStringList{QStringLiteral("Zeile 2, Spalte 2: „abc“ ist keine Zahl.")});
    EXPECT_EQ(p.y[3], 10.0F);
    EXPECT_EQ(p.n, 3);
    EXPECT_FALSE(stapel().canUndo());
    // Past the last row the count grows.
    QApplication::clipboard()->setText(QStringLiteral("7\t8\n1\t2\n"));
    befehl("mEinfuegen");
    EXPECT_EQ(p.n, 4);
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 4"));
    // In an entry field the paste goes into its text.
    QApplication::clipboard()->setText(QStringLiteral("Halle"));
    e().Text3->setFocus(Qt::MouseFocusReason);
    e().Text3->clear();
    befehl("mEinfuegen");
    EXPECT_EQ(e().Text3->text(), QStringLiteral("Halle"));
    EXPECT_EQ(p.n, 4);
}

TEST_F(BearbeitenTest, KuerzererBlockAbZeileEinsFragtNachDerAnzahl)
{
    klicken(0);
    QApplication::clipboard()->setText(QStringLiteral("0 0\n8 0\n8 6\n4 9\n0 6\n"));
    befehl("mEinfuegen");
    ASSERT_EQ(p.n, 5);
    EXPECT_TRUE(dialog.gefragt.isEmpty()); // a longer block asks nothing

    // "Nein": the rows after the block stay and count.
    const QString frage =
        QStringLiteral("Die Tabelle hat 5 Zeilen; eingefügt wurden 3. Anzahl auf 3 setzen?");
    QApplication::clipboard()->setText(QStringLiteral("0 0\n10 0\n10 1\n"));
    dialog.antworten = {false};
    befehl("mEinfuegen");
    EXPECT_EQ(dialog.gefragt, QStringList{frage});
    EXPECT_EQ(p.n, 5);
    EXPECT_EQ(p.y[4], 4.0F);
    befehl("mRueckgaengig");

    // "Ja": the count is the block's, the rows after it are empty, and one undo step takes back
    // paste and count together.
    dialog.antworten = {true};
    befehl("mEinfuegen");
    EXPECT_EQ(p.n, 3);
    EXPECT_EQ(e().Text5->text(), QStringLiteral(" 3"));
    EXPECT_EQ(e().MSFlexGrid1->model()->rowCount(), 3);
    EXPECT_EQ(p.y[2], 10.0F);
    EXPECT_EQ(p.y[4], 0.0F);
    EXPECT_EQ(p.z[5], 0.0F);
    EXPECT_EQ(stapel().undoText(), QStringLiteral("Einfügen"));
    befehl("mRueckgaengig");
    EXPECT_EQ(p.n, 5);
    EXPECT_EQ(p.y[2], 8.0F);
    EXPECT_EQ(p.y[4], 4.0F);

    // From another row, or below the least count, nothing is asked.
    dialog.gefragt.clear();
    klicken(1);
    befehl("mEinfuegen");
    klicken(0);
    QApplication::clipboard()->setText(QStringLiteral("0 0\n10 0\n"));
    befehl("mEinfuegen");
    EXPECT_TRUE(dialog.gefragt.isEmpty());
    EXPECT_EQ(p.n, 5);
}

TEST_F(BearbeitenTest, UmlaufsinnUmkehrenIstEinSchritt)
{
    // A clockwise square: negative values, said under the results.
    klicken(0);
    QApplication::clipboard()->setText(QStringLiteral("0 0\n0 10\n10 10\n10 0\n"));
    befehl("mEinfuegen");
    QTest::mouseClick(e().Command1, Qt::LeftButton);
    EXPECT_FLOAT_EQ(p.A, -100);
    EXPECT_TRUE(e().Label14->text().endsWith(
        QStringLiteral("\nUmlaufsinn im Uhrzeigersinn: Fläche und Flächenmomente sind negativ.")));

    befehl("mUmlaufsinn");
    EXPECT_EQ(p.y[1], 10.0F);
    EXPECT_EQ(p.y[2], 10.0F);
    EXPECT_EQ(p.z[2], 10.0F);
    EXPECT_EQ(p.y[4], 0.0F);
    EXPECT_EQ(zelle(e().MSFlexGrid1, 0, 1), QStringLiteral("10,000"));
    EXPECT_EQ(stapel().undoText(), QStringLiteral("Umlaufsinn umkehren"));
    QTest::mouseClick(e().Command1, Qt::LeftButton);
    EXPECT_FLOAT_EQ(p.A, 100);
    EXPECT_FALSE(e().Label14->text().contains(QStringLiteral("Uhrzeigersinn")));

    befehl("mRueckgaengig");
    EXPECT_EQ(p.y[1], 0.0F);
    EXPECT_EQ(p.y[2], 0.0F);
    EXPECT_EQ(p.z[2], 10.0F);

    // Type "A": the walk backwards, with the start direction shown.
    e().Option3->click();
    ruhe();
    befehl("mUmlaufsinn");
    EXPECT_EQ(p.beta[0], 180.0F);
    EXPECT_EQ(e().Text7->text(), QStringLiteral("180"));
    EXPECT_EQ(p.alfa[1], -90.0F);
}

TEST_F(BearbeitenTest, KopierenNachFokus)
{
    p.y[2] = 12.3456F;
    e().EingabeTabelleFuellen();
    EingabeGitter *gitter = e().MSFlexGrid1;
    gitter->setFocus(Qt::MouseFocusReason);
    befehl("mKopieren"); // nothing selected: every row
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("0\t0\n12,3456\t0\n10\t10\n"));
    gitter->selectionModel()->select(gitter->model()->index(0, 1),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    gitter->selectionModel()->select(gitter->model()->index(2, 1),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(gitter, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("0\t0\n10\t10\n"));

    // The results grid: the table as shown, then the explanation.
    QTest::mouseClick(e().Command1, Qt::LeftButton);
    ruhe();
    e().MSFlexGrid2->setFocus(Qt::MouseFocusReason);
    befehl("mKopieren");
    const QString ergebnis = QApplication::clipboard()->text();
    const QStringList zeilen = ergebnis.split(u'\n');
    ASSERT_GT(zeilen.size(), 7);
    EXPECT_EQ(zeilen[0].split(u'\t').size(), 4);
    EXPECT_EQ(zeilen[0].split(u'\t').mid(0, 2).join(u' '),
              e().MSFlexGrid2->text(0, 0).trimmed() + u' ' + e().MSFlexGrid2->text(0, 1).trimmed());
    EXPECT_TRUE(ergebnis.contains(e().Label14->text().trimmed().section(u'\n', 0, 0)));
    EXPECT_FALSE(e().Label14->text().trimmed().isEmpty());

    // An entry field copies its selected text.
    tippen(e().Text3, QStringLiteral("Halle"));
    e().Text3->setSelection(0, 3);
    befehl("mKopieren");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Hal"));
}

TEST_F(BearbeitenTest, OeffnenBeginntEinenNeuenVerlauf)
{
    const QString pfad = ordner.filePath(QStringLiteral("Platte.VXP"));
    Projektzustand platte = p;
    platte.y[3] = 30;
    ASSERT_EQ(DateiSchreiben(platte, pfad), QString());
    eingeben(e().Text14, QStringLiteral("5"));
    ruhe();
    befehl("moeffnen"); // cancelled: the project and its history stay
    EXPECT_EQ(stapel().count(), 1);
    dialog.dateien.push_back(pfad);
    befehl("moeffnen");
    ASSERT_EQ(p.y[3], 30.0F);
    EXPECT_EQ(stapel().count(), 0);
    EXPECT_FALSE(menue("mRueckgaengig")->isEnabled());
}

TEST_F(BearbeitenTest, VergleichWartetBisKeinModalerDialogMehrOffenIst)
{
    // A command that asks the user is compared only once it has finished.
    QDialog frage(fenster.get());
    int waehrend = -1;
    QTimer::singleShot(0, &frage, [&] {
        p.N = 3;
        fenster->verlauf().planen();
    });
    QTimer::singleShot(250, &frage, [&] {
        waehrend = stapel().count();
        frage.accept();
    });
    frage.exec();
    EXPECT_EQ(waehrend, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stapel().count() == 1; }, 2000));
    EXPECT_EQ(stapel().undoText(), QStringLiteral("Normalkraft N"));
}
