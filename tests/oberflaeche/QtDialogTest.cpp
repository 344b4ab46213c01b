// The Qt dialog service driven through its real dialogs: each test answers the modal dialog with
// a timer and rejects whatever is still open after a deadline, so a wrong dialog fails at once.
#include "QtDialog.h"
#include "Antwort.h"
#include "Ordnergedaechtnis.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// Readable texts in the messages of failed expectations.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The names that the file dialog lists in its folder.
QStringList Gelistet(QFileDialog &dialog)
{
    // Finds the folder list by its object name "listView"; if the dialog has no such child, the
    // empty list that comes back never equals what the callers wait for, so their answer returns
    // false.
    auto *liste = dialog.findChild<QListView *>(QStringLiteral("listView"));
    QStringList namen;
    if (liste == nullptr) {
        return namen;
    }
    const QAbstractItemModel *modell = liste->model();
    // Only the rows under the view's root index are read, which are the entries of the folder on
    // show and not the rest of the file system model.
    for (int zeile = 0; zeile < modell->rowCount(liste->rootIndex()); ++zeile) {
        namen << modell->index(zeile, 0, liste->rootIndex()).data().toString();
    }
    // Sorting without regard to case makes the result independent of the model's order, so "x.vxp"
    // comes before "Y.VXP", as the expectations below assume.
    namen.sort(Qt::CaseInsensitive);
    return namen;
}

// Returns every item text of the combo box in index order, so the filter descriptions can be
// compared exactly as the file dialog shows them.
QStringList Eintraege(const QComboBox &auswahl)
{
    QStringList texte;
    for (int i = 0; i < auswahl.count(); ++i) {
        texte << auswahl.itemText(i);
    }
    return texte;
}

// A print job of the pages erste to letzte, the page range option selected, as the engine asks.
Druckauftrag Seiten(QPrinter &drucker, int erste, int letzte)
{
    // The printer is held only by pointer, so it must outlive the job; the title "Druckerauswahl"
    // is the window title the print tests expect.
    Druckauftrag auftrag;
    auftrag.titel = QStringLiteral("Druckerauswahl");
    auftrag.minSeite = erste;
    auftrag.maxSeite = letzte;
    auftrag.vonSeite = erste;
    auftrag.bisSeite = letzte;
    auftrag.seitenbereich = true;
    auftrag.drucker = &drucker;
    return auftrag;
}

} // namespace

// Meldung must show a box titled "Querschnittswerte" with the text unchanged and exactly one
// button; clicking Ok ends the modal loop so the call returns.
TEST(QtDialog, MeldungMitOkKnopf)
{
    QtDialog dialog(nullptr);
    QString titel;
    QString text;
    qsizetype knoepfe = 0;
    // Any widget that is not a message box is declined with false, so a dialog of the wrong kind
    // is not answered by this test.
    Antwort antwort([&](QWidget *offen) {
        auto *box = qobject_cast<QMessageBox *>(offen);
        if (box == nullptr) {
            return false;
        }
        titel = box->windowTitle();
        text = box->text();
        knoepfe = box->buttons().size();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    dialog.Meldung(QStringLiteral("Eingabe > n nicht zulässig!"));
    // abgelaufen staying false shows that the answer closed the dialog, not the deadline.
    EXPECT_FALSE(antwort.abgelaufen);
    EXPECT_EQ(titel, QStringLiteral("Querschnittswerte"));
    EXPECT_EQ(text, QStringLiteral("Eingabe > n nicht zulässig!"));
    EXPECT_EQ(knoepfe, 1);
}

// Eingabe returns the accepted text, or std::nullopt when the dialog is rejected, which is
// distinct from an empty string.
TEST(QtDialog, EingabeGibtTextOderNichtsBeimAbbruch)
{
    QtDialog dialog(nullptr);
    QString frage;
    Antwort antwort([&](QWidget *offen) {
        auto *eingabe = qobject_cast<QInputDialog *>(offen);
        if (eingabe == nullptr) {
            return false;
        }
        // Label and preset text are joined with '|' so one comparison checks both that the
        // question became the label and that "A" was the initial value.
        frage = eingabe->labelText() + u'|' + eingabe->textValue();
        eingabe->setTextValue(QStringLiteral("B"));
        eingabe->accept();
        return true;
    });
    EXPECT_EQ(dialog.Eingabe(QStringLiteral("Anhangbezeichnung"), QStringLiteral("A")),
              QStringLiteral("B"));
    EXPECT_EQ(frage, QStringLiteral("Anhangbezeichnung|A"));

    // The second call is rejected; its result must be std::nullopt even though "1" was offered as
    // the preset.
    Antwort abbruch([](QWidget *offen) {
        auto *eingabe = qobject_cast<QInputDialog *>(offen);
        if (eingabe != nullptr) {
            eingabe->reject();
        }
        return eingabe != nullptr;
    });
    EXPECT_EQ(dialog.Eingabe(QStringLiteral("Erste Seitenzahl"), QStringLiteral("1")),
              std::nullopt);
    EXPECT_FALSE(antwort.abgelaufen || abbruch.abgelaufen);
}

// Frage returns true for Yes, and the Return key must give false, which makes No the default
// button.
TEST(QtDialog, FrageMitJaUndNeinWobeiReturnNeinHeisst)
{
    QtDialog dialog(nullptr);
    QStringList gesehen;
    Antwort ja([&](QWidget *offen) {
        auto *box = qobject_cast<QMessageBox *>(offen);
        if (box == nullptr) {
            return false;
        }
        // The message text and both captions are recorded, so the German captions "&Ja" and
        // "&Nein" are checked as well as the click.
        gesehen << box->text() << box->button(QMessageBox::Yes)->text()
                << box->button(QMessageBox::No)->text();
        box->button(QMessageBox::Yes)->click();
        return true;
    });
    EXPECT_TRUE(dialog.Frage(QStringLiteral("Die Eingabetabelle wird ersetzt. Fortfahren?")));
    EXPECT_EQ(gesehen, (QStringList{QStringLiteral("Die Eingabetabelle wird ersetzt. Fortfahren?"),
                                    QStringLiteral("&Ja"), QStringLiteral("&Nein")}));

    Antwort eingabetaste([](QWidget *offen) {
        if (qobject_cast<QMessageBox *>(offen) == nullptr) {
            return false;
        }
        // Return goes to the box itself, which activates its default button; the false result
        // below therefore shows that No is that default.
        QTest::keyClick(offen, Qt::Key_Return);
        return true;
    });
    EXPECT_FALSE(dialog.Frage(QStringLiteral("Fortfahren?")));
    EXPECT_FALSE(ja.abgelaufen || eingabetaste.abgelaufen);
}

// Speicherfrage maps the three buttons to Speicherwahl values, and both Return and Escape must end
// in Abbrechen.
TEST(QtDialog, SpeicherfrageMitDreiKnoepfenWobeiReturnUndEscapeAbbrechen)
{
    QtDialog dialog(nullptr);
    QStringList gesehen;
    Antwort verwerfen([&](QWidget *offen) {
        auto *box = qobject_cast<QMessageBox *>(offen);
        if (box == nullptr) {
            return false;
        }
        // The question and every button caption are collected, then sorted, so the check does not
        // depend on the order in which buttons() returns them.
        gesehen << box->text();
        for (QAbstractButton *knopf : box->buttons()) {
            gesehen << knopf->text();
        }
        box->button(QMessageBox::Discard)->click();
        return true;
    });
    const QString frage = QStringLiteral("Sollen die Änderungen an „A.VXP“ gespeichert werden?");
    EXPECT_EQ(dialog.Speicherfrage(frage), Speicherwahl::Verwerfen);
    gesehen.sort();
    // The list is sorted case-sensitively: the three captions begin with '&', which sorts before
    // the 'S' of "Sollen", so the question comes last.
    EXPECT_EQ(gesehen, (QStringList{QStringLiteral("&Abbrechen"), QStringLiteral("&Speichern"),
                                    QStringLiteral("&Verwerfen"), frage}));

    // Builds an answer that presses one given key on any message box; it is used below for Return
    // and for Escape.
    const auto taste = [](Qt::Key welche) {
        return [welche](QWidget *offen) {
            if (qobject_cast<QMessageBox *>(offen) == nullptr) {
                return false;
            }
            QTest::keyClick(offen, welche);
            return true;
        };
    };
    // Return presses the default button and Escape the escape button; both must map to Abbrechen.
    Antwort eingabetaste(taste(Qt::Key_Return));
    EXPECT_EQ(dialog.Speicherfrage(frage), Speicherwahl::Abbrechen);
    Antwort escape(taste(Qt::Key_Escape));
    EXPECT_EQ(dialog.Speicherfrage(frage), Speicherwahl::Abbrechen);
    Antwort speichern([](QWidget *offen) {
        auto *box = qobject_cast<QMessageBox *>(offen);
        if (box != nullptr) {
            box->button(QMessageBox::Save)->click();
        }
        return box != nullptr;
    });
    EXPECT_EQ(dialog.Speicherfrage(frage), Speicherwahl::Speichern);
    EXPECT_FALSE(verwerfen.abgelaufen || eingabetaste.abgelaufen || escape.abgelaufen
                 || speichern.abgelaufen);
}

// Each filter keeps its description and gets its patterns appended in parentheses; "*.*" becomes
// "*" so names without a dot match, and each letter of an extension becomes a bracket class, e.g.
// "*.bmp;*.JPG" is split at ';' into "*.[Bb][Mm][Pp] *.[Jj][Pp][Gg]", so the matching ignores case
// on any file system.
TEST(Namensfilter, BeschreibungBleibtMusterInBeidenSchreibweisen)
{
    DateiAuswahl wahl;
    wahl.filter = {{QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")},
                   {QStringLiteral("bisherige Projekte(*.VXP)"), QStringLiteral("*.VXP")},
                   {QStringLiteral("Bilder"), QStringLiteral("*.bmp;*.JPG")}};
    EXPECT_EQ(Namensfilter(wahl),
              (QStringList{QStringLiteral("Alle Dateien (*.*) (*)"),
                           QStringLiteral("bisherige Projekte(*.VXP) (*.[Vv][Xx][Pp])"),
                           QStringLiteral("Bilder (*.[Bb][Mm][Pp] *.[Jj][Pp][Gg])")}));
}

TEST(QtDialog, DateiauswahlMitFilternOrdnerUndUeberschreibfrage)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // Four empty files: two projects whose extensions differ only in case, one other extension,
    // and one name without a dot, enough to tell the two filters apart.
    for (const char *name : {"x.vxp", "Y.VXP", "z.txt", "ohnepunkt"}) {
        QFile datei(ordner.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    DateiAuswahl wahl;
    wahl.filter = {{QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*")},
                   {QStringLiteral("bisherige Projekte(*.VXP)"), QStringLiteral("*.VXP")}};
    // Index 1 is the project filter; the combo box must show it as the current one.
    wahl.vorgewaehlt = 1;
    wahl.startverzeichnis = ordner.path();

    QtDialog dialog(nullptr);
    QString titel;
    QStringList filtertexte;
    int gewaehlt = -1;
    QStringList projekte;
    QStringList alle;
    int schritt = 0;
    // The answer works in two steps kept in schritt: first it checks the title, the filters and
    // the project listing, then it switches to the all-files filter and waits for four names; each
    // false return leaves the dialog open to be answered later.
    Antwort oeffnen([&](QWidget *offen) {
        auto *datei = qobject_cast<QFileDialog *>(offen);
        if (datei == nullptr) {
            return false;
        }
        if (schritt == 0) {
            titel = datei->windowTitle();
            // "fileTypeCombo" is looked up by name; if it is missing, the empty list and -1 make
            // the expectations below fail.
            auto *typen = datei->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            filtertexte = typen != nullptr ? Eintraege(*typen) : QStringList();
            gewaehlt = typen != nullptr ? typen->currentIndex() : -1;
            projekte = Gelistet(*datei);
            // Under the project filter only x.vxp and Y.VXP may be listed; z.txt and ohnepunkt
            // must be hidden.
            if (projekte != QStringList{QStringLiteral("x.vxp"), QStringLiteral("Y.VXP")}) {
                return false; // the folder may still be loading
            }
            // Filter 0 has the pattern "*", so all four names, including the one without a dot,
            // should appear.
            datei->selectNameFilter(Namensfilter(wahl).at(0));
            // With schritt at 1 the first block is skipped on later calls, so only the full
            // listing is waited for.
            schritt = 1;
        }
        alle = Gelistet(*datei);
        if (alle.size() < 4) {
            return false;
        }
        // Switching back to the project filter before choosing means the chosen x.vxp matches the
        // selected filter.
        datei->selectNameFilter(Namensfilter(wahl).at(1));
        // The name field ignores selectFile() while it has the focus.
        datei->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->clearFocus();
        datei->selectFile(ordner.filePath(QStringLiteral("x.vxp")));
        static_cast<QDialog *>(datei)->accept(); // public in QDialog, runs the file dialog's own
        return true;
    });
    // DateiOeffnen must return the full path of the chosen file inside the temporary folder.
    EXPECT_EQ(dialog.DateiOeffnen(wahl), ordner.filePath(QStringLiteral("x.vxp")));
    // On a timeout the project names last listed are printed, to show what the dialog saw.
    EXPECT_FALSE(oeffnen.abgelaufen) << projekte.join(u' ').toStdString();
    EXPECT_FALSE(titel.isEmpty()); // Qt's own title when none is given
    EXPECT_EQ(filtertexte, (QStringList{QStringLiteral("Alle Dateien (*.*)"),
                                        QStringLiteral("bisherige Projekte(*.VXP)")}));
    EXPECT_EQ(gewaehlt, 1);
    EXPECT_EQ(alle, (QStringList{QStringLiteral("ohnepunkt"), QStringLiteral("x.vxp"),
                                 QStringLiteral("Y.VXP"), QStringLiteral("z.txt")}));

    // The same selection is reused for saving, now with a title and the request to confirm
    // overwriting.
    wahl.titel = QStringLiteral("Speichern");
    wahl.ueberschreibenFragen = true;
    bool fragt = false;
    bool sichert = false;
    Antwort speichern([&](QWidget *offen) {
        auto *datei = qobject_cast<QFileDialog *>(offen);
        if (datei == nullptr) {
            return false;
        }
        titel = datei->windowTitle();
        // ueberschreibenFragen must leave DontConfirmOverwrite off, and the dialog must be in save
        // mode rather than open mode.
        fragt = !datei->testOption(QFileDialog::DontConfirmOverwrite);
        sichert = datei->acceptMode() == QFileDialog::AcceptSave;
        datei->reject();
        return true;
    });
    // A rejected save dialog yields an empty string.
    EXPECT_EQ(dialog.DateiSpeichern(wahl), QString());
    EXPECT_FALSE(speichern.abgelaufen);
    EXPECT_EQ(titel, QStringLiteral("Speichern"));
    EXPECT_TRUE(fragt);
    EXPECT_TRUE(sichert);
}

// Rejecting the print dialog must return false and leave the printer's own page settings
// untouched.
TEST(QtDialog, DruckerauswahlMitSeitenbereichAbbrechen)
{
    QPrinter drucker;
    Druckauftrag auftrag = Seiten(drucker, 3, 5);

    QString titel;
    QString bereich;
    Antwort antwort([&](QWidget *offen) {
        auto *auswahl = qobject_cast<QPrintDialog *>(offen);
        if (auswahl == nullptr) {
            return false;
        }
        titel = auswahl->windowTitle();
        const auto *von = auswahl->findChild<QSpinBox *>(QStringLiteral("from"));
        const auto *bis = auswahl->findChild<QSpinBox *>(QStringLiteral("to"));
        // One string carries all values: the page-range flag as 1, the limits 3-5, the range 3..5
        // and the two spin boxes 3-5, so the expected "1 3-5 3..5 3-5" shows both the dialog's
        // settings and its widgets; a missing spin box shows as -1.
        bereich = QStringLiteral("%1 %2-%3 %4..%5 %6-%7")
                      .arg(auswahl->printRange() == QAbstractPrintDialog::PageRange)
                      .arg(auswahl->minPage())
                      .arg(auswahl->maxPage())
                      .arg(auswahl->fromPage())
                      .arg(auswahl->toPage())
                      .arg(von != nullptr ? von->value() : -1)
                      .arg(bis != nullptr ? bis->value() : -1);
        auswahl->reject();
        return true;
    });
    QtDialog dialog(nullptr);
    EXPECT_FALSE(dialog.Druckerauswahl(auftrag));
    EXPECT_FALSE(antwort.abgelaufen);
    EXPECT_EQ(titel, QStringLiteral("Druckerauswahl"));
    EXPECT_EQ(bereich, QStringLiteral("1 3-5 3..5 3-5"));
    // After a rejection the printer still prints all pages from page 0, so no range from the job
    // leaked into it.
    EXPECT_EQ(drucker.printRange(), QPrinter::AllPages);
    EXPECT_EQ(drucker.fromPage(), 0);
}

// Accepting with the start page changed to 2 must put the range into the job, while the printer
// keeps its PDF output and no page filter.
TEST(QtDialog, DruckInDateiBleibtEinePdfDateiOhneSeitenfilter)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("bericht.pdf"));
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    Druckauftrag auftrag = Seiten(drucker, 1, 3);

    Antwort antwort([&](QWidget *offen) {
        auto *auswahl = qobject_cast<QPrintDialog *>(offen);
        if (auswahl == nullptr) {
            return false;
        }
        if (auto *von = auswahl->findChild<QSpinBox *>(QStringLiteral("from"))) {
            // The spin box is changed only if found; otherwise the expectation that vonSeite is 2
            // fails.
            von->setValue(2);
        }
        auswahl->accept();
        return true;
    });
    QtDialog dialog(nullptr);
    ASSERT_TRUE(dialog.Druckerauswahl(auftrag));
    EXPECT_FALSE(antwort.abgelaufen);
    // The range 2 to 3 (3 being the job's upper limit) lands in the job, while the printer's
    // fromPage and toPage stay 0 below.
    EXPECT_EQ(auftrag.vonSeite, 2);
    EXPECT_EQ(auftrag.bisSeite, 3);
    EXPECT_TRUE(auftrag.seitenbereich);
    EXPECT_EQ(drucker.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(drucker.outputFileName(), pdf);
    EXPECT_EQ(drucker.printRange(), QPrinter::AllPages);
    EXPECT_EQ(drucker.fromPage(), 0);
    EXPECT_EQ(drucker.toPage(), 0);
}

// Each Ordnerart remembers its own folder: a file chosen for one kind moves only that kind's start
// folder, and the others still start at startverzeichnis.
TEST(QtDialog, JedeArtBeginntImZuletztBenutztenOrdner)
{
    QTemporaryDir vorgabe;
    QTemporaryDir zeichnungen;
    ASSERT_TRUE(vorgabe.isValid() && zeichnungen.isValid());
    const QString zeichnung = zeichnungen.filePath(QStringLiteral("halle.dxf"));
    QFile(zeichnung).open(QIODevice::WriteOnly);

    QtDialog dialog(nullptr);
    // Opens the dialog of that kind, notes where it starts, and chooses datei (or cancels).
    const auto waehlen = [&](Ordnerart art, const QString &datei, bool ohneOrdner = false) {
        DateiAuswahl wahl;
        // With ohneOrdner the start folder is left empty, so only the remembered folder or the
        // fallback can decide.
        wahl.startverzeichnis = ohneOrdner ? QString() : vorgabe.path();
        wahl.art = art;
        QString start;
        Antwort antwort([&](QWidget *offen) {
            auto *auswahl = qobject_cast<QFileDialog *>(offen);
            if (auswahl == nullptr) {
                return false;
            }
            // The folder is read when the dialog first appears, so it is the starting folder and
            // not one changed by the choice.
            start = auswahl->directory().absolutePath();
            if (datei.isEmpty()) {
                auswahl->reject();
                return true;
            }
            auswahl->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->clearFocus();
            auswahl->selectFile(datei);
            static_cast<QDialog *>(auswahl)->accept();
            return true;
        });
        dialog.DateiOeffnen(wahl);
        EXPECT_FALSE(antwort.abgelaufen);
        return start;
    };
    // Choosing halle.dxf makes its folder the Dxf folder, so the second Dxf dialog starts in
    // zeichnungen, while Projekt and Keine still start in vorgabe.
    EXPECT_EQ(waehlen(Ordnerart::Dxf, zeichnung), vorgabe.path()) << "nothing remembered yet";
    EXPECT_EQ(waehlen(Ordnerart::Dxf, QString()), zeichnungen.path());
    EXPECT_EQ(waehlen(Ordnerart::Projekt, QString()), vorgabe.path()) << "another kind";
    EXPECT_EQ(waehlen(Ordnerart::Keine, QString()), vorgabe.path());
    // Without a folder of its own (saving), the user's documents, not the working folder.
    EXPECT_EQ(waehlen(Ordnerart::Keine, QString(), true),
              QDir(Ordnergedaechtnis::Dokumentenordner()).absolutePath());
}

TEST(QtDialog, DruckInDateiSchlaegtDenNamenDesProjektsVor)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QtDialog dialog(nullptr);
    // The name the print dialog's file field shows for the proposal.
    const auto vorgeschlagen = [&](const QString &vorschlag) {
        QPrinter drucker;
        Druckauftrag auftrag = Seiten(drucker, 1, 1);
        auftrag.pdfVorschlag = vorschlag;
        QString name;
        Antwort antwort([&](QWidget *offen) {
            auto *auswahl = qobject_cast<QPrintDialog *>(offen);
            if (auswahl == nullptr) {
                return false;
            }
            const auto *feld = auswahl->findChild<QLineEdit *>(QStringLiteral("filename"));
            name = feld != nullptr ? feld->text() : QStringLiteral("<kein Feld>");
            auswahl->reject();
            return true;
        });
        dialog.Druckerauswahl(auftrag);
        EXPECT_FALSE(antwort.abgelaufen);
        return name;
    };
    const QString projekt = ordner.filePath(QStringLiteral("ipe300.pdf"));
    // A proposal that already is a full path is shown unchanged.
    EXPECT_EQ(vorgeschlagen(projekt), projekt);

    // A project without a file: its name in the folder of the last PDF, else the home folder.
    const QString frueher = ordner.filePath(QStringLiteral("frueher.pdf"));
    // Accepting a print to frueher.pdf makes its folder the last PDF folder, so the bare name
    // "Halle 3.pdf" is proposed inside that folder.
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(frueher);
    Druckauftrag auftrag = Seiten(drucker, 1, 1);
    Antwort annehmen([&](QWidget *offen) {
        auto *auswahl = qobject_cast<QPrintDialog *>(offen);
        if (auswahl != nullptr) {
            auswahl->accept();
        }
        return auswahl != nullptr;
    });
    ASSERT_TRUE(dialog.Druckerauswahl(auftrag));
    EXPECT_EQ(vorgeschlagen(QStringLiteral("Halle 3.pdf")),
              ordner.filePath(QStringLiteral("Halle 3.pdf")));
}
